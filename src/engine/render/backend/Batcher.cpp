/*
 * Gathers shapes into batches that share texture, shading and clip, then uploads and draws them in
 * one pass. BeginShape picks the batch, and the vertices and triangles added next belong to that
 * shape until the following BeginShape. Flush draws the batches in the order they were opened and
 * resets the lists, which ends the numbers given out by Intern.
 */
#include "engine/render/backend/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>

#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

/// How many batches a shape may overtake, as long as it overlaps none of them.
constexpr std::size_t kLookBack = 12;
/// Plain shapes up to this many pixels are cheaper drawn with an atlas page's white than in a call of their own.
constexpr float kSmallShapeArea = 96.0f * 96.0f;

bool CanJoin(const Batcher::Paint& batch, const Batcher::Paint& shape, const Area& bounds) {
    if (batch.shading != shape.shading || batch.clip != shape.clip) return false;
    if (batch.texture == shape.texture) return true;
    // A plain shape can share an atlas page because its vertices may point at a white texel. One
    // of 96 by 96 pixels still joins; one of 100 by 100 does not.
    return !shape.texture && batch.isAtlasPage && bounds.Size().x * bounds.Size().y <= kSmallShapeArea;
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Anything but floats is normalized, so colour bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Batcher::Vertex),
                          reinterpret_cast<void*>(offset));
}

void Scissor(const Area& clip, Vec2 scale, glm::ivec2 origin) {
    const glm::ivec2 min(glm::round(clip.min * scale));
    // Rounding both edges, not the size, lets neighbouring clips share a pixel boundary: 0 to 10.4
    // and 10.4 to 20 become 0 to 10 and 10 to 20. GL rejects a negative size, hence the lower
    // limit.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.max * scale)) - min, 0);
    glScissor(origin.x + min.x, origin.y + min.y, size.x, size.y);
}

}  // namespace

Batcher::Batcher() {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(m_buffers.size(), m_buffers.data());
    // Upload and Flush do not bind these again; they count on the vertex array and both buffers
    // staying bound.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, pixel));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, texel));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added as it is. A colour with zero alpha only
    // adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Batcher::~Batcher() {
    glDeleteBuffers(m_buffers.size(), m_buffers.data());
    glDeleteVertexArrays(1, &m_vertexArray);
}

int Batcher::Intern(const Shading& shading) {
    // Equal shadings get the same number, which is what allows their shapes to share a batch.
    const auto index = static_cast<int>(std::ranges::find(m_shadings, shading) - m_shadings.begin());
    if (index == std::ssize(m_shadings)) m_shadings.push_back(shading);
    return index;
}

void Batcher::BeginShape(const Paint& paint, const Area& bounds) {
    Batch& batch = FindBatch(paint, bounds);
    batch.bounds.Include(bounds);
    // Points into an element of m_batches and is set anew for each shape, since opening a batch
    // may move them all.
    m_shapeIndices = &batch.indices;
    m_firstVertex = static_cast<std::uint32_t>(m_vertices.size());
}

Batcher::Batch& Batcher::FindBatch(const Paint& paint, const Area& bounds) {
    // Looks from the newest batch back. With batches of textures A and B, a new A shape clear of
    // B's bounds joins the first; one that overlaps B must be drawn after it and opens a third.
    for (std::size_t back = 1; back <= std::min(m_batchCount, kLookBack); ++back) {
        Batch& batch = m_batches[m_batchCount - back];
        // Tested before the overlap, because a shape may lie over its own batch: its triangles
        // come later in the same list.
        if (CanJoin(batch.paint, paint, bounds)) return batch;
        if (batch.bounds.Overlaps(bounds)) break;
    }
    if (m_batchCount == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_batchCount++];
    batch.paint = paint;
    batch.bounds = bounds;
    batch.indices.clear();
    return batch;
}

std::optional<Area> Batcher::Covered() const {
    if (m_batchCount == 0) return std::nullopt;
    Area covered = m_batches.front().bounds;
    for (const Batch& batch : std::span(m_batches).first(m_batchCount)) covered.Include(batch.bounds);
    return covered;
}

int Batcher::Flush(Vec2 screenSize, const RenderTarget* target, std::optional<Color> background) {
    const glm::ivec2 size = target ? target->GetTexture().Size() : glm::ivec2(screenSize);
    const glm::ivec2 origin = target ? glm::ivec2(0) : m_screenOrigin;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
    glViewport(origin.x, origin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    if (background) {
        // glClear obeys the scissor, so it is first set to the whole drawing area.
        glScissor(origin.x, origin.y, size.x, size.y);
        glClearColor(background->r, background->g, background->b, background->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Upload();

    int drawCalls = 0;
    std::size_t offset = 0;
    for (const Batch& batch : std::span(m_batches).first(m_batchCount)) {
        const Shading& shading = m_shadings[batch.paint.shading];
        const Texture* texture = batch.paint.texture;
        if (!batch.indices.empty() && ProgramFor(shading, texture != nullptr).Use(shading, screenSize)) {
            if (texture) glBindTexture(GL_TEXTURE_2D, texture->Name());
            // Clips are in screen pixels. For an 800 by 600 screen drawn into a 400 by 300 target
            // they are halved.
            Scissor(batch.paint.clip, Vec2(size) / screenSize, origin);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(offset));
            ++drawCalls;
        }
        // Advances for skipped batches too, since Upload stores the indices of them all: six
        // indices take 24 bytes.
        offset += std::span(batch.indices).size_bytes();
    }
    glDisable(GL_SCISSOR_TEST);

    m_vertices.clear();
    m_batchCount = 0;
    // Keeps entry 0, the plain shading that kPlainShading names.
    m_shadings.resize(1);
    return drawCalls;
}

void Batcher::Upload() {
    m_allIndices.clear();
    for (const Batch& batch : std::span(m_batches).first(m_batchCount)) {
        m_allIndices.insert(m_allIndices.end(), batch.indices.begin(), batch.indices.end());
    }
    glBufferData(GL_ARRAY_BUFFER, std::span(m_vertices).size_bytes(), m_vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(m_allIndices).size_bytes(), m_allIndices.data(), GL_STREAM_DRAW);
}

const Program& Batcher::ProgramFor(const Shading& shading, bool isTextured) {
    const std::size_t code = shading.shader ? shading.shader->CodeHash() : 0;
    // The program is built only for a new key. Shadings that differ just in their values share one
    // and pass those values through Use. References into a map stay valid as it grows.
    return m_programs.try_emplace({code, shading.mask != nullptr, isTextured}, shading, isTextured).first->second;
}

}  // namespace engine
