#pragma once

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class FillTextureShaderController;

namespace engine {
class Renderer;
class Terrain;
}  // namespace engine

namespace SL {

class PNJMoveTrigger;

/// A site that is filled with lumps of mud. A child who takes too long sees it fill by itself.
class HoleEventController : public engine::Component {
public:
    engine::Ref<FillTextureShaderController> fillHoleController;
    engine::Ref<engine::Transform> goingUpTextTransform;         ///< Rises with the fill,
    engine::Vec2 minMaxLocalPosGoingUp{0.0f};                    ///< between these local heights.
    engine::Ref<engine::Terrain> colline;                        ///< The hill behind the hole.
    std::vector<engine::Ref<engine::Renderer>> groundRenderers;  ///< They take the colour of the ground.
    engine::Ref<PNJMoveTrigger> movePNJ;
    engine::ActionList<> onFinished;
    float sumEffect = 0.01f;  ///< What one lump adds,
    float sumTime = 0.2f;     ///< over this many seconds.

    float effect = 0.0f;  ///< The fill, from 0 to 1.
    bool startEvent = false;

    static void Describe(engine::Schema<HoleEventController>& schema);

    void LateStart();
    /// Cuts short what the lump before is still adding.
    void AddMud();
    void AutoFinishEvent(engine::Callback<> callback);
    void FinishEvent();
    bool IsFinished() const { return m_isFinished; }
    /// The child took too long.
    bool IsFillingItself() const { return m_isFillingItself; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowFill() const;

    float m_autoFinishTimer = 0.0f;
    bool m_isFillingItself = false;
    bool m_isFinished = false;
};

/// Starts a hole site, empty, when the truck's body enters its trigger.
class ResetHoleEffect : public engine::Component {
public:
    engine::Ref<HoleEventController> holeEvent;

    static void Describe(engine::Schema<ResetHoleEffect>& schema);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace SL
