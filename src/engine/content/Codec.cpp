/*
 * Reads the engine's basic value types from content nodes. Simple values and vectors pass their
 * present value as the fallback for what a node leaves out, while layer masks, curves and
 * gradients are replaced as a whole. Nodes of the wrong shape are reported on the node itself, so
 * that reading can go on with the next field.
 */
#include "engine/content/Codec.h"

namespace engine {
namespace {

// A single number fills every component. A shorter list changes only the leading ones, and a
// longer one is an error that leaves the value untouched.
template <glm::length_t N>
void ReadVector(VecN<N>& value, const Node& node) {
    if (node.IsScalar()) {
        value = VecN<N>(node.Float());
    } else if (!node.IsList() || node.size() > N) {
        node.Error("expected a list of at most {} numbers", N);
    } else {
        for (glm::length_t i = 0; i < N; ++i) value[i] = node.At(i).Float(value[i]);
    }
}

bool IsKey(const Node& key, std::size_t longest) {
    const bool isKey = key.IsList() && key.size() >= 2 && key.size() <= longest;
    if (!isKey) key.Error("expected a key such as [time, value]");
    return isKey;
}

// The slope of the straight line between two keys: [0, 1] and [2, 5] give (5 - 1) / 2 = 2. It is
// zero at either end of the list, where a neighbour is missing, and for equal times, which would
// divide by zero.
float SlopeBetween(const Node& a, const Node& b) {
    const float seconds = b.At(0).Float() - a.At(0).Float();
    return a && b && seconds != 0.0f ? (b.At(1).Float() - a.At(1).Float()) / seconds : 0.0f;
}

}  // namespace

void ReadValue(bool& value, const Node& node, Reader&) {
    value = node.Bool(value);
}
void ReadValue(int& value, const Node& node, Reader&) {
    value = node.Int(value);
}
void ReadValue(float& value, const Node& node, Reader&) {
    value = node.Float(value);
}
void ReadValue(double& value, const Node& node, Reader&) {
    value = node.Double(value);
}
void ReadValue(std::string& value, const Node& node, Reader&) {
    value = node.Text();
}
void ReadValue(Vec2& value, const Node& node, Reader&) {
    ReadVector(value, node);
}
void ReadValue(Vec3& value, const Node& node, Reader&) {
    ReadVector(value, node);
}
void ReadValue(Vec4& value, const Node& node, Reader&) {
    ReadVector(value, node);
}

void ReadValue(Quat& value, const Node& node, Reader&) {
    Vec3 degrees(0.0f);
    ReadVector(degrees, node);
    // A single number has filled all three angles, so z holds it and serves as a turn in the
    // plane. Angles left out of a list are zero, not those of the former rotation.
    value = node.IsScalar() ? AboutZ(degrees.z) : FromEuler(degrees);
}

void ReadValue(Area& value, const Node& node, Reader&) {
    // The order is left, low, right, high as min x, min y, max x, max y; edges left out of the
    // list keep their present values.
    Vec4 edges(value.min, value.max);
    ReadVector(edges, node);
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void ReadValue(Color& value, const Node& node, Reader&) {
    if (node.IsList()) {
        // Starts at one so that a list of three channels is opaque.
        Vec4 channels(1.0f);
        ReadVector(channels, node);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const std::optional<Color> parsed = Color::Parse(node.Text())) {
        value = *parsed;
    } else {
        node.Error("expected a colour such as \"#FFB627\", in quotes");
    }
}

void ReadValue(LayerMask& value, const Node& node, Reader&) {
    // Cleared first, so the listed layers replace the field's default instead of adding to it.
    value = {};
    for (const Node& layer : detail::ItemsOf(node)) {
        value = value | (layer.Text() == "all" ? LayerMask::All() : LayerMask::Of(Layers::Read(layer)));
    }
}

void ReadValue(Curve& value, const Node& node, Reader&) {
    value = node.IsScalar() ? Curve::Constant(node.Float()) : Curve();
    for (std::size_t i = 0; i < node.size(); ++i) {
        const Node& key = node.At(i);
        if (!IsKey(key, 4)) return;
        // Slopes that are not written follow straight lines to the neighbours. For [0, 0], [1, 2],
        // [3, 2] the middle key gets 2 coming in and 0 going out. At the first key i - 1 wraps to
        // a huge index, for which At has to give an empty node.
        const float slopeIn = key.At(2).Float(SlopeBetween(node.At(i - 1), key));
        // An outgoing slope that is missing takes the written incoming one first, so a key with
        // three items is smooth.
        const float slopeOut = key.At(3).Float(key.At(2).Float(SlopeBetween(key, node.At(i + 1))));
        value.keys.push_back({key.At(0).Float(), key.At(1).Float(), slopeIn, slopeOut});
    }
    // Stable, so keys that share a time keep the order in which they were written.
    std::ranges::stable_sort(value.keys, {}, &Curve::Key::time);
}

void ReadValue(Gradient& value, const Node& node, Reader& reader) {
    value = {};
    if (node.IsScalar()) return ReadValue(value.keys.emplace_back().color, node, reader);
    for (const Node& key : node) {
        if (!IsKey(key, 2)) return;
        // White stands in until the colour is read, and remains if it cannot be.
        value.keys.push_back({key.At(0).Float(), kWhite});
        ReadValue(value.keys.back().color, key.At(1), reader);
    }
    std::ranges::stable_sort(value.keys, {}, &Gradient::Key::time);
}

int detail::ReadEnum(std::span<const char* const> signatures, const Node& node, int fallback) {
    // A number is taken as the value itself, without a look at the names.
    if (node.IsNumber()) return node.Int(fallback);
    const std::optional<int> value = EnumValue(signatures, node.Text());
    if (!value) node.Error("'{}' is not one of this field's choices", node.Text());
    return value.value_or(fallback);
}

// Lets content write one item without a list around it: a lone scalar or map becomes a span of
// one, and an empty node gives no items. The span points into the node, which must outlive it.
std::span<const Node> detail::ItemsOf(const Node& node) {
    return node.IsList() || !node ? std::span(node.begin(), node.end()) : std::span(&node, 1);
}

}  // namespace engine
