#include "framework/components/PlaceCollidersOnScreenLimit.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"

using namespace engine;

ENGINE_TYPE(PlaceCollidersOnScreenLimit);

namespace {

constexpr int kX = 0, kY = 1;

/// Places the two walls that bound the view along one axis.
template <class Box>
void PlacePair(const Ref<Box>& high, const Ref<Box>& low, int axis, const Area& view, float thickness) {
    const Box* model = high ? high : low;
    if (!model) return;
    Vec2 size = model->Size(), offset = model->Offset(), toEdge{0.0f};
    size[axis] = thickness;
    offset[axis] = thickness / 2.0f;
    toEdge[axis] = view.HalfSize()[axis];

    for (const auto& [wall, side] : {std::pair(high, 1.0f), std::pair(low, -1.0f)}) {
        if (!wall) continue;
        wall->GetTransform().SetPosition({view.Center() + toEdge * side, 0.0f});
        wall->SetSize(size);
        wall->SetOffset(offset * side);
    }
}

}  // namespace

void PlaceCollidersOnScreenLimit::Describe(Schema<PlaceCollidersOnScreenLimit>& schema) {
    using Self = PlaceCollidersOnScreenLimit;
    schema.Field("useCollider2D", &Self::useCollider2D)
        .Field("top", &Self::top)
        .Field("bottom", &Self::bottom)
        .Field("right", &Self::right)
        .Field("left", &Self::left)
        .Field("twoDtop", &Self::twoDtop)
        .Field("twoDbottom", &Self::twoDbottom)
        .Field("twoDright", &Self::twoDright)
        .Field("twoDleft", &Self::twoDleft)
        .Field("thickness", &Self::thickness);
}

// A window that is made narrower would otherwise leave things room to go beyond its edges, and a wider one would
// stop them short of its edges. Between two scenes there may be no camera, and the next frame that has one places them.
void PlaceCollidersOnScreenLimit::OnWake() {
    Screen::OnRefit().Add(this, [this] {
        if (!PlaceColliders()) SetEnabled(true);
    });
}

bool PlaceCollidersOnScreenLimit::PlaceColliders() {
    const Camera* camera = PW::Constants::Cam::Main();
    if (!camera) return false;
    const Area view = camera->VisibleRect();
    if (useCollider2D) {
        PlacePair(twoDright, twoDleft, kX, view, thickness);
        PlacePair(twoDtop, twoDbottom, kY, view, thickness);
    } else {
        PlacePair(right, left, kX, view, thickness);
        PlacePair(top, bottom, kY, view, thickness);
    }
    onPlaced.Invoke(view);
    return true;
}
