#pragma once

#include "assets/loaders/ContentSource.h"
#include "engine/core/Component.h"
#include "framework/modular/Variables.h"

namespace engine {
class Picture;
}

/// Gives its object's image a picture by address while it is enabled.
class SpriteForImageLoader : public engine::Component {
public:
    ContentSource loadFrom = ContentSource::assetAddress;
    bool loadOnEnabled = true;
    /// The variable, when there is one, wins over `spriteAddress`.
    bool useModularVariable = true;
    engine::AssetRef<PW::Modular::StringVariable> spriteAddressVariable;
    std::string spriteAddress;

    static void Describe(engine::Schema<SpriteForImageLoader>& schema);
    void LoadSprite();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDelivered(engine::AssetRef<engine::Picture> sprite);
    void UnloadNextFrame();
    void Unload();

    /// Only one that came through the asset manager.
    engine::AssetRef<engine::Picture> m_loadedSprite;
};

/// Gives its object's renderer one of several drawings.
class SelectRandomAddressedSVGAsset : public engine::Component {
public:
    /// The folder of the drawings; optional.
    std::string commonAddressPath;
    std::vector<std::string> svgAssets;
    engine::AssetRef<engine::Picture> asset;

    static void Describe(engine::Schema<SelectRandomAddressedSVGAsset>& schema);
    void OnVerify() const override;

private:
    void OnStart() override;
    std::string AddressOf(const std::string& name) const;
    void OnDelivered(engine::AssetRef<engine::Picture> drawing);
};
