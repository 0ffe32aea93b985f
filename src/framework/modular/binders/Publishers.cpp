/*
 * Pushes what an object does into shared variables: a click sets or flips a bool, a slider mixes a
 * colour, and a transform publishes its position. The first two subscribe to their own object's
 * control in OnStart, and without one they wait for their action to be run; the third copies on
 * waking, each frame, or both.
 */
#include "framework/modular/binders/Publishers.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace engine;

ENGINE_TYPE(SetModularBoolValueOnClick);
ENGINE_TYPE(SetModularColorSlider);
ENGINE_TYPE(SetModularPositionSameAsTransform);

void SetModularBoolValueOnClick::Describe(Schema<SetModularBoolValueOnClick>& schema) {
    schema.Field("boolVariable", &SetModularBoolValueOnClick::boolVariable)
        .Field("value", &SetModularBoolValueOnClick::value)
        .Field("inverseValue", &SetModularBoolValueOnClick::inverseValue)
        .Field("setAlsoInitialValue", &SetModularBoolValueOnClick::setAlsoInitialValue)
        .Action("SetValue", &SetModularBoolValueOnClick::SetValue);
}

void SetModularBoolValueOnClick::OnStart() {
    if (Button* button = Get<Button>()) button->onClick.Add(this, &SetModularBoolValueOnClick::SetValue);
}

void SetModularBoolValueOnClick::SetValue() {
    // With inverseValue on, value is ignored: a variable that is true has IsFalse() false, so
    // false is written, and the next call writes true again.
    if (boolVariable) boolVariable->Set(inverseValue ? boolVariable->IsFalse() : value, setAlsoInitialValue);
}

void SetModularColorSlider::Describe(Schema<SetModularColorSlider>& schema) {
    schema.Field("modularColor", &SetModularColorSlider::modularColor)
        .Field("color1", &SetModularColorSlider::color1)
        .Field("color2", &SetModularColorSlider::color2)
        .Field("setInitialValue", &SetModularColorSlider::setInitialValue)
        .Action("SetValue", &SetModularColorSlider::SetValue);
}

void SetModularColorSlider::OnStart() {
    if (Slider* slider = Get<Slider>()) slider->onValueChanged.Add(this, &SetModularColorSlider::SetValue);
}

void SetModularColorSlider::SetValue(float share) {
    // The slider's value is used as it comes, so its range should be 0 to 1; 0.25 gives a colour a
    // quarter of the way from color1 to color2.
    if (modularColor) modularColor->Set(Lerp(color1, color2, share), setInitialValue);
}

void SetModularPositionSameAsTransform::Describe(Schema<SetModularPositionSameAsTransform>& schema) {
    using Self = SetModularPositionSameAsTransform;
    schema.Field("setOnAwake", &Self::setOnAwake)
        .Field("update", &Self::update)
        .Field("useLocalPos", &Self::useLocalPos)
        .Field("position", &Self::position)
        .Field("positionV2", &Self::positionV2)
        .Action("Set", &Self::Set);
}

void SetModularPositionSameAsTransform::OnWake() {
    if (setOnAwake) Set();
}

void SetModularPositionSameAsTransform::OnUpdate() {
    if (update) Set();
}

void SetModularPositionSameAsTransform::Set() {
    const Vec3 here = useLocalPos ? GetTransform().LocalPosition() : GetTransform().Position();
    if (position) {
        position->Set(here);
    } else if (positionV2) {
        // The Vec2 variable keeps only two of the three components.
        positionV2->Set(here);
    }
}
