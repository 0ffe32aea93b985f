#include "assets/tools/TestCacheEditor.h"

#include "engine/platform/Files.h"
#include "framework/constants/Urls.h"

using namespace engine;

ENGINE_TYPE(TestCacheEditor);

namespace {

std::string Cache() {
    return PW::Constants::LocalUrls::PersistentDataPath();
}

}  // namespace

void TestCacheEditor::Describe(Schema<TestCacheEditor>& schema) {
    schema.Field("getAllCaches", &TestCacheEditor::getAllCaches)
        .Field("clearCaches", &TestCacheEditor::clearCaches)
        .Field("clearFoldersContaingString", &TestCacheEditor::clearFoldersContaingString)
        .Field("stringToContain", &TestCacheEditor::stringToContain)
        .Field("foldersFound", &TestCacheEditor::foldersFound);
}

void TestCacheEditor::OnUpdate() {
    if (std::exchange(getAllCaches, false)) {
        ListCache();
    } else if (std::exchange(clearCaches, false)) {
        Files::Remove(Cache());
    } else if (std::exchange(clearFoldersContaingString, false)) {
        ListCache();
        SearchFolders();
        ClearFoundFolders();
    }
}

void TestCacheEditor::ListCache() {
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

void TestCacheEditor::SearchFolders() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Cache(), ignored)) {
        const bool matches = entry.path().filename().string().find(stringToContain) != std::string::npos;
        if (matches && entry.is_directory(ignored)) foldersFound.push_back(entry.path().string());
    }
}

void TestCacheEditor::ClearFoundFolders() const {
    for (const std::string& folder : foldersFound) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(folder, ignored)) {
            Log::Info("Debug", "Directory not found: {}", folder);
        } else if (!Files::Remove(folder)) {
            Log::Error("Could not delete {}", folder);
        }
    }
}
