#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "framework/modular/ListVariables.h"

namespace engine {
class Button;
}

/// Writes a shared variable at start, when enabled, or at the click of a button.
class SetModularVariableValueBase : public engine::Component {
public:
    bool setAtStart = true;
    bool setOnEnabled = false;
    engine::Ref<engine::Button> setOnButtonClicked;

    static void Describe(engine::Schema<SetModularVariableValueBase>& schema);
    virtual void SetValue() = 0;

private:
    void OnEnable() override;
    void OnStart() override;
};

/// What the setters of plain values share. Each gives these fields its own names in content.
template <class Variable>
class ModularSetter : public SetModularVariableValueBase {
public:
    using Value = typename Variable::Value;

    engine::AssetRef<Variable> target;
    Value value{};
    /// With `useSource` and a source, its value is written instead.
    engine::AssetRef<Variable> source;
    bool useSource = false;
    /// Resets the target instead of writing to it.
    bool resetValue = false;
    bool setInitialValue = false;

    void SetValue() override;

protected:
    Value ChosenValue() const { return useSource && source ? source->value() : value; }
    virtual void Write(const Value& chosen) { target->Set(chosen, setInitialValue); }
    virtual const char* MissingTargetError() const { return "A setter has no variable to set"; }
};

class SetModularBool : public ModularSetter<PW::Modular::BoolVariable> {
public:
    SetModularBool() { setInitialValue = true; }
    static void Describe(engine::Schema<SetModularBool>& schema);

    using ModularSetter::SetValue;
    /// Action lists call it "SetValueTo".
    void SetValue(bool newValue);

private:
    const char* MissingTargetError() const override { return "BOOLEAN COULD NOT BE INIT!"; }
};

class SetModularInt : public ModularSetter<PW::Modular::IntVariable> {
public:
    static void Describe(engine::Schema<SetModularInt>& schema);

    void SumValue(int amount);
};

class SetModularFloat : public ModularSetter<PW::Modular::FloatVariable> {
public:
    bool tweenValue = false;
    float tweenTime = 0.5f;

    static void Describe(engine::Schema<SetModularFloat>& schema);

    void ResetToInitial();

private:
    void Write(const float& chosen) override;
};

class SetModularString : public ModularSetter<PW::Modular::StringVariable> {
public:
    SetModularString() { useSource = setInitialValue = true; }
    static void Describe(engine::Schema<SetModularString>& schema);
};

class SetModularColor : public ModularSetter<PW::Modular::ColorVariable> {
public:
    SetModularColor() { useSource = true; }
    static void Describe(engine::Schema<SetModularColor>& schema);

    /// Each tween stops the one before.
    engine::TweenHandle TweenColor(engine::Color targetColor, float seconds);
    void TweenColor(float seconds) { TweenColor(ChosenValue(), seconds); }
    void TweenColorAndComeBack(float seconds) { TweenColor(ChosenValue(), seconds).SetPingPong(1); }

private:
    const char* MissingTargetError() const override {
        return "Color could not be assigned!! SetModularColorAtStart.Start()";
    }
};

/// Names its variable by address, and does not load it: it writes only one that something else keeps loaded.
class SetModularColorReference : public ModularSetter<PW::Modular::ColorVariable> {
public:
    std::string color;

    SetModularColorReference() { useSource = true; }
    static void Describe(engine::Schema<SetModularColorReference>& schema);

    void SetValue() override;

private:
    void Write(const engine::Color& chosen) override;
    const char* MissingTargetError() const override { return "The reference is not a loaded colour variable"; }
};

class SetModularStringVariableArrayVariable : public SetModularVariableValueBase {
public:
    engine::AssetRef<PW::Modular::StringVariableArrayVariable> targetArray;
    /// Whether `sourceArray` is written rather than `values`. It must be set either way.
    bool useModular = false;
    std::vector<engine::AssetRef<PW::Modular::StringVariable>> values;
    engine::AssetRef<PW::Modular::StringVariableArrayVariable> sourceArray;
    bool setAlsoInitialValue = true;

    static void Describe(engine::Schema<SetModularStringVariableArrayVariable>& schema);
    void SetValue() override;
};
