#pragma once

#include "engine/core/Component.h"

namespace PW {

/// Lets a button switch scenes behind the loading overlay.
class LevelLoader : public engine::Component {
public:
    static void Describe(engine::Schema<LevelLoader>& schema);

    void LoadLevel(const std::string& nameLevel);
    void LoadLevelAddressed(const std::string& nameLevel);
};

}  // namespace PW
