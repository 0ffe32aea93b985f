#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace SL {

/// Puts up one of the structures that suit the screen's shape as it is then. Each is loaded once, and rebuilt when its
/// turn comes again.
class DestroyerPlatformRandomSelector : public engine::Component {
public:
    std::string addressedConstantPath = "Demolition/Structures/";  ///< Below the game's folder.
    std::vector<std::string> platformSmallRatioAddresses;
    std::vector<std::string> platformBigRatioAddresses;
    /// Told of each structure that is put up.
    engine::Callback<engine::SceneObject&> OnPlatformLoadComplete;

    static void Describe(engine::Schema<DestroyerPlatformRandomSelector>& schema);
    void OnVerify() const override;

    /// It may be the same one again.
    void GetNewPlatform();
    void HideCurrentPlatform(engine::Callback<> onComplete);
    /// Fades the blocks of the current structure: with `fadeIn` into the background, and else into view.
    void AnimatePlatform(bool fadeIn, float duration, engine::Callback<> onComplete = {});
    static void SetPlatformPosition(engine::SceneObject& structure);
    /// Puts up one for the screen's shape in place of the structure on show, when that is not made for it. Gives
    /// false while a structure is being hidden or loaded, so that the caller asks again.
    bool ReplaceUnfitPlatform();

private:
    /// Where a block stands in its structure.
    struct TransformInfo {
        engine::Ref<engine::Transform> block;
        engine::Vec3 position;
        engine::Quat rotation;
    };
    struct Structure {
        std::string address;
        engine::Ref<engine::SceneObject> instance = {};
        std::vector<TransformInfo> blocks = {};
    };

    void OnStart() override;

    std::string AddressOf(const std::string& name) const;
    std::vector<Structure> ListOf(const std::vector<std::string>& names) const;
    std::vector<Structure>& ForScreen();
    void OnPlatformLoaded(Structure& structure, const engine::SceneObject& original);
    void Show(const Structure& structure);
    bool IsCurrentForScreen();
    void HideCurrentAtOnce();

    std::vector<Structure> m_narrowStructures;
    std::vector<Structure> m_wideStructures;
    engine::Ref<engine::SceneObject> m_current;
    bool m_isLoading = false;
    bool m_isHiding = false;
};

}  // namespace SL
