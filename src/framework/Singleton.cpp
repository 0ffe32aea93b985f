/*
 * Removes the object of a surplus manager, and derives a plain class name from type information.
 */
#include "framework/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"

using namespace engine;

void SingletonBase::GiveWayTo(const Component& instance) {
    if (instance.Name() != "SceneManagerLoader") {
        Log::Info("Debug", "Already an Instance of Singleton: {}, removing new instance", instance.Name());
    }
    GetObject().Destroy();
}

std::string SingletonBase::PlainName(const std::type_info& type) {
    // The demangled buffer comes from malloc, hence free; on failure it is null and the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}
