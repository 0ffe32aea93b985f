/*
 * Checks how AssetAddressManager loads, shares and releases assets, and how the loader components
 * built on it behave when addresses are bad or their objects go away. Keep starts a persistent
 * load whose callbacks write to `outcome`; a test then steps the engine, because a first load is
 * answered later and not within the call. What is still held is read from Assets, which knows the
 * loaded assets by name. The loader tests spawn components from YAML and look for what they put
 * into the scene.
 */
#include "assets/AddressedDataAsset.h"
#include "assets/loaders/PictureLoaders.h"
#include "assets/loaders/TemplateLoaders.h"
#include "engine/content/Settings.h"
#include "engine/content/Template.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Image.h"
#include "framework/scenes/ScenesManager.h"
#include "menus/parents/TopCanvasController.h"
#include "support/GameFixture.h"

using namespace engine;
using Manager = PW::AssetAddressManager;

// A data asset type for these tests alone. It is registered so that the content file written below
// can name it as its type.
struct TestTuning : AddressedDataAsset<TestTuning> {};
ENGINE_TYPE(TestTuning);

namespace {

class AssetLoading : public GameFixture {
protected:
    // The template's child Lid serves as a mark: finding it in the scene means that an instance of
    // TestBox exists.
    AssetLoading() {
        AddContent("Test/TestBox.template", "children: [name: Lid]");
        AddContent("Test/test_dot.svg", R"(<svg width="8" height="8" viewBox="0 0 8 8"><circle r="4"/></svg>)");
    }

    /// Notes "ok" or "failed" in `outcome`.
    template <class T>
    void Keep(const std::string& address, bool forRun) {
        // Cleared first, so that an empty outcome after the call means that neither callback has
        // come yet. With `forRun` the asset goes to the registry that outlives a scene change,
        // without it to the one emptied then.
        outcome.clear();
        Manager::LoadAssetPersistentAsync<T>(address, {kNoOwner, [this](AssetRef<T>) { outcome = "ok"; }},
                                             {kNoOwner, [this](const std::string&) { outcome = "failed"; }}, forRun);
    }

