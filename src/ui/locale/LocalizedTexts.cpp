/*
 * Fills labels with localized text at start and again when the language changes. One component
 * looks up a single key prefixed with the app's code; the other keeps the label's first text as a
 * template and swaps the bracketed keys in it. Both turn line break markers into real breaks as
 * the last step before the label is set.
 */
#include "ui/locale/LocalizedTexts.h"

#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "framework/constants/Apps.h"

using namespace engine;

ENGINE_TYPE(LocalizedTextAppSpecific);
ENGINE_TYPE(LocalizedRichText);

namespace {

constexpr std::string_view kNewLine = "[NEWLINE]";

// A code of abc and a key of title give abc-title.
std::string AppKey(std::string_view key) {
    return fmt::format("{}-{}", PW::Constants::Apps::AppBundlesCode(), key);
}

bool IsAppKey(const Object&, std::string_view key) {
    return Localization::Has(AppKey(key));
}

std::string WithLineBreaks(std::string text, std::initializer_list<std::string_view> markers) {
    for (const std::string_view marker : markers) {
        for (size_t at = 0; (at = text.find(marker, at)) != std::string::npos;) text.replace(at, marker.size(), "\n");
    }
    return text;
}

/// The first "[...]" that has no other bracket or line break in it; empty when there is none.
std::string_view FirstBracketPair(std::string_view text) {
    // An opening bracket without its own partner is skipped: in "[a[KEY]" the search moves on from
    // the first bracket and returns "[KEY]".
    for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
        const size_t close = text.find_first_of("[]\n", open + 1);
        if (close != std::string_view::npos && text[close] == ']') return text.substr(open, close - open + 1);
    }
    return {};
}

}  // namespace

void LocalizedTextAppSpecific::Describe(Schema<LocalizedTextAppSpecific>& schema) {
    schema.Field("key", &LocalizedTextAppSpecific::key, IsAppKey)
        .Action("Localize", &LocalizedTextAppSpecific::Localize);
}

void LocalizedTextAppSpecific::OnStart() {
    Localize();
    Localization::Changed().Add(this, &LocalizedTextAppSpecific::OnLocalize);
}

void LocalizedTextAppSpecific::Localize() {
    auto* label = Get<Label>();
    if (!label) return Log::Error("could not localize {0}. Text component missing", Name());
    label->SetText(WithLineBreaks(Localization::Get(AppKey(key)), {"[ENTER]", kNewLine, "[RETURN]"}));
}

void LocalizedRichText::OnStart() {
    // Kept because OnLocalize overwrites the label, after which the keys would be gone.
    if (const auto* label = Get<Label>()) m_source = label->Text();
    OnLocalize();
    Localization::Changed().Add(this, &LocalizedRichText::OnLocalize);
}

void LocalizedRichText::OnLocalize() {
    if (auto* label = Get<Label>()) label->SetText(process(m_source));
}

std::string LocalizedRichText::process(std::string_view text) {
    std::string result;
    for (std::string_view pair; !(pair = FirstBracketPair(text)).empty();) {
        result.append(text.begin(), pair.begin());
        result += pair == kNewLine ? std::string(pair) : Localization::Get(pair.substr(1, pair.size() - 2));
        // Goes on behind the pair, so brackets inside a translation are not looked up.
        text = {pair.end(), text.end()};
    }
    // The marker with the space comes first; otherwise the space would be left at the start of the
    // new line.
    return WithLineBreaks(result.append(text), {"[NEWLINE] ", kNewLine});
}
