/*
 * Two components that make shared variables visible while the game runs, one in a label and one in
 * the log. Both print the current value beside the initial one, so a change made at run time
 * stands out. The Text overloads turn each kind of value into words, and LogVariable uses them for
 * whichever variable type it is given.
 */
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/modular/Variables.h"

using namespace engine;
using namespace PW::Modular;

namespace {

// The fallback for numbers and strings. For a bool, Vec3 or Color the plain overloads below win,
// as a non-template is preferred on an equal match. They must stay above LogVariable, which would
// otherwise not find them.
template <class T>
std::string Text(const T& value) {
    return fmt::format("{}", value);
}
// Gives "True" and "False" with a capital, where fmt would print lower case.
std::string Text(bool flag) {
    return flag ? "True" : "False";
}
std::string Text(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
std::string Text(Color c) {
    return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

template <class Variable>
void LogVariable(const char* kind, const AssetRef<Variable>& variable) {
    // Unassigned variables are passed over, so a component may fill in just the ones it is meant
    // to watch.
    if (!variable) return;
    Log::Info("Modular", "{} {} - Initial: {} - Runtime: {}", kind, variable->Name(), Text(variable->InitialValue),
              Text(variable->value()));
}

}  // namespace

/// Shows a shared flag in its object's label.
class LogModularBoolValue : public Component {
public:
    AssetRef<BoolVariable> boolVariable;

    static void Describe(Schema<LogModularBoolValue>& schema) {
        schema.Field("boolVariable", &LogModularBoolValue::boolVariable);
    }

private:
    // Reads the flag anew each frame instead of listening for changes. A flag that began false and
    // is now true shows as "True - False(initial)".
    void OnUpdate() override {
        Label* label = Get<Label>();
        if (!label || !boolVariable) return;
        label->SetText(
            fmt::format("{0} - {1}(initial)", Text(boolVariable->value()), Text(boolVariable->InitialValue)));
    }
};

/// Logs shared variables when its object's button is clicked.
class LogModularValueOnClick : public Component {
public:
    AssetRef<BoolVariable> boolVariable;
    AssetRef<IntVariable> intVariable;
    AssetRef<FloatVariable> floatVariable;
    AssetRef<Vector3Variable> v3Variable;
    AssetRef<ColorVariable> colorVariable;
    std::vector<AssetRef<StringVariable>> stringVariables;

    static void Describe(Schema<LogModularValueOnClick>& schema) {
        schema.Field("boolVariable", &LogModularValueOnClick::boolVariable)
            .Field("intVariable", &LogModularValueOnClick::intVariable)
            .Field("floatVariable", &LogModularValueOnClick::floatVariable)
            .Field("v3Variable", &LogModularValueOnClick::v3Variable)
            .Field("colorVariable", &LogModularValueOnClick::colorVariable)
            .Field("stringVariables", &LogModularValueOnClick::stringVariables)
            .Action("OnClick", &LogModularValueOnClick::OnClick);
    }

    void OnClick() const {
        LogVariable("Bool", boolVariable);
        LogVariable("Int", intVariable);
        LogVariable("Float", floatVariable);
        LogVariable("Vector3", v3Variable);
        LogVariable("Color", colorVariable);
        // Strings come last, in the order of the list; null entries are skipped by LogVariable.
        for (const auto& variable : stringVariables) LogVariable("String", variable);
    }

private:
    void OnStart() override {
        // Without a button on the object nothing is connected, but OnClick can still be run as the
        // schema's action.
        if (Button* button = Get<Button>()) button->onClick.Add(this, &LogModularValueOnClick::OnClick);
    }
};

ENGINE_TYPE(LogModularBoolValue);
ENGINE_TYPE(LogModularValueOnClick);
