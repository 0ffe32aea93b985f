/*
 * Each component draws one entry at random when it starts and creates a copy below its own
 * transform. Entries given as addresses load asynchronously, so their copy appears in a callback
 * after the load, while direct references are copied at once.
 */
#include "world/props/RandomSpawners.h"

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "world/level/MapGenerator2.h"

using namespace engine;

ENGINE_TYPE(SL::RandomEventObject);
ENGINE_TYPE(Haulbrooks::SpawnRandomObjectFromStringPool);

namespace SL {

void RandomEventObject::Describe(Schema<RandomEventObject>& schema) {
    schema.Field("loadFromResources", &RandomEventObject::loadFromResources)
        .Field("events", &RandomEventObject::events)
        .Field("eventsFromResources", &RandomEventObject::eventsFromResources);
}

void RandomEventObject::OnStart() {
    // Only the list that the flag selects is tested, because the draw below needs at least one
    // entry.
    if (loadFromResources ? eventsFromResources.empty() : events.empty()) return;
    if (loadFromResources) {
        const std::string address = MapGenerator2::kTemplatesFolder + Random::Pick(eventsFromResources) + ".template";
        PW::AssetAddressManager::LoadTemplateAsync(address, {this, &RandomEventObject::Spawn});
    } else if (const Ref<SceneObject> original = Random::Pick(events)) {
        Spawn(*original);
    } else {
        // A null entry takes part in the draw, so a list with gaps sometimes spawns nothing.
        Log::Info("Debug", "{}: the template entry is empty or null", Name());
    }
}

void RandomEventObject::Spawn(const SceneObject& original) {
    Transform& spot = GetTransform();
    // The copy takes the spawner's position and rotation. Its local scale becomes one, so the
    // template's own scale is lost and the parents' scale still applies.
    Instantiate(&original, {&spot, spot.Position(), spot.Rotation()})->GetTransform().SetLocalScale(Vec3(1.0f));
}

}  // namespace SL

namespace Haulbrooks {

void SpawnRandomObjectFromStringPool::Describe(Schema<SpawnRandomObjectFromStringPool>& schema) {
    schema.Field("pool", &SpawnRandomObjectFromStringPool::pool);
}

void SpawnRandomObjectFromStringPool::OnStart() {
    if (!pool || pool->StringList().empty()) return;
    PW::AssetAddressManager::LoadTemplateAsync(
        Random::Pick(pool->StringList()),
        {this, [this](SceneObject& original) { Instantiate(&original, {.parent = &GetTransform()}); }},
        {this, [](const std::string& address) { Log::Error("Cannot spawn {}", address); }});
}

}  // namespace Haulbrooks
