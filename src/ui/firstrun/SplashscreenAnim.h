#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
}  // namespace engine

/// The maker's mascot pops up and fades. The screen then stays until the first scene is there.
class SplashscreenAnim : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> splashscreenGroup;
    engine::Ref<engine::Image> wickle;
    engine::Ref<engine::Camera> cam;

    static void Describe(engine::Schema<SplashscreenAnim>& schema);

    /// Raised once, when the mascot has faded.
    static engine::Signal<>& OnSplashScreenFinished() { return engine::Service<Events>().onFinished; }
    bool HasFinished() const { return m_hasFinished; }

private:
    struct Events {
        engine::Signal<> onFinished;
    };

    void OnStart() override;
    engine::Routine PlaySplashScreen();
    void SetOpaque(bool isOpaque);
    void Finish();

    bool m_hasFinished = false;
};
