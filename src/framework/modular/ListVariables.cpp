/*
 * Gives the list variables checked access by index, and the bool list its actions. Reads and
 * writes go through List(), the shared vector, so a write shows in each copy of that SharedList.
 */
#include "framework/modular/ListVariables.h"

#include "engine/core/Core.h"

using namespace engine;

namespace PW::Modular {
namespace {

std::string MissingString() {
    Log::Error("string out of range or null");
    return {};
}

}  // namespace

void BoolListVariable::Describe(Schema<BoolListVariable>& schema) {
    schema.Inherit<ModularObject>()
        .Action("SetTrue", &BoolListVariable::SetTrue)
        .Action("SetFalse", &BoolListVariable::SetFalse)
        .Action("Clear", &BoolListVariable::Clear);
}

void BoolListVariable::SetAt(int index, bool flag) {
    if (Holds(index)) List()[index] = flag;
}

Vec3 TransformListVariable::GetWorldPosition(int index) const {
    // GetValue clamps: with three items, index 7 gives the position of the third. The fallback is
    // for an empty list or an empty reference.
    const Transform* transform = GetValue(index);
    return transform ? transform->Position() : Vec3(0.0f);
}

std::string StringListVariable::GetStringAt(int index) const {
    return Holds(index) ? List()[index] : MissingString();
}

void StringListVariable::SetStringAt(std::string text, int index) {
    if (Holds(index)) List()[index] = std::move(text);
}

std::string StringVariableArrayVariable::GetString(int index) const {
    return Holds(index) && List()[index] ? List()[index]->text() : MissingString();
}

void StringVariableArrayVariable::SetString(std::string text, int index) {
    // Writes into the variable the item refers to, not into the list, so others using that
    // variable see the text; its InitialValue stays.
    if (Holds(index) && List()[index]) List()[index]->SetRuntimeValue(std::move(text));
}

}  // namespace PW::Modular

ENGINE_TYPE(PW::Modular::BoolListVariable);
ENGINE_TYPE(PW::Modular::TransformListVariable);
ENGINE_TYPE(PW::Modular::StringListVariable);
ENGINE_TYPE(PW::Modular::StringVariableArrayVariable);
