/*
 * Hands out pairs of slot and generation that tell whether an object still lives. Ending a life
 * raises the slot's generation, so the copies held elsewhere stop matching, and frees the slot for
 * a later object.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kForeverGeneration = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{kForeverGeneration};
    std::vector<std::uint32_t> freeSlots;
    int lastInstanceId = 0;
    int liveCount = 0;
};

/// Never destroyed, so that a static Ref can be read while the program exits.
SlotTable& Slots() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

// Points at a constant until the first Begin, so that Forever, {0, 1}, reads as alive and a
// default Lifetime, {0, 0}, as dead before the table exists.
const std::uint32_t* Lifetime::s_generations = &kForeverGeneration;

Lifetime Lifetime::Begin() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // The push may have moved the array that IsAlive reads through this pointer.
        s_generations = table.generations.data();
    }
    const std::uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    return {slot, table.generations[slot]};
}

void Lifetime::End() const {
    // After an early EndLife, the destructor's call stops here; otherwise the slot would be freed
    // twice and shared by two objects.
    if (!IsAlive()) return;
    ++Slots().generations[m_slot];
    Slots().freeSlots.push_back(m_slot);
}

Object::Object() : m_life(Lifetime::Begin()), m_instanceId(++Slots().lastInstanceId) {
    ++Slots().liveCount;
}

Object::~Object() {
    EndLife();
    --Slots().liveCount;
}

int Object::LiveCount() {
    return Slots().liveCount;
}

}  // namespace engine
