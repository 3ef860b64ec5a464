#ifndef SERVERANNOUNCER_H
#define SERVERANNOUNCER_H

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QUuid>

class QTcpServer;
class QUdpSocket;

// Makes a test or demo server findable on one address, as a real server is
// on its network: it answers SSDP searches sent to it and serves the device
// description the answer points to. Bound to one address only (loopback for
// the tests and the demo), so nothing reaches another machine.
class ServerAnnouncer : public QObject
{
    Q_OBJECT

public:
    ServerAnnouncer(const QUuid &uuid, const QString &name, const QString &version, const QList<QUrl> &urls,
                    QObject *parent = nullptr);

    // Listens for searches on address:ssdpPort (0 picks a free port) and
    // serves the description on a free port of the same address.
    bool listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 ssdpPort = 1900);
    quint16 ssdpPort() const;
    QUrl location() const;

    // The answer to a search and the description, as sent.
    QByteArray answer() const;
    QByteArray description() const;

signals:
    void searchAnswered();
    void descriptionServed();

private:
    void readSearches();
    void serveDescription();

    QUuid m_uuid;
    QString m_name;
    QString m_version;
    QList<QUrl> m_urls;
    QUdpSocket *m_ssdp = nullptr;
    QTcpServer *m_http = nullptr;
};

#endif // SERVERANNOUNCER_H
