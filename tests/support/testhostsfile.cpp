// Compiled into the executable itself: its getaddrinfo() then comes before
// the C library's for every library of the process, Qt's lookups included.

#include "testhostsfile.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>
#include <strings.h>

namespace {

std::mutex pathMutex;
std::string hostsPath;

// Never destroyed: a lookup may still wait on it while the process ends.
struct SilentLookups
{
    std::mutex mutex;
    std::condition_variable released;
    unsigned long long releases = 0;
    int waiting = 0;
    int started = 0;
    void (*report)(const char *name) = nullptr;
};

SilentLookups &silentState()
{
    static auto *lookups = new SilentLookups;
    return *lookups;
}

int waitUntilReleased(const char *name)
{
    SilentLookups &lookups = silentState();
    std::unique_lock<std::mutex> lock(lookups.mutex);
    const unsigned long long release = lookups.releases;
    ++lookups.waiting;
    ++lookups.started;
    if (lookups.report)
        lookups.report(name);
    lookups.released.wait(lock, [&lookups, release]() { return lookups.releases != release; });
    --lookups.waiting;
    return EAI_AGAIN;
}

// Every address that the file gives the name, in the order of its lines.
std::vector<std::string> addressesFor(const char *name)
{
    std::string path;
    {
        const std::lock_guard<std::mutex> lock(pathMutex);
        path = hostsPath;
    }
    if (path.empty() || !name)
        return {};
    std::vector<std::string> addresses;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string address;
        std::string alias;
        words >> address;
        while (words >> alias) {
            if (strcasecmp(alias.c_str(), name) == 0) {
                addresses.push_back(address);
                break;
            }
        }
    }
    return addresses;
}

using GetAddrInfo = int (*)(const char *, const char *, const struct addrinfo *, struct addrinfo **);

} // namespace

void TestHostsFile::use(const QString &path)
{
    const std::lock_guard<std::mutex> lock(pathMutex);
    hostsPath = path.toStdString();
}

void TestHostsFile::releaseSilentLookups()
{
    SilentLookups &lookups = silentState();
    const std::lock_guard<std::mutex> lock(lookups.mutex);
    ++lookups.releases;
    lookups.released.notify_all();
}

int TestHostsFile::silentLookups()
{
    SilentLookups &lookups = silentState();
    const std::lock_guard<std::mutex> lock(lookups.mutex);
    return lookups.waiting;
}

int TestHostsFile::silentLookupsStarted()
{
    SilentLookups &lookups = silentState();
    const std::lock_guard<std::mutex> lock(lookups.mutex);
    return lookups.started;
}

void TestHostsFile::onSilentLookup(void (*report)(const char *name))
{
    SilentLookups &lookups = silentState();
    const std::lock_guard<std::mutex> lock(lookups.mutex);
    lookups.report = report;
}

extern "C" int getaddrinfo(const char *node, const char *service, const struct addrinfo *hints,
                           struct addrinfo **result)
{
    static const auto system = reinterpret_cast<GetAddrInfo>(dlsym(RTLD_NEXT, "getaddrinfo"));
    const std::vector<std::string> addresses = addressesFor(node);
    if (addresses.empty())
        return system(node, service, hints, result);
    if (addresses.front() == "silent")
        return waitUntilReleased(node);
    // The C library builds the answer from each address, so that its
    // freeaddrinfo() releases it as any other: it frees the entries of a
    // list one by one, and so those of lists joined here too.
    struct addrinfo numeric = {};
    if (hints)
        numeric = *hints;
    numeric.ai_flags |= AI_NUMERICHOST;
    // A namespace with loopback alone has no address "configured" in the
    // resolver's sense.
    numeric.ai_flags &= ~(AI_CANONNAME | AI_ADDRCONFIG);
    *result = nullptr;
    struct addrinfo **tail = result;
    int status = EAI_NONAME;
    for (const std::string &address : addresses) {
        struct addrinfo *entries = nullptr;
        const int found = system(address.c_str(), service, &numeric, &entries);
        if (found != 0) {
            if (status != 0)
                status = found;
            continue;
        }
        status = 0;
        *tail = entries;
        while (*tail)
            tail = &(*tail)->ai_next;
    }
    return status;
}
