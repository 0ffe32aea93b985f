/*
 * Collects the pairs of shapes that touch in a step, compares them with those of the step before
 * and calls the matching component handlers. RecordContact fills one list, and Send merges it
 * against the other and then swaps the two. The merge depends on both lists being sorted by the
 * same key.
 */
#include "engine/physics/Notices.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Space.h"

namespace engine {
namespace {

// Indexed by Phase, so the order must stay enter, stay, exit.
constexpr std::array kTriggerHandlers{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array kCollisionHandlers{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                        &Component::OnCollisionExit};

/// Tells the shape's object, and that of its body.
template <class Handler, class Notice>
void Deliver(const Shape& shape, const RigidBody* body, Handler handler, Notice&& notice) {
    const auto deliverTo = [&](SceneObject& object) {
        if (object.IsActive()) object.ForEachAwake([&](Component& component) { (component.*handler)(notice); });
    };
    deliverTo(shape.GetObject());
    // When shape and body share an object, it must not be told twice.
    if (body && &body->GetObject() != &shape.GetObject()) deliverTo(body->GetObject());
}

}  // namespace

// Puts the lower id first, so that a pair has one key whichever way round it is reported. The
// normal turns with the shapes.
void Notices::RecordContact(Shape& a, Shape& b, Vec2 point, Vec2 normal) {
    if (a.InstanceId() > b.InstanceId()) return RecordContact(b, a, point, -normal);
    m_recorded.push_back({{a.InstanceId(), b.InstanceId(), a.IsTrigger() || b.IsTrigger()}, &a, &b, point, normal});
}

void Notices::Send() {
    std::ranges::sort(m_recorded, {}, &Pair::key);
    m_recorded.erase(std::ranges::unique(m_recorded, {}, &Pair::key).begin(), m_recorded.end());

    // Exits go first, so that leaving one zone does not undo entering the next.
    auto current = m_recorded.begin();
    // With 1-2 and 1-3 before and 1-3 and 2-3 now, 1-2 exits, 1-3 keeps its flag and 2-3 is left
    // to enter below. A shape that becomes a trigger changes the key, so the pair exits as a
    // collision and enters as an overlap.
    for (const Pair& previous : m_touching) {
        while (current != m_recorded.end() && current->key < previous.key) ++current;
        if (current != m_recorded.end() && current->key == previous.key) {
            current->isAnnounced = previous.isAnnounced;
        } else if (previous.isAnnounced) {
            Tell(previous, Phase::Exit);
        }
    }
    m_touching.swap(m_recorded);
    m_recorded.clear();

    for (Pair& pair : m_touching) {
        // An earlier handler may have taken either shape out of the world.
        if (!pair.first->IsInWorld() || !pair.second->IsInWorld()) continue;
        // A pair skipped above keeps its flag as it was, so no exit is sent for one that never
        // entered.
        Tell(pair, std::exchange(pair.isAnnounced, true) ? Phase::Stay : Phase::Enter);
    }
}

void Notices::Forget(const Shape& shape) {
    const auto involves = [&](const Pair& pair) { return pair.first == &shape || pair.second == &shape; };
    for (const Pair& pair : m_touching) {
        if (pair.isAnnounced && involves(pair)) Tell(pair, Phase::Exit);
    }
    // Pairs hold plain pointers, so none may stay behind once the shape is gone.
    std::erase_if(m_touching, involves);
}

void Notices::Tell(const Pair& pair, Phase phase) {
    Tell(pair, phase, *pair.first, *pair.second);
    Tell(pair, phase, *pair.second, *pair.first);
}

void Notices::Tell(const Pair& pair, Phase phase, Shape& own, Shape& other) {
    const bool isOverlap = std::get<bool>(pair.key);
    const auto index = static_cast<std::size_t>(phase);
    if (&own.GetSpace() != &Service<Space2D>()) {
        // In the 3D space only the start of a solid contact is told.
        if (isOverlap || phase != Phase::Enter) return;
        const Collision3D collision{static_cast<BoxCollider3D&>(other), static_cast<BoxCollider3D&>(own), pair.point};
        Deliver(own, own.m_body, &Component::OnCollisionEnter3D, collision);
    } else if (isOverlap) {
        Deliver(own, own.m_body, kTriggerHandlers[index], static_cast<Collider&>(other));
    } else {
        // The handler's normal points from the other shape to its own: of a stored (0, 1), the
        // second shape gets (0, 1) and the first (0, -1).
        const Vec2 normal = &own == pair.second ? pair.normal : -pair.normal;
        const Collision collision{static_cast<Collider&>(other), static_cast<Collider&>(own), pair.point, normal};
        Deliver(own, own.m_body, kCollisionHandlers[index], collision);
    }
}

}  // namespace engine
