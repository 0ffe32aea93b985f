/*
 * Builds each frame from the stage: captured cameras are drawn first into off-screen targets, then
 * the other cameras by depth and the overlays on top. Views collect in one batcher, which is
 * flushed to a target for a capture that covers anything, and to the window once at the end. One
 * FrameDrawer service keeps rasters, targets and the last frame number between frames.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Stage.h"
#include "engine/render/backend/DrawOrder.h"
#include "engine/render/backend/Painter.h"
#include "engine/render/backend/Rehearsal.h"

namespace engine {
namespace {

/// Renderers near the view take turns to have their pictures got ready.
constexpr int kPrefetchInterval = RasterCache::kPrefetchInterval;
/// What a camera draws off screen is soft anyway.
constexpr int kCaptureShrink = 3;
/// The window beyond the game's area: a deep ink, which frames the game's bright colours without taking the eye.
constexpr Color kBarColor = Color::Hex(0x24213a);

/// The parts of the window's drawable on either side of the game's area.
std::array<Area, 4> Bars() {
    // A window of 1000 x 600 with a game area of 800 x 600 at (100, 0) gives a left bar from 0 to
    // 100, a right one from 900 to 1000, and two bars of zero height.
    const Vec2 window(Screen::WindowSize()), min(Screen::Origin()), max = min + Screen::Size();
    return {Area{{0.0f, 0.0f}, {min.x, window.y}}, Area{{max.x, 0.0f}, window}, Area{{min.x, 0.0f}, {max.x, min.y}},
            Area{{min.x, max.y}, {max.x, window.y}}};
}

void PaintBars() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    // glClear ignores the viewport but respects the scissor box, so this confines each clear to
    // its bar. It is switched off again below, or later drawing would be cut to the last bar.
    glEnable(GL_SCISSOR_TEST);
    for (const Area& bar : Bars()) {
        const glm::ivec2 min(bar.min), size(bar.Size());
        if (size.x <= 0 || size.y <= 0) continue;
        glScissor(min.x, min.y, size.x, size.y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

/// Draws the stage, and holds all GL state. A service.
class FrameDrawer {
public:
    void Draw() {
        m_screenSize = Screen::Size();
        m_batcher.PlaceScreen(Screen::Origin());
        if (Screen::WindowSize() != glm::ivec2(m_screenSize)) PaintBars();
        // The exchange stores the current frame and compares the previous one, so this is false on
        // the first draw and after a frame that was not drawn. PaintView relies on the number
        // stored here.
        m_followsOn = std::exchange(m_lastFrame, Time::Frame()) == Time::Frame() - 1;
        m_rasters.BeginFrame(m_screenSize, m_followsOn);
        m_drawCalls = 0;
        m_captures.clear();
        // The old pointer is only compared with null and never followed, since that renderer may
        // be gone by now.
        const bool hadCurtain = std::exchange(m_curtain, FindCurtain()) != nullptr;
        if (m_curtain && !hadCurtain) m_rasters.ShedExtraPages();
        // What is painted before the curtain stays hidden; Paint lifts this when it reaches the
        // curtain itself.
        m_painter.SetHidden(m_curtain != nullptr);
        if (m_curtain && m_followsOn) m_rehearsal.Advance(m_screenSize);

        // A copy is sorted, because Camera::Main needs the stage's own list in the order of
        // enabling.
        m_cameras = Service<Stage>().cameras;
        // The instance id settles equal depths, so such cameras keep their order from frame to
        // frame.
        std::ranges::sort(m_cameras, {},
                          [](const Camera* camera) { return std::pair(camera->depth, camera->InstanceId()); });
        // Captures come before every view for the window, since BeginView is handed the list of
        // finished ones.
        for (const Camera* camera : m_cameras) {
            if (IsCaptured(*camera)) Capture(*camera);
        }
        // Captured cameras leave before the next step, or one that clears could wrongly displace
        // cameras that draw to the window.
        std::erase_if(m_cameras, [](const Camera* camera) { return IsCaptured(*camera); });
        const Color background = SkipHiddenCameras();
        for (const Camera* camera : m_cameras) PaintView(*camera);
        PaintOverlays();
        m_drawCalls += m_batcher.Flush(m_screenSize, nullptr, background);
    }

    int DrawCalls() const { return m_drawCalls; }

private:
    static bool IsCaptured(const Camera& camera) {
        return std::ranges::count(Service<Stage>().cameraPictures, &camera, &CameraPicture::Source) > 0;
    }

    static const Renderer* FindCurtain() {
        const std::vector<Renderer*>& renderers = Service<Stage>().Renderers();
        const auto curtain = std::ranges::find_if(renderers, &Renderer::HidesAllBelow);
        return curtain != renderers.end() ? *curtain : nullptr;
    }

    /// Drops the cameras that a later one paints over, and returns the colour that the frame starts from.
    Color SkipHiddenCameras() {
        const auto last =
            std::find_if(m_cameras.rbegin(), m_cameras.rend(), [](const Camera* camera) { return camera->clear; });
        if (last == m_cameras.rend()) return kBlack;
        // base() points one past the camera found, so prev() keeps that camera. With A and B
        // clearing and C not, B is found, A is dropped, and B's background starts the frame.
        m_cameras.erase(m_cameras.begin(), std::prev(last.base()));
        return m_cameras.front()->background.WithAlpha(1.0f);
    }

    void Capture(const Camera& camera) {
        PaintView(camera);
        const std::optional<Area> covered = m_batcher.Covered();
        if (!covered) return;
        // A screen of 1000 x 600 gives a target of 333 x 200. The lower bound of 1 avoids an empty
        // texture on a tiny screen.
        const glm::ivec2 size = glm::max(glm::ivec2(m_screenSize) / kCaptureShrink, 1);
        // Targets are reused by position in the capture list. A deque that grows at its end leaves
        // its elements in place, so the texture pointers already stored in m_captures stay valid.
        if (m_targets.size() == m_captures.size()) m_targets.emplace_back();
        std::optional<RenderTarget>& target = m_targets[m_captures.size()];
        if (!target || target->GetTexture().Size() != size) target.emplace(size);
        m_drawCalls += m_batcher.Flush(m_screenSize, &*target, kClear);
        m_captures.push_back({&camera, &target->GetTexture(), *covered});
    }

    void PaintView(const Camera& camera) {
        m_painter.BeginView(camera.WorldToScreen(), m_screenSize, m_captures);
        const Area visible = m_painter.VisibleRect();
        const Area nearby = m_painter.NearbyRect();
        for (const SpriteMask* mask : Service<Stage>().masks) {
            if (mask->sprite && &camera == Camera::Main()) m_painter.PrefetchMask(*mask->sprite, mask->Placement());
        }
        PaintSorted([&](const Renderer& renderer) {
            if (renderer.IsOverlay() || !renderer.IsDrawnBy(camera)) return false;
            // Adding the id to the frame number spreads the wider test over several frames. If the
            // interval were 4, id 10 would take its turn in frames 2, 6 and 10.
            const bool looksAhead = m_followsOn && (renderer.InstanceId() + m_lastFrame) % kPrefetchInterval == 0;
            return renderer.Placement().Enclose(renderer.LocalBounds()).Overlaps(looksAhead ? nearby : visible);
        });
    }

    void PaintOverlays() {
        // The identity view fits overlays, whose placements lead straight to screen pixels.
        m_painter.BeginView({}, m_screenSize, m_captures);
        PaintSorted([](const Renderer& renderer) { return renderer.IsOverlay(); });
    }

    void PaintSorted(auto isWanted) {
        m_order.Clear();
        for (Renderer* renderer : Service<Stage>().Renderers()) {
            if (isWanted(*renderer)) m_order.Add(*renderer);
        }
        m_order.ForEach([&](Renderer& renderer) { Paint(renderer); });
    }

    void Paint(Renderer& renderer) {
        if (m_curtain == &renderer) m_painter.SetHidden(false);
        m_painter.SetStyle(renderer.Style());
        renderer.Draw(m_painter);
    }

    // Members are constructed in the order of declaration, and the painter and the rehearsal are
    // built from these two, so these must stay above them.
    RasterCache m_rasters;
    Batcher m_batcher;
    Painter m_painter{m_rasters, m_batcher};
    Rehearsal m_rehearsal{m_batcher};
    DrawOrder m_order;
    std::vector<Camera*> m_cameras;
    std::deque<std::optional<RenderTarget>> m_targets;
    std::vector<Painter::Capture> m_captures;
    const Renderer* m_curtain = nullptr;
    Vec2 m_screenSize{0.0f};
    int m_lastFrame = std::numeric_limits<int>::min();
    bool m_followsOn = false;
    int m_drawCalls = 0;
};

}  // namespace

void Graphics::DrawFrame() {
    Service<FrameDrawer>().Draw();
}

void Graphics::Finish() {
    glFinish();
}

Pixels Graphics::ReadPixels() {
    Pixels pixels(Screen::WindowSize().x, Screen::WindowSize().y);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    // GL delivers the bottom row first, so rows are swapped in pairs. With a height of 5, rows 0
    // and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < pixels.height / 2; ++y) {
        std::swap_ranges(&pixels.At(0, y), &pixels.At(0, y) + pixels.width, &pixels.At(0, pixels.height - 1 - y));
    }
    return pixels;
}

bool Graphics::SavePng(const Pixels& pixels, const std::filesystem::path& path) {
    const std::string bytes = pixels.EncodePng();
    // A failed encoding leaves an existing file untouched, since the stream is not opened. The
    // flush comes before the stream is tested, so that a failure to write out buffered bytes
    // counts.
    return !bytes.empty() && std::ofstream(path, std::ios::binary) << bytes << std::flush;
}

int Graphics::DrawCalls() {
    const FrameDrawer* drawer = ExistingService<FrameDrawer>();
    return drawer ? drawer->DrawCalls() : 0;
}

}  // namespace engine
