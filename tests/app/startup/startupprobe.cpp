// The program as tst_programstart starts it: the program's own start-up and
// event loop, with the root document the test names in the environment
// variable STARTUP_PROBE_ROOT_DOCUMENT, and a discovery that searches no
// network.

#include "hosts/hostcache.h"
#include "platform/webviewpreparation.h"
#include "startup/program.h"
#include "startup/startup.h"

#include <QDir>
#include <QUrl>

int main(int argc, char *argv[])
{
    ZintuDiscovery::Backends backends = ZintuDiscovery::platformBackends();
    backends.upnp = nullptr;
    backends.zeroconf = nullptr;
    HostCache::setDiscoveryBackends(backends);

    prepareWebView();
    const QString document = qEnvironmentVariable("STARTUP_PROBE_ROOT_DOCUMENT");
    const QUrl rootDocument = document.isEmpty()
            ? Startup::rootDocumentUrl()
            : QUrl::fromUserInput(document, QDir::currentPath(), QUrl::AssumeLocalFile);
    return runProgram(argc, argv, rootDocument);
}
