#pragma once

#include "engine/core/Component.h"

/// Asks whether to quit when the back key has nothing else to close.
class QuitApplicationController : public engine::Component {
public:
    bool allowPrompt = true;

    static void Describe(engine::Schema<QuitApplicationController>& schema);

    void AllowPromptFalse();
    /// Takes effect a moment later.
    void AllowPromptTrue();

private:
    void OnStart() override;
    /// Late, so that whatever is open gets the key first.
    void OnLateUpdate() override;
    engine::Routine FollowParentsAreaCR();
};
