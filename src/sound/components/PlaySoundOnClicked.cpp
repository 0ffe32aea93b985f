/*
 * Connects a button's click to a sound, which action lists can also play directly.
 */
#include "sound/components/PlaySoundOnClicked.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"

using namespace engine;

ENGINE_TYPE(PlaySoundOnClicked);

void PlaySoundOnClicked::Describe(Schema<PlaySoundOnClicked>& schema) {
    schema.Field("soundToPlay", &PlaySoundOnClicked::soundToPlay).Action("PlaySound", &PlaySoundOnClicked::PlaySound);
}

void PlaySoundOnClicked::OnStart() {
    // An object without a button is allowed; its sound then plays only through the action.
    if (auto* button = Get<Button>()) button->onClick.Add(this, &PlaySoundOnClicked::PlaySound);
}
