#pragma once

#include <string>

namespace engine {

struct DeviceLocale {
    std::string language;        ///< "fr"; empty when the device does not tell.
    std::string region;          ///< "CH"; may be empty.
    std::string currencySymbol;  ///< "CHF"; may be empty.

    /// The user's first choice on the device, unless the setting "device.locale" ("fr_CH") overrides it.
    static DeviceLocale Current();
};

}  // namespace engine
