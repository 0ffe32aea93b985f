/*
 * Registers the drag factor next to the fields that come from ScrollView.
 */
#include "ui/scroll/CustomScrollRect.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(CustomScrollRect);

void CustomScrollRect::Describe(Schema<CustomScrollRect>& schema) {
    schema.Inherit<ScrollView>().Field("scrollFactor", &CustomScrollRect::scrollFactor);
}
