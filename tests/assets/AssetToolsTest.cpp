/*
 * Checks two tools that are run from the scene, the cache editor and the download button, by
 * spawning them from YAML and stepping the engine until they have acted. The results are read from
 * the disk, the log and the button's label.
 */
#include "assets/tools/TestCacheEditor.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/constants/Urls.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

using AssetTools = GameFixture;

TEST_F(AssetTools, TheCacheEditorDeletesOnlyWhatItIsAskedTo) {
    const std::string cache = PW::Constants::LocalUrls::PersistentDataPath();
    // The text "ew" occurs in News but not in Popups, and the third file lies outside the cache,
    // so each clearing has something that it must leave alone.
    const std::string news = cache + "News/a.png", popups = cache + "Popups/b.png", outside = DataFolder() / "kept";
    for (const std::string& file : {news, popups, outside}) Files::Write(file, "x");

    auto& editor = Spawn<TestCacheEditor>(
        "components: [TestCacheEditor: {clearFoldersContaingString: true, stringToContain: ew}]");
    Step(2);
    EXPECT_FALSE(Files::Exists(news));
    EXPECT_TRUE(Files::Exists(popups));

    // The folders it found stay listed, so clearing again only reports the one it took.
    editor.clearFoldersContaingString = true;
    Step(2);
    EXPECT_EQ(log.Count("Directory not found: "), 1);

    Spawn("components: [TestCacheEditor: {clearCaches: true}]");
    Step(2);
    EXPECT_FALSE(Files::Exists(popups));
    EXPECT_TRUE(Files::Exists(outside));
}

TEST_F(AssetTools, TheDownloadButtonTellsWhetherItsAddressExists) {
    // The first address is a scene that exists, the second one that does not; the label must tell
    // them apart.
    for (const auto& [address, outcome] : {std::pair(kEmptyScene, "succeeded"), {"Nowhere", "failed"}}) {
        auto& button = Spawn<Button>(fmt::format(
            "components: [Button, Label, DownloadAndLoadGameBundle: {{sceneToLoad: {}, debugText: .}}]", address));
        Step();
        button.Click();
        Step(2);
        EXPECT_THAT(button.Get<Label>()->Text(), testing::HasSubstr(outcome));
    }
}

}  // namespace
