/*
 * Components that put themselves on an event asset's list of listeners and answer it with a list
 * of actions. EventListener holds the event and does the joining and leaving; a derived class
 * names itself as Self, so the event is given a pointer of that class. Being disabled or destroyed
 * takes a listener off the list, except that GameEventListener decides for itself what being
 * disabled does.
 */
#pragma once

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "framework/modular/GameEvent.h"

namespace PW::Modular {

/// What the listeners of all kinds of event share.
template <class Self, class EventKind>
class EventListener : public engine::Component {
public:
    engine::AssetRef<EventKind> Event;

    void Register() {
        if (!Event) return engine::Log::Error("The listener on {} has no event", Name());
        // The cast holds only while Self is the very class that derives from this base.
        Event->RegisterListener(static_cast<Self*>(this));
    }
    void Unregister() {
        // Goes to whichever event is held now, so unregister before putting another in Event, or
        // the old one keeps this listener.
        if (Event) Event->UnregisterListener(static_cast<Self*>(this));
    }
    /// Lets a response pass the news on.
    void InvokeAnotherGameEventResponse(const engine::AssetRef<GameEvent>& otherEvent) {
        if (otherEvent) otherEvent->Raise();
    }

protected:
    static engine::Schema<Self>& DescribeListener(engine::Schema<Self>& schema) {
        return schema.Field("Event", &Self::Event)
            .Action("Register", &Self::Register)
            .Action("Unregister", &Self::Unregister)
            .Action("InvokeAnotherGameEventResponse", &Self::InvokeAnotherGameEventResponse);
    }

    void OnDisable() override { Unregister(); }
    void OnDestroy() override { Unregister(); }
};

class GameEventListener : public EventListener<GameEventListener, GameEvent> {
public:
    bool RegisterOnEnabled = true;
    bool unregisterOnDisable = true;
    bool unregisterAfterPlaying = false;
    engine::ActionList<> Response;

    static void Describe(engine::Schema<GameEventListener>& schema);
    void OnEventRaised();

private:
    void OnEnable() override;
    // Replaces the base's unconditional Unregister. OnDestroy is not overridden, so destruction
    // unregisters whatever unregisterOnDisable says.
    void OnDisable() override;
};

// One argument for the action list in place of two. The pointers own nothing.
struct ColliderMeeting {
    engine::Collider* origin;
    engine::Collider* listener;
};

class GameEventListenerWithCollider2D : public EventListener<GameEventListenerWithCollider2D, GameEventWithCollider2D> {
public:
    bool RegisterOnEnabled = true;
    /// The collider it answers for; by default its object's.
    engine::Ref<engine::Collider> collider2d;
    bool setColliderToIsTrigger = true;
    engine::ActionList<ColliderMeeting> Response;

    static void Describe(engine::Schema<GameEventListenerWithCollider2D>& schema);
    void OnEventRaised(engine::Collider* originCol, engine::Collider* thisCol);
    /// Responds whichever collider is meant.
    void ForceRaise(engine::Collider* originCol, engine::Collider* thisCol) { Response.Invoke({originCol, thisCol}); }

private:
    void OnEnable() override;
};

class GameEventParameterizableListener
    : public EventListener<GameEventParameterizableListener, GameEventParameterizable> {
public:
    bool registerOnEnabled = true;
    bool unregisterAfterPlaying = false;

    static void Describe(engine::Schema<GameEventParameterizableListener>& schema);
    // Self is this class and not a class derived from it, so the event knows such listeners by
    // this type and the virtual call finds their answer. The span is only a view: copy what must
    // outlive the call.
    virtual void OnEventRaised(std::span<const EventArgument> list) = 0;

private:
    void OnEnable() override;
};

struct PlayLoopSoundEvent {
    std::string sound;
    float value;
    bool isOn;
};

/// Answers an event whose arguments are a text, a float and a flag.
class PlayLoopSoundEventListener : public GameEventParameterizableListener {
public:
    engine::ActionList<PlayLoopSoundEvent> Response;

    static void Describe(engine::Schema<PlayLoopSoundEventListener>& schema);
    void OnEventRaised(std::span<const EventArgument> list) override;
};

}  // namespace PW::Modular
