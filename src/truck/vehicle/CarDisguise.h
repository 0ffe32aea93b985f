#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Picture;
class Renderer;
}  // namespace engine

/// The values of "_Color1" and onwards for one costume.
using Color11 = std::vector<engine::Color>;
using Color5 = std::vector<engine::Color>;

namespace SL {

/// A part of a vehicle that changes with the costume: its sprite, its palette or both. Costume 0 is the truck's own
/// look, and the only one that shows the seasonal accessories.
class CarDisguise final : public engine::Component {
public:
    bool changeDisguise = true;
    std::vector<engine::AssetRef<engine::Picture>> disguises;  ///< By costume, as are the palettes.
    bool changeColors11 = false;
    std::vector<Color11> colors;
    bool changeColors5 = false;  ///< Wins over `changeColors11`.
    std::vector<Color5> colors5;
    bool isNoel = false;
    std::vector<engine::Ref<engine::Renderer>> noelAccessories;
    engine::Ref<engine::Renderer> rend;  ///< By default, the one on this object.

    static void Describe(engine::Schema<CarDisguise>& schema);
    /// Sprite and palette. A part that is dressed before it starts keeps that, in place of the run's costume.
    void Dress(int disguiseID);
    void WearDisguise(int disguiseID);
    void ChangeColors(int disguiseID);

private:
    void OnStart() override;

    bool m_isDressed = false;
};

}  // namespace SL
