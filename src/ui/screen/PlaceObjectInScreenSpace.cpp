/*
 * Turns percentages of the view into a world position and keeps the object there. ScreenPlacer
 * does the placing: OnUpdate places after each enabling and when the percentages change, and a
 * refit places at once. Its OnFirstPlaced hook runs once per enabling, after the object has been
 * moved. The derived classes record the starting percentages, and PlaceObjectInScreenSpaceSL also
 * reports to an IScreenPlaced on the same object.
 */
#include "ui/screen/PlaceObjectInScreenSpace.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "framework/functions/ScreenInfo.h"
#include "ui/screen/ScreenShape.h"

using namespace engine;

ENGINE_TYPE(PlaceObjectInScreenSpace);
ENGINE_TYPE(SL::PlaceObjectInScreenSpaceSL);

void ScreenPlacer::Describe(Schema<ScreenPlacer>& schema) {
    schema.Field("xPosition", &ScreenPlacer::xPosition)
        .Field("yPosition", &ScreenPlacer::yPosition)
        .Field("xPositionSmallRatio", &ScreenPlacer::xPositionSmallRatio)
        .Field("yPositionSmallRatio", &ScreenPlacer::yPositionSmallRatio)
        .Field("setSmallRatioEqualToDefaultRatio", &ScreenPlacer::setSmallRatioEqualToDefaultRatio)
        .Field("useCustomZ", &ScreenPlacer::useCustomZ)
        .Field("zPos", &ScreenPlacer::zPos)
        .Field("updateValuesInGame", &ScreenPlacer::updateValuesInGame)
        .Field("disableAfterFirstUpdate", &ScreenPlacer::disableAfterFirstUpdate)
        .Field("refitWhileOff", &ScreenPlacer::refitWhileOff)
        .Action("SetXPosition", &ScreenPlacer::SetXPosition)
        .Action("SetYPosition", &ScreenPlacer::SetYPosition)
        .Action("UpdatePosition", &ScreenPlacer::UpdatePosition);
}

void ScreenPlacer::OnWake() {
    // Done on waking, before the first placement. Percentages of 30 by default and 70 for small
    // ratios both become 30, and the cleared flag keeps the copy from being repeated.
    if (std::exchange(setSmallRatioEqualToDefaultRatio, false)) {
        SetXPosition(xPosition);
        SetYPosition(yPosition);
    }
    Screen::OnRefit().Add(this, &ScreenPlacer::OnScreenRefit);
}

void ScreenPlacer::OnEnable() {
    firstUpdateDone = false;
}

void ScreenPlacer::OnUpdate() {
    const Vec2 position(xPosition, yPosition);
    // Changes are noticed through the default pair, which SetXPosition and SetYPosition write
    // together with the small-ratio pair.
    if (!firstUpdateDone || updateValuesInGame || position != m_lastPosition) UpdatePosition();
    m_lastPosition = position;

    if (std::exchange(firstUpdateDone, true)) return;
    // The hook needs the position set above, so it comes after the placement and before the
    // component may switch itself off.
    OnFirstPlaced();
    if (disableAfterFirstUpdate) SetEnabled(false);
}

void ScreenPlacer::OnScreenRefit() {
    if (IsRunning() || refitWhileOff) UpdatePosition();
}

Vec2 ScreenPlacer::Percentages() const {
    return ScreenShape::IsAtMostSmallRatio() ? Vec2(xPositionSmallRatio, yPositionSmallRatio)
                                             : Vec2(xPosition, yPosition);
}

std::optional<Vec2> ScreenPlacer::PlacedPoint() const {
    return ScreenShape::PointAt(Percentages());
}

void ScreenPlacer::UpdatePosition() {
    // Without a point the object stays where it is. Otherwise z is overwritten too, with 0 unless
    // useCustomZ is set.
    if (const std::optional<Vec2> point = PlacedPoint())
        GetTransform().SetPosition(WithZ(*point, useCustomZ ? zPos : 0.0f));
}

void PlaceObjectInScreenSpace::Describe(Schema<PlaceObjectInScreenSpace>& schema) {
    schema.Inherit<ScreenPlacer>().Field("useCustomSmallRatio", &PlaceObjectInScreenSpace::useCustomSmallRatio);
}

void PlaceObjectInScreenSpace::OnStart() {
    // Taken once, so later calls to the setters do not change what GetStartPosition returns.
    m_startPosition = useCustomSmallRatio ? Percentages() : Vec2(xPosition, yPosition);
}

void SL::PlaceObjectInScreenSpaceSL::OnEnable() {
    // The base version resets firstUpdateDone; without this call OnFirstPlaced would not run again
    // after a second enabling.
    ScreenPlacer::OnEnable();
    PW::Functions::ScreenInfo::Calculate();
    startingPosition = Percentages();
    // The listener gets the percentage here, before the object is placed by OnUpdate, and the
    // world position later in OnFirstPlaced.
    if (auto* placed = Get<IScreenPlaced>()) placed->OnPlacerEnabled(startingPosition.x);
}

void SL::PlaceObjectInScreenSpaceSL::OnFirstPlaced() {
    if (auto* placed = Get<IScreenPlaced>()) placed->OnFirstPlaced(GetTransform().Position());
}
