/*
 * Reads sound names from content and has the reader verify that each one leads to an existing
 * effect.
 */
#include "sound/SoundName.h"

#include "engine/content/Assets.h"
#include "engine/content/Codec.h"
#include "sound/SoundAddress.h"

using namespace engine;

// The ogg ending is added before the lookup, so content may leave it out of the name.
bool IsSoundName(const Object&, std::string_view name) {
    return Assets::Exists(PW::SoundAddress::OfEffect(PW::SoundAddress::WithOgg(std::string(name))));
}

void ReadValue(SoundName& name, const Node& node, Reader& reader) {
    Codec<std::string>::Read(name, node, reader);
    reader.Verify(node, &IsSoundName);
}

void ReadValue(SoundNames& names, const Node& node, Reader& reader) {
    Codec<std::vector<std::string>>::Read(names, node, reader);
    reader.Verify(node, &IsSoundName);
}
