#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Affine.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/Sorting.h"

namespace engine {

class Camera;
class DrawList;
class SpriteMask;
struct DrawStyle;

/// The base of all that is drawn. It shows while it is enabled and its object is active.
/// A subclass that overrides `OnEnable` or `OnDisable` calls this class's too.
class Renderer : public Component, public Sortable {
public:
    /// Shows the renderer only inside this mask, or with `invertMask` only outside it.
    Ref<SpriteMask> mask;
    bool invertMask = false;

    static void Describe(Schema<Renderer>& schema);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    const std::vector<ColorSubstitution>& ColorSubstitutions() const { return m_substitutions; }
    /// Cheap enough to call at every step of a fade.
    void SetColorSubstitutions(std::span<const ColorSubstitution> pairs);

    /// The material that is drawn with, never null. Changing it changes every renderer that shares it.
    const AssetRef<Material>& SharedMaterial() const;
    void SetSharedMaterial(AssetRef<Material> material);
    /// The shared material, to be changed. One that has only the default gets its own, lest everything change.
    Material& EditSharedMaterial();
    /// A copy of the material that belongs to this renderer alone, made on first use.
    Material& OwnMaterial();
    /// Values that override the material's for this renderer; write straight into it.
    ValueBlock& Values() { return m_values; }
    const ValueBlock& Values() const { return m_values; }

    /// The upright box around what is drawn, as of now.
    Bounds WorldBounds() const;
    /// Whether it is enabled and some camera has it in view.
    bool IsVisible() const;
    /// Leads from the space of `LocalBounds` to the world: the object's transform, unless overridden.
    virtual Affine Placement() const;
    virtual Area LocalBounds() const = 0;

    /// Called with the list set to this renderer's `Style`; may be called several times a frame, or never.
    virtual void Draw(DrawList& list) = 0;
    DrawStyle Style() const;
    /// Overlays are drawn after all cameras, in screen pixels, by sorting order alone.
    virtual bool IsOverlay() const { return false; }
    /// True of an overlay that covers the whole screen. What lies below it is not drawn, only got ready.
    virtual bool HidesAllBelow() const { return false; }
    /// Of overlays with one sorting order, the greater is drawn later.
    virtual int TieBreak() const { return InstanceId(); }
    /// By default a camera draws the objects on its layers.
    virtual bool IsDrawnBy(const Camera& camera) const;

    int WakeOrder() const override { return -50; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Stage;

    Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<ColorSubstitution> m_substitutions;
    AssetRef<Material> m_material;
    AssetRef<Material> m_ownMaterial;
    ValueBlock m_values;
    int m_stageIndex = -1;
};

}  // namespace engine
