#pragma once

#include <string>
#include <string_view>

/// Small values that outlive a run, kept in one file of the data folder. A key that is absent or holds another type
/// gives the fallback.
namespace engine::Preferences {

/// How soon a change has to be on the disk. Each write makes the disk confirm the whole file, which wears a tablet's
/// flash, so a value that changes every few seconds waits for a write that is made anyway.
enum class Saving {
    /// Within a second, and on pausing and at the end: what a person chose.
    Soon,
    /// With the next write that something else needs, at a change of the active scene, on pausing and at the end, and a
    /// minute after the write before at the latest: what the game keeps track of as it goes.
    MayWait,
};

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value, Saving saving = Saving::Soon);
void SetFloat(std::string_view key, float value, Saving saving = Saving::Soon);
void SetString(std::string_view key, std::string value, Saving saving = Saving::Soon);

void Delete(std::string_view key);
void DeleteAll();

/// Writes pending changes now.
void Save();

/// Where they are kept.
std::string FilePath();

}  // namespace engine::Preferences
