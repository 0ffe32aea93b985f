#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/locale/Language.h"

/// The texts of the game by key: all tables under content/Localization/, and those imported while it runs.
namespace engine::Localization {

bool Has(std::string_view key);
/// The content check's rule for a field that holds a key: `Field("key", &Sign::key, Localization::IsKey)`.
bool IsKey(const Object& owner, std::string_view key);

/// The text in the selected language, else in English. An unknown key gives the key itself.
std::string Get(std::string_view key);

/// In the order of their numbers.
std::span<const Language> SupportedLanguages();
Language Selected();
/// The place of the selected language among the supported ones.
int SelectedIndex();
/// A language that is not supported selects English.
void Select(Language language);

/// Raised after the selected language has changed.
Signal<>& Changed();

/// The language of the device, supported or not; nothing when it is unknown.
std::optional<Language> DeviceLanguage();

/// Adds the rows of a table (see `ParseTextTable`), replacing keys that exist.
void Import(std::string_view tsv);

/// What is wrong with the content's own tables, each as "file:line: what": repeated keys and missing translations.
std::vector<std::string> Problems();

}  // namespace engine::Localization
