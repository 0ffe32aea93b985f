/*
 * Turns parsed scene and template documents into trees of objects, and copies existing trees.
 * Building from a document first makes objects and components and queues the field nodes, then
 * reads that queue in order; cloning likewise makes the whole copy before it copies fields, with a
 * remap that leads from each original to its twin. Templates expand in place, so the node that
 * mentions one writes its own changes on top. A template's objects belong to no scene, while those
 * of a scene file are woken last, once they are complete.
 */
#include "engine/content/Assembly.h"

#include "engine/content/AssetStore.h"
#include "engine/content/Codec.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

const Assets::Format kTemplate(".template", &Assembly::LoadTemplate);

// Null both for an unknown address and for one that leads to another kind of file, since the
// extension is checked on the file that was found.
const AssetFile* FindFile(std::string_view address, std::string_view extension) {
    const AssetFile* file = Assets::Find(address);
    return file && file->address.ends_with(extension) ? file : nullptr;
}

// The cast also fails on null, so an unknown type and a type that is no component both give null.
// Ownership is released only after the check, so a rejected object is still destroyed here.
std::unique_ptr<Component> NewComponent(std::string_view typeName) {
    std::unique_ptr<Object> object = Types::Create(typeName);
    if (!dynamic_cast<Component*>(object.get())) return nullptr;
    return std::unique_ptr<Component>(static_cast<Component*>(object.release()));
}

}  // namespace

Template::~Template() {
    if (m_root) World::Free(*m_root);
}

// The objects get only a weak reference to their template, because the template owns them through
// its root and a strong one would keep it alive for ever.
AssetRef<Asset> Assembly::LoadTemplate(const AssetFile& file) {
    const Node& document = Service<AssetStore>().Document(file);
    if (!document) return nullptr;
    const auto loaded = std::make_shared<Template>();
    Assembly assembly(nullptr, Reader::KeptBy(*loaded));
    assembly.m_template = loaded;
    loaded->m_root = &assembly.NewObject(nullptr);
    assembly.Expand(*loaded->m_root, file, document);
    // Published before the fields are read, so that a field that leads back to this template finds
    // it in the store instead of loading it again without end.
    Service<AssetStore>().Publish(file, loaded);
    assembly.ReadFields();
    return loaded;
}

std::vector<Transform*> Assembly::Populate(Scene& scene, const Node& objects) {
    Assembly assembly(&scene, scene.m_keptAssets);
    Scope roots;
    for (const Node& node : detail::ItemsOf(objects)) {
        SceneObject& object = assembly.NewObject(nullptr);
        // Pending fields point to this list rather than copy it, so by the time they are read it
        // holds the roots listed further down as well. It must outlive ReadFields.
        roots.push_back(&object.GetTransform());
        assembly.Describe(object, node, roots);
    }
    assembly.ReadFields();
    return roots;
}

void Assembly::Wake(std::span<Transform* const> roots) {
    Service<World>().RefreshActivity(roots);
}

SceneObject& Assembly::NewObject(Transform* parent) {
    auto& object = *new SceneObject("Object", m_scene, parent);
    object.m_template = m_template;
    return object;
}

// The template is expanded first and the node's own keys follow, so a key that is left out keeps
// what the template gave. The scope stays that of the file the node was written in, also for
// overrides inside the template's tree.
void Assembly::Describe(SceneObject& object, const Node& node, const Scope& scope) {
    node.ExpectKeys({"name", "template", "active", "layer", "tag", "position", "rotation", "scale", "components",
                     "children", "overrides"});
    if (const Node& address = node["template"]) {
        const AssetFile* file = FindFile(address.Text(), ".template");
        file ? Expand(object, *file, address) : address.Error("there is no template '{}'", address.Text());
    }
    if (node["name"]) object.m_name = node["name"].Text();
    if (node["tag"]) object.m_tag = node["tag"].Text();
    if (node["layer"]) object.m_layer = Layers::Read(node["layer"]);
    object.m_isActiveSelf = node["active"].Bool(object.m_isActiveSelf);

    Transform& transform = object.GetTransform();
    DescribePose(transform, node);
    DescribeComponents(object, node["components"], scope);
    // A key is tried as a path first and then as the name of a descendant at any depth. Overrides
    // come before the node's own children are made, so they reach only objects that the template
    // brought.
    for (const Node& changes : node["overrides"]) {
        Transform* target = transform.Find(changes.Key());
        if (!target) target = transform.FindDescendant(changes.Key());
        target ? Describe(target->GetObject(), changes, scope) : changes.Error("the template has no such object");
    }
    for (const Node& child : detail::ItemsOf(node["children"])) Describe(NewObject(&transform), child, scope);
}

