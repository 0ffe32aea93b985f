#include "engine/platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Device.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxNameLength = 200;  ///< Leaves room for the suffix below within the usual limit of 255.
constexpr const char* kUnfinishedSuffix = ".part";

std::error_code WriteInPlace(const std::string& path, std::string_view bytes) {
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return file ? std::error_code() : std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

fs::path Normalised(const std::string& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool Write(const std::string& path, std::string_view bytes, std::string* error) {
    MakeFolder(fs::path(path).parent_path());
    const std::string unfinished = path + kUnfinishedSuffix;
    std::error_code failure = WriteInPlace(unfinished, bytes);
    if (!failure) fs::rename(unfinished, path, failure);
    if (!failure) return true;

    if (error) *error = failure.message();
    fs::remove(unfinished, failure);
    return false;
}

bool MakeFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return fs::is_directory(path, ignored);
}

bool Remove(const std::string& path) {
    if (!IsInside(path, Device::DataFolder())) return false;
    std::error_code failure;
    fs::remove_all(path, failure);
    return !failure;
}

bool IsSafeName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name.size() <= kMaxNameLength && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

bool IsInside(const std::string& path, const std::string& folder) {
    const fs::path relative = Normalised(path).lexically_relative(Normalised(folder));
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

}  // namespace engine::Files
