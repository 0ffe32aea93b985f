#pragma once

#include "framework/Singleton.h"

namespace engine {
class Label;
}  // namespace engine

namespace SL {

/// Shows a line of text for a while, and fades it out.
class DisplayPanel : public Singleton<DisplayPanel> {
public:
    engine::Ref<engine::Label> displayText;
    float displayTime = 0.0f;
    float fadeTime = 0.0f;

    static void Describe(engine::Schema<DisplayPanel>& schema);
    void DisplayMessage(const std::string& message);
};

}  // namespace SL
