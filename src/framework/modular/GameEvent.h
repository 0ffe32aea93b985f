#pragma once

#include <algorithm>
#include <span>
#include <variant>

#include "engine/content/Asset.h"

namespace engine {
class Collider;
}

namespace PW::Modular {

class GameEventListener;
class GameEventListenerWithCollider2D;
class GameEventParameterizableListener;

/// An asset through which components of any scene hear of something, without knowing each other.
template <class Listener>
class EventAsset : public engine::Asset {
public:
    /// Does nothing for one that is registered already.
    void RegisterListener(Listener* listener) {
        if (!Holds(listener))
            m_listeners.insert(m_registersInFront ? m_listeners.begin() : m_listeners.end(), listener);
    }
    void UnregisterListener(Listener* listener) { std::erase(m_listeners, listener); }
    void RemoveAllListeners() { m_listeners.clear(); }

protected:
    bool Holds(const Listener* listener) const {
        return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
    }

    /// Responses may add and remove listeners: a removed one is not called, and an added one waits for the next raise.
    template <class... Args>
    void RaiseNewestFirst(Args... args) {
        const auto listeners = m_listeners;
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
            if (*listener && Holds(*listener)) (*listener)->OnEventRaised(args...);
        }
    }

    std::vector<engine::Ref<Listener>> m_listeners;
    bool m_registersInFront = false;
};

class GameEvent : public EventAsset<GameEventListener> {
public:
    static void Describe(engine::Schema<GameEvent>& schema);

    /// Oldest listener first. One that registers meanwhile is the first of the next raise.
    void Raise();
};

/// Reaches only the listener that answers for `listenerCollider`.
class GameEventWithCollider2D : public EventAsset<GameEventListenerWithCollider2D> {
public:
    void Raise(engine::Collider* originCollider, engine::Collider* listenerCollider);
};

using EventArgument = std::variant<bool, int, float, std::string>;

class GameEventParameterizable : public EventAsset<GameEventParameterizableListener> {
public:
    void Raise(std::span<const EventArgument> list);
};

}  // namespace PW::Modular
