#pragma once

#include <string>
#include <string_view>

/// Small values that outlive a run, kept in one file of the data folder. Changes are written within a second and when
/// the program ends. A key that is absent or holds another type gives the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

void Delete(std::string_view key);
void DeleteAll();

/// Writes pending changes now.
void Save();

/// Where they are kept.
std::string FilePath();

}  // namespace engine::Preferences
