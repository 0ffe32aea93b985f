/*
 * Runs three interface scenarios: quitting with the back key, the parents' gate, and a round
 * through popups, lists and first-run screens in four languages. The free helpers tap by object
 * path and wait for menus to close, and the scenarios build on them. In the language round, a Tour
 * object opens each screen, checks its labels and collects the links that the program tries to
 * open. The steps depend on their order, as each expects the screen to be clear when it begins.
 */
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/data/DataManager.h"
#include "play/Gate.h"
#include "play/Menus.h"
#include "play/Player.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "ui/UIManager.h"
#include "ui/demo/UiDemo.h"
#include "ui/popup/PopupPanel.h"
#include "ui/scroll/ScrollLooper.h"

using namespace engine;
using SL::Managers::BlockingCanvasStonelayManager;

namespace play {
namespace {

/// Long enough for a popup's close buttons to work.
constexpr float kSettleTime = 1.2f;

// Asks the event system what lies at the target's point before tapping. The hit must be the target
// or something inside it, so a button covered by a panel fails here and not later with a puzzling
// symptom.
void Tap(Player& player, const std::string& path) {
    const Ref<SceneObject> target = player.Find(path);
    const SceneObject* hit = EventSystem::HitAt(player.PointOf(target));
    player.Expect(hit && hit->GetTransform().IsWithin(target->GetTransform()), path + " to be within reach");
    player.Tap(target);
}

// Allows four seconds for closing animations; a step that opens the next popup earlier could tap
// into the old one.
void WaitUntilClear(Player& player) {
    player.WaitFor(
        "popup and gate to go", [] { return !PW::UIManager::Instance()->IsAnyMenuOpened(); }, 4.0f);
}

void PlayQuit(Player& player) {
    player.Launch();
    player.WaitForScene("Stonelay_MainMenu");
    const Ref<PopupPanel> popup = player.Find<PopupPanel>();

    Input::SetBackKey(true);
    player.WaitFor("the popup", [&] { return popup->popupPanelTools.HasPopupOnScreen(); });
    // The wait returns whether the popup vanished, so its negation demands that the popup outlasts
    // two full seconds of a held key.
    player.Expect(!player.WaitUpTo(2.0f, [&] { return !popup->popupPanelTools.HasPopupOnScreen(); }),
                  "it to stay while the key is held");
    Input::SetBackKey(false);
    player.Expect(popup->titleInfo.text->Text() == "Goodbye!", "the goodbye popup");
    player.Reach("goodbye");

    player.Expect(!BlockingCanvasStonelayManager::ColliderIsAllowed(), "the world to ignore touches");
    for (const Button* button : FindAll<Button>()) {
        const SceneObject* hit = EventSystem::HitAt(player.PointOf(button));
        // A button may be hidden in two ways: nothing is hit at its point, or the hit belongs to
        // the popup. The popup's own buttons pass by the second.
        player.Expect(!hit || hit->GetTransform().IsWithin(popup->GetTransform()), button->Name() + " to be covered");
    }
    Tap(player, "Stay");
    WaitUntilClear(player);
    player.Expect(BlockingCanvasStonelayManager::ColliderIsAllowed() && !player.HasQuit(), "the game to go on");
    player.Reach("cancelled");

    player.PressBack();
    player.Wait(kSettleTime);
    // Holds the key for half a second over an open popup. If every frame of the hold counted as a
    // new press, the popup would close and open again.
    Input::SetBackKey(true);
    player.Wait(0.5f);
    Input::SetBackKey(false);
    player.Step();
    player.Expect(!PW::UIManager::Instance()->IsAnyMenuOpened(), "a held key to close the popup for good");

    player.PressBack();
    player.Wait(kSettleTime);
    player.Press(player.PointOf(player.Find("Quit")));
    player.Release();
    player.Expect(player.HasQuit(), "the program to end");
    player.Exit();
    player.Reach("quit");
}

void OpenSumGate(Player& player) {
    Tap(player, "PickSum/Knob");
    WaitForGate(player);
}

void PlayGate(Player& player) {
    // Set up before the launch, so that it is in place when the first panel opens.
    GuardWorldBehindPanels(player);
    player.Launch("Demo_UI");
    const Ref<UiDemo> demo = player.Find<UiDemo>();

    OpenSumGate(player);
    player.Reach("asked");
    const std::string firstQuestion = GateQuestion(player);
    player.Tap(GateKey(player, false));
    player.Wait(0.15f);
    player.Expect(player.Find("MainPanel")->GetTransform().LocalScale().x < 0.95f, "the panel to shake");
    player.Reach("wrong");
    player.Wait(0.6f);
    // The question mark shows that a fresh question is up, as it is missing while the right answer
    // is being given away.
    player.Expect(GateQuestion(player).find('?') != std::string::npos && GateQuestion(player) != firstQuestion,
                  "another question");
    // Eight quick taps on the right key must still run the action once, which the pass count
    // confirms below.
    for (int i = 0; i < 8; ++i) player.Tap(GateKey(player, true));
    player.Reach("right");
    WaitUntilClear(player);
    player.Expect(demo->Passes() == 1, "the action to run once");

    // Leaves the gate unanswered twice, by its close button and by the back key; the count of one
    // at the end covers both.
    OpenSumGate(player);
    Tap(player, "CloseGate");
    WaitUntilClear(player);
    OpenSumGate(player);
    player.PressBack();
    WaitUntilClear(player);

    // A wrong answer gives the right one away, and this child hammers on it.
    OpenSumGate(player);
    for (int tries = 1; tries <= 3; ++tries) {
        player.WaitFor("a question", [&] { return GateQuestion(player).find('?') != std::string::npos; });
        // Remembered before the wrong tap, because the right key is found from the question on
        // show and that is about to change.
        const Vec2 revealed = player.PointOf(GateKey(player, true));
        player.Tap(GateKey(player, false));
        // Hammers ten times after each of the first two wrong answers and 22 times after the
        // third, all on the spot where the right answer was.
        for (int taps = 0; taps < (tries < 3 ? 10 : 22); ++taps) {
            player.Press(revealed);
            player.Release();
        }
    }
    WaitUntilClear(player);
    // Leaves time for a late pass to be counted before the total is compared.
    player.Wait(2.0f);
    player.Expect(demo->Passes() == 1, "nobody else to get through");
    player.Reach("held");
}

/// Opens and closes everything in the demo, and checks each text on the way.
class Tour {
public:
    Tour(Player& player, std::string language) : m_player(player), m_language(std::move(language)) {}

