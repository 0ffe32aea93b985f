/*
 * Finds or makes a raster of fitting density for each picture and glyph, and keeps it in a texture
 * until it goes unused. `Get` looks up the family of a request and picks its nearest entry; if
 * that does not serve, it rasterises at once or orders a job and shows what there is meanwhile.
 * Finished jobs come in through `Collect`, at the start of a frame or when `Get` cannot wait, and
 * end in `Store` like rasters made on the spot. `BeginFrame` has to come first in each frame,
 * since ages, limits and eviction rest on its frame count and screen area.
 */
#include "engine/render/backend/RasterCache.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/Service.h"
#include "engine/render/Picture.h"
#include "engine/render/backend/Fonts.h"

namespace engine {
namespace {

// A raster serves while it has between these many texels for each pixel.
constexpr float kMinDensity = 0.92f;
constexpr float kMaxDensity = 1.7f;
/// What has outgrown its raster will probably grow on.
constexpr float kHeadroom = 1.25f;

constexpr float kMinSide = 12.0f;
constexpr float kMaxSide = 4000.0f;
/// A raster is held twice while it is made, so this sets the peak of memory.
constexpr float kMaxScreensPerRaster = 1.75f;
constexpr float kMinGlyphSize = 8.0f;
constexpr float kMaxGlyphSize = 256.0f;
/// Up to this many texels are rasterised on the spot rather than shown blurred for a frame, or not at all.
constexpr float kQuickArea = 128.0f * 128.0f;
constexpr std::size_t kMaxJobs = 48;

constexpr int kPlainWidth = 64;
constexpr int kMinPlainHeight = 400;
constexpr int kProbeShrink = 4;

/// Software GL clears a texture as it makes it, so a page takes all its memory at once: the first holds 16 MB, and
/// those after it half as much. What finds no room on them gets a texture of its own.
constexpr glm::ivec2 kExtraPageSize{RasterCache::kPageSide, RasterCache::kPageSide / 2};
constexpr std::size_t kMaxPages = 3;
constexpr int kMaxPagedHeight = 400;
constexpr int kMaxPagedArea = 400 * 400;
constexpr float kOwnTextureBudget = 3.0f;  ///< In screens.

// In drawn frames.
constexpr int kSweepInterval = 30;
constexpr int kStaleAge = 600;
constexpr int kIdleAge = 90;
constexpr int kSettleTime = 8;

// For a need of 100 texels per unit, entries from 92 to 170 serve.
bool Serves(const RasterCache::Entry* entry, float pixelsPerUnit) {
    return entry && entry->pixelsPerUnit >= pixelsPerUnit * kMinDensity &&
           entry->pixelsPerUnit <= pixelsPerUnit * kMaxDensity;
}

// Applies only when the nearest raster is too coarse. A need of 100 then makes one of 125, which
// serves until the need passes about 136.
float WithHeadroom(const RasterCache::Entry* nearest, float pixelsPerUnit) {
    return nearest && nearest->pixelsPerUnit < pixelsPerUnit ? pixelsPerUnit * kHeadroom : pixelsPerUnit;
}

/// Whether a raster is worth making on another thread. A bitmap's raster reads every pixel of it, however small.
bool IsSlow(const Picture& picture, float pixelsPerUnit) {
    const Vec2 size = picture.Size() * pixelsPerUnit;
    const Vec2 read = picture.IsVector() ? size : glm::max(size, picture.PixelSize());
    return read.x * read.y > kQuickArea;
}

// The family keeps this as a weak pointer, so that it can tell when the picture has gone.
std::shared_ptr<const void> SourceOf(const Picture& picture) {
    if (picture.IsVector()) return picture.Drawing();
    return picture.Bitmap();
}

/// A sky that changes only from top to bottom needs no width. Strokes would not survive being squeezed.
glm::ivec2 NarrowIfPlain(const Svg& drawing, glm::ivec2 size) {
    // The probe costs a sixteenth of the texels, and is skipped for sizes that would gain little.
    const bool isWorthProbing = size.x > 2 * kPlainWidth && size.y >= kMinPlainHeight && !drawing.HasStrokes();
    const bool isPlain =
        isWorthProbing && HasPlainRows(drawing.Rasterize(size.x / kProbeShrink, size.y / kProbeShrink));
    return {isPlain ? kPlainWidth : size.x, size.y};
}

/// The work of rasterising, holding all it needs so that any thread can do it.
auto MakeJob(const RasterCache::Request& request, float pixelsPerUnit) {
    using Form = RasterCache::Form;
    const Picture& picture = request.picture;
    const glm::ivec2 natural = glm::max(glm::ivec2(glm::round(picture.Size() * pixelsPerUnit)), 1);
    // The captures own or share what they refer to, because the job may run after the request and
    // its span of recolorings are gone.
    return [drawing = picture.Drawing(), bitmap = picture.Bitmap(), frame = picture.Frame(),
            wanted = request.form == Form::Repeating ? Texture::OwnSizeFor(natural) : natural,
            recolorings = std::vector(request.recolorings.begin(), request.recolorings.end()),
            blackenOthers = request.blackenOthers, form = request.form] {
        const bool mayNarrow = drawing && recolorings.empty() && form == Form::Patches;
        const glm::ivec2 size = mayNarrow ? NarrowIfPlain(*drawing, wanted) : wanted;
        Pixels image =
            drawing ? drawing->Rasterize(size.x, size.y, recolorings, blackenOthers) : Shrink(*bitmap, size.x, size.y);
        return std::make_unique<Raster>(form == Form::Repeating
                                            ? Raster::Whole(std::move(image), frame)
                                            : Raster::Trimmed(std::move(image), frame, form == Form::Patches));
    };
}

}  // namespace

/// Never touches what this frame has used.
void RasterCache::EvictUnusedFor(int frames, auto isConcerned) {
    for (auto& [key, family] : m_families) {
        // A glyph has no source, so its weak pointer counts as expired from the start. Testing the
        // key first keeps glyphs from being taken for orphans.
        const bool isOrphan = key.source && family.source.expired();
        family.entries.remove_if([&](Entry& entry) {
            const int age = m_frame - entry.lastUsed;
            // Age 0 comes before all else, even for orphans: callers may still hold entries handed
            // out in this frame. Orphans go at any other age, whether or not `isConcerned` accepts
            // them.
            if (age == 0 || !(isOrphan || (age >= frames && isConcerned(entry)))) return false;
            Release(entry);
            return true;
        });
    }
}

void RasterCache::BeginFrame(glm::ivec2 screenSize, bool followsOn) {
    ++m_frame;
    m_followsOn = followsOn;
    m_screenArea = static_cast<float>(screenSize.x * screenSize.y);
    std::erase_if(m_recentMisses, [&](const Miss& miss) { return m_frame - miss.frame > 2 * kSettleTime; });
    // Runs backwards because `Collect` erases the family from `m_waiting`, which moves only the
    // elements after it.
    for (std::size_t i = m_waiting.size(); i-- > 0;) {
        if (m_waiting[i]->pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Collect(*m_waiting[i]);
    }
    // While frames follow each other, sweeping is done on every 30th; after a pause it is done at
    // once.
    if (followsOn && m_frame % kSweepInterval != 0) return;

    const bool isOverBudget = static_cast<float>(m_ownTexels) > kOwnTextureBudget * m_screenArea;
    // Over budget after a pause, an age of 1 lets go of every entry off the pages, except those
    // collected a moment ago.
    const int maxAge = !isOverBudget ? kStaleAge : followsOn ? kIdleAge : 1;
    EvictUnusedFor(maxAge, [](const Entry& entry) { return !entry.page; });
    // A family with a job under way has to stay, because `m_waiting` points to it. Eviction itself
    // leaves empty families in place, so references to them hold during a frame.
    std::erase_if(m_families,
                  [](const auto& pair) { return pair.second.entries.empty() && !pair.second.pending.valid(); });
    DropEmptyLastPages();
}

void RasterCache::ShedExtraPages() {
    const Page* first = m_pages.empty() ? nullptr : &m_pages.front();
    EvictUnusedFor(1, [&](const Entry& entry) { return entry.page && entry.page != first; });
    DropEmptyLastPages();
}

// Stops at the first page from the back that has users, so an empty page before it stays. The
// first page is always kept.
void RasterCache::DropEmptyLastPages() {
    while (m_pages.size() > 1 && m_pages.back().users == 0) m_pages.pop_back();
}

const RasterCache::Entry* RasterCache::Get(const Request& request) {
    Family& family = FamilyOf(request);
    const float needed = LimitScale(request.picture, request.pixelsPerUnit);
    // A bitmap comes from outside, and late anyway, so it may show nothing for the frame or two that its first raster
    // takes on another thread. A drawing is part of a scene, and shows with the rest of it.
    const bool mayShowLate = m_followsOn && !request.picture.IsVector() && IsSlow(request.picture, needed);
    // Waits for the job already under way instead of rasterising the same thing a second time.
    if (family.entries.empty() && family.pending.valid() && !mayShowLate) Collect(family);
    Entry* nearest = Nearest(family, needed);
    if (Serves(nearest, needed)) return Use(*nearest);

    const float scale = LimitScale(request.picture, WithHeadroom(nearest, needed));
    // With something to show, only slow work is put off; with nothing to show, only a slow bitmap
    // is, and the caller gets null. All else is rasterised below on the calling thread.
    if ((nearest && m_followsOn && IsSlow(request.picture, scale)) || (!nearest && mayShowLate)) {
        Order(family, request, scale);
        return nearest ? Use(*nearest) : nullptr;
    }
    return Use(Store(family, std::move(*MakeJob(request, scale)()), scale));
}

const RasterCache::Entry* RasterCache::GetGlyph(char32_t character, bool bold, float pixelsPerEm) {
    // The lowest bit tells bold from regular: the letter A, 65, has the variants 130 and 131.
    Family& family = m_families[{nullptr, std::uint64_t{character} << 1 | bold}];
    const float needed = std::clamp(pixelsPerEm, kMinGlyphSize, kMaxGlyphSize);
    Entry* nearest = Nearest(family, needed);
    if (Serves(nearest, needed)) return Use(*nearest);
    // Rounded because `Fonts` takes whole sizes, and the entry has to record the size really made.
    const float size = std::round(WithHeadroom(nearest, needed));
    return Use(Store(family, Service<Fonts>().Rasterize(character, bold, static_cast<int>(size)), size));
}

void RasterCache::Prefetch(const Request& request) {
    // Zero, infinity and NaN stop here, before they can become a scale.
    if (!m_followsOn || !std::isnormal(request.pixelsPerUnit)) return;
    Family& family = FamilyOf(request);
    const float needed = LimitScale(request.picture, request.pixelsPerUnit);
    if (Entry* nearest = Nearest(family, needed)) {
        // Any size will do here, even one too coarse to serve: marking it as used keeps it from
        // eviction, and `Get` orders a sharper one when needed.
        Use(*nearest);
    } else {
        Order(family, request, needed);
    }
}

// Asking has an effect: a key without a family is noted with the frame it was first seen in. Say
// one set of colours is first seen in frame 100 and another of the same picture in 101. The first
// is not fleeting, as nothing came before it; the second is, until frame 109, when it has been
// known for 8 frames and earns a raster.
bool RasterCache::IsFleeting(const Request& request) {
    const Key key = KeyOf(request);
    if (!m_followsOn || m_families.contains(key)) return false;
    const auto known = std::ranges::find(m_recentMisses, key, &Miss::key);
    const int firstSeen =
        known != m_recentMisses.end() ? known->frame : m_recentMisses.emplace_back(key, m_frame).frame;
    return m_frame - firstSeen < kSettleTime && std::ranges::any_of(m_recentMisses, [&](const Miss& miss) {
               return miss.key.source == key.source && miss.frame < firstSeen;
           });
}

RasterCache::Key RasterCache::KeyOf(const Request& request) {
    constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
    // The form takes the two lowest bits and `blackenOthers` the third. Each recoloring is then
    // mixed in by turn, so the same pairs in another order make another key.
    std::uint64_t variant = request.blackenOthers << 2 | static_cast<int>(request.form);
    for (const Recoloring& pair : request.recolorings) {
        variant = std::rotl((variant ^ (std::uint64_t{pair.from} << 32 | pair.to << 3)) * kMixer, 29);
    }
    const Picture& picture = request.picture;
    return {picture.IsVector() ? static_cast<const void*>(picture.Drawing().get()) : picture.Bitmap().get(), variant};
}

RasterCache::Entry* RasterCache::Nearest(Family& family, float pixelsPerUnit) {
    if (family.entries.empty()) return nullptr;
    // The lowest score wins. Dense enough entries score their density, so the smallest of them is
    // preferred; coarser ones score above 1.84, behind any that serves. For a need of 100, entries
    // of 50, 120 and 400 score 3.4, 1.2 and 4: 120 wins, and without it 50 beats 400.
    return &*std::ranges::min_element(family.entries, {}, [&](const Entry& entry) {
        const float density = entry.pixelsPerUnit / pixelsPerUnit;
        return density >= kMinDensity ? density : kMaxDensity / density;
    });
}

RasterCache::Family& RasterCache::FamilyOf(const Request& request) {
    const auto [pair, isNew] = m_families.try_emplace(KeyOf(request));
    if (isNew) {
        pair->second.source = SourceOf(request.picture);
        pair->second.repeats = request.form == Form::Repeating;
    }
    return pair->second;
}

float RasterCache::LimitScale(const Picture& picture, float pixelsPerUnit) const {
    const Vec2 size = picture.Size();
    const float longSide = std::max(size.x, size.y);
    // For a drawing, the scale at which its area reaches 1.75 screens: 10 by 10 units on a screen
    // of a million pixels allow about 132. A bitmap is never scaled above its own resolution.
    const float limit = picture.IsVector() ? std::sqrt(kMaxScreensPerRaster * m_screenArea / (size.x * size.y))
                                           : Picture::kPixelsPerUnit;
    // The upper limits are applied last, so they win over the minimum side.
    return std::min({std::max(pixelsPerUnit, kMinSide / longSide), kMaxSide / longSide, limit});
}

/// When the queue is full nothing happens: whoever still needs the raster asks again.
void RasterCache::Order(Family& family, const Request& request, float pixelsPerUnit) {
    // One job per family at a time, which also keeps a family from standing in `m_waiting` twice.
    if (family.pending.valid() || m_waiting.size() >= kMaxJobs) return;
    family.pending = m_workers.Add(MakeJob(request, pixelsPerUnit));
    family.pendingPixelsPerUnit = pixelsPerUnit;
    m_waiting.push_back(&family);
}

void RasterCache::Collect(Family& family) {
    std::erase(m_waiting, &family);
    // `get` blocks until the job is done. Emptying `pending` allows the next order, and the future
    // taken out lives until the raster has been moved from it.
    Store(family, std::move(*std::exchange(family.pending, {}).get()), family.pendingPixelsPerUnit);
}

// An entry without a texture is marked too, so a blank picture stays known, though the caller gets
// null.
const RasterCache::Entry* RasterCache::Use(Entry& entry) const {
    entry.lastUsed = m_frame;
    return entry.texture ? &entry : nullptr;
}

RasterCache::Entry& RasterCache::Store(Family& family, Raster raster, float pixelsPerUnit) {
    Entry& entry = family.entries.emplace_back();
    // Taken out of the raster so that this memory is freed on return, once the texture has it.
    const Pixels pixels = std::exchange(raster.pixels, {});
    entry.raster = std::move(raster);
    entry.pixelsPerUnit = pixelsPerUnit;
    const int ring = entry.raster.clearRing;
    entry.size = glm::ivec2(pixels.width, pixels.height) + 2 * ring;
    // Set before any eviction below, which would otherwise be free to remove this very entry.
    entry.lastUsed = m_frame;
    // A blank entry is kept, so that the picture is not rasterised again at each request.
    if (pixels.IsEmpty()) return entry;

    const bool isSmall =
        entry.size.y <= kMaxPagedHeight && entry.size.x <= kPageSide && entry.size.x * entry.size.y <= kMaxPagedArea;
    if (isSmall && !family.repeats) PlaceOnPage(entry);
    if (!entry.page) {
        EvictUnusedFor(kStaleAge, [](const Entry& candidate) { return !candidate.page; });
        entry.ownTexture =
            std::make_unique<Texture>(family.repeats ? entry.size : Texture::OwnSizeFor(entry.size), family.repeats);
        // Counts `entry.size`, not the texture's own size; `Release` subtracts the same figure, so
        // the two have to change together.
        m_ownTexels += static_cast<std::size_t>(entry.size.x) * entry.size.y;
    }
    Texture& texture = entry.page ? entry.page->texture : *entry.ownTexture;
    texture.Write(entry.position + ring, pixels);
    if (ring > 0) texture.ClearRing(entry.position, entry.size);
    entry.texture = &texture;
    // Read from right to left: with corner (30, 40), position (100, 0) and a ring of 1, texel (30,
    // 40) moves to (101, 1), and is then divided by the texture's size.
    entry.texelToUv = Affine::Scaling(1.0f / Vec2(texture.Size())) *
                      Affine::Translation(Vec2(entry.position + ring) - entry.raster.corner);
    return entry;
}

// Leaves `entry.page` null when no room is found, which tells `Store` to make a separate texture.
void RasterCache::PlaceOnPage(Entry& entry) {
    const auto tryPages = [&] {
        for (Page& page : m_pages) {
            const std::optional<glm::ivec2> position = page.packer.Allocate(entry.size);
            if (!position) continue;
            entry.page = &page;
            entry.position = *position;
            ++page.users;
            return true;
        }
        return false;
    };
    if (tryPages()) return;
    // Evicts more eagerly at each step. The last age, 12 frames, is twice the prefetch interval,
    // so what is still being prefetched survives.
    for (const int age : {kStaleAge, kIdleAge, 2 * kPrefetchInterval}) {
        EvictUnusedFor(age, [](const Entry& candidate) { return candidate.page != nullptr; });
        if (tryPages()) return;
    }
    if (m_pages.size() == kMaxPages) return;
    Page& page = m_pages.emplace_back(m_pages.empty() ? glm::ivec2(kPageSide) : kExtraPageSize);
    const Pixels white(4, 4, {255, 255, 255, 255});
    // Has to be the first allocation, so that it lands in the corner where `kWhiteUv` points:
    // texel 2 across, and 2 or 1 down by page height. It is not counted in `users`, so a page with
    // nothing else on it can be dropped.
    page.texture.Write(*page.packer.Allocate({white.width, white.height}), white);
    tryPages();
}

// Only settles the accounts, so it has to run before the entry is erased; an own texture goes with
// the entry itself.
void RasterCache::Release(Entry& entry) {
    if (entry.ownTexture) m_ownTexels -= static_cast<std::size_t>(entry.size.x) * entry.size.y;
    if (!entry.page) return;
    entry.page->packer.Free(entry.position, entry.size.x);
    --entry.page->users;
}

}  // namespace engine
