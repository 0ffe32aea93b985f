#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Pixels.h"
#include "engine/render/backend/Program.h"

namespace engine {

class RenderTarget;

/// Collects triangles in screen pixels and sends them to GL in as few draw calls as their order allows.
class Batcher {
public:
    static constexpr int kPlainShading = 0;

    struct Vertex {
        Vec2 pixel;
        Vec2 texel;   ///< In the texture, from 0 to 1.
        Vec2 uv;      ///< Across the shape, from 0 to 1, for content shaders.
        Pixel color;  ///< Premultiplied.
    };

    struct Paint {
        /// Null for plain colour.
        const Texture* texture = nullptr;
        bool isAtlasPage = false;
        int shading = kPlainShading;
        Area clip;

        bool operator==(const Paint&) const = default;
    };

    Batcher();
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    /// A number for `Paint::shading`, good until the next flush.
    int Intern(const Shading& shading);
    /// Starts a shape that stays within `bounds`. Its vertices are numbered from 0.
    void BeginShape(const Paint& paint, const Area& bounds);
    void AddVertex(const Vertex& vertex) { m_vertices.push_back(vertex); }
    Vertex VertexAt(int index) const { return m_vertices[m_firstVertex + index]; }
    int VertexCount() const { return static_cast<int>(m_vertices.size() - m_firstVertex); }
    void AddTriangle(int a, int b, int c) {
        m_shapeIndices->insert(m_shapeIndices->end(), {m_firstVertex + a, m_firstVertex + b, m_firstVertex + c});
    }
    void AddQuad(int a, int b, int c, int d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    /// The box around all shapes since the last flush.
    std::optional<Area> Covered() const;
    /// Draws and forgets the shapes, into the target or else the screen. Returns the number of draw calls.
    int Flush(Vec2 screenSize, const RenderTarget* target, std::optional<Color> background);
    /// Where the screen starts in the window's drawable, in pixels from its bottom left. Nothing is drawn outside it.
    void PlaceScreen(glm::ivec2 origin) { m_screenOrigin = origin; }

private:
    struct Batch {
        Paint paint;
        Area bounds;
        std::vector<std::uint32_t> indices;
    };

    Batch& FindBatch(const Paint& paint, const Area& bounds);
    void Upload();
    const Program& ProgramFor(const Shading& shading, bool isTextured);

    std::vector<Vertex> m_vertices;
    /// The first `m_batchCount` are in use; the rest keep their memory for later frames.
    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;
    std::vector<Shading> m_shadings{Shading{}};
    std::vector<std::uint32_t> m_allIndices;
    std::vector<std::uint32_t>* m_shapeIndices = nullptr;
    std::uint32_t m_firstVertex = 0;
    glm::ivec2 m_screenOrigin{0};

    std::map<std::tuple<std::size_t, bool, bool>, Program> m_programs;
    unsigned m_vertexArray = 0;
    std::array<unsigned, 2> m_buffers{};
};

}  // namespace engine
