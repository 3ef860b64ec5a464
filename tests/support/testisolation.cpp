// Compiled into every test executable. Before main() runs, the process gets a
// fresh temporary home with its own configuration, data and cache folders,
// and Qt's standard paths switch to test mode, so that settings, tokens,
// pinned certificates and caches never touch the user's folders nor carry
// over from one run to the next. The folder is removed at exit. Debug lines
// are off unless a test asks for them (testlogrules.h).

#include "testlogrules.h"

#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TestIsolation
{
public:
    TestIsolation()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qjenergy-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_home = pattern;

        setFolder("HOME", m_home);
        setFolder("XDG_CONFIG_HOME", m_home + "/.config");
        setFolder("XDG_DATA_HOME", m_home + "/.local/share");
        setFolder("XDG_CACHE_HOME", m_home + "/.cache");
        setFolder("XDG_RUNTIME_DIR", m_home + "/runtime");
        std::filesystem::permissions(m_home + "/runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);

        QStandardPaths::setTestModeEnabled(true);
        TestLogRules::restoreQuiet();
    }

    ~TestIsolation()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }

private:
    static void setFolder(const char *variable, const std::string &path)
    {
        std::filesystem::create_directories(path);
        setenv(variable, path.c_str(), 1);
    }

    std::string m_home;
};

const TestIsolation isolation;

} // namespace
