/*
 * Samples the curve at even steps of its parameter and replaces the line's points with the result,
 * each time Generate is called.
 */
#include "effects/motion/LineRendererGeneratorFromBezier.h"

#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/BezierPath.h"

using namespace engine;

ENGINE_TYPE(LineRendererGeneratorFromBezier);

void LineRendererGeneratorFromBezier::Describe(Schema<LineRendererGeneratorFromBezier>& schema) {
    schema.Field("numberOfPoints", &LineRendererGeneratorFromBezier::numberOfPoints)
        .Action("Generate", &LineRendererGeneratorFromBezier::Generate);
}

void LineRendererGeneratorFromBezier::Generate() {
    const BezierPath* curve = Get<BezierPath>();
    LineRenderer* line = Get<LineRenderer>();
    if (!curve || !line) return Log::Error("Please add components. cannot generate curve");
    // Keeps the old line, and keeps the division below from being by zero.
    if (numberOfPoints < 1) return;

    line->points.clear();
    // Both ends are included: 10 gives 11 points, at 0, 0.1 and so on up to 1.
    for (int i = 0; i <= numberOfPoints; ++i) {
        const Vec3 point = curve->PointAt(static_cast<float>(i) / numberOfPoints);
        line->points.push_back(line->useWorldSpace ? point : GetTransform().InverseTransformPoint(point));
    }
}
