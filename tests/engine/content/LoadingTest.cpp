/*
 * Checks how templates, scenes, asset addresses and settings files are read, and what is logged
 * when they are wrong. Two small component types declared here stand for real ones: their fields
 * and one action are described to the loader, and YAML fills them in. The settings tests write
 * real files into a temporary folder, apply them with Settings::Override and then look at both the
 * values and the log. A rejected value must leave its default in place and be named by file and
 * line, while good values beside it still apply.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

#include "engine/content/ActionList.h"
#include "engine/content/Assets.h"
#include "engine/content/Settings.h"
#include "engine/content/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

enum class Mood { Calm, Cross };

// Offers the loader one field of each kind that needs its own handling: a number, an enum,
// references to a component and to an object, and a list of actions with an argument.
struct Gadget : Component {
    int count = 0;
    Mood mood = Mood::Calm;
    std::vector<Ref<Gadget>> partners;
    Ref<SceneObject> spare;
    ActionList<int> onUse;
    bool sawPartnersSet = false;

    // The names given here are the ones YAML may use; others are reported as unknown, and Add can
    // be called from an action list.
    static void Describe(Schema<Gadget>& schema) {
        schema.Field("count", &Gadget::count)
            .Field("mood", &Gadget::mood)
            .Field("partners", &Gadget::partners)
            .Field("spare", &Gadget::spare)
            .Field("onUse", &Gadget::onUse)
            .Action("Add", &Gadget::Add);
    }
    void Add(int amount) { count += amount; }
    // Remembers whether the partner already had its loaded count when this component woke. A count
    // still at its initial 0 would show that waking came too early.
    void OnWake() override { sawPartnersSet = !partners.empty() && partners[0]->count != 0; }
};

// Has nothing of its own: a reference to a Gadget must also accept a component of a derived type.
struct Gizmo : Gadget {};

ENGINE_TYPE(Gadget);
ENGINE_TYPE(Gizmo);

struct Loading : EngineFixture {
    Loading() {
        // Of the three actions, the first has no argument of its own and passes on the one given
        // to Invoke, the second always adds 10, and the third switches Twin off.
        AddContent("Kit/Pair.template", R"(
components:
  - Gadget:
      count: 1
      mood: cross
      partners: [Twin]
      onUse: [{target: Twin, call: Add}, {target: ., call: Add, with: 10}, {target: Twin, call: SetActive, with: false}]
children:
  - {name: Twin, components: [Gizmo: {count: 2}]}
)");
    }
};

TEST_F(Loading, ANestedTemplateTakesOverridesBeforeAnythingWakes) {
    Gadget& gadget = Spawn<Gadget>(R"(
template: Pair
components: [Gadget: {count: 5}]
overrides: {Twin: {position: [3, 4], components: [Gizmo: {count: 7}]}}
)");
    // No name is given anywhere, so the object takes it from the template's file. The mood is not
    // overridden either and comes through from the template.
    EXPECT_EQ(gadget.Name(), "Pair");
    EXPECT_EQ(gadget.count, 5);
    EXPECT_EQ(gadget.mood, Mood::Cross);
    EXPECT_EQ(gadget.partners.at(0)->count, 7);
    EXPECT_EQ(gadget.partners.at(0)->GetTransform().Position(), Vec3(3, 4, 0));
    EXPECT_TRUE(gadget.sawPartnersSet);
}

TEST_F(Loading, ACloneRefersToItsOwnParts) {
    const auto pair = Assets::Load<Template>("Kit/Pair.template");
    const Gadget& original = *pair->Root().Get<Gadget>();
    Gadget& copy = *Instantiate(&original);
    // Twin goes from 2 to 2 + 100 = 102 and the copy itself from 1 to 1 + 10 = 11. If the copy's
    // references still led to the original, the original's Twin would change instead of staying at
    // 2.
    copy.onUse.Invoke(100);

    EXPECT_EQ(copy.Name(), "Pair(Clone)");
    EXPECT_EQ(copy.count, 11);
    EXPECT_EQ(copy.partners.at(0)->count, 102);
    EXPECT_FALSE(copy.partners.at(0)->GetObject().IsActive());
    EXPECT_EQ(original.partners.at(0)->count, 2);
    EXPECT_FALSE(original.HasWoken());
}

TEST_F(Loading, ATemplateStaysLoadedJustWhileItIsUsed) {
    AddContent("Room.scene", "objects: [{components: [Gadget: {spare: Pair.template}]}]");
    // Called for its effect alone, so that anything it sets up is already part of the count taken
    // next.
    Scenes::Active();
    const int objectsBefore = Object::LiveCount();
    Scene* room = Scenes::Load("Room");
    // The Ref does not keep the template's object alive, so it shows whether the gadget in the
    // room does.
    const Ref<SceneObject> spare = FindFirst<Gadget>()->spare;
    Assets::ReleaseUnused();
    Step();
    EXPECT_TRUE(spare);

    room->Unload();
    Assets::ReleaseUnused();
    Step();
    EXPECT_FALSE(spare);
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

TEST_F(Loading, AnErrorNamesTheFileLineAndField) {
    // Each message is what must follow the file's name, beginning with the line. Where the wording
    // is the parser's own, as for the unclosed bracket, only the line is expected.
    const std::pair<const char*, const char*> cases[] = {
        {"components:\n  - Gadget: {count: many}", ":2: count: expected a whole number"},
        {"components:\n  - Gadget: {cuont: 1}", ":2: cuont: unknown field"},
        {"components:\n  - Gadget: {mood: glad}", ":2: mood: 'glad' is not one"},
        {"components:\n  - Gadget: {spare: Nobody}", ":2: spare: there is no 'Nobody'"},
        {"components:\n  - Gadget: {onUse: [{target: ., call: Fly}]}", ":2: onUse: the target has no action 'Fly'"},
        {"components:\n  - Gadgte", ":2: components: unknown component type"},
        {"name: A\nlayer: Nowhere", ":2: layer: unknown layer"},
        {"children:\n  - template: SELF", ":2: template: a template contains itself"},
        {"name: A\nposition: [1, 2", ":2: "},
        {"children: &loop\n  - children: *loop", ":1: too deep"},
    };
    int number = 0;
    for (const auto& [yaml, message] : cases) {
        // A new name for each case keeps one from being answered with an asset loaded for another.
        const std::string name = fmt::format("Bad{}.template", ++number);
        std::string text = yaml;
        // The template that contains itself needs its own file name, which is known only here.
        if (text.ends_with("SELF")) text = text.substr(0, text.size() - 4) + name;
        AddContent(name, text);
        Assets::LoadAny(name);
        EXPECT_TRUE(log.TakeError(name + message)) << yaml;
    }
}

TEST_F(Loading, AnAddressIsNeverAPath) {
    for (const char* address : {"Pair", "Pair.template", "Kit/Pair"}) EXPECT_TRUE(Assets::Exists(address)) << address;
    // The first would lead to the existing file if it were resolved as a path. The others have the
    // wrong folder, the wrong type or no name at all.
    for (const char* address : {"Kit/../Kit/Pair.template", "/etc/passwd", "Other/Pair", "Pair.scene", ""}) {
        EXPECT_FALSE(Assets::Exists(address)) << address;
    }
}

TEST_F(Loading, BadSettingsAreReportedAndLeaveTheDefaults) {
    const TempFolder folder;
    Settings::Merge(folder.Write("broken.yaml", "app: {version: 2"));
    Settings::Override(folder.Write("typo.yaml", "device:\n  dpi: lots"));
    EXPECT_TRUE(log.TakeError("broken.yaml:1"));
    EXPECT_TRUE(Settings::Has("app.version"));
    EXPECT_EQ(Settings::Float("device.dpi", 160), 160);
    EXPECT_TRUE(log.Contains("typo.yaml:2: device.dpi: expected a number"));

    Settings::Override(folder.Write("mine.yaml", R"(device:
  dpi: -160
  model: [1, 2]
web:
  timeout: [1, 2]
bogus:
  key: 1
)"));
    for (const char* warning :
         {"mine.yaml:2: device.dpi: expected a number from 50 to 1000",
          "mine.yaml:3: device.model: expected a single value", "mine.yaml:5: web.timeout: expected a single value",
          "mine.yaml:7: bogus.key: no such setting"}) {
        EXPECT_TRUE(log.Contains(warning)) << warning;
    }
    // The four warnings above are all there may be, so no value is complained about twice.
    EXPECT_EQ(log.Count("mine.yaml"), 4);
    EXPECT_EQ(Settings::Float("device.dpi"), 160);
    EXPECT_EQ(Settings::String("device.model"), "Stonelay desktop");
    EXPECT_EQ(Settings::Float("web.timeout"), 30);

    Settings::Override(folder.Write("more.yaml", R"(device: {dpi: 5000, operatingSystem: Linux}
web: {timeout: 0}
analytics: {enabled: maybe}
urls: 3
remote: {top_menu_path: Menu.template}
debug: {logPools: true}
)"));
    for (const char* warning :
         {"more.yaml:1: device.dpi: expected a number from 50 to 1000",
          "more.yaml:2: web.timeout: expected a number from 0.1 to 600",
          "more.yaml:3: analytics.enabled: expected true or false", "more.yaml:4: urls: expected named settings"}) {
        EXPECT_TRUE(log.Contains(warning)) << warning;
    }
    EXPECT_EQ(log.Count("more.yaml"), 4);
    // A refused value does not spoil its neighbours: dpi is out of range in the same map, yet the
    // operating system is taken.
    EXPECT_EQ(Settings::String("device.operatingSystem"), "Linux");
    EXPECT_EQ(Settings::String("remote.top_menu_path"), "Menu.template");
    EXPECT_TRUE(Settings::Bool("debug.logPools"));
    EXPECT_TRUE(Settings::Bool("analytics.enabled"));

    Settings::Override(folder.Path());
    EXPECT_TRUE(log.TakeError(folder.Path().string() + ": cannot be read, since it is a folder"));
}

/// Something in the place of a user's settings file that is no settings file.
struct NotSettings {
    const char* name;
    // Makes the thing in the given folder, if it needs making, and returns the path to read. A
    // plain function pointer is enough because the lambdas capture nothing.
    std::filesystem::path (*make)(const TempFolder& folder);
    const char* reason;
};

constexpr std::size_t kMostSettingsBytes = 1 << 20;

/// Settings that would raise the density, padded with a comment to the size.
std::string PaddedSettings(std::size_t size) {
    std::string text = "device: {dpi: 200}\n#";
    // One byte is left for the final newline, so the text has exactly the given size. The size
    // must exceed the 20 bytes of the opening, or the setting itself would be cut off.
    text.resize(size - 1, 'x');
    return text + "\n";
}

// clang-format off
const NotSettings kNotSettings[] = {
    {"Pipe", [](const TempFolder& folder) {
         const auto pipe = folder.Path() / "pipe.yaml";
         // Opening a pipe for reading normally blocks until somebody opens it for writing, so a
         // reader that does not look at the file type first would hang.
         mkfifo(pipe.c_str(), 0600);
         return pipe; },
     "it is not a file"},
    {"Zeros", [](const TempFolder&) { return std::filesystem::path("/dev/zero"); }, "it is not a file"},
    {"Noise", [](const TempFolder&) { return std::filesystem::path("/dev/urandom"); }, "it is not a file"},
    {"LinkToZeros", [](const TempFolder& folder) {
         const auto link = folder.Path() / "link.yaml";
         std::filesystem::create_symlink("/dev/zero", link);
         return link; },
     "it is not a file"},
    {"LoopOfLinks", [](const TempFolder& folder) {
         const auto link = folder.Path() / "loop.yaml";
         std::filesystem::create_symlink("loop.yaml", link);
         return link; },
     "Too many levels of symbolic links"},
    {"Huge", [](const TempFolder& folder) {
         const auto file = folder.Write("huge.yaml", "");
         // Sets the length without writing 200 MB of content.
         std::filesystem::resize_file(file, 200'000'000);
         return file; },
     "it is larger than 1 MiB"},
    {"ManyKeys", [](const TempFolder& folder) {
         std::string text = "remote:\n";
         // Well-formed settings this time, at 8 bytes or more a line: over 12 MB, which only the
         // size limit can turn away.
         for (int i = 0; i < 1'500'000; ++i) text += fmt::format("  k{}: 0\n", i);
         return folder.Write("many.yaml", text); },
     "it is larger than 1 MiB"},
    {"OneByteTooMany", [](const TempFolder& folder) {
         return folder.Write("long.yaml", PaddedSettings(kMostSettingsBytes + 1)); },
     "it is larger than 1 MiB"},
    {"NulByte", [](const TempFolder& folder) {
         // The length is passed explicitly because a string built from the literal alone would end
         // at the NUL. It is 18 characters of setting, a newline, the NUL and another newline.
         return folder.Write("nul.yaml", std::string("device: {dpi: 200}\n\0\n", 21)); },
     "it is not text"},
};
// clang-format on

/// Lets a reader that waits for a pipe's writer go on.
void OpenPipeEnd(const std::filesystem::path& file) {
    // With O_NONBLOCK this fails at once if no reader has the pipe open, where it would otherwise
    // wait for one. Closing the end again gives the reader an end of file.
    const int end = open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (end >= 0) close(end);
}

TEST_F(Loading, OnlyTextOfAtMostAMebibyteIsReadForSettings) {
    const TempFolder folder;
    for (const NotSettings& notSettings : kNotSettings) {
        SCOPED_TRACE(notSettings.name);
        const std::filesystem::path file = notSettings.make(folder);
        // Read on another thread, so that a read that never returns becomes a failed expectation
        // and does not stall the whole run.
        std::future<void> reading = std::async(std::launch::async, [&] { Settings::Override(file); });
        const bool isOver = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        if (!isOver) OpenPipeEnd(file);
        // Waits for the thread, which is why the pipe has to be opened first if the read hung.
        reading.get();
        EXPECT_TRUE(isOver) << "the read hung";
        EXPECT_TRUE(log.TakeError(
            fmt::format("{}: cannot be read, since {}, so the defaults apply", file.string(), notSettings.reason)));
        EXPECT_EQ(log.Count(file.string()), 1) << "the file was named more than once";
        EXPECT_EQ(Settings::Float("device.dpi"), 160);
    }

    // Exactly the limit is still allowed; one byte more was refused above.
    Settings::Override(folder.Write("whole.yaml", PaddedSettings(kMostSettingsBytes)));
    EXPECT_EQ(Settings::Float("device.dpi"), 200);

    std::string wide = "\xFF\xFE";  // UTF-16 holds a NUL beside each of these letters.
    // Writes each letter with its low byte first, to match the byte order mark. The NULs must not
    // get this text rejected as the NulByte case is.
    for (const char letter : std::string_view("device: {dpi: 300}\n")) wide += {letter, '\0'};
    Settings::Override(folder.Write("wide.yaml", wide));
    EXPECT_EQ(Settings::Float("device.dpi"), 300);
}

TEST_F(Loading, SettingsThatAliasesExpandPastTheirBoundLeaveEveryDefault) {
    const TempFolder folder;
    std::string bomb = "device: {dpi: 200}\nremote:\n  l0: &l0 " + std::string(1000, 'x') + "\n";
    for (int level = 1; level <= 5; ++level) {  // 100 MB once copied out.
        bomb += fmt::format("  l{0}: &l{0} [*l{1}", level, level - 1);
        // Each level names the one before it ten times: once above and nine times here. The 1000
        // letters thus grow to 1000 * 10^5 at level 5, while the file stays small enough to pass
        // the size limit.
        for (int i = 1; i < 10; ++i) bomb += fmt::format(", *l{}", level - 1);
        bomb += "]\n";
    }
    const std::filesystem::path file = folder.Write("aliases.yaml", bomb);
    Settings::Override(file);
    EXPECT_TRUE(log.TakeError(file.string() +
                              ": cannot be read, since it is larger than 64 MiB once its aliases are expanded"));
    // The valid dpi of 200 in the same file must not be applied, since the file is refused as a
    // whole.
    EXPECT_EQ(Settings::Float("device.dpi"), 160);
    EXPECT_EQ(log.Count("aliases.yaml"), 1);

    // Aliases in modest use must go on working, even where one value serves both as a number and
    // as text, as 240 does.
    Settings::Override(folder.Write("ordinary.yaml", R"(device: {dpi: &dense 240, model: &name Kitchen tablet}
urls: {socialPage: &page https://social.example/ours, webSite: *page}
remote: {ab_test: *name, top_menu_path: *dense}
)"));
    EXPECT_EQ(Settings::Float("device.dpi"), 240);
    EXPECT_EQ(Settings::String("urls.webSite"), "https://social.example/ours");
    EXPECT_EQ(Settings::String("remote.ab_test"), "Kitchen tablet");
    EXPECT_EQ(Settings::String("remote.top_menu_path"), "240");
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(Loading, ThousandsOfWrongSettingsAreNamedTwentyAtMost) {
    const TempFolder folder;
    std::string text = "device: {dpi: 200}\n";
    for (int i = 0; i < 1000; ++i) text += fmt::format("typo{}: 1\n", i);
    const std::filesystem::path file = folder.Write("typos.yaml", text);
    Settings::Override(file);
    // The first 20 of the 1000 are named one by one and the other 980 are summed up in a single
    // line, so a hopeless file cannot flood the log. The one correct setting is still taken.
    EXPECT_EQ(log.Count("no such setting"), 20);
    EXPECT_TRUE(log.Contains(file.string() + ": 980 more settings are wrong, so their defaults stay"));
    EXPECT_EQ(Settings::Float("device.dpi"), 200);
}

}  // namespace
