/*
 * Holds the shared instantiations of callbacks without arguments, and the throwing and logging of
 * their failures.
 */
#include "engine/core/Callback.h"

#include "engine/content/Type.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

template class Callback<>;
template class Signal<>;

void MissingReference::Throw() {
    throw MissingReference();
}

void detail::ReportFault(const std::exception& fault, const Object* culprit) {
    // Null for a null culprit too, which leaves the path out.
    const auto* member = dynamic_cast<const SceneMember*>(culprit);
    Log::Error("{}{}: {}", culprit ? Types::NameOf(*culprit) : "A callback",
               member ? " on " + member->GetObject().Path() : "", fault.what());
}

}  // namespace engine