// The files being expanded form a stack, and finding the file on it means that it contains itself,
// directly or through others. The same template may still be used many times side by side, because
// its entry is popped when its expansion ends.
void Assembly::Expand(SceneObject& object, const AssetFile& file, const Node& mention) {
    if (std::ranges::find(m_expanding, &file) != m_expanding.end()) return mention.Error("a template contains itself");
    m_expanding.push_back(&file);
    const Node& document = Service<AssetStore>().Document(file);
    // Each expansion gets a scope with the template's root alone. Pending fields keep its address,
    // which holds because a deque does not move its elements when it grows at the end.
    Describe(object, document, m_scopes.emplace_back(1, &object.GetTransform()));
    // Set after Describe, so that a template built on another one is named after its own file and
    // not after the inner one. The node that mentions the template can still rename the object
    // afterwards.
    if (!document["name"]) object.m_name = Assets::NameOf(file.address);
    m_expanding.pop_back();
}

// Each value starts from the present one, so a short list changes only its leading parts: a
// position of (1, 2, 3) with [5, 6] becomes (5, 6, 3). A rotation is replaced whole, as its reader
// starts from zero angles.
void Assembly::DescribePose(Transform& transform, const Node& node) {
    Reader reader(transform, {}, m_keptAssets);
    const auto read = [&](std::string_view key, auto value) {
        if (node[key]) ReadValue(value, node[key], reader);
        return value;
    };
    transform.SetLocalPosition(read("position", transform.LocalPosition()));
    transform.SetLocalRotation(read("rotation", transform.LocalRotation()));
    transform.SetLocalScale(read("scale", transform.LocalScale()));
}

void Assembly::DescribeComponents(SceneObject& object, const Node& list, const Scope& scope) {
    // Taken before anything is attached, so a component added by this list is not matched by a
    // later item. With one inherited component of a type, two items of that type change the first
    // and add a second.
    std::vector<Component*> inherited = object.GetAll<Component>();
    for (const Node& item : detail::ItemsOf(list)) {
        if (!item.IsScalar() && !(item.IsMap() && item.size() == 1)) {
            item.Error("expected '- Type' or '- Type: {{fields}}'");
        } else if (Component* component = ExistingOrNew(object, inherited, item); component && item.IsMap()) {
            // The node is kept by address, which stays valid because the store keeps parsed
            // documents until a release at the end of a frame.
            m_pending.push_back({component, &item.At(0), &scope});
        }
    }
}

/// The first mention of a type changes the template's first component of that type, the second its second.
Component* Assembly::ExistingOrNew(SceneObject& object, std::vector<Component*>& inherited, const Node& entry) {
    const std::string& typeName = entry.IsMap() ? entry.At(0).Key() : entry.Text();
    for (Component*& candidate : inherited) {
        // Emptying the slot marks this component as used, so the next mention of the type moves on
        // to the next one.
        if (candidate && Types::NameOf(*candidate) == typeName) return std::exchange(candidate, nullptr);
    }
    std::unique_ptr<Component> component = NewComponent(typeName);
    if (!component) entry.Error("unknown component type '{}'", typeName);
    return component ? &object.Attach(std::move(component)) : nullptr;
}

void Assembly::ReadFields() {
    // Fields are read in the order they were queued. A template's entries come before those of the
    // node that mentions it, so the outer file has the last word on a shared field.
    for (const auto& [component, fields, scope] : m_pending) {
        // An empty node passes, so '- Type:' with nothing after it is the same as '- Type'.
        if (*fields && !fields->IsMap()) {
            fields->Error("expected named fields");
            continue;
        }
        Reader reader(*component, *scope, m_keptAssets);
        for (const Node& field : *fields) {
            if (field.Key() == "enabled") {
                component->SetEnabled(field.Bool(true));
            } else {
                Types::Of(*component)->ReadField(Types::Whole(*component), field, reader);
            }
        }
    }
}

