/*
 * Converts between languages and their names, stored numbers and ISO codes. Input that matches no
 * language gives an empty optional, so callers choose their own fallback.
 */
#include "engine/locale/Language.h"

#include "engine/content/EnumNames.h"

namespace engine {
namespace {

using enum Language;

// clang-format off
constexpr std::pair<std::string_view, Language> kIsoCodes[] = {
    {"en", English}, {"fr", French}, {"de", German}, {"es", Spanish}, {"pt", Portuguese}, {"it", Italian},
    {"sv", Swedish}, {"pl", Polish}, {"tr", Turkish}, {"ro", Romanian}, {"ru", Russian}, {"hi", Hindi},
    {"zh", Simplified_Chinese}, {"ko", Korean}, {"ja", Japanese}, {"th", Thai}, {"ar", Arabic}, {"id", Indonesian},
    {"nl", Dutch}, {"el", Greek}, {"da", Danish}, {"nb", Norwegian}, {"fi", Finnish}, {"ca", Catalan}, {"cs", Czech},
    {"hu", Hungarian}, {"he", Hebrew}, {"bg", Bulgarian}, {"bs", Bosnian}, {"af", Afrikaans}, {"be", Belarusian},
    {"et", Estonian}, {"fo", Faroese}, {"is", Icelandic}, {"lv", Latvian}, {"lt", Lithuanian}, {"hr", SerboCroatian},
    {"sr", SerboCroatian}, {"sk", Slovak}, {"sl", Slovenian}, {"uk", Ukrainian}, {"vi", Vietnamese}, {"eu", Basque},
};
// clang-format on

}  // namespace

std::string_view LanguageName(Language language) {
    return EnumName(language);
}

std::optional<Language> LanguageFromName(std::string_view name) {
    return name.empty() ? std::nullopt : ParseEnum<Language>(name);
}

std::optional<Language> LanguageFromNumber(int number) {
    // The count comes from the last enumerator, Basque: 44 is accepted and 45 is not. A language
    // added after it must take its place in that constant, or its number is refused here.
    if (number < 0 || number >= kLanguageCount) return std::nullopt;
    return static_cast<Language>(number);
}

std::optional<Language> LanguageFromCode(std::string_view code, std::string_view region) {
    // Must precede the table, which knows "zh" only as Simplified_Chinese. Letter case matters:
    // "zh" with "tw" falls through to the simplified script.
    if (code == "zh" && (region == "TW" || region == "HK" || region == "MO")) return Traditional_Chinese;
    for (const auto& [isoCode, language] : kIsoCodes) {
        if (isoCode == code) return language;
    }
    return std::nullopt;
}

}  // namespace engine
