// Feeds arbitrary bytes to the readers of what UPnP discovery takes from the
// network: the SSDP answer datagram and the device description document, and
// to the checks of the location and connection URLs they name against the
// sender.
//
// Input layout: byte 0 chooses the sender (the loopback addresses of both
// families or a LAN address); the rest up to the first NUL byte is the
// datagram, and what follows it the description.

#include "connection/discovery/upnpdiscovery.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const QHostAddress senders[] = {QHostAddress(QStringLiteral("127.0.0.1")),
                                           QHostAddress(QStringLiteral("::1")),
                                           QHostAddress(QStringLiteral("192.168.1.23")),
                                           QHostAddress(QStringLiteral("::ffff:192.168.1.23"))};
    const QHostAddress &sender = senders[data[0] % 4];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int split = bytes.indexOf('\0');
    const QByteArray datagram = split < 0 ? bytes : bytes.left(split);
    const QByteArray document = split < 0 ? QByteArray() : bytes.mid(split + 1);

    const UpnpDiscovery::Answer answer = UpnpDiscovery::parseAnswer(datagram);
    const bool fetched = UpnpDiscovery::isAcceptableLocation(answer.location, sender);
    // Only http(s) on the sender itself is ever fetched.
    if (fetched && (answer.location.scheme() != QLatin1String("http") && answer.location.scheme() != QLatin1String("https")))
        std::abort();

    const UpnpDiscovery::Description description = UpnpDiscovery::parseDescription(document);
    for (const QUrl &url : description.urls) {
        if (UpnpDiscovery::isAcceptableConnectionUrl(url, sender) && url.host().isEmpty())
            std::abort(); // a connection that leads to no host was taken
    }
    return 0;
}
