#pragma once

#include <algorithm>

#include "framework/modular/Variables.h"

namespace engine {
class Node;
class Reader;
template <class T>
struct Codec;
}  // namespace engine

namespace PW::Modular {

/// A list whose copies are one and the same list. So what is changed in a variable's run-time list is changed in its
/// initial one too, until Clear parts them.
template <class T>
class SharedList {
public:
    SharedList() = default;
    explicit SharedList(std::vector<T> items) { *m_items = std::move(items); }

    std::vector<T>& Items() const { return *m_items; }

    friend void ReadValue(SharedList& list, const engine::Node& node, engine::Reader& reader) {
        engine::Codec<std::vector<T>>::Read(list.Items(), node, reader);
    }

private:
    std::shared_ptr<std::vector<T>> m_items = std::make_shared<std::vector<T>>();
};

template <class T>
class ListVariable : public ModularObject<SharedList<T>> {
public:
    std::vector<T>& List() const { return this->value().Items(); }
    int Count() const { return static_cast<int>(List().size()); }

    void Add(T item) { List().push_back(std::move(item)); }
    /// The first equal item, if any.
    void Remove(const T& item) {
        if (const int index = GetIndex(item); index >= 0) List().erase(List().begin() + index);
    }
    /// -1 when absent.
    int GetIndex(const T& item) const {
        const auto found = std::find(List().begin(), List().end(), item);
        return found == List().end() ? -1 : static_cast<int>(found - List().begin());
    }
    /// The index is clamped; an empty list gives a default value.
    T GetValue(int index) const { return List().empty() ? T{} : T(List()[std::clamp(index, 0, Count() - 1)]); }

    void Clear(bool withInitialValue) {
        this->SetRuntimeValue({});
        if (withInitialValue) this->InitialValue = {};
    }

protected:
    bool Holds(int index) const { return index >= 0 && index < Count(); }
};

// Writes to an index out of range are skipped.

class BoolListVariable : public ListVariable<bool> {
public:
    static void Describe(engine::Schema<BoolListVariable>& schema);

    void SetTrue(int index) { SetAt(index, true); }
    void SetFalse(int index) { SetAt(index, false); }

private:
    void SetAt(int index, bool flag);
};

class TransformListVariable : public ListVariable<engine::Ref<engine::Transform>> {
public:
    /// Zero where there is no transform.
    engine::Vec3 GetWorldPosition(int index) const;
};

class StringListVariable : public ListVariable<std::string> {
public:
    std::vector<std::string>& StringList() const { return List(); }
    /// Logs an error and gives nothing for an index out of range.
    std::string GetStringAt(int index) const;
    void SetStringAt(std::string text, int index);
};

class StringVariableArrayVariable : public ListVariable<engine::AssetRef<StringVariable>> {
public:
    const std::vector<engine::AssetRef<StringVariable>>& strings() const { return List(); }
    int Length() const { return Count(); }
    /// Logs an error and gives nothing where there is no variable.
    std::string GetString(int index) const;
    void SetString(std::string text, int index);
};

}  // namespace PW::Modular
