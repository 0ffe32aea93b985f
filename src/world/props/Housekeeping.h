#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace SL {

/// Destroys its object some seconds after it starts.
class Deleteaftertime : public engine::Component {
public:
    float timer = 1.0f;

    static void Describe(engine::Schema<Deleteaftertime>& schema);

private:
    void OnStart() override;
};

/// Keeps an object that only helps the designer out of the game.
class DestroyOnAwake : public engine::Component {
    void OnWake() override;
};

/// Lets hidden objects wake and start once, and hides them again.
class EnableAndThenDisableObjectOnStart : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnableAndDisable;

    static void Describe(engine::Schema<EnableAndThenDisableObjectOnStart>& schema);

private:
    void OnWake() override;
    void OnUpdate() override;
};

}  // namespace SL

/// Puts its children back where they were when it woke.
class ResetChildrenLocalPosition : public engine::Component {
public:
    static void Describe(engine::Schema<ResetChildrenLocalPosition>& schema);

    void ResetLocalPosition();

private:
    void OnWake() override;

    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vec3>> m_localPositions;
};

/// Moves the children that it starts with steadily through the world.
class MoveChildrenPosition : public engine::Component {
public:
    engine::Vec3 vector{-1.0f, 0.0f, 0.0f};
    float speed = 5.0f;

    static void Describe(engine::Schema<MoveChildrenPosition>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<engine::Ref<engine::Transform>> m_children;
};
