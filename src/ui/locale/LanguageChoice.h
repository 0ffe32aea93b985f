#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/locale/Language.h"

namespace engine {
class Dropdown;
class Image;
}  // namespace engine

/// When it starts, selects the language that a parent chose, else the device's.
class CustomSaveLanguagePreference : public engine::Component {
public:
    static void Describe(engine::Schema<CustomSaveLanguagePreference>& schema);

    /// Selects the language, for this launch and the next ones.
    static void Choose(engine::Language language);
    /// The next launch follows the device again.
    void ResetCustomLanguage();

private:
    void OnStart() override;
};

/// Offers the supported languages in the dropdown of its object, and saves the choice.
class LocalizationDropdown : public engine::Component {
private:
    void OnStart() override;
    void OnLocalize();
    void OnChosen(int index);

    engine::Ref<engine::Dropdown> m_dropdown;
};

/// Shows the two title pictures in the device's language, or else in English.
class AssignSpriteDependingOnDeviceLanguage : public engine::Component {
public:
    /// File names, in the folders grumo_title and wendel_title of Textures/Localization/.
    struct LocalizedImage {
        engine::Language language = engine::Language::English;
        std::string grumoTitleName;
        std::string wendelTitleName;

        static void Describe(engine::Schema<LocalizedImage>& schema);
    };

    engine::Ref<engine::Image> imageTitleRenderer;
    engine::Ref<engine::Image> wendelLocalizedImage;
    std::vector<LocalizedImage> localizedImages;

    static void Describe(engine::Schema<AssignSpriteDependingOnDeviceLanguage>& schema);

private:
    void OnStart() override;
};
