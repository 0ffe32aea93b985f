#pragma once

#include <list>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/core/Workers.h"
#include "engine/render/backend/Raster.h"
#include "engine/render/backend/ShelfPacker.h"
#include "engine/render/backend/Svg.h"
#include "engine/render/backend/Texture.h"

namespace engine {

class Picture;

/// Rasterises pictures and glyphs for the size they have on screen, and keeps them in textures: small ones share
/// atlas pages. What is not on screen yet, a sharper copy of what is, and the first of a big bitmap, are made on other
/// threads.
class RasterCache {
public:
    static constexpr int kPageSide = 2048;
    /// What is near the view is asked for at least once in this many frames.
    static constexpr int kPrefetchInterval = 6;
    /// Every page is white in its first four texels each way, which this falls within on a short page too, so that
    /// plain shapes can be drawn in one go with pictures.
    static constexpr Vec2 kWhiteUv{2.0f / kPageSide};

    struct Page {
        explicit Page(glm::ivec2 size) : texture(size, false), packer(size) {}

        Texture texture;
        ShelfPacker packer;
        int users = 0;
    };

    struct Entry {
        Raster raster;
        float pixelsPerUnit = 0.0f;
        /// Null when the raster shows nothing.
        const Texture* texture = nullptr;
        Affine texelToUv;

        Page* page = nullptr;
        std::unique_ptr<Texture> ownTexture;
        glm::ivec2 position{0};
        glm::ivec2 size{0};
        int lastUsed = 0;
    };

    enum class Form {
        /// Drawn patch by patch, so that a big one may be compacted.
        Patches,
        /// Trimmed but in one piece, to be sliced or bent.
        Intact,
        /// Untrimmed, in a texture of its own that repeats.
        Repeating,
    };

    struct Request {
        const Picture& picture;
        float pixelsPerUnit;
        std::span<const Recoloring> recolorings{};
        bool blackenOthers = false;
        Form form = Form::Patches;
    };

    /// `followsOn` tells that the frame before this one was drawn too, so that a stand-in will soon be replaced.
    void BeginFrame(glm::ivec2 screenSize, bool followsOn);

    /// Entries stay valid until the next frame begins. Null when there is nothing to see, or nothing yet.
    const Entry* Get(const Request& request);
    const Entry* GetGlyph(char32_t character, bool bold, float pixelsPerEm);
    /// Gets ready what will probably be asked for soon.
    void Prefetch(const Request& request);
    /// Whether these colours look like one step of a fade, which is not worth a raster of its own.
    bool IsFleeting(const Request& request);
    /// For when nothing of the scene is drawn for a while, as behind the loading overlay: what the extra pages hold
    /// and this frame has not used yet is let go, and so are the pages, so that the next scene packs its pictures
    /// from the first page on. Otherwise a few pictures that stay in use hold on to a page that is nearly empty.
    void ShedExtraPages();
    std::size_t PageCount() const { return m_pages.size(); }

private:
    static constexpr int kWorkerCount = 2;

    struct Key {
        const void* source;
        std::uint64_t variant;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<const void*>{}(key.source) ^ key.variant; }
    };
    /// The sizes of one picture in one set of colours, or of one glyph.
    struct Family {
        /// Tells when the picture is gone, and keeps its address from being reused until then.
        std::weak_ptr<const void> source;
        bool repeats = false;
        std::list<Entry> entries;
        std::shared_future<std::unique_ptr<Raster>> pending;
        float pendingPixelsPerUnit = 0.0f;
    };
    struct Miss {
        Key key;
        int frame;
    };

    static Key KeyOf(const Request& request);
    static Entry* Nearest(Family& family, float pixelsPerUnit);
    Family& FamilyOf(const Request& request);
    float LimitScale(const Picture& picture, float pixelsPerUnit) const;
    void Order(Family& family, const Request& request, float pixelsPerUnit);
    void Collect(Family& family);
    const Entry* Use(Entry& entry) const;

    Entry& Store(Family& family, Raster raster, float pixelsPerUnit);
    void PlaceOnPage(Entry& entry);
    void EvictUnusedFor(int frames, auto isConcerned);
    void DropEmptyLastPages();
    void Release(Entry& entry);

    Workers m_workers{kWorkerCount};
    std::list<Page> m_pages;
    std::unordered_map<Key, Family, KeyHash> m_families;
    std::vector<Family*> m_waiting;
    std::vector<Miss> m_recentMisses;
    std::size_t m_ownTexels = 0;
    float m_screenArea = 0.0f;
    int m_frame = 0;
    bool m_followsOn = false;
};

}  // namespace engine
