#include "effects/characters/OpenEyes.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(OpenEyes);

void OpenEyes::Describe(Schema<OpenEyes>& schema) {
    schema.Field("openedEyes", &OpenEyes::openedEyes)
        .Field("closedEyes", &OpenEyes::closedEyes)
        .Field("timeToReclose", &OpenEyes::timeToReclose)
        .Action("Open", &OpenEyes::Open);
}

void OpenEyes::Open() {
    m_peek.Stop();
    m_peek = Start(PeekCR());
}

Routine OpenEyes::PeekCR() {
    Show(true);
    co_await Seconds(timeToReclose);
    Show(false);
}

void OpenEyes::Show(bool areOpen) {
    SetActive(openedEyes, areOpen);
    SetActive(closedEyes, !areOpen);
}
