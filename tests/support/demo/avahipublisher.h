#ifndef AVAHIPUBLISHER_H
#define AVAHIPUBLISHER_H

#include "connection/discovery/avahipoll.h"

#include <QHostAddress>
#include <QMap>
#include <QObject>

#include <avahi-client/client.h>
#include <avahi-client/publish.h>

// Announces the demo server through the platform's mDNS daemon, when one
// runs: it waits for a daemon that is not there yet and announces again
// after the daemon restarts. The announcement names the address the server
// listens on (loopback for the demo), under a host name of its own, and is
// made on the interface of that address alone: an address of this machine
// means nothing to the rest of the network. A daemon that cannot be reached
// is reported once, not at every later look.
class AvahiPublisher : public QObject
{
    Q_OBJECT

public:
    struct Service
    {
        QString name;     // instance name
        QString type;     // "_jsonrpc._tcp" or "_ws._tcp"
        quint16 port = 0;
    };

    AvahiPublisher(const QString &hostName, const QHostAddress &address, const QList<Service> &services,
                   const QMap<QByteArray, QByteArray> &txt, QObject *parent = nullptr);
    ~AvahiPublisher() override;

    void start();

    // The interface that holds the address, as the daemon names
    // interfaces; -1 when this machine has no such address.
    static int interfaceOf(const QHostAddress &address);

private:
    static void clientCallback(AvahiClient *client, AvahiClientState state, void *userdata);
    static void groupCallback(AvahiEntryGroup *group, AvahiEntryGroupState state, void *userdata);
    void publish(AvahiClient *client);
    void restart();
    void release();

    QString m_hostName;
    QHostAddress m_address;
    QList<Service> m_services;
    QMap<QByteArray, QByteArray> m_txt;
    AvahiPollAdapter m_poll;
    AvahiClient *m_client = nullptr;
    AvahiEntryGroup *m_group = nullptr;
    bool m_saidNoDaemon = false;
};

#endif // AVAHIPUBLISHER_H
