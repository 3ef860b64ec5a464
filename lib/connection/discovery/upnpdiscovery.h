#ifndef UPNPDISCOVERY_H
#define UPNPDISCOVERY_H

#include "connection/discovery/discoverybackend.h"

#include <QAbstractSocket>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QUuid>

class QNetworkAccessManager;
class QNetworkReply;
class QUdpSocket;
class ZintuHost;
class ZintuHosts;

// Finds servers through SSDP: while it runs it sends a search every 500 ms
// from one socket per local IPv4 address, fetches the device description of
// each answering server once per run and adds the server with its connections
// to the hosts list. Answers are datagrams anyone on the network can send, so
// a description is fetched only from the sender itself and only connections
// on the sender's address are taken. Whatever they send, the work they cause
// is bounded: a few fetches at a time per sender and in all, descriptions of
// at most 64 KiB fetched within 10 s, and a bounded memory of locations.
class UpnpDiscovery : public DiscoveryBackend
{
    Q_OBJECT

public:
    // What a search answer says.
    struct Answer
    {
        bool fromServer = false; // a SERVER line names this product
        QUrl location;           // where its device description is
    };
    // What a device description says.
    struct Description
    {
        QString name;
        QString version;
        QUuid uuid;
        QList<QUrl> urls; // connection URLs, in document order
    };

    static QByteArray searchRequest();
    static Answer parseAnswer(const QByteArray &datagram);
    static Description parseDescription(const QByteArray &document);
    // A description is fetched only over http(s) from the host that answered.
    static bool isAcceptableLocation(const QUrl &location, const QHostAddress &sender);
    // A connection must lead to the host that answered, with a scheme the
    // client speaks.
    static bool isAcceptableConnectionUrl(const QUrl &url, const QHostAddress &sender);

    // Searches on every multicast-capable IPv4 interface address, sending to
    // the SSDP group, and on 127.0.0.1, sending to the SSDP port there, so
    // that a server on this machine is found too.
    explicit UpnpDiscovery(ZintuHosts *hosts, QObject *parent = nullptr);
    // Searches from the given local addresses and sends to the given target.
    UpnpDiscovery(ZintuHosts *hosts, const QList<QHostAddress> &localAddresses, const QHostAddress &target,
                  quint16 targetPort, QObject *parent = nullptr);

    // Bounds on the work that answers can cause.
    static constexpr int MaximumFetchesPerSender = 4;
    static constexpr int MaximumFetches = 16;
    static constexpr int MaximumRememberedLocations = 256;
    static constexpr qint64 MaximumDescriptionSize = 64 * 1024;

    bool available() const;
    bool discovering() const override;

    // How long a description fetch may take (10 s unless set).
    void setDescriptionTimeout(int milliseconds);
    void discover() override;
    void stopDiscovery() override;

signals:
    void discoveringChanged();

private slots:
    void writeDiscoveryPacket();
    void readData();
    void error(QAbstractSocket::SocketError socketError);
    void networkReplyFinished(QNetworkReply *reply);

private:
    void bindSockets(const QList<QHostAddress> &localAddresses);
    void processAnswer(const QByteArray &datagram, const QHostAddress &sender);
    void addDescription(const Description &description, const QHostAddress &sender);
    // The host hears the description: its name and version, and the
    // acceptable connections online (added when new).
    void describeOn(ZintuHost *host, const Description &description, const QHostAddress &sender);
    // Each location is looked at, fetched or refused, once per run.
    bool rememberLocation(const QUrl &location);
    void fetchDescription(const QUrl &location, const QHostAddress &sender);

    ZintuHosts *m_hosts = nullptr;
    QHostAddress m_target;
    quint16 m_targetPort = 0;
    QHash<QHostAddress, QUdpSocket *> m_sockets;
    QNetworkAccessManager *m_networkAccessManager = nullptr;
    QTimer m_repeatTimer;
    QHash<QNetworkReply *, QHostAddress> m_runningReplies;
    // Locations of this run, oldest first, and the same as a set to look up.
    QList<QUrl> m_foundLocations;
    QSet<QUrl> m_foundLocationSet;
    int m_descriptionTimeout = 10000;
};

#endif // UPNPDISCOVERY_H
