#pragma once

#include "engine/core/Component.h"

namespace engine {
class Picture;
}  // namespace engine

class ParentsVerification;

/// Lets the buttons of the scene Demo_UI open what no scene of the game does, and says what came of it.
class UiDemo : public engine::Component {
public:
    /// One for each page of the message.
    std::vector<engine::AssetRef<engine::Picture>> messagePictures;
    /// Shows over a popup that cannot be closed.
    engine::Ref<engine::SceneObject> wayOut;

    static void Describe(engine::Schema<UiDemo>& schema);

    /// How often a gate has let someone through.
    int Passes() const { return m_passes; }

private:
    /// The game's own gate for null. Another stands in for it until it closes.
    void OpenGate(ParentsVerification* gate);
    void OpenMessage();
    void OpenTimer();
    void OpenLanguages();
    void OpenApology();
    void OpenThanks();
    void WaitAMoment();
    void OnUpdate() override;
    void OnDestroy() override { RestoreGate(); }
    void RestoreGate();

    engine::Ref<ParentsVerification> m_ownGate;
    int m_passes = 0;
    float m_secondsLockedIn = 0.0f;
};
