#pragma once

#include <functional>
#include <string>

/// The one way out of the game into a browser, a mail program or a store.
namespace engine::Links {

/// True for http, https, mailto, market and amzn links.
bool IsAllowed(const std::string& link);

/// Hands an allowed link to the device. Any other is logged and refused.
bool Open(const std::string& link);

/// For the rest of the run, allowed links go to `receiver` and not to the device.
void Intercept(std::function<void(const std::string& link)> receiver);

}  // namespace engine::Links