// Copies the whole object and its descendants even when the original is one component, and returns
// the counterpart of what was passed in.
SceneMember* Assembly::Clone(const SceneMember& original, const Placement& placement) {
    Remap remap;
    SceneObject& copy = CloneTree(original.GetObject(), nullptr, remap);
    remap.Seal();
    CloneFields(original.GetObject(), remap);
    copy.m_name += "(Clone)";

    Transform& transform = copy.GetTransform();
    // Held inactive while it is moved, so that it becomes active only with its final parent and
    // pose. The parent is set first, because the position and rotation given by the placement
    // apply on top of it.
    const bool isActive = std::exchange(copy.m_isActiveSelf, false);
    transform.SetParent(placement.parent, Keep::LocalPose);
    if (placement.position) transform.SetPosition(*placement.position);
    if (placement.rotation) transform.SetRotation(*placement.rotation);
    copy.SetActive(isActive);

    Object* counterpart = remap(&original);
    // The remap hands back its argument when it knows no twin, which happens when the original is
    // a component that could not be created. The caller then gets null instead of the original.
    return counterpart == &original ? nullptr : static_cast<SceneMember*>(counterpart);
}

SceneObject& Assembly::CloneTree(const SceneObject& original, Transform* parent, Remap& remap) {
    auto& copy = *new SceneObject(original.m_name, &Scenes::Active(), parent);
    copy.m_tag = original.m_tag;
    copy.m_layer = original.m_layer;
    copy.m_isActiveSelf = original.m_isActiveSelf;
    copy.m_template = original.m_template;
    // A strong reference, unlike the one above it: the template stays loaded for as long as a
    // clone made from it exists.
    copy.m_keptTemplate = original.m_template.lock();
    remap.Add(original, copy);

    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    remap.Add(from, to);

    // Skips the first component, the transform, which the new object already has and whose pose
    // was copied above.
    for (const auto& component : std::span(original.Components()).subspan(1)) {
        std::unique_ptr<Component> twin = NewComponent(Types::NameOf(*component));
        if (!twin) {
            Log::Error("{} cannot be cloned without an ENGINE_TYPE line", Types::NameOf(*component));
            continue;
        }
        twin->SetEnabled(component->IsEnabled());
        remap.Add(*component, copy.Attach(std::move(twin)));
    }
    for (const Transform* child : from.Children()) CloneTree(child->GetObject(), &to, remap);
    return copy;
}

void Assembly::CloneFields(const SceneObject& original, const Remap& remap) {
    for (const auto& component : original.Components()) {
        const Type* type = Types::Of(*component);
        // A component without a registered type has no fields to copy and may have no twin. The
        // remap turns references within the copied tree into references to the twins.
        if (type) type->CopyFields(Types::Whole(*remap(component.get())), Types::Whole(*component), remap);
    }
    for (const Transform* child : original.GetTransform().Children()) CloneFields(child->GetObject(), remap);
}

SceneMember* detail::Instantiate(const SceneMember* original, const Placement& placement) {
    return original ? Assembly::Clone(*original, placement) : nullptr;
}

bool Scenes::Exists(std::string_view address) {
    return FindFile(address, ".scene") != nullptr;
}

Scene* Scenes::Load(std::string_view address, Activation activation) {
    const AssetFile* file = FindFile(address, ".scene");
    if (!file) {
        Log::Error("There is no scene '{}'", address);
        return nullptr;
    }
    const Node& document = Service<AssetStore>().Document(*file);
    if (!document) return nullptr;
    document.ExpectKeys({"objects"});

    Scene& scene = Service<World>().AddScene(std::string(Assets::NameOf(file->address)));
    const std::vector<Transform*> roots = Assembly::Populate(scene, document["objects"]);
    // Comes before waking, so that code run by the waking objects already finds this scene active,
    // for example when it makes clones, which are created in the active scene.
    if (activation == Activation::MakeActive) SetActive(scene);
    Assembly::Wake(roots);
    return &scene;
}

}  // namespace engine
