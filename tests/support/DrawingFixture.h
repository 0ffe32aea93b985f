#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"
#include "support/EngineFixture.h"

/// An engine with a real GL context and a main camera that sees from -8 to 8 both ways against black.
/// The pictures "test_square" (white) and "test_flag" (red left of green) are 4 units across.
class DrawingFixture : public EngineFixture {
protected:
    static constexpr int kScreenSide = 320;

    DrawingFixture();

    /// Adds a drawing that spans `side` SVG units around its origin.
    void AddDrawing(const std::string& name, const std::string& shapes, int side = 160);
    /// Runs a frame, draws it and reads it back.
    const engine::Pixels& Draw();
    /// The colour of the frame drawn last at a point of the world, as 0xRRGGBB.
    std::uint32_t ColorAt(float x, float y) const;

    engine::Ref<engine::Camera> camera;

private:
    engine::Pixels m_frame;
};

/// The greatest difference in any channel between two 0xRRGGBB colours.
int ColorDistance(std::uint32_t a, std::uint32_t b);
/// How many pixels of two frames differ visibly.
int CountDifferences(const engine::Pixels& a, const engine::Pixels& b, int tolerance = 6);

MATCHER_P(LooksLike, rgb, fmt::format("is close to #{:06X}", rgb)) {
    *result_listener << fmt::format("#{:06X}", arg);
    return ColorDistance(arg, rgb) <= 3;
}
