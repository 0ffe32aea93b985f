#pragma once

#include "engine/ui/ScrollView.h"

/// A scroll view whose content may move faster or slower than the finger.
class CustomScrollRect : public engine::ScrollView {
public:
    float scrollFactor = 1.0f;

    static void Describe(engine::Schema<CustomScrollRect>& schema);

private:
    float DragFactor() const override { return scrollFactor; }
};
