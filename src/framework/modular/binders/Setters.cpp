/*
 * Writes chosen values into shared variables at the start, on enabling, on a button click or when
 * the SetValue action runs. The base component holds these triggers and leaves SetValue to the
 * derived classes. ModularSetter's version checks the target, then either resets it or passes the
 * chosen value to Write, which the float setter replaces to tween and the colour reference setter
 * to log. The array setter has a SetValue of its own that writes a whole list.
 */
#include "framework/modular/binders/Setters.h"

#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

using namespace engine;
using namespace PW::Modular;

ENGINE_TYPE(SetModularBool);
ENGINE_TYPE(SetModularInt);
ENGINE_TYPE(SetModularFloat);
ENGINE_TYPE(SetModularString);
ENGINE_TYPE(SetModularColor);
ENGINE_TYPE(SetModularColorReference);
ENGINE_TYPE(SetModularStringVariableArrayVariable);

namespace {

constexpr float kColorTweenDelay = 0.01f;

// The setters have different content names for the same members, so the names are passed in.
// Content is matched by them: changing one here cuts off the assets that use it.
template <class Setter>
Schema<Setter>& DescribeSetter(Schema<Setter>& schema, const char* source, const char* useSource,
                               const char* setInitialValue) {
    return schema.template Inherit<SetModularVariableValueBase>()
        .Field("value", &Setter::value)
        .Field(source, &Setter::source)
        .Field(useSource, &Setter::useSource)
        .Field("resetValue", &Setter::resetValue)
        .Field(setInitialValue, &Setter::setInitialValue);
}

}  // namespace

void SetModularVariableValueBase::Describe(Schema<SetModularVariableValueBase>& schema) {
    schema.Field("setAtStart", &SetModularVariableValueBase::setAtStart)
        .Field("setOnEnabled", &SetModularVariableValueBase::setOnEnabled)
        .Field("setOnButtonClicked", &SetModularVariableValueBase::setOnButtonClicked)
        .Action("SetValue", &SetModularVariableValueBase::SetValue);
}

void SetModularVariableValueBase::OnEnable() {
    if (setOnEnabled) SetValue();
}

void SetModularVariableValueBase::OnStart() {
    if (setAtStart) SetValue();
    if (setOnButtonClicked) setOnButtonClicked->onClick.Add(this, &SetModularVariableValueBase::SetValue);
}

template <class Variable>
void ModularSetter<Variable>::SetValue() {
    if (!target) return Log::Error("{}", MissingTargetError());
    // resetValue goes first: the target returns to its InitialValue, and neither the chosen value
    // nor Write is used.
    resetValue ? target->Reset() : Write(ChosenValue());
}

// SetValue's body is in this file, so each variable type that a setter uses needs its
// instantiation here.
template class ModularSetter<BoolVariable>;
template class ModularSetter<IntVariable>;
template class ModularSetter<FloatVariable>;
template class ModularSetter<StringVariable>;
template class ModularSetter<ColorVariable>;

void SetModularBool::Describe(Schema<SetModularBool>& schema) {
    DescribeSetter(schema, "boolValue", "useModuler", "setInitialValue")
        .Field("boolean", &SetModularBool::target)
        .Action(
            "SetValueTo", +[](SetModularBool& self, bool newValue) { self.SetValue(newValue); });
}

void SetModularBool::SetValue(bool newValue) {
    // Kept in the field, so it outlasts this call. With resetValue on, the call still resets.
    value = newValue;
    SetValue();
}

void SetModularInt::Describe(Schema<SetModularInt>& schema) {
    DescribeSetter(schema, "intValue", "useModular", "setInitialValue")
        .Field("intVar", &SetModularInt::target)
        .Action("SumValue", &SetModularInt::SumValue);
}

void SetModularInt::SumValue(int amount) {
    // Changes the run-time value only: 3 with an amount of -5 gives -2, and Reset still comes back
    // to InitialValue.
    if (target) target->Set(target->value() + amount);
}

