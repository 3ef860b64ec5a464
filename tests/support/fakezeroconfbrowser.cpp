/*
 * Hands out browsers and passes announcements on to them. A discovery calls the function from
 * factory(), which records the new browser; startBrowser() gives that browser its type, and add,
 * update and remove then go through report(), which emits the matching signal on the browsers of
 * that type. Announcements are not stored, so a browser started later does not hear earlier ones.
 */
#include "fakezeroconfbrowser.h"

#include <QUuid>

ZeroconfDiscovery::BrowserFactory FakeZeroconfNetwork::factory()
{
    // The function keeps this object's address, so the network must outlive its last call.
    return [this](QObject *parent) {
        auto *browser = new FakeZeroconfBrowser(parent);
        m_browsers.append(browser);
        return browser;
    };
}

ZintuDiscovery::Backends FakeZeroconfNetwork::discoveryBackends()
{
    ZintuDiscovery::Backends backends;
    backends.zeroconf = [this](ZintuHosts *hosts, QObject *parent) {
        return new ZeroconfDiscovery(hosts, factory(), parent);
    };
    return backends;
}

FakeZeroconfBrowser *FakeZeroconfNetwork::browser(const QString &type) const
{
    for (const QPointer<FakeZeroconfBrowser> &browser : m_browsers) {
        // Every string starts with the empty one, so without the isEmpty() test a browser not yet
        // started would match any type. A browser of "_a._tcp" matches "_a._tcp.local".
        if (browser && !browser->type.isEmpty() && type.startsWith(browser->type))
            return browser;
    }
    return nullptr;
}

int FakeZeroconfNetwork::browserCount() const
{
    int count = 0;
    for (const QPointer<FakeZeroconfBrowser> &browser : m_browsers)
        count += browser ? 1 : 0;
    return count;
}

void FakeZeroconfNetwork::report(void (ZeroconfBrowser::*signal)(const ZeroconfService &),
                                 const ZeroconfService &service)
{
    for (const QPointer<FakeZeroconfBrowser> &browser : std::as_const(m_browsers)) {
        if (browser && !browser->type.isEmpty() && service.type.startsWith(browser->type))
            emit(browser->*signal)(service);
    }
}

void FakeZeroconfNetwork::add(const ZeroconfService &service)
{
    report(&ZeroconfBrowser::serviceAdded, service);
}

void FakeZeroconfNetwork::update(const ZeroconfService &service)
{
    report(&ZeroconfBrowser::serviceUpdated, service);
}

void FakeZeroconfNetwork::remove(const ZeroconfService &service)
{
    report(&ZeroconfBrowser::serviceRemoved, service);
}

ZeroconfService FakeZeroconfNetwork::serverService(const QString &type, const QHostAddress &address, quint16 port,
                                                   const QUuid &uuid, const QString &name, const QString &version,
                                                   bool sslEnabled)
{
    ZeroconfService service;
    // A uuid that begins 12345678- gives "zintu-12345678"; servers that share those eight digits
    // share the name.
    service.name = QStringLiteral("zintu-%1").arg(uuid.toString(QUuid::WithoutBraces).left(8));
    service.type = type;
    service.ip = address;
    service.port = port;
    service.txt = {{"uuid", uuid.toByteArray(QUuid::WithoutBraces)},
                   {"name", name.toUtf8()},
                   {"serverVersion", version.toUtf8()},
                   {"sslEnabled", sslEnabled ? "true" : "false"}};
    return service;
}
