#ifndef ZEROCONFBROWSER_H
#define ZEROCONFBROWSER_H

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QString>

// One service announced through mDNS, as far as it was resolved.
struct ZeroconfService
{
    QString name;       // instance name
    QString type;       // for example "_jsonrpc._tcp"
    QHostAddress ip;    // null when no address was resolved
    quint16 port = 0;
    QMap<QByteArray, QByteArray> txt;
    // Where the announcement was heard: one service is announced once per
    // network interface and IP protocol, and each of these comes and goes on
    // its own. -1 where the browser does not tell.
    int interfaceIndex = -1;
    int protocol = -1;
    // Announced by another machine, not by this one.
    bool remote = false;
};
Q_DECLARE_METATYPE(ZeroconfService)

QDebug operator<<(QDebug debug, const ZeroconfService &service);

// Browses the local network for one mDNS service type (IPv4 only).
class ZeroconfBrowser : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void startBrowser(const QString &type) = 0;
    // True from a successful start until the browser is gone, also while
    // the platform's mDNS service is away and the browser waits for it.
    virtual bool browserExists() const = 0;

signals:
    // A service was found and resolved.
    void serviceAdded(const ZeroconfService &service);
    // A known service changed (address, port or TXT record).
    void serviceUpdated(const ZeroconfService &service);
    void serviceRemoved(const ZeroconfService &service);
};

#endif // ZEROCONFBROWSER_H
