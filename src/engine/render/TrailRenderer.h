#pragma once

#include "engine/render/LineRenderer.h"

namespace engine {

/// A band that starts at its object and runs back along the way it came.
class TrailRenderer : public StrokeRenderer {
public:
    float time = 1.0f;  ///< Seconds until a point fades.
    float minVertexDistance = 0.2f;
    bool emitting = true;
    /// Destroys the object once the trail has faded.
    bool autoDestruct = false;

    static void Describe(Schema<TrailRenderer>& schema);

    void Clear();
    int PointCount() const { return static_cast<int>(m_marks.size()); }

private:
    struct Mark {
        Vec2 position;
        float age;
    };

    void OnDisable() override;
    void OnLateUpdate() override;
    void Trace(std::vector<Vec2>& path) const override;
    void DropFadedMarks();

    std::vector<Mark> m_marks;  ///< Oldest first.
    std::optional<Vec2> m_lastMarked;
};

}  // namespace engine
