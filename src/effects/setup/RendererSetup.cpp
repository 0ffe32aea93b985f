/*
 * Prepares renderers for display: two components give a mesh, trail or line its sorting layer and
 * order, and another hides or shows a debugging aid. The sorting ones share Sort, which accepts a
 * null renderer, so their callers need not check what they found.
 */
#include "effects/setup/RendererSetup.h"

#include "engine/content/EnumNames.h"
#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(SetLayerSortingOrder);
ENGINE_TYPE(AssignSortingLayerToTrailOrLineRend);
ENGINE_TYPE(SL::DebugRendererMasker);
ENGINE_TYPE(SVGDebugMesh);

namespace {

void Sort(Renderer* renderer, std::string_view layer, int order) {
    if (!renderer) return;
    renderer->SetSortingLayer(layer);
    renderer->SetSortingOrder(order);
}

Renderer* WorldRendererOf(const Component& owner) {
    for (Renderer* renderer : owner.GetAll<Renderer>()) {
        // A widget can be a renderer too, and has to be skipped here to keep UI images apart from
        // renderers in the world.
        if (!dynamic_cast<Widget*>(renderer)) return renderer;
    }
    return nullptr;
}

}  // namespace

void SetLayerSortingOrder::Describe(Schema<SetLayerSortingOrder>& schema) {
    schema.Field("sortingLayer", &SetLayerSortingOrder::sortingLayer)
        .Field("sortingOrder", &SetLayerSortingOrder::sortingOrder);
}

void SetLayerSortingOrder::OnStart() {
    // The layer is looked up by the enumerator's name, so renaming an enumerator changes the layer
    // that is asked for.
    Sort(Get<MeshRenderer>(), EnumName(sortingLayer), sortingOrder);
}

void AssignSortingLayerToTrailOrLineRend::Describe(Schema<AssignSortingLayerToTrailOrLineRend>& schema) {
    schema.Field("layerName", &AssignSortingLayerToTrailOrLineRend::layerName)
        .Field("sortOrder", &AssignSortingLayerToTrailOrLineRend::sortOrder);
}

void AssignSortingLayerToTrailOrLineRend::OnEnable() {
    Renderer* trail = Get<TrailRenderer>();
    // The trail is held as a plain Renderer so that both branches share a type. Without a trail or
    // a line, Sort gets null and does nothing.
    Sort(trail ? trail : Get<LineRenderer>(), layerName, sortOrder);
}

namespace SL {

void DebugRendererMasker::Describe(Schema<DebugRendererMasker>& schema) {
    schema.Field("isCanvas", &DebugRendererMasker::isCanvas).Action("MaskRenderer", &DebugRendererMasker::MaskRenderer);
}

void DebugRendererMasker::OnWake() {
    if (Get<Image>() || WorldRendererOf(*this)) return;
    Log::Error("For DebugRenderer to work, please add an Image or a Renderer component. Destroying this");
    // Removes only this component, not its object.
    Destroy();
}

void DebugRendererMasker::MaskRenderer(bool mask) {
    Image* image = Get<Image>();
    Renderer* renderer = WorldRendererOf(*this);
    // With both present, isCanvas decides. With only one of them, that one is used whatever
    // isCanvas says.
    if (image && (isCanvas || !renderer)) {
        // The image ends up white at alpha 0 or 1, whatever its colour was before.
        image->SetColor(kWhite.WithAlpha(mask ? 0.0f : 1.0f));
    } else if (renderer) {
        renderer->SetEnabled(!mask);
    }
}

}  // namespace SL
