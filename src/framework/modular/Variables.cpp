#include "framework/modular/Variables.h"

#include "engine/content/Schema.h"
#include "engine/core/Transform.h"

void PW::Modular::Vector3Variable::Set(const engine::Transform& transform) {
    SetRuntimeValue(transform.Position());
}

ENGINE_TYPE(PW::Modular::BoolVariable);
ENGINE_TYPE(PW::Modular::IntVariable);
ENGINE_TYPE(PW::Modular::FloatVariable);
ENGINE_TYPE(PW::Modular::StringVariable);
ENGINE_TYPE(PW::Modular::ColorVariable);
ENGINE_TYPE(PW::Modular::Vector2Variable);
ENGINE_TYPE(PW::Modular::Vector3Variable);
ENGINE_TYPE(PW::Modular::Vector4Variable);
ENGINE_TYPE(PW::Modular::ObjectVariable);
ENGINE_TYPE(PW::Modular::TransformRefVariable);
ENGINE_TYPE(PW::Modular::Collider2DRefVariable);
