/*
 * Gives popup and gate tests short ways to reach the manager's panels, to answer the gate and to
 * count callbacks. Links are intercepted on construction and gathered in a list, so a test can
 * check what would have been opened.
 */
#pragma once

#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"
#include "ui/UIManager.h"
#include "ui/gate/ParentsVerification.h"
#include "ui/popup/PopupPanel.h"

/// The game with its popup and gate at hand, and with the links it opens collected.
class ModalFixture : public Fingers<GameFixture> {
protected:
    ModalFixture() {
        engine::Links::Intercept([this](const std::string& link) { links.push_back(link); });
    }

    static PW::UIManager& Manager() { return *PW::UIManager::Instance(); }
    static PopupPanelTools& Popups() { return *PW::UIManager::PopupTools(); }
    static PopupPanel& Panel() { return *Manager().PopupPanel; }
    static VerificationPanelTools& Gate() { return *PW::UIManager::ParentsVerificationTools(); }
    // Objects that are switched off are not found, so this tells shown from merely existing.
    static bool IsShown(const std::string& path) { return engine::FindObject(path) != nullptr; }
    static bool GateIsUp() { return Manager().ParentsVerificator->IsRunning(); }

    // The callback keeps a reference, so the counter must outlive every use of it.
    static engine::Callback<> Count(int& counter) {
        return {engine::kNoOwner, [&counter] { ++counter; }};
    }
    /// Taps the key with the right answer, or one without.
    void AnswerGate(bool isRight) {
        for (const engine::Transform* key : Named<engine::Transform>("Keys").Children()) {
            const int offered = std::stoi(key->GetInChildren<engine::Label>()->Text());
            // Judges each key by the gate's own IsGoodAnswer, so the test need not know the sum.
            // Returning here keeps FAIL for the case that no key fits.
            if (Manager().ParentsVerificator->IsGoodAnswer(offered) == isRight) return Tap("Keys/" + key->Name());
        }
        FAIL() << "no such key";
    }
    void PassGate() {
        // The first wait lets a gate that was just opened finish fading in, the second lets it
        // close and run its callbacks.
        Run(0.5f);
        AnswerGate(true);
        Run(1.5f);
    }

    std::vector<std::string> links;
};
