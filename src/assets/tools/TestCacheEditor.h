#pragma once

#include "engine/core/Core.h"

/// A developer's switches for the download cache. Each acts once, and one acts in a frame.
class TestCacheEditor : public engine::Component {
public:
    bool getAllCaches = false;
    bool clearCaches = false;
    /// Deletes the cache's folders that have `stringToContain` in their name.
    bool clearFoldersContaingString = false;
    std::string stringToContain;
    /// Every folder a search has matched, kept from one clearing to the next.
    std::vector<std::string> foldersFound;

    static void Describe(engine::Schema<TestCacheEditor>& schema);

private:
    void OnUpdate() override;
    static void ListCache();
    void SearchFolders();
    /// A folder that an earlier clearing took is only reported.
    void ClearFoundFolders() const;
};
