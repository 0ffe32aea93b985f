#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "engine/render/Picture.h"

using namespace engine;

/// A developer's switches for looking at picture memory. Each acts once.
class TrueTextureMemoryUsed : public Component {
public:
    /// Logs every loaded picture, with what it takes at its natural size.
    bool calculate = false;
    /// Unloads the assets that nothing uses.
    bool cleanResources = false;

    int textureCount = 0;
    std::int64_t totalTextureMemorySize = 0;  ///< Bytes.

    static void Describe(Schema<TrueTextureMemoryUsed>& schema) {
        schema.Field("calculate", &TrueTextureMemoryUsed::calculate)
            .Field("cleanResources", &TrueTextureMemoryUsed::cleanResources);
    }

private:
    static constexpr float kBytesPerPixel = 4.0f;

    void OnUpdate() override {
        if (std::exchange(cleanResources, false)) Assets::ReleaseUnused();
        if (std::exchange(calculate, false)) Calculate();
    }

    void Calculate() {
        textureCount = 0;
        totalTextureMemorySize = 0;
        for (const AssetRef<Asset>& asset : Assets::Loaded()) {
            const auto* picture = dynamic_cast<const Picture*>(asset.get());
            if (!picture) continue;
            const int bytes = RoundToInt(picture->PixelSize().x * picture->PixelSize().y * kBytesPerPixel);
            Log::Info("Debug", "Texture: {}: Memory: {}", picture->Name(), bytes / 1e6);
            ++textureCount;
            totalTextureMemorySize += bytes;
        }
    }
};

ENGINE_TYPE(TrueTextureMemoryUsed);
