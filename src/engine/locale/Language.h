#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The numbers are stored in preferences and used by the content server, so the order is fixed.
// clang-format off
enum class Language {
    English, French, German, Spanish, Portuguese, Italian, Swedish, Polish, Turkish, Romanian, Russian, Hindi,
    Traditional_Chinese, Simplified_Chinese, Korean, Japanese, Vietnamien, Thai, Arabic, Indonesian, Dutch, Greek,
    Danish, Norwegian, Finnish, Catalan, Czech, Hungarian, Hebrew, Bulgarian, Bosnian, Afrikaans, Belarusian, Chinese,
    Estonian, Faroese, Icelandic, Latvian, Lithuanian, SerboCroatian, Slovak, Slovenian, Ukrainian, Vietnamese, Basque
};
// clang-format on

inline constexpr int kLanguageCount = static_cast<int>(Language::Basque) + 1;

/// The enumerator's name, such as "Traditional_Chinese".
std::string_view LanguageName(Language language);

std::optional<Language> LanguageFromName(std::string_view name);
std::optional<Language> LanguageFromNumber(int number);

/// From ISO codes, such as "fr", or "zh" with the region "TW".
std::optional<Language> LanguageFromCode(std::string_view code, std::string_view region = {});

}  // namespace engine
