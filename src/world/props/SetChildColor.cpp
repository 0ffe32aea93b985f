#include "world/props/SetChildColor.h"

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "framework/data/DataStonelay.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::SetChildColor);

namespace SL {
namespace {

constexpr int kPatienceInFrames = 150;

const auto* GameData() {
    return DataStonelay::Instance() ? DataStonelay::Instance()->gameData.get() : nullptr;
}

}  // namespace

void SetChildColor::Describe(Schema<SetChildColor>& schema) {
    schema.Field("isGroundColor", &SetChildColor::isGroundColor)
        .Field("isSprite", &SetChildColor::isSprite)
        .Field("onlyFirst", &SetChildColor::onlyFirst)
        .Field("useSharedMaterial", &SetChildColor::useSharedMaterial);
}

void SetChildColor::OnEnable() {
    if (!m_isDone) Start(Init());
}

Routine SetChildColor::Init() {
    for (int frame = 0; frame < kPatienceInFrames && !GameData(); ++frame) co_await NextFrame();
    if (!GameData()) {
        Log::Error(
            "something went wrong while getting colors. Check you have added object StonelaySettings to asset group");
    } else if (isGroundColor) {
        Paint(GameData()->GroundColor());
    } else {
        Log::Info("Debug", "other type of colors not implemented");
    }
    m_isDone = true;
}

void SetChildColor::Paint(Color color) {
    for (const Transform* child : GetTransform().Children()) {
        auto* renderer = child->Get<Renderer>();
        if (renderer && isSprite) {
            renderer->SetColor(color);
        } else if (renderer) {
            (useSharedMaterial ? renderer->EditSharedMaterial() : renderer->OwnMaterial()).SetColor("_Color", color);
        }
        if (isSprite ? onlyFirst : useSharedMaterial) break;
    }
}

}  // namespace SL
