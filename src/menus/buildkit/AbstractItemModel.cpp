#include "menus/buildkit/AbstractItemModel.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"

using namespace engine;

namespace SL {

// The items live in the world: a pointer's pixels, taken as a position unchanged, would put an item far beyond the
// screen, and no item would ever be dropped back on the panel, whose edge is a world height.
Vec3 ItemPointAt(Vec2 screenPoint) {
    const Camera* camera = PW::Constants::Cam::Main();
    return WithZ(camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint, 0.0f);
}

void AbstractItemModel::Describe(Schema<AbstractItemModel>& schema) {
    schema.Field("UILimit", &AbstractItemModel::UILimit).Field("gapUILimit", &AbstractItemModel::gapUILimit);
}

bool AbstractItemModel::IsOnUIPanel(Vec3 position) const {
    return UILimit && position.y - gapUILimit < UILimit->GetYLimit();
}

void AbstractItemModel::OnUIEndDrag(Vec3 position) {
    IsOnUIPanel(GetTransform().Position()) ? GetObject().Destroy() : UIDragEnd(position);
}

}  // namespace SL