    std::string outcome;
};

TEST_F(AssetLoading, APersistentLoadIsReusedAtOnceFromItsOwnRegistryUntilTheSceneChanges) {
    Keep<Template>("Test/TestBox.template", false);
    Keep<Picture>("test_dot", true);
    EXPECT_EQ(outcome, "");
    Step();
    // The bare name finds what was loaded by its full path, and the answer comes within the call,
    // with no step between.
    Keep<Template>("TestBox", false);
    EXPECT_EQ(outcome, "ok");
    // The picture is loaded, but in the other registry, so this request has to wait like a first
    // one.
    Keep<Picture>("test_dot", false);
    EXPECT_EQ(outcome, "");

    SwitchTo(kEmptyScene);
    EXPECT_FALSE(Assets::IsLoaded("TestBox"));
    EXPECT_TRUE(Assets::IsLoaded("test_dot"));
}

TEST_F(AssetLoading, AMissingOrWrongTypedAssetFailsEvenWhenItsNameIsRegistered) {
    Keep<Template>("TestBox", false);
    Step();
    // In turn: a loaded asset of another type, an unknown name, no name, and a path that leads out
    // of the content folder.
    for (const char* address : {"TestBox", "Nothing", "", "../settings.yaml"}) {
        Keep<Picture>(address, false);
        Step();
        EXPECT_EQ(outcome, "failed") << address;
        EXPECT_TRUE(log.TakeError("persistent asset not loaded"));
    }
}

TEST_F(AssetLoading, AnInstanceReleasesItsTemplateFromBothRegistries) {
    Keep<Template>("TestBox", false);
    Keep<Template>("TestBox", true);
    Step();
    SceneObject* instance = Instantiate(&Assets::Load<Template>("TestBox")->Root());
    // Takes the instance and not the address, and lets go of the template in both registries at
    // once. With the instance destroyed too, ReleaseUnused can drop the template; a hold left in
    // either registry would keep it loaded.
    Manager::ReleaseAsset(instance);
    instance->Destroy();
    Assets::ReleaseUnused();
    Step();
    EXPECT_FALSE(Assets::IsLoaded("TestBox"));
}

TEST_F(AssetLoading, ADataAssetServesItsWaitersOnlyWithACopyOfItsOwnType) {
    AddContent("TestTuning.asset", "type: TestTuning");
    TestTuning* served = nullptr;
    // This asset is of another type, so the load fails and the callback is not called. It stays
    // waiting, though: the later load of TestTuning brings no callback of its own and still fills
    // `served`.
    TestTuning::LoadInstance("StonelaySettings", {kNoOwner, [&](TestTuning* copy, bool) { served = copy; }});
    Step();
    EXPECT_TRUE(log.TakeError("StonelaySettings"));
    EXPECT_FALSE(TestTuning::HasInstance());

    StartTask(Scenes::Active(), TestTuning::LoadInstanceCR("TestTuning", {}));
    Step();
    ASSERT_TRUE(served);
    EXPECT_EQ(TestTuning::Instance(), served);
    TestTuning::Release();
    SwitchTo(kEmptyScene);
    EXPECT_FALSE(TestTuning::HasInstance());
}

TEST_F(AssetLoading, TheSpriteLoaderUnloadsAfterADisableUnlessEnabledAgain) {
    auto& loader = Spawn<SpriteForImageLoader>("components: [Image, SpriteForImageLoader: {spriteAddress: test_dot}]");
    Step();
    loader.SetEnabled(false);
    // Enabled again before a step has passed, the loader must drop the unload that the disable
    // asked for, or the image would lose its picture two steps later.
    loader.SetEnabled(true);
    Step(2);
    EXPECT_TRUE(loader.Get<Image>()->Graphic());

    loader.GetObject().SetActive(false);
    Step(2);
    EXPECT_FALSE(loader.Get<Image>()->Graphic());
    EXPECT_TRUE(Manager::Instance()->loadedObjectsResetedEndOfScene.empty());
}

TEST_F(AssetLoading, BadRemoteAddressesStillStopTheOverlayAndFallBackToTheDefaultBar) {
    Settings::Set("remote.bvl_selection_menu_path", "Nothing");
    Settings::Set("remote.top_menu_path", "Nothing");
    // The overlay is started by hand, so that the test can see it stopped although the menu's
    // template does not load.
    PW::ScenesManager::Instance()->ForceStartLoadingAnimationWithFadeIn();
    const auto& bar = Spawn<TopCanvasLoader>("components: [InstantiateTemplateFromRemoteSettingsKey, TopCanvasLoader]");
    Step(4);
    EXPECT_TRUE(log.TakeError("Address: Nothing"));
    EXPECT_FALSE(PW::ScenesManager::Instance()->IsFading());
    ASSERT_TRUE(bar.TopCanvas());
    EXPECT_EQ(bar.TopCanvas()->GetTransform().Parent(), &bar.GetTransform());
}

TEST_F(AssetLoading, ARemoteTemplateThatIsNoTopBarGivesWayToTheDefault) {
    // TestBox loads without error but holds no top bar. The default must take its place and the
    // instance must go, hence no Lid in the scene.
    Settings::Set("remote.top_menu_path", "TestBox");
    const auto& bar = Spawn<TopCanvasLoader>();
    Step(4);
    EXPECT_TRUE(bar.TopCanvas());
    EXPECT_FALSE(FindObject("Lid"));
}

TEST_F(AssetLoading, LoadersDeliverOnlyWhileTheyLive) {
    const std::string loaders = R"(
components:
  - VectorRenderer
  - SelectRandomAddressedSVGAsset: {commonAddressPath: Test, svgAssets: [test_dot]}
  - InstantiateTemplateFromRemoteSettingsKey: {DefaultLocalValue: TestBox}
  - InstantiateTemplateFromStringParam: {path: TestBox})";
    // Destroyed before a load can answer, so nothing may appear. Broken YAML would pass this half
    // as well, which is why the same text is spawned again below and left to live.
    Spawn(loaders).Destroy();
    Step(3);
    EXPECT_FALSE(FindObject("Lid"));

    const SceneObject& living = Spawn(loaders);
    Step(3);
    EXPECT_TRUE(FindObject("Lid"));
    EXPECT_TRUE(living.Get<PictureRenderer>()->GetPicture());

    Spawn<SelectRandomAddressedSVGAsset>();
    Step();
    EXPECT_TRUE(log.TakeError("no drawings to choose from"));
}

}  // namespace
