/*
 * Applies a costume number to one vehicle part as a picture, a set of shader colours or both. At
 * start the number comes from the shared run data, unless `Dress` was called before. Missing
 * entries leave the part as it looks already.
 */
#include "truck/vehicle/CarDisguise.h"

#include "engine/core/Core.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureRenderer.h"
#include "framework/data/DataStonelay.h"

using namespace engine;

ENGINE_TYPE(SL::CarDisguise);

namespace SL {
namespace {

// Guards both ends, since a costume number may be negative or beyond a part's list.
bool HasEntry(const auto& list, int disguiseID) {
    return disguiseID >= 0 && disguiseID < std::ssize(list);
}

void Paint(Renderer& renderer, std::span<const Color> palette) {
    // Slots count from 1: a palette of three sets "_Color1" to "_Color3" and leaves higher slots
    // untouched.
    int slot = 0;
    for (const Color& color : palette) renderer.Values().SetColor(fmt::format("_Color{}", ++slot), color);
}

}  // namespace

void CarDisguise::Describe(Schema<CarDisguise>& schema) {
    schema.Field("changeDisguise", &CarDisguise::changeDisguise)
        .Field("disguises", &CarDisguise::disguises)
        .Field("changeColors11", &CarDisguise::changeColors11)
        .Field("colors", &CarDisguise::colors)
        .Field("changeColors5", &CarDisguise::changeColors5)
        .Field("colors5", &CarDisguise::colors5)
        .Field("isNoel", &CarDisguise::isNoel)
        .Field("noelAccessories", &CarDisguise::noelAccessories)
        .Field("rend", &CarDisguise::rend)
        .Action("WearDisguise", &CarDisguise::WearDisguise)
        .Action("ChangeColors", &CarDisguise::ChangeColors);
}

void CarDisguise::OnStart() {
    const auto* choices = Managers::DataStonelay::Instance();
    if (choices && !m_isDressed) Dress(choices->disguiseID);
}

void CarDisguise::Dress(int disguiseID) {
    // Only `Dress` sets this. A costume put on through `WearDisguise` or `ChangeColors` alone
    // before the start is replaced by the run's.
    m_isDressed = true;
    WearDisguise(disguiseID);
    ChangeColors(disguiseID);
}

void CarDisguise::WearDisguise(int disguiseID) {
    if (!changeDisguise) return;
    // Returns before the accessories, so they too keep their state when the picture is missing.
    if (!HasEntry(disguises, disguiseID) || !disguises[disguiseID]) {
        return Log::Info("Player", "disguise not found");
    }
    if (auto* renderer = Get<PictureRenderer>()) renderer->SetPicture(disguises[disguiseID]);
    for (Renderer* accessory : noelAccessories) {
        if (accessory) accessory->SetEnabled(isNoel && disguiseID == 0);
    }
}

void CarDisguise::ChangeColors(int disguiseID) {
    if (!rend) rend = Get<Renderer>();
    if (!rend) return;
    // There is no fallback: with this flag set, a costume absent from `colors5` is not looked up
    // in `colors`.
    if (changeColors5) {
        if (HasEntry(colors5, disguiseID)) Paint(*rend, colors5[disguiseID]);
    } else if (changeColors11) {
        if (HasEntry(colors, disguiseID)) Paint(*rend, colors[disguiseID]);
    }
}

}  // namespace SL
