#pragma once

#include <typeinfo>

#include "engine/core/Callback.h"

namespace engine {

class Node;
class Reader;
class Remap;
template <class T>
struct Codec;

namespace detail {

/// The calls that content wrote into an action list.
class ContentCalls {
public:
    void Read(const Node& node, Reader& reader, const std::type_info& eventValue);
    void Copy(const ContentCalls& from, const Remap& remap);
    void Invoke(const void* eventValue) const;
    bool IsEmpty() const { return m_calls.empty(); }

private:
    struct Call;
    std::vector<std::shared_ptr<const Call>> m_calls;
};

}  // namespace detail

/// A signal that content can add calls to, which run before the listeners that code added:
///
///     onClick:
///       - {target: Windmill, call: Stop}
///       - {target: ./Hint, call: SetActive, with: false}
///
/// The target is an object or a data asset. `call` is an action of any of the object's components ("Type.Action"
/// picks one), or SetActive, Destroy or Type.SetEnabled. Without `with`, the action gets the list's own value.
template <class... Value>
class ActionList : public Signal<Value...> {
    static_assert(sizeof...(Value) <= 1);

public:
    void Invoke(Value... value) {
        const void* address = nullptr;
        ((address = &value), ...);
        m_contentCalls.Invoke(address);
        Signal<Value...>::Invoke(value...);
    }
    bool IsEmpty() const { return m_contentCalls.IsEmpty() && Signal<Value...>::IsEmpty(); }

private:
    friend struct Codec<ActionList>;
    detail::ContentCalls m_contentCalls;
};

template <class... Value>
struct Codec<ActionList<Value...>> {
    static void Read(ActionList<Value...>& list, const Node& node, Reader& reader) {
        const std::type_info* type = &typeid(void);
        ((type = &typeid(Value)), ...);
        list.m_contentCalls.Read(node, reader, *type);
    }
    static void Copy(ActionList<Value...>& to, const ActionList<Value...>& from, const Remap& remap) {
        to.m_contentCalls.Copy(from.m_contentCalls, remap);
    }
};

}  // namespace engine
