// Loaded into a program under test (LD_PRELOAD) together with
// testhostsfile.cpp: the program then resolves names from the hosts file
// that TEST_HOSTS_FILE names, and tells on standard error when a lookup of
// a silent name starts ("looking up quiet.zintu.example"), so that a test
// knows the program waits for it.

#include "testhostsfile.h"

#include <cstdio>
#include <cstdlib>

namespace {

void tellSilentLookup(const char *name)
{
    std::fprintf(stderr, "looking up %s\n", name);
    std::fflush(stderr);
}

const bool hostsFileInstalled = []() {
    const char *path = std::getenv("TEST_HOSTS_FILE");
    if (!path || !*path)
        return false;
    TestHostsFile::use(QString::fromLocal8Bit(path));
    TestHostsFile::onSilentLookup(tellSilentLookup);
    return true;
}();

} // namespace
