/*
 * Takes a locale name from the settings, else from SDL or, in a run without devices, a constant,
 * and splits it into language and region; the currency symbol comes separately from the C++
 * locale, so overriding the name leaves it unchanged.
 */
#include "engine/platform/DeviceLocale.h"

#include <SDL.h>

#include <locale>
#include <memory>

#include "engine/content/Settings.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

/// A simulated run must be the same on every machine.
constexpr const char* kSimulatedLocale = "en_US";

std::string PreferredLocale() {
    const std::unique_ptr<SDL_Locale[], decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so this also catches an empty list.
    if (!locales || !locales[0].language) return {};
    return std::string(locales[0].language) + "_" + (locales[0].country ? locales[0].country : "");
}

std::string CurrencySymbol() {
    try {
        return std::use_facet<std::moneypunct<char>>(std::locale("")).curr_symbol();
    } catch (const std::runtime_error&) {
        return {};  // The user's locale is not installed.
    }
}

}  // namespace

DeviceLocale DeviceLocale::Current() {
    const bool usesDevices = Engine::Current().Options().usesDevices;
    std::string name = Settings::String("device.locale");
    if (name.empty()) name = usesDevices ? PreferredLocale() : kSimulatedLocale;

    // "fr_CH" splits at 2 into "fr" and "CH"; "fr_", from a locale without a country, leaves the
    // region empty.
    const size_t separator = name.find_first_of("_-");
    return {.language = name.substr(0, separator),
            .region = separator == std::string::npos ? "" : name.substr(separator + 1),
            .currencySymbol = usesDevices ? CurrencySymbol() : ""};
}

}  // namespace engine
