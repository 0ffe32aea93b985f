#pragma once

#include <string>

#include "engine/core/Component.h"

/// Opens the rate-us popup with its links behind the gate, and keeps the automatic prompt from ever coming.
void OfferRateUsOnce();

/// Offers the rate-us popup on one chosen start of the game, as soon as the screen is quiet.
class OpenRateUsPanelOnSessionNumber : public engine::Component {
public:
    int numberOfSessionsToShowRateUs = 2;  ///< The first start is 1.
    float delay = 1.0f;
    bool testOpenAlways = false;

    static void Describe(engine::Schema<OpenRateUsPanelOnSessionNumber>& schema);

private:
    void OnStart() override;
    engine::Routine OfferCR();
};

namespace SL {

/// Makes the button on its object open the rate-us popup.
class WriteReviewOnClickSL : public engine::Component {
public:
    bool useCalculator = true;
    bool logEvent = true;
    std::string eventName = "click_like_TYPE";
    std::string screenName = "mainMenu";

    static void Describe(engine::Schema<WriteReviewOnClickSL>& schema);

private:
    void OnStart() override;
    void OnClicked();
};

}  // namespace SL
