/*
 * Runs a browser that shows one skeleton at a time and plays its animations in turn, each after a
 * title. PlayNextSkeleton picks the skeleton and its animation list, AnnounceAnimation shows the
 * title, and PlayAnimationInternal plays the animation with its sound when the title's time is up.
 * OnAnimationCompleted shows a closing title and, with autoPlay on, leads to PlayNextAnimation,
 * which moves on to the next skeleton after the last animation. The single routine handle m_title
 * carries this sequence, so stopping it cancels the step that was pending.
 */
#include "sound/tools/SoundAnimationsDatabase.h"

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sound/SoundManager.h"

using namespace engine;

ENGINE_TYPE(SoundAnimationsSceneInfo);
ENGINE_TYPE(SoundAnimationsDatabase);

namespace {

// The closing title is shorter than the opening one: 0.66 seconds when titleCanvasTime is 1.
constexpr float kFinishedTitleShare = 0.66f;
constexpr std::string_view kSkeletonSuffix = "_SkeletonData";
constexpr Color kAutoPlayOn{0.3f, 0.72f, 0.28f};
constexpr Color kAutoPlayOff{0.95f, 0.35f, 0.29f};

// Lets the scene leave out labels it does not need.
void Write(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void SoundAnimationsSceneInfo::AnimationAndSound::Describe(Schema<AnimationAndSound>& schema) {
    schema.Field("animationName", &AnimationAndSound::animationName, IsAnimationName)
        .Field("soundAddress", &AnimationAndSound::soundAddress);
}

void SoundAnimationsSceneInfo::Describe(Schema<SoundAnimationsSceneInfo>& schema) {
    schema.Field("groupName", &SoundAnimationsSceneInfo::groupName)
        .Field("animationSounds", &SoundAnimationsSceneInfo::animationSounds);
}

void SoundAnimationsDatabase::Describe(Schema<SoundAnimationsDatabase>& schema) {
    using Self = SoundAnimationsDatabase;
    schema.Field("animationsParent", &Self::animationsParent)
        .Field("titleCanvasImage", &Self::titleCanvasImage)
        .Field("titleCanvasText", &Self::titleCanvasText)
        .Field("previousAnimation", &Self::previousAnimation)
        .Field("nextAnimation", &Self::nextAnimation)
        .Field("previousSkeleton", &Self::previousSkeleton)
        .Field("nextSkeleton", &Self::nextSkeleton)
        .Field("autoPlayButton", &Self::autoPlayButton)
        .Field("skeletonNameText", &Self::skeletonNameText)
        .Field("groupNameText", &Self::groupNameText)
        .Field("animationNameText", &Self::animationNameText)
        .Field("timeText", &Self::timeText)
        .Field("autoPlay", &Self::autoPlay)
        .Field("titleCanvasTime", &Self::titleCanvasTime);
}

void SoundAnimationsDatabase::OnWake() {
    // Both are set up in OnWake, ahead of OnStart, which begins the show.
    PW::SoundManager::Init();
    PW::AssetAddressManager::Init();
}

void SoundAnimationsDatabase::OnStart() {
    if (animationsParent) {
        // Inactive characters must be found too, since all but the current one are switched off
        // while browsing.
        const auto skeletons = animationsParent->GetAllInChildren<SkeletonAnimation>(Inactive::Include);
        m_skeletons.assign(skeletons.begin(), skeletons.end());
    }
    PlayNextSkeleton();
    if (nextAnimation) nextAnimation->onClick.Add(this, &SoundAnimationsDatabase::PlayNextAnimation);
    if (nextSkeleton) nextSkeleton->onClick.Add(this, &SoundAnimationsDatabase::PlayNextSkeleton);
    if (autoPlayButton) autoPlayButton->onClick.Add(this, &SoundAnimationsDatabase::OnAutoplayButtonClicked);
    ColorAutoPlayButton();
}

// While no animation is current, the label keeps the last time it showed.
void SoundAnimationsDatabase::OnUpdate() {
    if (!m_skeletonCurrent || m_skeletonCurrent->CurrentAnimation().empty()) return;
    Write(timeText, fmt::format("{:.2f}", m_skeletonCurrent->AnimationTime()));
}

// Steps round the list: the index starts at -1, so three skeletons come up as 0, 1, 2 and then 0
// again.
void SoundAnimationsDatabase::PlayNextSkeleton() {
    if (m_skeletons.empty()) return Log::Warning("{} has no skeletons to show", Name());
    m_skeletonIndex = (m_skeletonIndex + 1) % static_cast<int>(m_skeletons.size());
    m_skeletonCurrent = m_skeletons[m_skeletonIndex];
    for (const auto& skeleton : m_skeletons) SetActive(skeleton, skeleton == m_skeletonCurrent);
    if (!m_skeletonCurrent) return;

    // A title still counting down would otherwise play an animation by index from the new list,
    // which may be empty.
    m_title.Stop();
    m_skeletonCurrent->ClearTracks();
    const auto* info = m_skeletonCurrent->Get<SoundAnimationsSceneInfo>();
    // The scene info is optional; without it the animations still play, but silently.
    Write(groupNameText, info ? info->groupName : "missing");
    m_animations = m_skeletonCurrent->AnimationNames();
    m_animationIndex = 0;
    if (m_animations.empty()) return Log::Warning("{} has no animations to show", m_skeletonCurrent->Name());
    AnnounceAnimation();
}

// With three animations, index 2 becomes 3, which is past the end, so the next skeleton takes over
// and sets the index back to 0. An empty list goes straight to the next skeleton too.
void SoundAnimationsDatabase::PlayNextAnimation() {
    if (!m_skeletonCurrent) return;
    ++m_animationIndex < m_animations.size() ? AnnounceAnimation() : PlayNextSkeleton();
}

// Needs a current skeleton and an index inside m_animations; both callers check this first.
void SoundAnimationsDatabase::AnnounceAnimation() {
    m_skeletonCurrent->ClearTracks();  // Or the animation that was skipped would complete under the title.
    ShowTitleCanvas(SkeletonName() + "\n" + m_animations[m_animationIndex], titleCanvasTime,
                    {this, &SoundAnimationsDatabase::PlayAnimationInternal});
}

// Runs when the title's time is up, not directly from a click. The first entry with exactly this
// animation name supplies the sound.
void SoundAnimationsDatabase::PlayAnimationInternal() {
    if (!m_skeletonCurrent) return;
    const std::string& animation = m_animations[m_animationIndex];
    if (const auto* info = m_skeletonCurrent->Get<SoundAnimationsSceneInfo>()) {
        const auto entry =
            std::ranges::find_if(info->animationSounds, [&](const auto& e) { return e.HasSound(animation); });
        if (entry != info->animationSounds.end()) {
            Log::Info("Sounds", "{} - SOUND FOUND!! ", entry->soundAddress);
            PW::SoundManager::PlaySound(entry->soundAddress);
        }
    }
    m_skeletonCurrent->Play(animation, {.onComplete = {this, &SoundAnimationsDatabase::OnAnimationCompleted}});
    Write(skeletonNameText, SkeletonName());
    Write(animationNameText, animation);
}

// autoPlay is read here, as the animation ends, so a toggle during the closing title counts only
// from the next ending on.
void SoundAnimationsDatabase::OnAnimationCompleted() {
    Log::Info("Sounds", "Animation Ended!");
    const Callback<> next(this, &SoundAnimationsDatabase::PlayNextAnimation);
    ShowTitleCanvas("Animation Finished", titleCanvasTime * kFinishedTitleShare, autoPlay ? next : nullptr);
}

void SoundAnimationsDatabase::ShowTitleCanvas(const std::string& info, float time, Callback<> onFinished) {
    Write(titleCanvasText, info);
    SetActive(titleCanvasImage, true);
    // Without this, the countdown of the previous title would hide the new one early and run its
    // own follow-up as well.
    m_title.Stop();
    m_title = Start(HideCanvasAfterTime(time, std::move(onFinished)));
}

Routine SoundAnimationsDatabase::HideCanvasAfterTime(float time, Callback<> onFinished) {
    co_await Seconds(time);
    // The title goes before the callback runs, because the callback may put up the next title,
    // which must stay visible.
    SetActive(titleCanvasImage, false);
    onFinished();
}

void SoundAnimationsDatabase::OnAutoplayButtonClicked() {
    autoPlay = !autoPlay;
    ColorAutoPlayButton();
}

void SoundAnimationsDatabase::ColorAutoPlayButton() {
    Image* image = autoPlayButton ? autoPlayButton->Get<Image>() : nullptr;
    if (image) image->SetColor(autoPlay ? kAutoPlayOn : kAutoPlayOff);
}

// Needs a current skeleton. "Hero_SkeletonData" becomes "Hero"; a name without the suffix is
// returned whole.
std::string SoundAnimationsDatabase::SkeletonName() const {
    std::string name = m_skeletonCurrent->GetSkeleton()->Name();
    if (name.ends_with(kSkeletonSuffix)) name.resize(name.size() - kSkeletonSuffix.size());
    return name;
}
