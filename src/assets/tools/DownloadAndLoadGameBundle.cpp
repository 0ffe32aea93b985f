#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

/// A developer's button that fetches the content of an address, and shows whether that worked.
class DownloadAndLoadGameBundle : public Component {
public:
    std::string sceneToLoad;
    Ref<Image> percentageImage;
    Ref<Label> debugText;

    static void Describe(Schema<DownloadAndLoadGameBundle>& schema) {
        schema.Field("sceneToLoad", &DownloadAndLoadGameBundle::sceneToLoad)
            .Field("percentageImage", &DownloadAndLoadGameBundle::percentageImage)
            .Field("debugText", &DownloadAndLoadGameBundle::debugText);
    }

    void DownloadAndLoadScene() {
        Show("started loading", 0.0f);
        Tweens::Scale(GetTransform(), GetTransform().LocalScale().x * kGrowth, kGrowTime).SetEase(Ease::OutElastic);
        PW::AssetAddressManager::DownloadDependenciesAsync(sceneToLoad,
                                                           {this, &DownloadAndLoadGameBundle::OnCatalogueLoaded});
    }

private:
    static constexpr float kGrowth = 1.25f;
    static constexpr float kGrowTime = 0.5f;

    void OnStart() override {
        if (Button* button = Get<Button>()) button->onClick.Add(this, &DownloadAndLoadGameBundle::DownloadAndLoadScene);
    }

    void OnCatalogueLoaded(bool succeeded) {
        succeeded ? Show("Load Catalogs: operation succeeded! Loading Scene", 1.0f) : Show("operation failed", 0.0f);
    }

    void Show(const char* text, float progress) {
        if (debugText) debugText->SetText(text);
        if (percentageImage) percentageImage->SetFill(progress);
    }
};

ENGINE_TYPE(DownloadAndLoadGameBundle);
