/*
 * Declares a browser for checking animations against their sounds, and the component that supplies
 * its data. Each character may carry a SoundAnimationsSceneInfo with its group name and its pairs
 * of animation and sound. SoundAnimationsDatabase collects the characters below animationsParent,
 * reads that component from the one on show, and keeps its place with two indices.
 */
#pragma once

#include "engine/core/Component.h"
#include "sound/SoundName.h"

namespace engine {
class Button;
class Image;
class Label;
class SkeletonAnimation;
}  // namespace engine

/// Tells the browser which sounds go with the animations of the character on its object.
class SoundAnimationsSceneInfo : public engine::Component {
public:
    struct AnimationAndSound {
        std::string animationName;
        SoundName soundAddress;

        static void Describe(engine::Schema<AnimationAndSound>& schema);
        // Compares the whole name, case included.
        bool HasSound(std::string_view name) const { return animationName == name; }
    };

    std::string groupName;
    std::vector<AnimationAndSound> animationSounds;

    static void Describe(engine::Schema<SoundAnimationsSceneInfo>& schema);
};

/// For developers: steps through every animation of every character, each with its sound.
class SoundAnimationsDatabase : public engine::Component {
public:
    // Searched once, at the start; characters added below it later are not picked up.
    engine::Ref<engine::Transform> animationsParent;
    engine::Ref<engine::Image> titleCanvasImage;
    engine::Ref<engine::Label> titleCanvasText;
    engine::Ref<engine::Button> previousAnimation;  ///< Not wired.
    engine::Ref<engine::Button> nextAnimation;
    engine::Ref<engine::Button> previousSkeleton;  ///< Not wired.
    engine::Ref<engine::Button> nextSkeleton;
    engine::Ref<engine::Button> autoPlayButton;
    engine::Ref<engine::Label> skeletonNameText;
    engine::Ref<engine::Label> groupNameText;
    engine::Ref<engine::Label> animationNameText;
    engine::Ref<engine::Label> timeText;
    bool autoPlay = false;
    // In seconds, for the title before an animation; the one after it is shorter.
    float titleCanvasTime = 1.0f;

    static void Describe(engine::Schema<SoundAnimationsDatabase>& schema);

    void PlayNextSkeleton();
    void PlayNextAnimation();
    void OnAutoplayButtonClicked();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void AnnounceAnimation();
    void PlayAnimationInternal();
    void OnAnimationCompleted();
    void ShowTitleCanvas(const std::string& info, float time, engine::Callback<> onFinished);
    engine::Routine HideCanvasAfterTime(float time, engine::Callback<> onFinished);
    void ColorAutoPlayButton();
    std::string SkeletonName() const;

    std::vector<engine::Ref<engine::SkeletonAnimation>> m_skeletons;
    engine::Ref<engine::SkeletonAnimation> m_skeletonCurrent;
    // Names for the current skeleton only, replaced whenever the skeleton changes.
    std::vector<std::string> m_animations;
    // Before the first, so that the first step lands on 0.
    int m_skeletonIndex = -1;
    std::size_t m_animationIndex = 0;
    // The one title countdown; it is stopped before another starts.
    engine::RoutineHandle m_title;
};
