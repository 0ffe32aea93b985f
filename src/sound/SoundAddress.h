#pragma once

#include <string>
#include <vector>

/// From the names that callers use to the addresses of clips. A global sound's name is its address.
namespace PW::SoundAddress {

std::string OfEffect(const std::string& name);
std::string OfTrack(const std::string& name);

/// Effects: ".mp3" and ".wav" become ".ogg", and any other name gets it.
std::string WithOgg(std::string name);
/// Music: ".ogg" unless the name has a sound file's extension.
std::string WithDefaultOgg(const std::string& name);
/// Ambiances and preloads: the name itself if it has an extension, else as ".mp3" and as ".wav".
std::vector<std::string> Candidates(const std::string& name);

}  // namespace PW::SoundAddress
