#include <filesystem>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "framework/functions/ScreenInfo.h"
#include "minigames/demolition/DestroyerPlatformRandomSelector.h"
#include "minigames/demolition/DestroyerPlatforms.h"
#include "minigames/demolition/DestroyerSceneController.h"
#include "minigames/demolition/DynamitePooler.h"
#include "minigames/demolition/DynamiteSpawned.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "play/minigames/MinigamePlayer.h"
#include "play/sites/SitePlayer.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;
using State = SL::DestroyerSceneController::DestroyerState;

namespace play {
namespace {

/// From one structure to the next, about.
constexpr float kRoundTime = 20.0f;
/// The narrowest shape that the game is laid out for.
constexpr glm::ivec2 kNarrow{1024, 768};
constexpr int kReshapedRounds = 2;
/// For a structure that has come to fade in whole.
constexpr float kFadeSeconds = 1.2f;

std::vector<Vec2> BlockPositions(const SL::DestroyerPlatforms& structure) {
    std::vector<Vec2> positions;
    for (const Transform* block : structure.GetTransform().Children()) positions.push_back(block->Position2D());
    return positions;
}

/// Drops one beside the structure. Of the others, every third is only tapped, and finds its own way.
void PlaceCharges(Player& player, const SL::DynamitePooler& pooler, int count) {
    const auto trays = FindAll<SL::InteractableObjectSpawner>();
    const std::vector<Vec2> blocks = BlockPositions(*pooler.destroyerPlatforms);
    player.Drag(player.Clumsy(player.PointOf(trays[0])), player.At(0.9f, 0.9f));
    for (int i = 0; i < count; ++i) {
        const Vec2 tray = player.Clumsy(player.PointOf(trays[i % trays.size()]));
        const Vec2 block = blocks[player.Hand().Range(0, static_cast<int>(blocks.size()))];
        i % 3 == 2 ? player.Tap(tray)
                   : player.Drag(tray, player.Clumsy(player.PointOf(WithZ(block, 0.0f))), player.Paced(0.6f));
        player.Wait(0.3f);
    }
    player.Wait(3.5f);
    player.Expect(std::ssize(pooler.dynamiteSpawns) == count, "the charges sit on the structure");
    player.Expect(std::ssize(FindAll<SL::DynamiteSpawned>()) == count, "the dropped charge is gone");
    player.Reach(fmt::format("{} charges", count));
}

void Demolish(Player& player, int charges) {
    const Ref yard = player.Find<SL::DestroyerSceneController>();
    const Ref structure = player.Find<SL::DestroyerPlatforms>();
    player.Wait(1.2f);
    player.Reach("a structure");
    const std::vector<Vec2> before = BlockPositions(*structure);
    PlaceCharges(player, *yard->dynamitePooler, charges);

    player.Tap(player.Clumsy(player.PointOf(yard->explosionButtonPlacer)));
    player.WaitFor(
        "the blasts", [&] { return yard->destroyerState == State::exploding; }, 3.0f);
    player.Wait(0.9f);
    player.Reach("blasts");
    player.Wait(3.8f);
    const std::vector<Vec2> after = BlockPositions(*structure);
    std::size_t moved = 0;
    for (std::size_t i = 0; i < after.size(); ++i) moved += glm::distance(before[i], after[i]) > 1.0f;
    player.Expect(moved >= after.size() / 3, fmt::format("the blocks tumble ({} of {} did)", moved, after.size()));
    player.Reach("rubble");
    player.WaitFor("the next turn", [&] { return yard->destroyerState == State::noDynamiteInScene; });
    player.Wait(1.6f);  // The back button slides in, and the next structure comes.
}

void FinishAnyStructure(Player& player) {
    const Ref yard = player.Find<SL::DestroyerSceneController>();
    const auto isExploding = [&] { return yard->destroyerState == State::exploding; };
    KeepTrying(
        player, "blow the structure up", isExploding,
        [&] {
            const SceneMember* next = FindFirst<SL::InteractableObjectSpawner>();
            if (yard->destroyerState != State::noDynamiteInScene) next = yard->explosionButtonPlacer.Get();
            if (next && player.IsOnScreen(player.PointOf(next))) player.Tap(next);
            player.WaitUpTo(2.0f, isExploding);
        },
        12);
    player.WaitFor("the next turn", [&] { return yard->destroyerState == State::noDynamiteInScene; });
    player.Wait(1.6f);
}

/// What all the pictures of the object and its children cover.
Area BoundsOf(const SceneObject& object) {
    const std::vector<Renderer*> renderers = object.GetAllInChildren<Renderer>(Inactive::Include);
    if (renderers.empty()) throw Stuck("looking at " + object.Name() + ", which draws nothing");
    Area bounds = Flattened(renderers.front()->WorldBounds());
    for (const Renderer* renderer : renderers) bounds.Include(Flattened(renderer->WorldBounds()));
    return bounds;
}

/// The structure on show is one of those made for the screen's shape, and stands clear of Grumo.
void ExpectStructureFits(Player& player, const std::string& how) {
    const Ref chooser = player.Find<SL::DestroyerPlatformRandomSelector>();
    const Ref structure = player.Find<SL::DynamitePooler>()->destroyerPlatforms;
    if (!structure) throw Stuck("looking for the structure on show");
    const bool isWide = PW::Functions::ScreenInfo::GetAspectRatio() > PW::Functions::ScreenInfo::kRatioChangeSizeValue;
    const auto& made = isWide ? chooser->platformBigRatioAddresses : chooser->platformSmallRatioAddresses;
    const std::string& name = structure->Name();
    const auto isCopyOf = [&](const std::string& address) {
        return name == std::filesystem::path(address).stem().string() + "(Clone)";
    };
    player.Expect(std::ranges::any_of(made, isCopyOf), fmt::format("{} to put up a structure made for {}, not {}", how,
                                                                   isWide ? "wide screens" : "narrow ones", name));
    const Area blocks = BoundsOf(structure->GetObject());
    const Area grumo = BoundsOf(*player.Find("Grumo"));
    player.Expect(!blocks.Overlaps(grumo),
                  fmt::format("{} to keep {} ({:.1f} to {:.1f}) clear of Grumo ({:.1f} to {:.1f})", how, name,
                              blocks.min.x, blocks.max.x, grumo.min.x, grumo.max.x));
}

/// Blows up the structure on show, and then those after it, each made for the screen's shape.
void ExpectNextStructuresFit(Player& player, const std::string& how, int rounds) {
    for (int round = 1; round <= rounds; ++round) {
        FinishAnyStructure(player);
        player.Wait(kFadeSeconds);
        player.Reach(fmt::format("{}, round {}", how, round + 1));
        ExpectStructureFits(player, how);
    }
}

/// The demolition opened at one shape and given the other before a charge is placed: a structure for the new shape
/// takes the place of the one on show at once.
void ExpectRefittedDemolition(Player& player, glm::ivec2 from, glm::ivec2 to) {
    player.SetLaunchSize(from);
    player.Launch(SL::Constants::Scenes::Fireworks);
    player.Find<SL::DynamitePooler>();
    player.Wait(kFadeSeconds);
    player.Resize(to);
    player.Wait(kFadeSeconds);
    const std::string how = fmt::format("the demolition opened at {}x{} and made {}x{}", from.x, from.y, to.x, to.y);
    player.Reach(how);
    ExpectStructureFits(player, how);
    ExpectNextStructuresFit(player, how, kReshapedRounds);
}

/// The same with a charge placed before: the structure on show stays with its charge, its round is played to the
/// end, and the next structure is made for the new shape.
void ExpectStartedDemolitionKept(Player& player, glm::ivec2 from, glm::ivec2 to) {
    player.SetLaunchSize(from);
    player.Launch(SL::Constants::Scenes::Fireworks);
    const Ref pooler = player.Find<SL::DynamitePooler>();
    player.Wait(kFadeSeconds);
    PlaceCharges(player, *pooler, 1);
    const Ref shown = pooler->destroyerPlatforms;
    player.Resize(to);
    player.Wait(kFadeSeconds);
    const std::string how =
        fmt::format("the demolition opened at {}x{}, given a charge and made {}x{}", from.x, from.y, to.x, to.y);
    player.Reach(how);
    player.Expect(shown && pooler->destroyerPlatforms == shown && shown->GetObject().IsActive(),
                  how + " to keep the structure on show");
    player.Expect(pooler->dynamiteSpawns.size() == 1 && pooler->dynamiteSpawns[0], how + " to keep its charge");
    ExpectNextStructuresFit(player, how, 1);
}

/// At 4:3 and at --size, each opened at one and then given the other, with no charge placed and with one.
void PlayReshapedDemolition(Player& player) {
    const glm::ivec2 wide = player.GetOptions().size;
    for (const auto& [from, to] : {std::pair{kNarrow, wide}, std::pair{wide, kNarrow}}) {
        ExpectRefittedDemolition(player, from, to);
        ExpectStartedDemolitionKept(player, from, to);
    }
}

void PlayDemolition(Player& player) {
    LaunchCity(player);
    const float returnX = EnterMinigame(player, SceneId::Fireworks);
    Demolish(player, 4);
    Demolish(player, 8);
    LeaveMidRound(player, returnX, kRoundTime);
    player.Reach("back at the sign");
}

const MinigamePlayer kPlayer(
    SceneId::Fireworks, [](Player& player) { Demolish(player, 4); }, &FinishAnyStructure);
const Scenario kDemolition("demolition", "two structures are blown up, with four charges and with eight",
                           &PlayDemolition);
const Scenario kReshapedDemolition("demolition-reshape",
                                   "the demolition, opened at 4:3 and at --size and then given the other, puts up a "
                                   "structure for the new shape, clear of Grumo, at once or, with a charge placed, "
                                   "from the next round on",
                                   &PlayReshapedDemolition);

}  // namespace
}  // namespace play
