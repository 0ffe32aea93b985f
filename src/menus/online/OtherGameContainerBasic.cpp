/*
 * Shows the maker's other apps in a panel that opens from a button. At start it finds the list,
 * arranges it for a phone or a tablet, hides the panel and asks the tile manager to download. The
 * manager then calls AddTile for each app, which places the tile by how many came before.
 * DisplayGames later collects the same tiles, or falls back on Games, and places what is not yet
 * in the list. These paths share the list's cell indexes, so the order of detaching, inserting and
 * counting matters.
 */
#include "menus/online/OtherGameContainerBasic.h"

#include "assets/analytics/GAManager.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiRect.h"
#include "framework/functions/ScreenInfo.h"
#include "menus/online/OtherGameManagerBasic.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"
#include "ui/gate/VerificationPanelTools.h"
#include "ui/scroll/BasicGridLayout.h"
#include "ui/scroll/UIScrollLooper.h"

using namespace engine;
using SL::Managers::BlockingCanvasStonelayManager;

ENGINE_TYPE(PW::OtherGameContainerBasic);
ENGINE_TYPE(SL::FeaturedAppCircle);

namespace PW {
namespace {

using Container = OtherGameContainerBasic;

constexpr char kPanelName[] = "othergames";
constexpr char kPictureName[] = "Image";
constexpr float kDisplayDelay = 1.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.5f;

// The cells of a tablet's list.
constexpr int kFeaturedCell = 1;
constexpr int kGapCell = 2;
constexpr int kFeaturedTextCell = 3;
constexpr int kMaxCellsWithoutScrolling = 5;
constexpr float kFeaturedInset = 5.0f;

constexpr float kTilePitch = 613.0f;
constexpr float kFirstTileX = 328.0f;
// On a screen of the base ratio, a list of two scrolls by this share of a tile.
constexpr float kBaseRatio = 1.77f;
constexpr float kBaseFactor = 0.3f;

void ShowAsCurrentScreen() {
    GAManager::SetCurrentScreen(ScreenType::other_games_screen);
}

/// Gives a cell that is already in the list the name and the picture of a tile.
void Redress(Transform& cell, SceneObject& tile) {
    // The name is what PlaceTile compares, so a cell dressed once is left alone on the next pass.
    cell.GetObject().SetName(tile.Name());
    Transform* old = cell.Find(kPictureName);
    Transform* picture = tile.GetTransform().Find(kPictureName);
    if (!old || !picture) return;
    // The picture is taken out of the tile, not copied, and gets the old one's place before that
    // one is detached.
    picture->SetParent(&cell);
    picture->SetPosition(old->Position());
    picture->SetRotation(old->Rotation());
    UiTools::SetScale(picture, 1.0f);
    old->SetParent(nullptr);
    DestroyObject(old);
}

}  // namespace

void Container::Describe(Schema<Container>& schema) {
    schema.Field("elementsParent", &Container::elementsParent)
        .Field("uiScrollLooper", &Container::uiScrollLooper)
        .Field("m_gridLayoutGroup", &Container::m_gridLayoutGroup)
        .Field("openOtherGamesButton", &Container::openOtherGamesButton)
        .Field("closeButton", &Container::closeButton)
        .Field("otherGamesIcon", &Container::otherGamesIcon)
        .Field("newGroup", &Container::newGroup)
        .Field("FirstElementBackground", &Container::FirstElementBackground)
        .Field("Games", &Container::Games)
        .Field("wickle", &Container::wickle)
        .Field("onLoadedDestroyObject", &Container::onLoadedDestroyObject)
        .Action("OpenOtherGames", &Container::OpenOtherGames)
        .Action("CloseMenu", &Container::CloseMenu)
        .Action(
            "DisplayGames", +[](Container& container) { container.Start(container.DisplayGames()); });
}

void Container::OpenOtherGames() {
    GAManager::LogStartEvent(kPanelName, true, false);
    ShowAsCurrentScreen();
    if (auto* gate = UIManager::ParentsVerificationTools()) {
        gate->SetOnCloseCalculatorAction({this, &ShowAsCurrentScreen});
    }
    SetActive(elementsParent, true);
    // Comes after the activation, because RefreshList passes over a looper whose object is
    // inactive.
    CorrectScroll(CellCount());
}

void Container::CloseMenu() {
    GAManager::LogReturnEvent(kPanelName, true, false);
    GAManager::SetCurrentScreenSameAsSceneScreen();
    SetActive(elementsParent, false);
}

// On a tablet the list begins as heading, gap. The first tile makes it heading, tile, gap, text;
// the second takes the gap's place, giving heading, tile, tile, text; later ones go to the end. On
// a phone each tile is appended. WantsFeaturedText reads the same count, so it has to be asked
// before this call.
void Container::AddTile(SceneObject& tile, SceneObject* featuredText) {
    RemovePlaceholders();
    const int earlierTiles = m_tileCount++;
    if (!m_isCurrentScreenLarge || earlierTiles > 1) {
        PutInList(tile, CellCount());
    } else if (earlierTiles == 0) {
        PutInList(tile, kFeaturedCell);
    } else {
        if (Transform* gap = m_layoutRect ? m_layoutRect->GetTransform().Child(kGapCell) : nullptr) {
            // Detached before it is destroyed, so that the cells behind it move up at once,
            // however long the object itself lasts.
            gap->SetParent(nullptr);
            DestroyObject(gap);
        }
        PutInList(tile, kGapCell);
    }
    if (featuredText) PutInList(*featuredText, kFeaturedTextCell);
    OrderGridLayout();
}

Routine Container::DisplayGames() {
    co_await Seconds(kDisplayDelay);
    if (auto* manager = OtherGameManagerBasic::Instance()) {
        // The manager delivers waiting tiles inside this call, so m_otherGameList is already
        // filled when the layout is made.
        manager->SetOnOtherGameInstancied({this, &Container::OnOtherGameInstancied});
    }
    ConfigureLayout();
}

void Container::OnOtherGameInstancied(SceneObject& tile) {
    m_otherGameList.emplace_back(&tile);
    if (elementsParent && elementsParent->GetObject().IsActiveSelf()) ConfigureLayout();
}

void Container::ConfigureLayout() {
    if (!m_layoutRect) return;
    const auto& tiles = m_otherGameList.empty() ? Games : m_otherGameList;
    bool hasMoved = false;
    // The |= does not skip its right side, so the remaining tiles are placed too after one has
    // moved.
    for (int i = 0; i < std::ssize(tiles); ++i) hasMoved |= tiles[i] && PlaceTile(*tiles[i], i);
    if (!hasMoved) return;

    RemovePlaceholders();
    if (m_isCurrentScreenLarge) {
        if (uiScrollLooper) uiScrollLooper->SetEnabled(CellCount() >= kMaxCellsWithoutScrolling);
    } else if (CellCount() <= 2) {
        m_gridLayout->PlaceChildElements(false, false);
    }
    RefreshList();
}

void Container::OrderGridLayout() {
    // With the featured text, a tablet has 4 cells after one or two tiles, 5 after three and 6
    // after four, so the fourth tile starts the scrolling and ends the centring.
    const bool scrolls = !m_isCurrentScreenLarge || CellCount() > kMaxCellsWithoutScrolling;
    if (scrolls) RestoreFeaturedArea();
    if (uiScrollLooper) uiScrollLooper->EnableScroll(scrolls);
    RefreshList();
}

void Container::CorrectScroll(int numberOfElement) {
    if (!m_layoutRect) return;
    if (numberOfElement <= 1) {
        // Kept once only: on a second visit with one cell the size is already zero and would
        // overwrite the real one.
        if (!m_oldSize) m_oldSize = m_layoutRect->SizeDelta();
        m_layoutRect->SetSizeDelta(Vec2(0.0f));
    } else if (m_oldSize) {
        m_layoutRect->SetSizeDelta(*m_oldSize);
    }
    const Transform* first = m_layoutRect->GetTransform().Child(0);
    if (const UiRect* cell = first ? first->Get<UiRect>() : nullptr; cell && numberOfElement == 2) {
        // At a ratio of 1.77 a cell 600 wide gives 180; at 1.5 it gives 600 * 0.57 = 342. Wider
        // screens give less.
        const float width = cell->Width() * (kBaseFactor + kBaseRatio - Functions::ScreenInfo::GetAspectRatio());
        m_layoutRect->SetSizeDelta({width, 0.0f});
        m_layoutRect->SetAnchoredPosition({width / 2.0f, 0.0f});
    }
    RefreshList();
}

void Container::CorrectPosition(Transform& tile, int index) {
    auto* rect = tile.Get<UiRect>();
    if (!rect) return Log::Error("OtherGameContainer - Transform {} has a null RectTransform !", tile.Name());
    // Indexes 0, 1 and 2 give x = 328, 941 and 1554.
    rect->SetAnchoredPosition({kFirstTileX + kTilePitch * static_cast<float>(index), 0.0f});
    UiTools::SetScale(&tile, 1.0f);
}

void Container::OnStart() {
    if (!elementsParent) elementsParent = GetTransform().Child(0);
    if (!elementsParent) return Log::Error("{} has no panel", Name());

    // The panel is active while SetUpLayout searches, as its GetInChildren calls do not ask for
    // inactive objects.
    SetActive(elementsParent, true);
    SetActive(newGroup, false);
    SetUpLayout();
    SetActive(elementsParent, false);

    SetActive(openOtherGamesButton, TaskBoard::IsConfigured() || !Games.empty());
    UiTools::Listen(openOtherGamesButton, {this, &Container::OpenOtherGames});
    UiTools::Listen(closeButton, {this, &Container::CloseMenu});
    if (wickle) {
        const Vec3 size = wickle->GetTransform().LocalScale();
        Tweens::Scale(wickle, size * kPulseScale, kPulseTime).SetEase(Ease::InOutSine).SetPingPong();
    }
    m_blockingGroup = &elementsParent->GetObject().GetOrAdd<CanvasGroup>();
    BlockingCanvasStonelayManager::AddPanel(m_blockingGroup);
    // Comes last, since placing the manager's tiles depends on the list and the screen size found
    // by SetUpLayout.
    AskForTiles();
}

void Container::OnDestroy() {
    BlockingCanvasStonelayManager::RemovePanel(m_blockingGroup);
}

void Container::SetUpLayout() {
    m_isCurrentScreenLarge = Functions::ScreenInfo::IsTablet();
    if (!m_gridLayoutGroup) m_gridLayoutGroup = GetInChildren<engine::GridLayout>();
    m_gridLayout = GetInChildren<BasicGridLayout>();
    if (!m_gridLayout) return Log::Error("{} has no list for its tiles", Name());

    m_layoutRect = m_gridLayout->Get<UiRect>();
    m_gridLayout->twoElementsInRow = m_isCurrentScreenLarge;
    if (m_isCurrentScreenLarge) return CenterFeaturedArea();

    // A phone starts with an empty list. Each detached cell moves the next one to index 0, until
    // Child(0) gives null.
    m_gridLayout->SetEnabled(true);
    while (Transform* cell = m_gridLayout->GetTransform().Child(0)) cell->SetParent(nullptr);
}

void Container::CenterFeaturedArea() {
    const UiRect* whole = Get<UiRect>();
    const UiRect* backdrop = FirstElementBackground ? FirstElementBackground->Get<UiRect>() : nullptr;
    if (!m_gridLayoutGroup || !whole || !backdrop) return;

    m_isFeaturedAreaCentered = true;
    m_firstElemBackgroundFirstPosition = backdrop->GetTransform().LocalPosition();
    m_firstLayoutLeftPadding = m_gridLayoutGroup->padding.left;
    backdrop->GetTransform().SetLocalPosition({whole->Width() / 2.0f, m_firstElemBackgroundFirstPosition.y, 0.0f});
    // With a width of 2048 and a backdrop of 601, the half difference 723.5 is cut to 723, and the
    // inset makes it 728.
    m_gridLayoutGroup->padding.left = std::trunc((whole->Width() - backdrop->Width()) / 2.0f) + kFeaturedInset;
    m_gridLayoutGroup->SetEnabled(true);
}

void Container::RestoreFeaturedArea() {
    // The flag is set only when the backdrop and the layout group were found, and clearing it here
    // keeps later tiles from repeating the reset.
    if (!std::exchange(m_isFeaturedAreaCentered, false)) return;
    FirstElementBackground->GetTransform().SetLocalPosition(m_firstElemBackgroundFirstPosition);
    m_gridLayoutGroup->padding.left = m_firstLayoutLeftPadding;
}

void Container::AskForTiles() {
    if (auto* manager = OtherGameManagerBasic::Instance()) return manager->InitializeOtherGames(*this, true);
    // Without a manager yet, the same method runs again when the singleton reports itself.
    OtherGameManagerBasic::OnInitializedSingleton().Add(this, &Container::AskForTiles);
}

void Container::RemovePlaceholders() {
    DestroyObject(onLoadedDestroyObject);
    DestroyObject(wickle);
    if (m_isCurrentScreenLarge) SetActive(FirstElementBackground, true);
}

void Container::PutInList(SceneObject& tile, int index) const {
    if (!m_layoutRect) return;
    Transform& cell = tile.GetTransform();
    cell.SetParent(&m_layoutRect->GetTransform(), Keep::LocalPose);
    cell.SetSiblingIndex(index);
    UiTools::SetScale(&cell, 1.0f);
    tile.SetActive(true);
}

// Needs m_layoutRect, which ConfigureLayout checks. A tile already in the list, as one from
// AddTile is, or a cell already bearing its name, counts as placed.
bool Container::PlaceTile(SceneObject& tile, int index) const {
    const Transform& list = m_layoutRect->GetTransform();
    Transform* cell = list.Child(index);
    if (tile.GetTransform().Parent() == &list || (cell && cell->Name() == tile.Name())) return false;
    cell ? Redress(*cell, tile) : PutInList(tile, index);
    // The cell pointer was read before the insert, so it is still null for an appended tile.
    CorrectPosition(cell ? *cell : tile.GetTransform(), index);
    return true;
}

int Container::CellCount() const {
    return m_layoutRect ? m_layoutRect->GetTransform().ChildCount() : 0;
}

void Container::RefreshList() const {
    if (uiScrollLooper && uiScrollLooper->GetObject().IsActive() && CellCount() > 0) uiScrollLooper->InitScroller();
}

}  // namespace PW
