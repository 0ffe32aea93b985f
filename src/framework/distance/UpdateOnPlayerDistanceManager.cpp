/*
 * Runs registered objects only while they are in range of the camera. Listeners that arrive before
 * there is a manager wait in a shared queue, which OnStart drains. Registering measures and widens
 * the bounds, greets the listener and adds a record. OnUpdate then tests the ranges on every third
 * pass and hands each listener to Run with its previous state, which turns a change into a start
 * or end callback and keeps those in range running.
 */
#include "framework/distance/UpdateOnPlayerDistanceManager.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "framework/distance/BoundsUtility.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;

namespace PW {
namespace {

using Listener = UpdateOnPlayerDistanceManager::Listener;

constexpr int kFramesPerTest = 3;
constexpr Vec3 kFallbackBoundsSize{20.0f, 20.0f, 0.0f};

struct Queue {
    std::vector<Ref<Listener>> addedBeforeInitializing;
};

bool IsOnScreen(Listener& listener) {
    // No size on either axis earns a 20 by 20 box around the object's position, written back for
    // later tests. With boundsExtraSize at 0, a 4 by 0 object still has `hasBounds` and ends up
    // here.
    if (const Vec3 size = listener.UpdaterBounds().Size(); size.x <= 0.0f || size.y <= 0.0f) {
        Log::Error("Empty bounds {}. Setting new", listener.UpdaterTransform().Name());
        listener.SetUpdaterBounds(Bounds::Around(Vec3(0.0f), kFallbackBoundsSize));
    }
    // Not recalculated here, since OnUpdate refreshes the view once for the whole test pass.
    return Functions::ScreenInfo::IsInsideScreen(listener.UpdaterTransform(), listener.UpdaterBounds(), false);
}

}  // namespace

void UpdateOnPlayerDistanceManager::Describe(Schema<UpdateOnPlayerDistanceManager>& schema) {
    using Self = UpdateOnPlayerDistanceManager;
    schema.Field("updateOnlyActiveInHierarchyObjects", &Self::updateOnlyActiveInHierarchyObjects)
        .Field("useOcclusion", &Self::useOcclusion)
        .Field("boundsExtraSize", &Self::boundsExtraSize)
        .Field("distanceToUpdate", &Self::m_distanceToUpdate)
        .Action("SetDistanceFromPositionToUpdate", &Self::SetDistanceFromPositionToUpdate)
        .Action("SetBoundsExtraSize", &Self::SetBoundsExtraSize);
}

bool UpdateOnPlayerDistanceManager::CanUpdate() {
    return Instance() && Constants::Cam::Main();
}

void UpdateOnPlayerDistanceManager::AddListener(Listener* listener) {
    if (!listener) return;
    if (Instance()) return Instance()->AddListenerInternal(*listener);
    Service<Queue>().addedBeforeInitializing.emplace_back(listener);
}

void UpdateOnPlayerDistanceManager::RemoveListener(const Listener* listener) {
    std::erase(Service<Queue>().addedBeforeInitializing, listener);
    if (!Instance()) return;
    for (UpdatersWithDistance& record : Instance()->m_updaters) {
        // Only cleared, because a callback may remove listeners while OnUpdate walks the vector by
        // index; the next OnUpdate erases the record.
        if (record.iUpdater == listener) record.iUpdater = nullptr;
    }
}

void UpdateOnPlayerDistanceManager::OnStart() {
    // The exchange empties the queue before any listener is registered, so callbacks made during
    // registration cannot disturb the list being walked.
    for (Listener* listener : std::exchange(Service<Queue>().addedBeforeInitializing, {})) AddListener(listener);
}

void UpdateOnPlayerDistanceManager::AddListenerInternal(Listener& listener) {
    const Bounds own = listener.UseCustomBounds()
                           ? listener.UpdaterBounds()
                           : Functions::BoundsUtility::GenerateCustomBounds(listener.UpdaterTransform());
    // The margin counts on both sides: 4 by 3 with the default of 1 becomes 6 by 5.
    const Vec2 size = Vec2(own.Size()) + 2.0f * boundsExtraSize;
    Greet(listener);
    listener.SetUpdaterBounds(Bounds::Around(own.Center(), {size, 0.0f}));

    const bool hasBounds = size.x > 0.0f || size.y > 0.0f;
    listener.SetIsUpdating(IsInRange(listener, hasBounds));
    // Recorded as the opposite, so that the first pass acts on it.
    m_updaters.push_back({&listener, hasBounds, !listener.IsUpdating()});
}

/// A first start or end, by distance alone, so that the object is in a known state before the next pass.
void UpdateOnPlayerDistanceManager::Greet(Listener& listener) const {
    // Without a camera neither callback is made, but the listener is still recorded.
    if (!CanUpdate()) return Log::Error("Could not initialize object. Camera or Singleton missing!");
    listener.SetIsUpdating(IsNear(listener, Constants::Cam::Main()->GetTransform().Position2D()));
    listener.IsUpdating() ? listener.OnStartUpdating() : listener.OnEndedUpdating();
}

bool UpdateOnPlayerDistanceManager::IsNear(const Listener& listener, Vec2 point) const {
    return glm::distance(listener.UpdaterTransform().Position2D(), point) <= m_distanceToUpdate;
}

bool UpdateOnPlayerDistanceManager::IsInRange(Listener& listener, bool hasBounds) const {
    // Objects without any extent cannot be tested against the screen, so they go by distance even
    // with useOcclusion on.
    return useOcclusion && hasBounds ? IsOnScreen(listener) : IsNear(listener, m_camPosition);
}

void UpdateOnPlayerDistanceManager::OnUpdate() {
    std::erase_if(m_updaters, [](const UpdatersWithDistance& record) { return !record.iUpdater; });
    const ScenesManager* scenes = ScenesManager::Instance();
    if (m_updaters.empty() || !CanUpdate() || (scenes && scenes->IsLoadingScene())) return;

    m_camPosition = Constants::Cam::Main()->GetTransform().Position2D();
    const bool isTestPass = ++m_updateScreenCount == kFramesPerTest;
    if (isTestPass) {
        m_updateScreenCount = 0;
        Functions::ScreenInfo::Calculate();
    }
    // By index, since a listener may register others.
    for (std::size_t i = m_updaters.size(); i-- > 0;) {
        // Going down from the old end leaves out listeners added during this pass; they are first
        // visited in the next frame.
        UpdatersWithDistance& record = m_updaters[i];
        Listener* listener = record.iUpdater;
        if (!listener) continue;
        if (isTestPass) listener->SetIsUpdating(IsInRange(*listener, record.hasBounds));
        // The new state is stored before Run, because a callback that registers a listener may
        // move the vector and leave `record` dangling.
        Run(*listener, std::exchange(record.lastUpdating, listener->IsUpdating()));
    }
}

void UpdateOnPlayerDistanceManager::Run(Listener& listener, bool wasUpdating) const {
    const bool isUpdating = listener.IsUpdating();
    if (!isUpdating && !wasUpdating) return;
    SceneObject& object = listener.UpdaterTransform().GetObject();
    try {
        if (!isUpdating) {
            listener.OnEndedUpdating();
            // Switched off only after the end callback, and on before the start callback, so
            // neither finds the object turned off by this manager.
            if (useOcclusion) object.SetActive(false);
        } else if (!wasUpdating) {
            if (useOcclusion) object.SetActive(true);
            listener.OnStartUpdating();
        } else if (object.IsActive() || !updateOnlyActiveInHierarchyObjects) {
            listener.OnUpdateInRange();
        }
    } catch (const MissingReference& fault) {
        detail::ReportFault(fault, &object);  // One broken prop must not freeze the rest.
    }
}

}  // namespace PW

ENGINE_TYPE(PW::UpdateOnPlayerDistanceManager);
