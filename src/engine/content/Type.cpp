/*
 * Reads, copies and finds the members of objects known only by void pointers, using the lists that
 * a class filled through Add, and keeps the registry that leads to such a class from its content
 * name or its C++ type. Reading and action lookup try a class's own entries before its bases,
 * while copying does the bases first. Each step into a base goes through upcast, so the pointer
 * fits the Type that receives it.
 */
#include "engine/content/Type.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace engine {

void Type::Add(const Field& field) {
    m_fields.push_back(field);
}
void Type::Add(const Action& action) {
    m_actions.push_back(action);
}
void Type::Add(const Base& base) {
    m_bases.push_back(base);
}

void Type::ReadFields(void* self, const Node& fields, Reader& reader) const {
    if (fields && !fields.IsMap()) return fields.Error("expected named fields");
    for (const Node& field : fields) ReadField(self, field, reader);
}

void Type::ReadField(void* self, const Node& field, Reader& reader) const {
    if (!TryReadField(self, field, reader)) field.Error("unknown field");
}

// An own field hides one of the same name in a base, and the first base that takes the node ends
// the search. A miss gives false rather than an error, so that ReadField reports it once, after
// the whole tree of bases was tried.
bool Type::TryReadField(void* self, const Node& node, Reader& reader) const {
    const auto field = std::ranges::find(m_fields, node.Key(), &Field::name);
    if (field == m_fields.end()) {
        return std::ranges::any_of(m_bases,
                                   [&](Base base) { return base.type->TryReadField(base.upcast(self), node, reader); });
    }
    field->ops->read(field->locate(self, field->member), node, reader);
    if (field->rule) reader.Verify(node, field->rule);
    return true;
}

void Type::CopyFields(void* to, const void* from, const Remap& remap) const {
    // The locate and upcast functions take a plain pointer, so const comes off to compute
    // addresses; copy gets its source as const again.
    void* const source = const_cast<void*>(from);
    for (const Base& base : m_bases) base.type->CopyFields(base.upcast(to), base.upcast(source), remap);
    for (const Field& field : m_fields) {
        field.ops->copy(field.locate(to, field.member), field.locate(source, field.member), remap);
    }
}

// The result pairs the action with the pointer of the base that declared it, so invoke needs that
// `self` and not the one passed in here. The action points into m_actions, and a later Add may
// move it.
Type::BoundAction Type::FindAction(void* self, std::string_view name) const {
    const auto own = std::ranges::find(m_actions, name, &Action::name);
    if (own != m_actions.end()) return {&*own, self};
    for (const Base& base : m_bases) {
        if (const BoundAction inherited = base.type->FindAction(base.upcast(self), name); inherited.action)
            return inherited;
    }
    return {};
}

namespace Types {
namespace {

struct Entry {
    std::string name;
    const Type& (*describe)();
    Object* (*create)();
};

struct Registry {
    std::map<std::string, Entry, std::less<>> byName;
    std::map<std::type_index, Entry> byId;
};

// Built on first use, so a Registration that runs during static initialisation finds it ready in
// whatever order the files start.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// "SL::Windmill" is "SL.Windmill" in content, and "engine::Camera" just "Camera".
std::string ContentName(std::string_view cppName) {
    constexpr std::string_view kEngine = "engine::";
    // This goes first, or "::engine::Camera" would miss the prefix below and end as
    // ".engine.Camera".
    if (cppName.starts_with("::")) cppName.remove_prefix(2);
    std::string name(cppName.substr(cppName.starts_with(kEngine) ? kEngine.size() : 0));
    for (std::size_t at = name.find("::"); at != name.npos; at = name.find("::")) name.replace(at, 2, ".");
    return name;
}

const Entry* EntryOf(const Object& object) {
    // typeid gives the object's most derived class, and the match is exact: a class that is not
    // registered is not found through a registered base.
    const auto found = TheRegistry().byId.find(typeid(object));
    return found == TheRegistry().byId.end() ? nullptr : &found->second;
}

}  // namespace

Registration::Registration(std::string_view cppName, const std::type_info& id, const Type& (*describe)(),
                           Object* (*create)()) {
    const Entry entry{ContentName(cppName), describe, create};
    // emplace keeps an entry that is already there, so the first class to claim a content name
    // holds it.
    TheRegistry().byName.emplace(entry.name, entry);
    TheRegistry().byId.emplace(id, entry);
}

std::unique_ptr<Object> Create(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return std::unique_ptr<Object>(found == TheRegistry().byName.end() ? nullptr : found->second.create());
}

const Type* Of(const Object& object) {
    // The class is described on lookup, not while it registers.
    const Entry* entry = EntryOf(object);
    return entry ? &entry->describe() : nullptr;
}

std::string NameOf(const Object& object) {
    const Entry* entry = EntryOf(object);
    return entry ? entry->name : typeid(object).name();
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : TheRegistry().byName) names.push_back(name);
    return names;
}

}  // namespace Types
}  // namespace engine
