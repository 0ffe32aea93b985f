#include "support/TempFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace {

std::filesystem::path MakeFolder(std::string pattern) {
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

/// The temporary files of this process and of the games it starts, apart from a person's, from the game's own and from
/// those of any other test, and removed when the process ends.
class SuiteFolder {
public:
    SuiteFolder()
        : m_path(MakeFolder(std::filesystem::temp_directory_path() / "stonelay-tests-XXXXXX")), m_maker(getpid()) {
        setenv("TMPDIR", m_path.c_str(), 1);
    }
    SuiteFolder(const SuiteFolder&) = delete;
    SuiteFolder& operator=(const SuiteFolder&) = delete;
    ~SuiteFolder() {
        std::error_code ignored;
        if (getpid() == m_maker) remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    pid_t m_maker;  ///< A child that ends as its parent would leaves the folder to it.
};

const SuiteFolder& TheSuite() {
    static const SuiteFolder suite;
    return suite;
}

/// Made as the process starts, so that $TMPDIR names it before any test runs.
[[maybe_unused]] const SuiteFolder& g_suite = TheSuite();

}  // namespace

TempFolder::TempFolder() : m_path(MakeFolder(TheSuite().Path() / "folder-XXXXXX")) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    remove_all(m_path, ignored);
}

const std::filesystem::path& TempFolder::Suite() {
    return TheSuite().Path();
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view text) const {
    const std::filesystem::path file = m_path / name;
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}
