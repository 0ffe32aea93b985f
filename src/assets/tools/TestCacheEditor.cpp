#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "framework/constants/Urls.h"

using namespace engine;

/// A developer's switches for the download cache. Each acts once, and one acts in a frame.
class TestCacheEditor : public Component {
public:
    bool getAllCaches = false;
    bool clearCaches = false;
    /// Deletes the cache's folders that have `stringToContain` in their name.
    bool clearFoldersContaingString = false;
    std::string stringToContain;

    static void Describe(Schema<TestCacheEditor>& schema) {
        schema.Field("getAllCaches", &TestCacheEditor::getAllCaches)
            .Field("clearCaches", &TestCacheEditor::clearCaches)
            .Field("clearFoldersContaingString", &TestCacheEditor::clearFoldersContaingString)
            .Field("stringToContain", &TestCacheEditor::stringToContain);
    }

private:
    static std::string Cache() { return PW::Constants::LocalUrls::PersistentDataPath(); }

    void OnUpdate() override {
        if (std::exchange(getAllCaches, false)) {
            ListCache();
        } else if (std::exchange(clearCaches, false)) {
            Files::Remove(Cache());
        } else if (std::exchange(clearFoldersContaingString, false)) {
            ListCache();
            ClearMatchingFolders();
        }
    }

    static void ListCache() {
        std::error_code ignored;
        std::uintmax_t occupied = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Cache(), ignored)) {
            if (entry.is_regular_file(ignored)) occupied += entry.file_size(ignored);
        }
        Log::Info("Debug", "Number of caches found: 1");
        Log::Info("Debug", "Cache 0: {}", Cache());
        Log::Info("Debug", "Cache 0 - spaceOccupied: {}, spaceFree: {}", occupied,
                  std::filesystem::space(Cache(), ignored).available);
    }

    void ClearMatchingFolders() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(Cache(), ignored)) {
            const bool matches = entry.path().filename().string().find(stringToContain) != std::string::npos;
            if (matches && entry.is_directory(ignored)) Files::Remove(entry.path().string());
        }
    }
};

ENGINE_TYPE(TestCacheEditor);
