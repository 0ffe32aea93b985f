/*
 * Turns names into clip addresses by string work alone: folders go in front, extensions are tested
 * and swapped at the end, and nothing here checks that a clip exists.
 */
#include "sound/SoundAddress.h"

#include "framework/startup/GameManager.h"

namespace PW::SoundAddress {
namespace {

// Case matters: "hit.OGG" counts as having no extension.
bool HasExtension(const std::string& name) {
    return name.ends_with(".ogg") || name.ends_with(".mp3") || name.ends_with(".wav");
}

}  // namespace

std::string OfEffect(const std::string& name) {
    return GameManager::LocalAppCode() + "/Sounds/" + name;
}
std::string OfTrack(const std::string& name) {
    return GameManager::LocalAppCode() + "/Music/" + name;
}

std::string WithOgg(std::string name) {
    // "hit.wav" becomes "hit.ogg", but "door.v2" keeps its ending and becomes "door.v2.ogg".
    if (HasExtension(name)) name.erase(name.rfind('.'));
    return name + ".ogg";
}

std::string WithDefaultOgg(const std::string& name) {
    return HasExtension(name) ? name : name + ".ogg";
}

std::vector<std::string> Candidates(const std::string& name) {
    if (HasExtension(name)) return {name};
    return {name + ".mp3", name + ".wav"};
}

}  // namespace PW::SoundAddress