    void Run() {
        // The handler captures this object, so it must be replaced before the object goes away;
        // the last line of the method puts in one that ignores links.
        Links::Intercept([this](const std::string& link) { m_links.push_back(link); });
        VisitNotices();
        VisitQuestions();
        VisitUpdates();
        VisitGates();
        VisitFirstRunScreens();
        Links::Intercept([](const std::string&) {});
    }

    // Requires each label found to fit its text and to have two opposite corners of its rectangle
    // on the screen. The language leads the name of the moment, as in "French-Tour-Dig", which
    // keeps the tours apart.
    void Look(const std::string& moment) {
        const Area screen{Vec2(0.0f), Screen::Size()};
        for (const Label* label : FindAll<Label>()) {
            const UiRect& rect = label->GetRect();
            const bool isInView = screen.Contains(rect.LocalToScreen(rect.LocalArea().min)) &&
                                  screen.Contains(rect.LocalToScreen(rect.LocalArea().max));
            m_player.Expect(label->Fits() && isInView, fmt::format("'{}' to be whole", label->Text()));
        }
        m_player.Reach(m_language + "-" + moment);
    }

private:
    // Checks the labels after the wait, so a popup with a longer entrance needs a longer time from
    // the caller.
    void Open(const std::string& button, float seconds = kSettleTime) {
        Tap(m_player, button + "/Knob");
        m_player.Wait(seconds);
        Look(button);
    }
    void Press(const std::string& path, float seconds = 0.1f) {
        Tap(m_player, path);
        m_player.Wait(seconds);
    }
    void CloseWith(const std::string& path) {
        Tap(m_player, path);
        WaitUntilClear(m_player);
    }
    // Expects exactly one link since the last call and then empties the list, so a link opened
    // twice, or left over from an earlier step, fails.
    void ExpectLink(const std::string& start) {
        m_player.Expect(m_links.size() == 1 && m_links[0].starts_with(start), "one link to " + start);
        m_links.clear();
    }
    void Type(const std::string& digits) {
        for (const char digit : digits) Press(fmt::format("Key{}", digit));
    }

    void WaitForKeypadToGo() {
        m_player.WaitFor(
            "the keypad to go", [] { return !FindObject("Keys"); }, 2.0f);
    }

    void VisitNotices() {
        // The first element is spelled out as a pair because the bare braces after it give the
        // compiler no type to deduce.
        for (const auto& [button, mascot] :
             {std::pair("Offline", "Symbol"), {"Maintenance", "Symbol"}, {"Sorry", "PopupSadGrumo"}}) {
            Open(button);
            Press(mascot, 0.6f);
            CloseWith("ShortButton");
        }
        Open("Thanks");
        // Taps near the left edge of the screen instead of on a button, and the popup has to close
        // from that.
        m_player.Tap(m_player.At(0.02f, 0.5f));
        WaitUntilClear(m_player);
        // Nothing is tapped here: this popup must go by itself within the limit of the wait.
        Open("Wait");
        WaitUntilClear(m_player);
        m_player.Wait(1.0f);

        Open("News", 2.0f);
        Press("button_1");
        Look("News-link");
        Press("MessageCheck");
        PassGate(m_player);
        WaitUntilClear(m_player);
        ExpectLink("https://");
    }

