/*
 * Disables the referenced scroll view on selection and enables it on deselection, whatever its
 * state was before. Without a scroll view, neither call does anything.
 */
#include "ui/scroll/ScrollHooks.h"

#include "engine/core/Core.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

ENGINE_TYPE(OnScrollRectEndDragListener);
ENGINE_TYPE(SL::UnableRectTransformIfPointerIsOver);

namespace SL {

void UnableRectTransformIfPointerIsOver::Describe(Schema<UnableRectTransformIfPointerIsOver>& schema) {
    schema.Field("scroller", &UnableRectTransformIfPointerIsOver::scroller);
}

void UnableRectTransformIfPointerIsOver::OnSelect() {
    if (scroller) scroller->SetEnabled(false);
}

void UnableRectTransformIfPointerIsOver::OnDeselect() {
    if (scroller) scroller->SetEnabled(true);
}

}  // namespace SL
