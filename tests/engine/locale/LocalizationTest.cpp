/*
 * Imports text tables in two layouts and checks what Get returns for the selected language. Import
 * adds to the texts already there, Select chooses the language that Get reads, and Changed tells
 * listeners about a switch. Warnings about replaced keys are read from the fixture's log.
 */
#include "engine/locale/Localization.h"

#include "engine/content/Settings.h"
#include "support/EngineFixture.h"

using namespace engine;

using LocalizationTest = EngineFixture;

TEST_F(LocalizationTest, TheGamesTablesAreComplete) {
    EXPECT_THAT(Localization::Problems(), testing::IsEmpty());
}

TEST_F(LocalizationTest, TitledColumnsComeInAnyOrderAndFallBackToEnglish) {
    // The titles decide which column is which, and Note is no language. The backslash and n in the
    // English text are two characters here and become one line break.
    Localization::Import("Key\tSpanish\tNote\tEnglish\r\n# A\tcomment\r\nENDING\tFin\tx\tThe\\nend\r\n");
    Localization::Select(Language::Spanish);
    EXPECT_EQ(Localization::Get("ENDING"), "Fin");
    Localization::Select(Language::German);
    EXPECT_EQ(Localization::Get("ENDING"), "The\nend");
    EXPECT_FALSE(Localization::Has("# A"));
    // A key without a text comes back as itself.
    EXPECT_EQ(Localization::Get("UNKNOWN"), "UNKNOWN");
}

TEST_F(LocalizationTest, AServersTableRunsFromBeginToEndAndReplacesKeys) {
    Localization::Import(
        "EARLY\t\tx\nBEGIN\nA\tnote\tone\tun\teins\nLONE\n\t\tx\nA\t\ttwo\tdeux\tzwei\nEND\nLATE\t\tx");
    // German is the fifth field of a row here, and the second row for A wins over the first. Rows
    // outside BEGIN and END, without a key or without texts leave no key behind.
    Localization::Select(Language::German);
    EXPECT_EQ(Localization::Get("A"), "zwei");
    EXPECT_TRUE(log.Contains("The key 'A' already exist, but is now overwritten"));
    for (const char* key : {"EARLY", "LONE", "", "LATE"}) EXPECT_FALSE(Localization::Has(key)) << key;
}

// The news bring their texts again at each change of language, which is no fault; a text of the game's own that a
// table would replace is one.
TEST_F(LocalizationTest, ATableImportedAgainReplacesWhatItBroughtWithoutAWarning) {
    Localization::Import("BEGIN\nNEWS-1-APP-TITLE\t\tA trip\nEND");
    Localization::Import("BEGIN\nNEWS-1-APP-TITLE\t\tA trip by train\nEND");
    EXPECT_EQ(Localization::Get("NEWS-1-APP-TITLE"), "A trip by train");
    EXPECT_EQ(log.Count("already exist"), 0);

    Localization::Import("BEGIN\nCAT-CANCEL\t\tNo\nEND");
    EXPECT_TRUE(log.Contains("The key 'CAT-CANCEL' already exist, but is now overwritten"));
}

TEST_F(LocalizationTest, OnlyARealChangeIsAnnounced) {
    int changes = 0;
    Localization::Changed().Add(kNoOwner, [&] { ++changes; });
    Localization::Select(Language::French);
    // Selecting the language already in use counts as no change.
    Localization::Select(Language::French);
    EXPECT_EQ(changes, 1);

    Settings::Set("device.locale", "zh_TW");
    EXPECT_EQ(Localization::DeviceLanguage(), Language::Traditional_Chinese);
    // The device's language is recognised, so the fallback of value_or is not used; it is Select
    // that settles on English.
    Localization::Select(Localization::DeviceLanguage().value_or(Language::English));
    EXPECT_EQ(Localization::Selected(), Language::English);
    EXPECT_EQ(LanguageName(Language::Basque), "Basque");
}
