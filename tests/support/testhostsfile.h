#ifndef TESTHOSTSFILE_H
#define TESTHOSTSFILE_H

#include <QString>

// Name resolution of a test process from a hosts file of its own, in the
// form of /etc/hosts ("127.0.0.1 homeserver.lan homeserver"): names found
// there resolve to their addresses through the system's resolver calls, so
// that Qt and every socket see them as they would see a home network's
// names; other names resolve as usual. Only executables that compile
// testhostsfile.cpp into themselves have it.
namespace TestHostsFile {

// An empty path turns it off.
void use(const QString &path);

} // namespace TestHostsFile

#endif // TESTHOSTSFILE_H
