#pragma once

#include "engine/core/Component.h"
#include "framework/modular/ListVariables.h"

namespace SL {

/// Puts a copy of one of several templates in its place when it starts.
class RandomEventObject : public engine::Component {
public:
    bool loadFromResources = false;  ///< Picks by name, so that only the chosen template is loaded.
    std::vector<engine::Ref<engine::SceneObject>> events;
    std::vector<std::string> eventsFromResources;  ///< Below the game's folder, without the extension.

    static void Describe(engine::Schema<RandomEventObject>& schema);

private:
    void OnStart() override;

    void Spawn(const engine::SceneObject& original);
};

}  // namespace SL

namespace Haulbrooks {

/// The same with a shared list of addresses. The copy keeps the template's pose.
class SpawnRandomObjectFromStringPool : public engine::Component {
public:
    engine::AssetRef<PW::Modular::StringListVariable> pool;

    static void Describe(engine::Schema<SpawnRandomObjectFromStringPool>& schema);

private:
    void OnStart() override;
};

}  // namespace Haulbrooks