    void VisitQuestions() {
        Open("Rate", 3.5f);
        Press("PopupBird/Bird", 1.0f);
        Press("Dislike");
        PassGate(m_player);
        ExpectLink("mailto:");

        Open("Surprise", 3.0f);
        Press("Taupe/Body", 1.0f);
        CloseWith("Decline");

        Open("PlayTime");
        // Dragging the knob to the track's own point must set fifty minutes, as the report's text
        // confirms.
        m_player.Drag(m_player.PointOf(m_player.Find("Track/Knob")), m_player.PointOf(m_player.Find("Track")));
        CloseWith("SetTimer");
        m_player.Expect(m_player.Find("Report")->Get<Label>()->Text().starts_with("50 "), "fifty minutes");

        // One step forward and one back must end on the language selected now; otherwise
        // confirming would switch it and the rest of the tour would run in the wrong one.
        const Language language = Localization::Selected();
        Open("Language");
        Press("NextLanguage");
        m_player.Expect(m_player.Find("LanguageName")->Get<Label>()->Text() != m_language, "another language");
        Press("PreviousLanguage");
        CloseWith("SetLanguage");
        m_player.Expect(Localization::Selected() == language, "the same language");
    }

    void VisitUpdates() {
        Open("Update", 2.5f);
        Press("PopupRabbit/Stand/Body");
        CloseWith("ClosePopup");

        Open("MustUpdate");
        // The back key must leave this popup open, since the next press needs its button within
        // reach.
        m_player.PressBack();
        Press("LongButton");
        PassGate(m_player);
        ExpectLink("market://");
        CloseWith("Leave");

        Open("NewVersion");
        Press("LongButton");
        WaitForGate(m_player);
        CloseWith("CloseGate");
        // Just the lookup matters, so its result is dropped: closing the gate must leave the popup
        // beneath it in place.
        m_player.Find("LongButton");
        m_player.Wait(kSettleTime);
        CloseWith("Leave");
    }

    void VisitGates() {
        const Ref<UiDemo> demo = m_player.Find<UiDemo>();
        // A baseline is needed because the scene stays loaded between languages and the count
        // keeps growing.
        const int passes = demo->Passes();
        Open("BirthYear");
        // These digits must not let anybody through, as the keypad is used again right after the
        // pause.
        Type("01234");
        m_player.Wait(0.6f);
        // Typing 197, undoing the 7 and adding 85 gives 1985, so the undo key is tested on the way
        // to a valid year.
        Type("197");
        Press("Undo");
        Look("BirthYear-typing");
        Type("85");
        WaitForKeypadToGo();

        Open("TypeSum");
        Type(std::to_string(GateAnswer(m_player)));
        WaitForKeypadToGo();
        m_player.Expect(m_player.log.TakeError("This is old! Remap!"), "the old gate to own up");

        Open("PickSum");
        Press("Pibbo", 2.5f);
        PassGate(m_player);
        // Three gates are answered but two passes are expected: the old one reports its error,
        // taken from the log above, and does not count.
        m_player.Expect(demo->Passes() == passes + 2, "the two live gates to let a parent through");
    }

    void VisitFirstRunScreens() {
        Open("Welcome");
        Press("Start");
        Press("Girl", 0.8f);
        Press("Other", 0.8f);
        Look("Welcome-who");
        Press("GenderNext");
        while (m_player.Find("AgePage/Age")->Get<Label>()->Text() != "8+") Press("Older");
        // Starts from "8+", so three steps down give 5, the age expected in the saved data.
        for (int i = 0; i < 3; ++i) Press("Younger", 0.5f);
        Look("Welcome-age");
        Press("AgeNext");
        Look("Welcome-done");
        Press("Confirm", 1.6f);
        // Reads the answers back from the preferences, so it tests what was stored and not what
        // the pages show.
        const UserData saved = UserData::FromPreferences();
        m_player.Expect(saved.Age() == 5 && saved.Gender() == UserData::Genre::other, "the answers to be saved");

        Open("Tour");
        for (const std::string page : {"Dig", "Play"}) {
            Press(page + "Tab", 0.6f);
            m_player.Find(page + "Caption");
            Look("Tour-" + page);
        }
        Press("CloseTour");
    }

