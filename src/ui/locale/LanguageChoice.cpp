/*
 * Settles which language is selected and which title pictures are shown. A saved choice wins over
 * the device's language at start; the dropdown writes that choice through Choose and follows
 * changes made elsewhere through Localization::Changed. The title pictures look at the device's
 * language alone, so a choice in the dropdown does not alter them.
 */
#include "ui/locale/LanguageChoice.h"

#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(CustomSaveLanguagePreference);
ENGINE_TYPE(LocalizationDropdown);
ENGINE_TYPE(AssignSpriteDependingOnDeviceLanguage);

namespace {

using TitlePicker = AssignSpriteDependingOnDeviceLanguage;

constexpr const char* kCustomLanguageKey = "custom_language";
constexpr const char* kSystemLanguageKey = "system_language";

// When neither the named picture nor the English one loads, the image keeps the picture it has.
void ShowTitle(Image* image, const std::string& folder, const std::string& name, const std::string& englishName) {
    if (!image) return;
    AssetRef<Picture> title = Assets::Load<Picture>(folder + name);
    if (!title) title = Assets::Load<Picture>(folder + englishName);
    if (title) image->SetGraphic(title);
}

}  // namespace

void CustomSaveLanguagePreference::Describe(Schema<CustomSaveLanguagePreference>& schema) {
    schema.Action("ResetCustomLanguage", &CustomSaveLanguagePreference::ResetCustomLanguage);
}

void CustomSaveLanguagePreference::OnStart() {
    const Language device = Localization::DeviceLanguage().value_or(Language::English);
    Preferences::SetInt(kSystemLanguageKey, static_cast<int>(device));
    // A missing choice is read as -1. When LanguageFromNumber gives no language for the number,
    // the device's is selected.
    Localization::Select(LanguageFromNumber(Preferences::GetInt(kCustomLanguageKey, -1)).value_or(device));
}

void CustomSaveLanguagePreference::Choose(Language language) {
    Localization::Select(language);
    // The enum's number is stored, so renumbering Language would change what saved choices mean.
    Preferences::SetInt(kCustomLanguageKey, static_cast<int>(language));
}

// The selected language is left as it is until OnStart runs again.
void CustomSaveLanguagePreference::ResetCustomLanguage() {
    Preferences::Delete(kCustomLanguageKey);
}

void LocalizationDropdown::OnStart() {
    m_dropdown = Get<Dropdown>();
    if (!m_dropdown) return Log::Error("{} has no dropdown to list the languages in", Name());

    std::vector<std::string> names;
    // The entries keep the order of SupportedLanguages, because OnChosen uses the dropdown's index
    // to look up the language there.
    for (const Language language : Localization::SupportedLanguages()) {
        std::ranges::replace(names.emplace_back(LanguageName(language)), '_', ' ');
    }
    m_dropdown->SetOptions(std::move(names));
    OnLocalize();
    m_dropdown->onValueChanged.Add(this, &LocalizationDropdown::OnChosen);
    Localization::Changed().Add(this, &LocalizationDropdown::OnLocalize);
}

void LocalizationDropdown::OnLocalize() {
    // Set silently, so that OnChosen does not save a language that nobody picked, such as the
    // device's, as the custom choice.
    if (m_dropdown) m_dropdown->SetValueSilently(Localization::SelectedIndex());
}

void LocalizationDropdown::OnChosen(int index) {
    const std::span<const Language> languages = Localization::SupportedLanguages();
    if (index < 0 || index >= std::ssize(languages)) return;
    CustomSaveLanguagePreference::Choose(languages[index]);
}

void TitlePicker::LocalizedImage::Describe(Schema<LocalizedImage>& schema) {
    schema.Field("language", &LocalizedImage::language)
        .Field("grumoTitleName", &LocalizedImage::grumoTitleName)
        .Field("wendelTitleName", &LocalizedImage::wendelTitleName);
}

void TitlePicker::Describe(Schema<TitlePicker>& schema) {
    schema.Field("imageTitleRenderer", &TitlePicker::imageTitleRenderer)
        .Field("wendelLocalizedImage", &TitlePicker::wendelLocalizedImage)
        .Field("localizedImages", &TitlePicker::localizedImages);
}

void TitlePicker::OnStart() {
    const std::optional<Language> device = Localization::DeviceLanguage();
    // An unknown device language matches no entry, and of two entries for one language the first
    // is used.
    const auto match =
        std::ranges::find_if(localizedImages, [&](const auto& entry) { return entry.language == device; });
    const LocalizedImage names = match != localizedImages.end() ? *match : LocalizedImage();
    ShowTitle(imageTitleRenderer, "Textures/Localization/grumo_title/", names.grumoTitleName, "en");
    ShowTitle(wendelLocalizedImage, "Textures/Localization/wendel_title/", names.wendelTitleName, "title_eng");
}
