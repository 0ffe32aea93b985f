/*
 * Follows the chosen language from the device's locale, through the dropdown and the stored
 * choice, to the texts and the title picture that depend on it. Launch imitates a fresh start on a
 * device with a given locale, so calling it twice in one test shows what outlives a restart.
 */
#include "engine/content/Settings.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"
#include "ui/locale/LanguageChoice.h"

using namespace engine;

class LanguageTest : public EngineFixture {
protected:
    CustomSaveLanguagePreference& Launch(const char* locale) {
        Restart();
        // Set before the preference component is spawned, so that it starts with this locale.
        Settings::Set("device.locale", locale);
        auto& preference = Spawn<CustomSaveLanguagePreference>();
        Step();
        return preference;
    }
};

TEST_F(LanguageTest, AParentsChoiceOutlivesARestartAndBeatsTheDevice) {
    Launch("de_AT");
    auto& dropdown = Spawn<Dropdown>("{name: Languages, components: [Dropdown, LocalizationDropdown]}");
    Step();
    EXPECT_EQ(dropdown.Options().at(dropdown.Value()), "German");

    Localization::Select(Language::French);
    EXPECT_EQ(dropdown.Options().at(dropdown.Value()), "French");
    // Entry 3 is Spanish. Picking it in the dropdown counts as the parent's own choice, which the
    // next launch must prefer to German.
    dropdown.SetValue(3);
    EXPECT_EQ(Localization::Selected(), Language::Spanish);

    // Forgetting the choice leaves the running language alone. The effect shows at the next
    // launch, where Japanese, not being available, gives English.
    Launch("de_AT").ResetCustomLanguage();
    EXPECT_EQ(Localization::Selected(), Language::Spanish);
    Launch("ja_JP");
    EXPECT_EQ(Localization::Selected(), Language::English);
}

TEST_F(LanguageTest, TextsFollowTheLanguage) {
    // Tabs separate the key, an empty column, English and French. The row with the Stonelay prefix
    // serves the app-specific text, which asks for plain A.
    Localization::Import("BEGIN\nA\t\tone\tun\nB\t\ttwo\tdeux\nStonelay-A\t\tup[ENTER]down\thaut[RETURN]bas");
    const auto& rich =
        Spawn<Label>(R"({name: Rich, components: [Label: {text: "[A] & [B][NEWLINE] [ [A]"}, LocalizedRichText]})");
    const auto& own = Spawn<Label>("{name: Own, components: [Label, LocalizedTextAppSpecific: {key: A}]}");
    Step();
    // The lone bracket stays as text, and the space after [NEWLINE] is swallowed.
    EXPECT_EQ(rich.Text(), "one & two\n[ one");
    EXPECT_EQ(own.Text(), "up\ndown");

    Localization::Select(Language::French);
    // No step in between: the texts have to change within Select.
    EXPECT_EQ(rich.Text(), "un & deux\n[ un");
    EXPECT_EQ(own.Text(), "haut\nbas");
}

TEST_F(LanguageTest, TheTitleFallsBackToEnglish) {
    for (const auto& [locale, title] : {std::pair("fr_FR", "fr"), {"de_DE", "en"}, {"es_ES", "en"}}) {
        Launch(locale);
        for (const std::string name : {"en", "fr"})
            AddContent("Textures/Localization/grumo_title/" + name + ".svg", R"(<svg width="8" height="8"></svg>)");
        const auto& image = Spawn<Image>(R"(components:
          - Image
          - AssignSpriteDependingOnDeviceLanguage:
              imageTitleRenderer: .
              localizedImages: [{language: French, grumoTitleName: fr}, {language: German, grumoTitleName: lost}])");
        Step();
        ASSERT_TRUE(image.Graphic()) << locale;
        EXPECT_EQ(image.Graphic()->Name(), title);
    }
}
