/*
 * Dresses one stretch of terrain when it wakes: OnWake settles on a destination, builds the ground
 * in its style and hands each scenery row to Strew. Strew walks from the left end to the right,
 * deals a thing from a Deck, asks HasRoom whether it fits and has Create make it. The rows draw
 * from one random stream and share keepClear, so the order of rows and draws shapes the result.
 */
#include "world/level/Roadside.h"

#include <numeric>

#include "effects/motion/WaveSineMovement.h"
#include "engine/core/Core.h"
#include "engine/render/Terrain.h"
#include "engine/render/VectorRenderer.h"
#include "world/level/MapGenerator2.h"

using namespace engine;

ENGINE_TYPE(SL::Roadside);

namespace SL {
namespace {

constexpr char kSortingLayer[] = "Background";
constexpr float kTemplateWidth = 6.0f;
constexpr float kLevelTolerance = 0.25f;
/// How far along to try again when a thing has no room.
constexpr float kRetryStep = 2.0f;
constexpr Vec2 kSwayFrequency{1.6f, 2.6f};
/// A plant wakes this far off screen, which the camera cannot cross between two looks of the distance manager.
constexpr float kWakeMargin = 3.0f;

/// Deals the numbers below a count at random, each once before any comes again.
class Deck {
public:
    explicit Deck(std::size_t count) : m_count(count) {}

    // Swaps a random number to the back and pops it. An empty deck refills itself, so the last
    // card of one round may come again as the first of the next. The count must be above zero,
    // which Strew sees to.
    int Deal(RandomStream& random) {
        if (m_left.empty()) {
            m_left.resize(m_count);
            std::iota(m_left.begin(), m_left.end(), 0);
        }
        std::swap(m_left[random.Range(0, static_cast<int>(m_left.size()))], m_left.back());
        const int card = m_left.back();
        m_left.pop_back();
        return card;
    }

private:
    std::size_t m_count;
    std::vector<int> m_left;
};

// Ends that just meet do not touch: 20 to 24 is clear of a stretch from 10 to 20.
bool Touches(const std::vector<Vec2>& stretches, float left, float right) {
    return std::ranges::any_of(stretches, [=](Vec2 stretch) { return left < stretch.y && stretch.x < right; });
}

/// A row's things are its pictures and then its templates.
float WidthOf(const SceneryRow& row, int index) {
    // std::ssize is signed, so a picture gives a negative number here: with three pictures, index
    // 1 gives -2 and index 4 gives template 1.
    const auto templateIndex = index - std::ssize(row.pictures);
    if (templateIndex < 0) return row.pictures[index] ? row.pictures[index]->Size().x : kTemplateWidth;
    const SceneObject* original = row.templates[templateIndex];
    const Renderer* renderer = original ? original->Get<Renderer>() : nullptr;
    return renderer ? renderer->LocalBounds().Size().x : kTemplateWidth;
}

void AddSway(Transform& plant, float degrees, RandomStream& random) {
    plant.GetObject().Add<WaveSineMovement>([&](WaveSineMovement& wave) {
        wave.movementVector = Vec2(0.0f);
        wave.rotationAmplitude = degrees;
        wave.rotationFrequency = random.Range(kSwayFrequency);
        wave.GenerateCustomBounds();
        wave.bounds = {wave.bounds.min - kWakeMargin, wave.bounds.max + kWakeMargin};
    });
}

}  // namespace

void Roadside::Describe(Schema<Roadside>& schema) {
    schema.Field("destination", &Roadside::destination)
        .Field("keepClear", &Roadside::keepClear)
        .Field("keepBare", &Roadside::keepBare);
}

void Roadside::OnWake() {
    const auto* level = GetInParents<MapGenerator2>();
    if (level && level->SelectedDestination()) destination = level->SelectedDestination();
    m_terrain = Get<Terrain>();
    if (!m_terrain || !destination) return;

    m_terrain->style = destination->ground;
    m_terrain->Build();
    RandomStream random(static_cast<std::uint64_t>(RoundToInt(GetTransform().Position().x)));
    for (const SceneryRow& row : destination->scenery) Strew(row, random);
}

void Roadside::Strew(const SceneryRow& row, RandomStream& random) {
    const std::size_t count = row.pictures.size() + row.templates.size();
    if (count == 0) return;

    Deck deck(count);
    float left = m_terrain->Left() + random.Range(row.gap) / 2.0f;
    while (left < m_terrain->Right()) {
        const int index = deck.Deal(random);
        const float scale = random.Range(row.scale);
        const float right = left + WidthOf(row, index) * scale;
        // The refused card is not put back, so the next try deals another thing.
        if (!HasRoom(row, left, right)) {
            left += kRetryStep;
            continue;
        }

        const float x = std::midpoint(left, right);
        const Vec2 slope(right - left, m_terrain->HeightAt(right) - m_terrain->HeightAt(left));
        Transform& thing = Create(row, index);
        thing.SetLocalPosition2D({x, m_terrain->HeightAt(x) + random.Range(row.height)});
        thing.SetLocalScale(thing.LocalScale() * Vec3(scale, scale, 1.0f));
        if (row.stance == SceneryRow::Stance::Leaning) thing.SetLocalAngle(AngleOf(slope));
        if (row.sway != 0.0f) AddSway(thing, row.sway, random);
        if (row.makesClearings) keepClear.emplace_back(left, right);
        // A negative gap lets things overlap, but each pass must still move on or the loop might
        // not end: from left 10 and right 13, a gap of -4 gives 9, so 12 is taken.
        left = std::max(right + random.Range(row.gap), left + kRetryStep);
    }
}

bool Roadside::HasRoom(const SceneryRow& row, float left, float right) const {
    if (right > m_terrain->Right() || Touches(keepBare, left, right)) return false;
    // Half the gap lets a tall row heed clearings of its own: with a smallest gap of 4 and a
    // clearing that ends at 20, the next thing starts at 24 or later and is tested from 22.
    const float margin = row.gap.x / 2.0f;
    if (row.isTall && Touches(keepClear, left - margin, right + margin)) return false;
    // The braced list makes std::minmax return copies; its two-argument form would return
    // references to temporaries. Heights of 1.0, 1.1 and 1.2 differ by 0.2 and pass as level.
    const auto [low, high] = std::minmax(
        {m_terrain->HeightAt(left), m_terrain->HeightAt(std::midpoint(left, right)), m_terrain->HeightAt(right)});
    return row.stance != SceneryRow::Stance::Level || high - low < kLevelTolerance;
}

Transform& Roadside::Create(const SceneryRow& row, int index) {
    const auto templateIndex = index - std::ssize(row.pictures);
    if (templateIndex >= 0) {
        SceneObject* copy = Instantiate(row.templates[templateIndex], {.parent = &GetTransform()});
        // Strew needs a transform in any case, so a failed copy becomes an empty object.
        return (copy ? *copy : SceneObject::Create("Scenery", &GetTransform())).GetTransform();
    }
    SceneObject& thing = SceneObject::Create("Scenery", &GetTransform());
    thing.Add<VectorRenderer>([&](VectorRenderer& renderer) {
        renderer.SetPicture(row.pictures[index]);
        renderer.SetSortingLayer(kSortingLayer);
        renderer.SetSortingOrder(row.order);
    });
    return thing.GetTransform();
}

}  // namespace SL
