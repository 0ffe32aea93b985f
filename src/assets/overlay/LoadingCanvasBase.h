#pragma once

#include "engine/core/Component.h"

/// What covers the screen while the scene changes. Each step ends when its animation does; this base shows nothing.
class LoadingCanvasBase : public engine::Component {
public:
    /// Seconds; every animation of the overlay lasts a multiple of it.
    float fadeTimeUnit = 0.85f;

    static void Describe(engine::Schema<LoadingCanvasBase>& schema);

    virtual engine::Routine PlayLoadingCanvas() { co_await engine::NextFrame(); }
    virtual engine::Routine PlayLoadingCanvasWithoutFadeIn() { co_await engine::NextFrame(); }
    virtual engine::Routine StopLoadingCanvas() { co_await engine::NextFrame(); }
};
