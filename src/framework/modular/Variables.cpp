/*
 * Registers the shared variable types and describes the actions that ModularObject does not give
 * them.
 */
#include "framework/modular/Variables.h"

#include "engine/content/Schema.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace PW::Modular {

void Vector3Variable::Describe(engine::Schema<Vector3Variable>& schema) {
    // Set is overloaded and takes a Transform by reference, so this wrapper gives the schema one
    // plain function and skips an empty reference, which could not be dereferenced.
    const auto setTo = +[](Vector3Variable& self, engine::Ref<engine::Transform> place) {
        if (place) self.Set(*place);
    };
    schema.Inherit<ModularObject>().Action("Set", setTo);
}

void Vector3Variable::Set(const engine::Transform& transform) {
    // InitialValue is left alone, so Reset undoes this.
    SetRuntimeValue(transform.Position());
}

void TransformRefVariable::Describe(engine::Schema<TransformRefVariable>& schema) {
    // Nothing is inherited here: the type is a plain Asset, with no InitialValue or Reset.
    schema.Action("Assign", &TransformRefVariable::Assign);
}

void Collider2DRefVariable::Describe(engine::Schema<Collider2DRefVariable>& schema) {
    schema.Action("Assign", &Collider2DRefVariable::Assign);
}

}  // namespace PW::Modular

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
