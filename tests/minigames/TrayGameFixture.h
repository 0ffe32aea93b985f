#pragma once

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"

/// For the minigames in which a finger takes props from trays.
class TrayGameFixture : public Fingers<GameFixture> {
protected:
    static engine::Vec2 At(engine::Vec2 world) {
        return PW::Constants::Cam::Main()->WorldToScreenPoint(engine::WithZ(world, 0.0f));
    }
    static engine::Vec2 At(const engine::SceneMember* member) { return At(member->GetTransform().Position2D()); }

    /// Slowly enough for a prop to follow.
    void Carry(engine::Vec2 from, engine::Vec2 to) {
        Hold({from, from, to, to, to});
        Lift();
        Step();
    }
};
