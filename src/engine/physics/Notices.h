#pragma once

#include <tuple>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Shape;

/// Turns the pairs of shapes that touch after each step into enter, stay and exit notices, in the order in which
/// the shapes were made. Internal to the physics module.
class Notices {
public:
    /// The normal points from `a` to `b`. A pair may be recorded any number of times.
    void RecordContact(Shape& a, Shape& b, Vec2 point, Vec2 normal);
    void RecordOverlap(Shape& a, Shape& b) { RecordContact(a, b, Vec2(0.0f), Vec2(0.0f)); }
    /// Compares what was recorded with the step before, and tells the components.
    void Send();
    /// Sends the exits of a shape that is being destroyed.
    void Forget(const Shape& shape);

private:
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        std::tuple<int, int, bool> key;  ///< The two ids, and whether either shape is a trigger.
        Shape* first;
        Shape* second;
        Vec2 point;
        Vec2 normal;
        bool isAnnounced = false;
    };

    static void Tell(const Pair& pair, Phase phase);
    static void Tell(const Pair& pair, Phase phase, Shape& own, Shape& other);

    std::vector<Pair> m_recorded;
    std::vector<Pair> m_touching;
};

}  // namespace engine
