/*
 * Checks which folder the game's data goes to for different values of XDG_DATA_HOME and HOME. Each
 * case sets both variables through Variable objects, asks Device for the folder and has the old
 * environment put back before the next case begins.
 */
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/Launch.h"
#include "engine/platform/Device.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Sets an environment variable, or unsets it for a null value, for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // what getenv returned. The name is kept as a bare pointer and has to outlive the object.
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A copy would restore the variable a second time.
    Variable(const Variable&) = delete;
    ~Variable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Device, TheDataFolderFollowsTheBaseDirectoryRules) {
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user);
    // The last resort is the home folder in the user database, which does not depend on the
    // environment.
    const fs::path fromUser = fs::path(user->pw_dir) / ".local/share/stonelay";
    const fs::path fromHome = "/home/zoe/.local/share/stonelay";
    struct Case {
        const char* name;
        const char* dataHome;
        const char* home;
        fs::path expected;
    };
    // A null pointer unsets a variable, while an empty text sets it to nothing; both are passed
    // over, and so is a relative path.
    const Case cases[] = {
        {"DataHome", "/data", "/home/zoe", "/data/stonelay"},
        {"RelativeDataHome", "data", "/home/zoe", fromHome},
        {"EmptyDataHome", "", "/home/zoe", fromHome},
        {"Home", nullptr, "/home/zoe", fromHome},
        {"NoHome", nullptr, nullptr, fromUser},
        {"RelativeHomeAndDataHome", "data", "zoe", fromUser},
        {"EmptyHome", nullptr, "", fromUser},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Variable dataHome("XDG_DATA_HOME", test.dataHome);
        const Variable home("HOME", test.home);
        EXPECT_EQ(Device::DefaultDataFolder(app::kName), test.expected);
    }
}

}  // namespace
