/*
 * Keeps one boolean state for a button, with a front and a back image that can each have a picture
 * and a colour for either state. Four switches decide separately whether pictures and colours take
 * part, and a click is told through one of two action lists.
 */
#pragma once

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Picture;
}  // namespace engine

/// A button that toggles between two looks, and tells which one was clicked.
class ButtonTwoStates : public engine::Component {
public:
    bool firstStateIsActive = false;
    bool addClickListener = true;

    engine::Ref<engine::Image> frontImage;
    bool switchFrontImage = true;
    engine::AssetRef<engine::Picture> frontImageActive;
    engine::AssetRef<engine::Picture> frontImageInactive;
    bool switchFrontColor = false;
    engine::Color frontColorActive;
    engine::Color frontColorInactive;

    engine::Ref<engine::Image> backImageImage;
    bool switchBackImage = true;
    engine::AssetRef<engine::Picture> backImageActive;
    engine::AssetRef<engine::Picture> backImageInactive;
    bool switchBackColor = false;
    engine::Color backColorActive;
    engine::Color backColorInactive;

    engine::ActionList<> OnActiveClicked;
    engine::ActionList<> OnInactiveClicked;

    static void Describe(engine::Schema<ButtonTwoStates>& schema);

    bool IsActiveState() const { return m_isActiveState; }
    void OnClicked();
    // Hands ShowState the opposite of the current state and writes nothing itself, so both
    // directions of the toggle share one path.
    void SwitchState() { ShowState(!m_isActiveState); }

private:
    void OnStart() override;
    void ShowState(bool isActive);

    bool m_isActiveState = false;
};
