#pragma once

#include "engine/core/Callback.h"

namespace engine {

/// Recognises two fingers that turn about each other. Its owner calls Update once a frame.
class TwoFingerTurn {
public:
    enum class Phase { Began, Turned, Ended };

    float threshold = 3.0f;  ///< Degrees that the fingers must turn before it begins.
    Callback<Phase> onChanged;

    void Update();

    bool IsRecognised() const { return m_isRecognised; }
    /// Degrees since the last frame, counter-clockwise.
    float Delta() const { return m_delta; }

private:
    float m_delta = 0.0f;
    float m_total = 0.0f;
    bool m_isRecognised = false;
};

}  // namespace engine
