/*
 * Reads `.material` files into materials, and supplies the shared default and independent copies.
 * The static format object registers the loader before main runs.
 */
#include "engine/render/Material.h"

#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/core/Service.h"
#include "engine/render/Shader.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

AssetRef<Asset> LoadMaterial(const AssetFile& file) {
    const Node fields = Node::Load(file.path);
    if (!fields) return nullptr;
    fields.ExpectKeys({"shader", "palette", "values"});
    auto material = std::make_shared<Material>();
    Reader reader(*material);
    // A key that is absent leaves its member as constructed, so a file may name just what it
    // changes.
    if (fields["shader"]) Codec<AssetRef<Shader>>::Read(material->shader, fields["shader"], reader);
    if (fields["palette"]) Codec<std::vector<Color>>::Read(material->palette, fields["palette"], reader);
    if (fields["values"]) ReadValue(*material, fields["values"], reader);
    return material;
}

const Assets::Format kMaterial(".material", &LoadMaterial);

}  // namespace

const AssetRef<Material>& Material::Default() {
    AssetRef<Material>& material = Service<Stage>().defaultMaterial;
    // Made on first request and kept in the stage, so later callers get the same object.
    if (!material) material = std::make_shared<Material>();
    return material;
}

AssetRef<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    // The cast assigns the ValueBlock part alone; the name, shader and palette follow one by one,
    // so a new field must be added here too. The shader stays shared with the original.
    static_cast<ValueBlock&>(*copy) = *this;
    copy->SetName(Name());
    copy->shader = shader;
    copy->palette = palette;
    return copy;
}

}  // namespace engine
