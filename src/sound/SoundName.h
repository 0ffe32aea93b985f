#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Object;
class Reader;
}  // namespace engine

/// The name of one of the game's sounds: a string that the content check verifies.
struct SoundName : std::string {
    using std::string::string;
    SoundName(std::string name) : std::string(std::move(name)) {}
};

/// Sounds to pick from.
struct SoundNames : std::vector<std::string> {
    using vector::vector;
    SoundNames(std::vector<std::string> names) : vector(std::move(names)) {}
};

void ReadValue(SoundName& name, const engine::Node& node, engine::Reader& reader);
void ReadValue(SoundNames& names, const engine::Node& node, engine::Reader& reader);

/// The rule behind both, for a plain string field.
bool IsSoundName(const engine::Object& owner, std::string_view name);
