#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "sound/SoundString.h"

namespace SL {

class DestroyerPlatforms;
class DynamiteSpawned;

/// Keeps the charges that sit on the structure, and sets them off one after the other. It stands at the structure's
/// middle, around which the charges settle that place themselves.
class DynamitePooler : public engine::Component {
public:
    engine::Ref<engine::Transform> spawnsParent;  ///< By default, its own object.
    SoundString onPlatformAppearingSound;         ///< For every structure but the first.
    bool explodeAll = false;                      ///< Set it to set the charges off in the next frame.

    std::vector<engine::Ref<DynamiteSpawned>> dynamiteSpawns;  ///< In the order they settled.
    engine::Ref<DestroyerPlatforms> destroyerPlatforms;

    static void Describe(engine::Schema<DynamitePooler>& schema);

    void ExplodeAll();
    void SetPlatform(engine::SceneObject& structure);
    /// Charges that settle meanwhile go off too.
    engine::Routine ExplodingFireworks(float waitTime);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool m_firstPlatform = true;
};

}  // namespace SL