    Player& m_player;
    std::string m_language;
    std::vector<std::string> m_links;
};

/// The widest stretch of a list's window that shows no card.
float WidestGap(const ScrollLooper& list) {
    std::vector<Area> cards;
    for (const Transform* card : list.Content()->GetTransform().Children())
        cards.push_back(card->Get<UiRect>()->AreaIn(list.GetTransform()));
    // Sorting by left edge lets one sweep find the gaps.
    std::ranges::sort(cards, {}, [](const Area& card) { return card.min.x; });
    const float width = list.Get<UiRect>()->Width();
    float covered = 0.0f;
    float widest = 0.0f;
    for (const Area& card : cards) {
        // Measures from the furthest right edge so far to the next card, clamped to the window.
        // With a width of 1000 and cards at 50 to 300, 320 to 700 and 690 to 980, the gaps are 50,
        // 20 and none, then 20 at the end, so the result is 50. Without cards it is the whole
        // width.
        widest = std::max(widest, std::min(card.min.x, width) - covered);
        covered = std::max(covered, card.max.x);
    }
    return std::max(widest, width - covered);
}

// Repeats strokes of a fifth of the screen's width, to the right for a direction of 1 and to the
// left for -1, until the content has moved 1.2 margins from its start. The limit of 30 strokes
// keeps a list that does not follow from looping forever, and the gap is measured after each
// stroke, so a card wrapped too late shows up.
void DragRound(Player& player, const Ref<ScrollLooper> list, float direction) {
    const UiRect& view = *list->Get<UiRect>();
    const Vec2 stroke(direction * 0.1f * Screen::Size().x, 0.0f);
    const float start = list->Content()->AnchoredPosition().x;
    for (int strokes = 0; std::abs(list->Content()->AnchoredPosition().x - start) < 1.2f * list->XMargin(); ++strokes) {
        player.Expect(strokes < 30, list->Name() + " to follow the finger");
        player.Drag(view.ScreenCenter() - stroke, view.ScreenCenter() + stroke, 0.3f);
        player.Expect(WidestGap(*list) < 30.0f, list->Name() + " to have no end");
    }
}

void HoldArrow(Player& player) {
    const Ref<ScrollLooper> trucks = player.Find("Trucks")->Get<ScrollLooper>();
    const auto position = [&] { return trucks->Content()->GetTransform().Position().x; };
    const float start = position();
    player.Press(player.PointOf(player.Find("RightArrow")));
    player.Wait(3.0f);
    player.Release();
    player.Wait(0.2f);
    const float end = position();
    player.Wait(0.5f);
    // Three seconds of holding must move the content 1800 units to the left, give or take 60, or
    // about 600 a second. The exact comparison is meant: after the release the position must not
    // change at all.
    player.Expect(std::abs(start - end - 1800.0f) < 60.0f && position() == end, "the list to glide and stop");
    player.Expect(WidestGap(*trucks) < 30.0f, "the arrow to wrap the list");
}

void PlayUi(Player& player) {
    GuardWorldBehindPanels(player);
    player.Launch("Demo_UI");
    player.Wait(0.5f);
    HoldArrow(player);
    for (const Ref<ScrollLooper> list : FindAll<ScrollLooper>()) {
        DragRound(player, list, -1.0f);
        DragRound(player, list, 1.0f);
    }

    // The first tour keeps the size given in the options, while the others bring their own, so
    // texts of different length meet different screen shapes.
    const std::pair<std::string, glm::ivec2> tours[] = {{"English", player.GetOptions().size},
                                                        {"French", {1024, 768}},
                                                        {"Spanish", {1280, 720}},
                                                        {"German", {1300, 600}}};
    for (const auto& [language, size] : tours) {
        player.Resize(size);
        player.Step();
        Tour tour(player, language);
        Tap(player, "LanguageDropdown");
        player.Wait(0.2f);
        tour.Look("dropdown");
        Tap(player, "Options/" + language);
        player.Expect(LanguageName(Localization::Selected()) == language, language + " to be selected");
        tour.Run();
    }

    player.Launch("Demo_UI");
    // German was the last language chosen, so its caption after a relaunch shows that the choice
    // was stored.
    player.Expect(player.Find("Language/Caption")->Get<Label>()->Text() == "Sprache", "the language to be remembered");
    player.Reach("restarted");
}

const Scenario kQuit("quit", "the back key asks whether to quit", &PlayQuit);
const Scenario kGate("gate", "only a right answer gets through the parents' gate", &PlayGate);
const Scenario kUi("ui", "every popup, gate, first-run screen and list, in every language", &PlayUi);

}  // namespace
}  // namespace play
