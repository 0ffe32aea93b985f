/*
 * Places one television and animates its coming, breathing, press and leaving. Withdraw has to run
 * before Move, because it records the two places that Move travels between. SwitchOn and Resize
 * both set m_restingScale before they call Breathe, which starts each breath from that size.
 */
#include "menus/garage/TelevisionSelector.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/Tween.h"

using namespace engine;

namespace SL {
namespace {

constexpr float kWaitingHeight = 15.0f;
constexpr float kBreathScale = 0.9f;
constexpr float kBreathSeconds = 1.0f;
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.25f;

template <class T>
T EntryFor(const std::vector<T>& entries, int carID) {
    // An id outside the list gives an empty value: with four entries, both -1 and 4 do.
    return carID >= 0 && carID < std::ssize(entries) ? entries[carID] : T();
}

}  // namespace

void TelevisionSelector::Describe(Schema<TelevisionSelector>& schema) {
    schema.Field("television", &TelevisionSelector::television)
        .Field("mapID", &TelevisionSelector::mapID)
        .Field("col", &TelevisionSelector::col)
        .Field("screenSpriteRenderer", &TelevisionSelector::screenSpriteRenderer)
        .Field("screenSpritePerCarID", &TelevisionSelector::screenSpritePerCarID)
        .Field("analyticsCarEventsNames", &TelevisionSelector::analyticsCarEventsNames);
}

// Meant for a television at its landing place. From a height of 2, upright, it waits at 17; a
// second call would take 17 for the landing place and wait at 32.
void TelevisionSelector::Withdraw() {
    Transform& transform = television->GetTransform();
    SetStartPosition(transform.Position());
    outsidePos = startPos + kWaitingHeight * transform.Up();
    transform.SetPosition(outsidePos);
}

void TelevisionSelector::ShiftTo(float x) {
    Transform& transform = television->GetTransform();
    // The heights stay as they are and Move changes only y, so a move under way goes on at the new
    // x.
    startPos.x = outsidePos.x = x;
    transform.SetPosition2D({x, transform.Position().y});
}

void TelevisionSelector::SwitchOn(int carID) {
    const AssetRef<Picture> picture = EntryFor(screenSpritePerCarID, carID);
    // For a vehicle without a picture the screen keeps the one it had.
    if (picture && screenSpriteRenderer) screenSpriteRenderer->SetSprite(picture);
    if (!television) return;

    // Breathing on from wherever the last breath had got to would shrink it at each visit.
    m_restingScale = m_restingScale.value_or(television->GetTransform().LocalScale());
    Breathe();
}

// A breathing television starts its breath again from the new size, and one at rest takes the size
// at once. During another scale tween, such as a press, the size is only remembered, and the next
// breath uses it.
void TelevisionSelector::Resize(Vec3 restingScale) {
    if (!television) return;
    m_restingScale = restingScale;
    if (m_breath.IsAlive()) {
        Breathe();
    } else if (!PW::Tween::HasTweenOfType(television, TweenKind::Scale)) {
        television->GetTransform().SetLocalScale(restingScale);
    }
}

/// A launch ends the breath before it, which leaves the scale where it is.
void TelevisionSelector::Breathe() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): both callers set it first.
    television->GetTransform().SetLocalScale(*m_restingScale);
    // The handle lets Resize tell a breath from other scale tweens.
    m_breath = PW::Tween::LaunchScale(television, kBreathScale, kBreathSeconds).SetEase(Ease::InOutSine).SetPingPong();
}

TweenHandle TelevisionSelector::Press() const {
    // Ends the breath too, so m_breath is no longer alive during the dip and Resize leaves the dip
    // alone.
    PW::Tween::CancelTweensInObject(television);
    return PW::Tween::LaunchScale(television, kPressedScale, kPressSeconds).SetEase(Ease::InOutSine).SetPingPong(1);
}

TweenHandle TelevisionSelector::Move(bool insideScreen, float seconds) const {
    return PW::Tween::Launch(Tweens::MoveY(television, (insideScreen ? startPos : outsidePos).y, seconds))
        .SetEase(insideScreen ? Ease::InOutSine : Ease::InSine);
}

std::string TelevisionSelector::AnalyticsName(int carID) const {
    return EntryFor(analyticsCarEventsNames, carID);
}

}  // namespace SL
