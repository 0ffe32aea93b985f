/*
 * Lets loader components ask for a template in one way, whichever source it comes from.
 */
#include "assets/loaders/ContentSource.h"

#include "assets/AssetAddressManager.h"
#include "engine/content/Template.h"

using namespace engine;

void FetchTemplate(ContentSource source, const std::string& address, Callback<SceneObject*> deliver) {
    if (source == ContentSource::resources) {
        // Here `deliver` runs before `FetchTemplate` returns, so a caller must have its state
        // ready before the call.
        const AssetRef<Template> loaded = Assets::Load<Template>(address);
        return deliver(loaded ? &loaded->Root() : nullptr);
    }
    PW::AssetAddressManager::LoadTemplateAsync(address, {kNoOwner, [deliver](SceneObject& root) { deliver(&root); }},
                                               {kNoOwner, [deliver](const std::string&) { deliver(nullptr); }});
}
