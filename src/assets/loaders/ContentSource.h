#pragma once

#include "engine/core/Callback.h"

namespace engine {
class SceneObject;
}

/// How a loader component gets its content: through the asset manager on a later frame, or at once.
enum class ContentSource { assetAddress, resources };

/// Delivers the root of the template, or null when there is none.
void FetchTemplate(ContentSource source, const std::string& address, engine::Callback<engine::SceneObject*> deliver);