void SetModularFloat::Describe(Schema<SetModularFloat>& schema) {
    DescribeSetter(schema, "floatValue", "useModular", "setInitialValue")
        .Field("floatVar", &SetModularFloat::target)
        .Field("tweenValue", &SetModularFloat::tweenValue)
        .Field("tweenTime", &SetModularFloat::tweenTime)
        .Action("ResetToInitial", &SetModularFloat::ResetToInitial);
}

void SetModularFloat::ResetToInitial() {
    if (target) target->Reset();
}

void SetModularFloat::Write(const float& chosen) {
    // The target and the flag are copied, so changing them on the setter does not redirect a tween
    // under way.
    const auto write = [variable = target, alsoInitial = setInitialValue](float step) {
        variable->Set(step, alsoInitial);
    };
    if (!tweenValue) return write(chosen);
    // An earlier tween of this setter would go on writing the same variable against the new one.
    Tweens::KillOf(this);
    // With setInitialValue each step goes into InitialValue too, so a Reset midway gives the
    // latest step and not the value from before the tween.
    Tweens::Value(this, target->value(), chosen, tweenTime, write);
}

void SetModularString::Describe(Schema<SetModularString>& schema) {
    DescribeSetter(schema, "stringValue", "useModuler", "setAlsoInitialValue")
        .Field("stringVariable", &SetModularString::target);
}

void SetModularColor::Describe(Schema<SetModularColor>& schema) {
    DescribeSetter(schema, "colorValue", "useModuler", "setAlsoInitialValue")
        .Field("colorVar", &SetModularColor::target)
        .Action(
            "TweenColor", +[](SetModularColor& self, float seconds) { self.TweenColor(seconds); })
        .Action("TweenColorAndComeBack", &SetModularColor::TweenColorAndComeBack);
}

TweenHandle SetModularColor::TweenColor(Color targetColor, float seconds) {
    if (!target) return {};
    Tweens::KillOf(this);
    return Tweens::Value(this, target->value(), targetColor, seconds,
                         [variable = target](Color step) { variable->Set(step); })
        .SetEase(Ease::InOutSine)
        .SetDelay(kColorTweenDelay);
}

void SetModularColorReference::Describe(Schema<SetModularColorReference>& schema) {
    DescribeSetter(schema, "colorValue", "useModular", "setAlsoInitialValue")
        .Field("color", &SetModularColorReference::color, IsAddress);
}

void SetModularColorReference::SetValue() {
    // Only an asset that is already loaded is taken; otherwise target stays null and the SetValue
    // below logs the missing target.
    if (Assets::IsLoaded(color)) target = Assets::Load<ColorVariable>(color);
    ModularSetter::SetValue();
    // Lets go of the asset, so this component does not keep it and its run-time value alive
    // between calls.
    target = nullptr;
}

void SetModularColorReference::Write(const Color& chosen) {
    // Read before the write, so the log shows the colour being replaced. SetValue has already
    // checked target.
    const Color old = target->value();
    Log::Info("Modular", "Color {0} to Color({1}, {2}, {3})  -  original = Color({4}, {5}, {6})", target->Name(),
              chosen.r, chosen.g, chosen.b, old.r, old.g, old.b);
    if (setInitialValue) {
        Log::Info("Modular", "  Color {0}  Setting Initial Value too -  original = Color({1}, {2}, {3})",
                  target->Name(), old.r, old.g, old.b);
    }
    ModularSetter::Write(chosen);
}

void SetModularStringVariableArrayVariable::Describe(Schema<SetModularStringVariableArrayVariable>& schema) {
    using Self = SetModularStringVariableArrayVariable;
    schema.Inherit<SetModularVariableValueBase>()
        .Field("targetArray", &Self::targetArray)
        .Field("useModular", &Self::useModular)
        .Field("values", &Self::values)
        .Field("sourceArray", &Self::sourceArray)
        .Field("setAlsoInitialValue", &Self::setAlsoInitialValue);
}

void SetModularStringVariableArrayVariable::SetValue() {
    if (!sourceArray) return Log::Error("Missing source array - SetModularStringVariableArrayVariable.SetValue()");
    // With useModular the target takes the source's own list, so a later Add to either shows in
    // both. Otherwise values are copied into a new list.
    if (targetArray) targetArray->Set(useModular ? sourceArray->value() : SharedList(values), setAlsoInitialValue);
}
