#include "engine/core/Core.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"

using namespace engine;

/// Shows in its object's label where the content is loaded from.
class LogAssetPathText : public Component {
    void OnStart() override {
        if (Label* label = Get<Label>())
            label->SetText(fmt::format("Runtime Path: {}\n", Device::ContentFolder().string()));
    }
};

ENGINE_TYPE(LogAssetPathText);
