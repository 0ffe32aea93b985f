/*
 * Keeps what renderers share: colour, material, overriding values, colour substitutions and mask.
 * Enabling adds the renderer to the Stage and disabling removes it. Style gathers the shared state
 * for drawing, while Placement and the subclass's LocalBounds together give the world bounds on
 * which the visibility test rests.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Core.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Stage.h"

namespace engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Inherit<Sortable>()
        .Field("color", &Renderer::m_color)
        .Field("material", &Renderer::m_material)
        .Field("values", &Renderer::m_values)
        .Field("substitutions", &Renderer::m_substitutions)
        .Field("mask", &Renderer::mask)
        .Field("invertMask", &Renderer::invertMask)
        .Action("SetColor", &Renderer::SetColor)
        .Action("SetAlpha", &Renderer::SetAlpha);
}

void Renderer::SetColorSubstitutions(std::span<const ColorSubstitution> pairs) {
    // A vector must not be assigned from its own elements, so a span that starts at the list's own
    // storage changes nothing.
    if (pairs.data() != m_substitutions.data()) m_substitutions.assign(pairs.begin(), pairs.end());
}

const AssetRef<Material>& Renderer::SharedMaterial() const {
    // The renderer's own copy comes first, then the material that was set, then the default.
    return m_ownMaterial ? m_ownMaterial : m_material ? m_material : Material::Default();
}

void Renderer::SetSharedMaterial(AssetRef<Material> material) {
    m_material = std::move(material);
    // Without this the old copy would go on hiding the new material. References that OwnMaterial
    // gave out earlier may dangle from here on.
    m_ownMaterial = nullptr;
}

Material& Renderer::EditSharedMaterial() {
    return SharedMaterial() == Material::Default() ? OwnMaterial() : *SharedMaterial();
}

Material& Renderer::OwnMaterial() {
    // The clone is taken from whatever is drawn with at that moment; later calls return the same
    // copy.
    if (!m_ownMaterial) m_ownMaterial = SharedMaterial()->Clone();
    return *m_ownMaterial;
}

Bounds Renderer::WorldBounds() const {
    const Area box = Placement().Enclose(LocalBounds());
    const float z = GetTransform().Position().z;
    // Both corners share the object's z, so the box has no depth.
    return {WithZ(box.min, z), WithZ(box.max, z)};
}

bool Renderer::IsVisible() const {
    // An overlay counts as visible while it runs, without a look at cameras or bounds. Alpha plays
    // no part, so a fully transparent renderer can be visible too.
    return IsRunning() && (IsOverlay() || std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
                               return IsDrawnBy(*camera) && camera->VisibleRect().Overlaps(Flattened(WorldBounds()));
                           }));
}

Affine Renderer::Placement() const {
    return Affine::Flatten(GetTransform().Matrix());
}

DrawStyle Renderer::Style() const {
    // The style points into this renderer and its material, so it must be used before either goes
    // away.
    DrawStyle style{.material = SharedMaterial().get(), .values = &m_values, .substitutions = m_substitutions};
    // A mask that is not running is left out, and the renderer then shows whole, even with
    // invertMask set.
    if (mask && mask->IsRunning()) {
        style.mask = mask->sprite.get();
        style.maskPlacement = mask->Placement();
        style.invertMask = invertMask;
    }
    return style;
}

bool Renderer::IsDrawnBy(const Camera& camera) const {
    return camera.layers.Contains(GetObject().Layer());
}

void Renderer::OnEnable() {
    Service<Stage>().Add(*this);
}

void Renderer::OnDisable() {
    Service<Stage>().Remove(*this);
}

}  // namespace engine
