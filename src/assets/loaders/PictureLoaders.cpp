/*
 * Puts pictures on an image or a renderer by address. The image loader asks for its picture when
 * enabled, remembers one that came through the asset manager in `m_loadedSprite`, and schedules
 * its release when disabled. The random loader picks one name as it starts, builds the full
 * address and hands the delivered drawing to its renderer.
 */
#include "assets/loaders/PictureLoaders.h"

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Image.h"
#include "framework/constants/Apps.h"
#include "framework/functions/TextUtility.h"

using namespace engine;
using PW::AssetAddressManager;

ENGINE_TYPE(SpriteForImageLoader);
ENGINE_TYPE(SelectRandomAddressedSVGAsset);

void SpriteForImageLoader::Describe(Schema<SpriteForImageLoader>& schema) {
    schema.Field("loadFrom", &SpriteForImageLoader::loadFrom)
        .Field("loadOnEnabled", &SpriteForImageLoader::loadOnEnabled)
        .Field("useModularVariable", &SpriteForImageLoader::useModularVariable)
        .Field("spriteAddressVariable", &SpriteForImageLoader::spriteAddressVariable)
        .Field("spriteAddress", &SpriteForImageLoader::spriteAddress, IsAddress)
        .Action("LoadSprite", &SpriteForImageLoader::LoadSprite);
}

void SpriteForImageLoader::OnEnable() {
    // Drops an unload still waiting from the last disable, which would otherwise take away the
    // picture of an object that is in use again.
    CancelCalls(&SpriteForImageLoader::Unload);
    if (loadOnEnabled) LoadSprite();
}

void SpriteForImageLoader::OnDisable() {
    if (m_loadedSprite) UnloadNextFrame();
}

void SpriteForImageLoader::LoadSprite() {
    Image* image = Get<Image>();
    if (!image) return Log::Error("Could not find image reference. Please assign");
    // Both the flag and an assigned variable are needed here. With the flag on and no variable,
    // `spriteAddress` is still used.
    const std::string& address =
        useModularVariable && spriteAddressVariable ? spriteAddressVariable->text() : spriteAddress;

    if (loadFrom == ContentSource::assetAddress) {
        const auto onFailed = [](const std::string& failed) { Log::Error("Could not load the sprite at {}", failed); };
        AssetAddressManager::LoadAssetPersistentAsync<Picture>(address, {this, &SpriteForImageLoader::OnDelivered},
                                                               {this, onFailed}, false);
    } else if (const AssetRef<Picture> sprite = Assets::Load<Picture>(address)) {
        // This path does not set `m_loadedSprite`, so it gives `OnDisable` nothing to unload.
        image->SetGraphic(sprite);
    } else {
        Log::Error("Could not find sprite from resources");
    }
}

void SpriteForImageLoader::OnDelivered(AssetRef<Picture> sprite) {
    // Stored before the checks below, because `Unload` returns early when this is null and would
    // release nothing.
    m_loadedSprite = sprite;
    Image* image = Get<Image>();
    // The object may have gone inactive while the picture was loading. `OnDisable` had nothing to
    // unload at that time, so the unload is scheduled here.
    if (!image || !GetObject().IsActive()) return UnloadNextFrame();
    image->SetGraphic(sprite);
}

void SpriteForImageLoader::UnloadNextFrame() {
    // Scheduled rather than called directly, which gives `OnEnable` the chance to cancel it.
    After(0.0f, &SpriteForImageLoader::Unload);
}

void SpriteForImageLoader::Unload() {
    if (!m_loadedSprite) return;
    // The exchange empties the field in the same step, so a second `Unload` stops at the check
    // above and the picture is released once.
    AssetAddressManager::ReleaseAsset(std::exchange(m_loadedSprite, nullptr));
    if (Image* image = Get<Image>()) image->SetGraphic(nullptr);
}

void SelectRandomAddressedSVGAsset::Describe(Schema<SelectRandomAddressedSVGAsset>& schema) {
    schema.Field("commonAddressPath", &SelectRandomAddressedSVGAsset::commonAddressPath)
        .Field("svgAssets", &SelectRandomAddressedSVGAsset::svgAssets);
}

void SelectRandomAddressedSVGAsset::OnVerify() const {
    // Tests the same addresses that `OnStart` builds, with an error for each missing drawing. An
    // empty list passes here and is reported at the start instead.
    for (const std::string& name : svgAssets) {
        if (!Assets::Exists(AddressOf(name))) Log::Error("{}: there is no drawing {}", Name(), AddressOf(name));
    }
}

std::string SelectRandomAddressedSVGAsset::AddressOf(const std::string& name) const {
    using PW::Functions::FileUtility::WithExtension;
    // An empty path stays empty, so that no slash is put in front of the name.
    const std::string folder = commonAddressPath.empty() ? "" : WithExtension(commonAddressPath, "/");
    return folder + WithExtension(name, PW::Constants::AssetAddresses::kVectorExtension);
}

void SelectRandomAddressedSVGAsset::OnStart() {
    if (svgAssets.empty()) return Log::Error("{} has no drawings to choose from", Name());
    AssetAddressManager::LoadAssetAsync<Picture>(AddressOf(Random::Pick(svgAssets)),
                                                 {this, &SelectRandomAddressedSVGAsset::OnDelivered});
}

void SelectRandomAddressedSVGAsset::OnDelivered(AssetRef<Picture> drawing) {
    asset = drawing;
    if (auto* renderer = Get<PictureRenderer>()) renderer->SetPicture(drawing);
}
