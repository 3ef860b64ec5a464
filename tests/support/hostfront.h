#ifndef HOSTFRONT_H
#define HOSTFRONT_H

#include "testcertificates.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A web front that serves several sites on one port and routes by the name
// in each request's Host header, as a reverse proxy or a cloud ingress
// does: a request whose Host names its site (with or without the port) goes
// on to the site's backend, with everything after it; any other is answered
// by the default site, "404 Not Found", and a request with more than one
// Host "400 Bad Request". With a valid identity the front speaks TLS and
// the backend gets the plain bytes, as a front that ends TLS for its sites.
class HostFront : public QObject
{
    Q_OBJECT

public:
    explicit HostFront(const QString &site, quint16 backendPort,
                       const TestCertificates::Identity &identity = TestCertificates::Identity(),
                       QObject *parent = nullptr);
    ~HostFront() override;

    bool listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);
    quint16 port() const;

    // The Host header of every request, in the order they came ("" for a
    // request without one).
    QStringList hosts() const { return m_hosts; }
    int passedCount() const { return m_passed; }

private:
    void onNewConnection();
    void readHead(QTcpSocket *client);
    void refuse(QTcpSocket *client, const QByteArray &status);

    QString m_site;
    quint16 m_backendPort = 0;
    QTcpServer *m_server = nullptr;
    QStringList m_hosts;
    int m_passed = 0;
};

#endif // HOSTFRONT_H
