#pragma once

#include "engine/physics/Joints.h"

namespace SL {

class MultistateObject;

/// A work site: it parks the truck and lets the child do a task with the truck's tool.
class CarEventTrigger : public engine::Component {
public:
    bool isPelleteuseCasserRocher = false;
    bool isForreuseCasserRocher = false;
    bool isGrueCasserMur = false;
    bool isGruePlacerMeuble = false;
    bool isGrueCreuse = false;
    float screenZoom = 100.0f;
    engine::Ref<engine::Transform> screenPosTransform;

    bool eventEnabled = false;
    bool isPlaced = false;
    bool isFinished = false;
    bool toolStartFinished = false;
    bool rockTouched = false;
    bool pelleAssigned = false;
    engine::Vec3 pellePos{0.0f};
    engine::Ref<engine::Transform> pelleRockBreaker;
    engine::Ref<MultistateObject> rock;
    engine::Ref<engine::DistanceJoint> toolDistanceTargetJoint;

    void ToolStart() {}
    void ToolTouch(engine::Vec3 /*touchPos*/) {}
    void ToolRelease() {}
    void ToolInitiateStop() {}
    void SetToolStartTrue() { toolStartFinished = true; }
};

}  // namespace SL
