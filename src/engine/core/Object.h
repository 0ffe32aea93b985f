#pragma once

#include <cstdint>

namespace engine {

/// Tells whether an Object still lives, without touching it. Dead by default.
class Lifetime {
public:
    constexpr Lifetime() = default;
    static constexpr Lifetime Forever() { return {0, 1}; }

    bool IsAlive() const { return s_generations[m_slot] == m_generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}
    static Lifetime Begin();
    void End() const;

    static const std::uint32_t* s_generations;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// Whatever a Ref can point at and a Callback can belong to: scene objects, components, assets, and any plain
/// class that derives from it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Lifetime Life() const { return m_life; }
    /// Positive, and never given out twice.
    int InstanceId() const { return m_instanceId; }

    /// How many objects exist, for finding leaks.
    static int LiveCount();

protected:
    Object();
    /// Turns every Ref to this object null ahead of its destructor.
    void EndLife() { m_life.End(); }

private:
    Lifetime m_life;
    int m_instanceId;
};

}  // namespace engine
