#ifndef FAKEZEROCONFBROWSER_H
#define FAKEZEROCONFBROWSER_H

#include "connection/discovery/zeroconfbrowser.h"
#include "connection/discovery/zeroconfdiscovery.h"
#include "connection/discovery/zintudiscovery.h"

#include <QList>
#include <QPointer>

// Announces services as the mDNS daemon reports them, for one service type.
class FakeZeroconfBrowser : public ZeroconfBrowser
{
    Q_OBJECT

public:
    using ZeroconfBrowser::ZeroconfBrowser;
    void startBrowser(const QString &browsedType) override { type = browsedType; }
    bool browserExists() const override { return exists; }

    QString type;
    bool exists = true;
};

// The mDNS of a network that exists only in a test: every browser made
// through factory() hears what is announced here, and nothing is ever sent
// to a real network.
class FakeZeroconfNetwork : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // For ZeroconfDiscovery's constructor.
    ZeroconfDiscovery::BrowserFactory factory();
    // A discovery whose only back-end is zeroconf on this network.
    ZintuDiscovery::Backends discoveryBackends();

    // The browser of the type the service is of (a type may carry a
    // suffix); null when none browses it.
    FakeZeroconfBrowser *browser(const QString &type) const;
    int browserCount() const;

    // A service found, changed and gone, reported to each browser of its type.
    void add(const ZeroconfService &service);
    void update(const ZeroconfService &service);
    void remove(const ZeroconfService &service);

    // A resolved announcement of a server of this program, as a server
    // publishes it.
    static ZeroconfService serverService(const QString &type, const QHostAddress &address, quint16 port,
                                         const QUuid &uuid, const QString &name, const QString &version,
                                         bool sslEnabled);

private:
    void report(void (ZeroconfBrowser::*signal)(const ZeroconfService &), const ZeroconfService &service);

    QList<QPointer<FakeZeroconfBrowser>> m_browsers;
};

#endif // FAKEZEROCONFBROWSER_H
