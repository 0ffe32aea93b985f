#pragma once

#include "engine/content/Assets.h"
#include "engine/content/Reader.h"
#include "engine/core/Service.h"

namespace engine {

/// Loads every file of the catalogue without waking anything, and logs an error for each thing that does not resolve.
class ContentCheck {
public:
    static void Run();
    /// Checks one file only.
    static void Run(const AssetFile& file) { Service<ContentCheck>().CheckFile(file); }

    void Defer(const Object& owner, const Node& node, TextRule rule);

private:
    struct DeferredRule {
        Ref<const Object> owner;
        Node node;
        TextRule rule;
    };

    void CheckFile(const AssetFile& file);
    void ApplyRules();

    std::vector<DeferredRule> m_rules;
};

}  // namespace engine
