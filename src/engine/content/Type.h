#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/Reader.h"
#include "engine/core/Callback.h"

namespace engine {

/// How to read and copy a value of some type, with the type taken off.
struct ValueOps {
    const std::type_info& type;
    void (*read)(void* value, const Node& node, Reader& reader);
    void (*copy)(void* to, const void* from, const Remap& remap);
};

/// What a class told about itself in its `Describe`. `self` always points at an object of exactly that class.
class Type {
public:
    struct Field {
        std::string_view name;
        const ValueOps* ops;
        void* (*locate)(void* self, detail::ErasedPointer member);
        detail::ErasedPointer member;
        TextRule rule;
    };
    struct Action {
        std::string_view name;
        const ValueOps* parameter;  ///< Null for an action that takes nothing.
        std::shared_ptr<void> (*newArgument)();
        void (*invoke)(void* self, detail::ErasedPointer function, const void* argument);
        detail::ErasedPointer function;
    };
    struct Base {
        const Type* type;
        void* (*upcast)(void* self);
    };
    struct BoundAction {
        const Action* action = nullptr;
        void* self = nullptr;
    };

    void Add(const Field& field);
    void Add(const Action& action);
    void Add(const Base& base);

    void ReadFields(void* self, const Node& fields, Reader& reader) const;
    void ReadField(void* self, const Node& field, Reader& reader) const;
    void CopyFields(void* to, const void* from, const Remap& remap) const;
    BoundAction FindAction(void* self, std::string_view name) const;

private:
    bool TryReadField(void* self, const Node& node, Reader& reader) const;

    std::vector<Field> m_fields;
    std::vector<Action> m_actions;
    std::vector<Base> m_bases;
};

/// The classes that content can name. A class joins with ENGINE_TYPE.
namespace Types {

struct Registration {
    Registration(std::string_view cppName, const std::type_info& id, const Type& (*describe)(), Object* (*create)());
};

/// Null for an unknown name.
std::unique_ptr<Object> Create(std::string_view name);
/// Null for an object whose own class is not registered.
const Type* Of(const Object& object);
/// As content writes it, such as "SL.Windmill".
std::string NameOf(const Object& object);
/// Every registered name, sorted.
std::vector<std::string> Names();
/// The `self` that goes with Of.
inline void* Whole(const Object& object) {
    return const_cast<void*>(dynamic_cast<const void*>(&object));
}

}  // namespace Types
}  // namespace engine
