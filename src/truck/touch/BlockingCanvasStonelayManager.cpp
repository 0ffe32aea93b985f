/*
 * Decides whether world objects may receive a new touch, from one switch and a list of panels. The
 * static methods can be called before the manager exists: adding is put off until then, removing
 * does nothing, and touches are allowed. BlockColliders turns the switch off, and the next scene
 * load turns it on again.
 */
#include "truck/touch/BlockingCanvasStonelayManager.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;

ENGINE_TYPE(SL::Managers::BlockingCanvasStonelayManager);

namespace SL::Managers {
namespace {

using Gate = BlockingCanvasStonelayManager;

template <class T>
void Unlist(std::vector<Ref<T>> Gate::*list, const T* item) {
    // References to destroyed objects go out together with the item.
    if (Gate* gate = Gate::Instance())
        std::erase_if(gate->*list, [&](const T* known) { return !known || known == item; });
}

template <class T>
void List(std::vector<Ref<T>> Gate::*list, T* item) {
    if (!item) return;
    if (!Gate::Instance()) return Gate::OnInitializedSingleton().Add(item, [=] { List(list, item); });
    // Taking the item out first keeps it from being listed twice.
    Unlist(list, item);
    (Gate::Instance()->*list).emplace_back(item);
}

}  // namespace

bool Gate::ColliderIsAllowed() {
    if (!Instance()) return true;
    if (!Instance()->allowSceneColliders) {
        Log::Error("Colliders not allowed!");
        return false;
    }
    // Destroyed panels must go first, because the test below dereferences each entry. A hidden
    // panel stays listed but does not block.
    std::erase(Instance()->uiPanels, nullptr);
    return std::ranges::none_of(Instance()->uiPanels, [](const CanvasGroup* panel) {
        return panel->GetObject().IsActive() && panel->blocksTouches;
    });
}

void Gate::BlockColliders() {
    if (Instance()) Instance()->allowSceneColliders = false;
}

void Gate::AddPanel(CanvasGroup* canvasGroup) {
    List(&Gate::uiPanels, canvasGroup);
}
void Gate::RemovePanel(CanvasGroup* canvasGroup) {
    Unlist(&Gate::uiPanels, canvasGroup);
}
void Gate::AddColToBlock(Collider* col) {
    List(&Gate::colsToBlock, col);
}
void Gate::RemoveColToBlock(Collider* col) {
    Unlist(&Gate::colsToBlock, col);
}

void Gate::RemoveAllPanels() {
    if (Instance()) Instance()->uiPanels.clear();
}

void Gate::AllowColliders(const std::string&) {
    allowSceneColliders = true;
}

void Gate::OnStart() {
    PW::ScenesManager::OnSceneLoaded().Add(this, &Gate::AllowColliders);
}

}  // namespace SL::Managers
