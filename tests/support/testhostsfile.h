#ifndef TESTHOSTSFILE_H
#define TESTHOSTSFILE_H

#include <QString>

// Name resolution of a test process from a hosts file of its own, in the
// form of /etc/hosts ("127.0.0.1 homeserver.lan homeserver"): names found
// there resolve to their addresses through the system's resolver calls, so
// that Qt and every socket see them as they would see a home network's
// names; other names resolve as usual. A name on several lines has all
// their addresses, in the order of the lines. Only executables that compile
// testhostsfile.cpp into themselves have it, or programs that a test starts
// with testhostspreload (see testhostspreload.cpp).
namespace TestHostsFile {

// An empty path turns it off.
void use(const QString &path);

// A name whose address reads "silent" ("silent quiet.zintu.example") is
// looked up as a name server that takes the query and never answers would
// have it: the lookup waits, until releaseSilentLookups() lets every such
// lookup fail as a name server that cannot be reached does.
void releaseSilentLookups();
// Lookups that wait on a silent name now.
int silentLookups();
// Lookups of silent names since the process started, ended or not.
int silentLookupsStarted();
// Called with the name as a lookup of a silent name starts to wait, on the
// thread that looks it up.
void onSilentLookup(void (*report)(const char *name));

} // namespace TestHostsFile

#endif // TESTHOSTSFILE_H
