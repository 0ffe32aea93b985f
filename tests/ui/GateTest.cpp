/*
 * Opens the parents' gate with counters for good and bad answers, then works it through taps like
 * a user. The tests use the game's own gate or put another one into the manager with UseGate, and
 * every check is about which callbacks ran and how often. Much depends on timing, because the gate
 * fades in and out and taps during a fade are treated differently.
 */
#include "ui/ModalFixture.h"

using namespace engine;

namespace {

class ParentsGate : public ModalFixture {
protected:
    // Waits half a second so that the opening fade is over before a test taps a key.
    void Open(bool thenSkip = false) {
        Gate().OpenCalculator(Count(passes), Count(misses), thenSkip);
        Run(0.5f);
    }
    void UseGate(const std::string& yaml) {
        auto& gate = Spawn<ParentsVerification>(yaml);
        // Switched off before it is handed over, so that OpenCalculator is what brings it up.
        SetActive(&gate, false);
        Manager().ParentsVerificator = &gate;
    }
    void Type(const std::string& digits) {
        for (const char digit : digits) Tap(std::string("Key") + digit);
    }
    static std::string Line() { return Named<Label>("Question").Text(); }

    int passes = 0;
    int misses = 0;
};

TEST_F(ParentsGate, IgnoresTheRevealedAnswerWhileItCloses) {
    Open();
    for (int i = 0; i < 2; ++i) {
        AnswerGate(false);
        Run(0.6f);
    }
    // The third miss closes the gate. The loop then taps the right key for as long as the gate is
    // fading, and none of those taps may become a pass.
    AnswerGate(false);
    while (GateIsUp() && Manager().ParentsVerificator->CanvasGroup()->GetAlpha() > 0.01f) AnswerGate(true);
    Run(2);
    EXPECT_EQ(std::pair(passes, misses), std::pair(0, 3));

    Open();
    // A reopened gate counts misses from zero: one miss still leaves room for the right answer.
    AnswerGate(false);
    Run(0.6f);
    PassGate();
    EXPECT_EQ(passes, 1);
}

TEST_F(ParentsGate, OnlyTheCrossCountsAsCancelling) {
    int closes = 0;
    int cancels = 0;
    Gate().SetOnCloseCalculatorAction(Count(closes));
    Gate().SetOnCanceledCalculatorAction(Count(cancels));
    Open();
    PressBack();
    Run(0.5f);
    EXPECT_EQ(std::pair(closes, cancels), std::pair(1, 0));
    Open();
    Tap("CloseGate");
    // This tap lands right after the first and must not count as a second cancel.
    Tap("CloseGate");
    EXPECT_EQ(std::pair(closes, cancels), std::pair(1, 1));
}

TEST_F(ParentsGate, ACloseDuringTheOpeningFadeClosesItOnceItHasShown) {
    int closes = 0;
    int cancels = 0;
    for (const bool isCross : {true, false}) {
        Gate().SetOnCloseCalculatorAction(Count(closes));
        Gate().SetOnCanceledCalculatorAction(Count(cancels));
        Gate().OpenCalculator(Count(passes), Count(misses), false);
        Step(4);
        const float alpha = Manager().ParentsVerificator->CanvasGroup()->GetAlpha();
        // Guards the premise. If the fade had already ended, or had hardly begun, the rest would
        // not test a close that comes during it.
        ASSERT_TRUE(alpha > 0.05f && alpha < 0.95f) << alpha;
        const int closesBefore = closes;
        isCross ? Tap("CloseGate") : PressBack();
        EXPECT_EQ(closes, closesBefore) << "nobody hears of a close while the gate still shows";
        // Leaves time for the opening to finish and for the postponed close to follow.
        Run(1.0f);
        EXPECT_FALSE(GateIsUp()) << isCross;
        EXPECT_EQ(closes, closesBefore + 1);
    }
    EXPECT_EQ(std::pair(closes, cancels), std::pair(2, 1));
}

TEST_F(ParentsGate, IsSkippedForEightSecondsAfterAGoodAnswerIfAsked) {
    Open(true);
    PassGate();
    Run(6);
    // About 7.5 seconds after the good answer, this call passes unasked although it does not
    // request skipping itself. It does not extend the period either: a little over a second later
    // the gate shows again.
    Open();
    EXPECT_TRUE(passes == 2 && !GateIsUp());
    Run(1);
    Open();
    EXPECT_TRUE(passes == 2 && GateIsUp());
}

TEST_F(ParentsGate, LetsNobodyThroughWithoutQuestionsOrButtons) {
    for (const std::string field : {"operations", "solutionButtons"}) {
        UseGate("{template: SumGate.template, components: [CalculatorVerificationV2: {" + field + ": []}]}");
        Open();
        // Tries all ten digits, so no single key can slip through when the questions or the
        // buttons are missing.
        Type("0123456789");
        Run(1.5f);
        EXPECT_TRUE(log.TakeError("lets nobody through"));
        SetActive(Manager().ParentsVerificator, false);
    }
    EXPECT_EQ(passes, 0);
}

TEST_F(ParentsGate, JudgesEachBirthYearByItself) {
    UseGate("template: BirthYearGate.template");
    Open();
    Type("019");
    // A leading zero is dropped, leaving room for two more digits.
    EXPECT_EQ(Line(), "1 9 _ _");
    Tap("Reset");
    for (const char* year : {"1000", "2999"}) {
        Type(year);
        Run(0.6f);
        EXPECT_EQ(Line(), "_ _ _ _");
    }
    // 1980 passes, and the surplus 5 must not start a new entry or count as a miss. The two misses
    // are 1000 and 2999.
    Type("19805");
    Run(1.5f);
    EXPECT_EQ(std::pair(passes, misses), std::pair(1, 2));
}

TEST_F(ParentsGate, TheTypedOneWaitsForTwoDigitsAndOnlyCloses) {
    UseGate(R"({template: TypedSumGate.template,
                components: [CalculatorVerification: {autoGenerate: false, possibleOperations: [20 - 8]}]})");
    Open();
    Type("09");
    // The zero is dropped, so 9 is the first digit and nothing is judged yet. The next 9 makes 99,
    // which is wrong and clears the line.
    EXPECT_EQ(Line(), "20 - 8 = 9 ");
    Type("9");
    Run(0.6f);
    EXPECT_EQ(Line(), "20 - 8 = ? ");
    Type("12");
    Run(0.5f);
    EXPECT_TRUE(log.TakeError("This is old! Remap!") && !GateIsUp());
    // The right answer, 12, closes this gate without calling the pass callback.
    EXPECT_EQ(std::pair(passes, misses), std::pair(0, 1));
}

}  // namespace
