#pragma once

#include "framework/Singleton.h"

namespace engine {
class CanvasGroup;
}

namespace SL::Managers {

/// Knows the panels under which world objects must ignore touches. The touch layer asks before it gives out a new
/// finger, and some objects ask again in their own handlers.
class BlockingCanvasStonelayManager final : public Singleton<BlockingCanvasStonelayManager> {
public:
    bool allowSceneColliders = true;
    std::vector<engine::Ref<engine::CanvasGroup>> uiPanels;
    std::vector<engine::Ref<engine::Collider>> colsToBlock;

    /// False while a registered panel is active and blocks touches.
    static bool ColliderIsAllowed();
    static void BlockColliders();

    // Adding waits for the manager if there is none yet.
    static void AddPanel(engine::CanvasGroup* canvasGroup);
    static void RemovePanel(engine::CanvasGroup* canvasGroup);
    static void RemoveAllPanels();
    static void AddColToBlock(engine::Collider* col);
    static void RemoveColToBlock(engine::Collider* col);

    /// Every scene load calls it.
    void AllowColliders(const std::string& sceneName);

private:
    void OnStart() override;
};

}  // namespace SL::Managers
