/*
 * After it is enabled, a routine waits for the ground colour to become available and then paints
 * the children once. The result depends on the flags: sprites are tinted, other renderers get a
 * material colour.
 */
#include "world/props/SetChildColor.h"

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "world/dirt/Mud.h"

using namespace engine;

ENGINE_TYPE(SL::SetChildColor);

namespace SL {
namespace {

constexpr int kPatienceInFrames = 150;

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
    // The colour may arrive some frames late. The wait ends after 150 frames, about 2.5 seconds at
    // 60 frames per second.
    for (int frame = 0; frame < kPatienceInFrames && !GroundColor(); ++frame) co_await NextFrame();
    if (const std::optional<Color> color = GroundColor(); !color) {
        Log::Error(
            "something went wrong while getting colors. Check you have added object StonelaySettings to asset group");
    } else if (isGroundColor) {
        Paint(*color);
    } else {
        Log::Info("Debug", "other type of colors not implemented");
    }
    // A failed wait counts as done too, so enabling the object again does not retry.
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
        // One edit of a shared material reaches its other users, so the first child is enough and
        // must be the one with the renderer.
        if (isSprite ? onlyFirst : useSharedMaterial) break;
    }
}

}  // namespace SL
