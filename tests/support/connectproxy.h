#ifndef CONNECTPROXY_H
#define CONNECTPROXY_H

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A small HTTP proxy on loopback that only tunnels (CONNECT host:port), as
// the proxies of company and carrier networks do for anything but web
// pages. It records every tunnel asked for and what crossed it from the
// client, so that a test sees which links went through a proxy.
//
// A name is reached only where mapTo() sends it: the tests run without
// DNS, so a name that only the proxy can resolve proves that the link went
// through the proxy. An address is reached as it is, unless mapTo() sends it
// elsewhere: an address this machine does not have then answers, but only
// through the proxy.
class ConnectProxy : public QObject
{
    Q_OBJECT

public:
    explicit ConnectProxy(QObject *parent = nullptr);
    ~ConnectProxy() override;

    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port>", as http_proxy names it.
    QString url() const;

    void mapTo(const QString &name, const QHostAddress &address);
    // Answers every CONNECT with this status ("403 Forbidden", as a proxy
    // that tunnels only to port 443 does) instead of opening the tunnel.
    void refuseWith(const QByteArray &status) { m_refusal = status; }
    // Reads every CONNECT and never answers it, as a proxy that hangs.
    void stayQuiet() { m_quiet = true; }

    // "host:port" of every CONNECT, in the order they came.
    QStringList targets() const { return m_targets; }
    // Everything the clients sent through the tunnels, joined.
    QByteArray passedFromClients() const { return m_passed; }

signals:
    void tunnelOpened(const QString &target);

private:
    void onNewConnection();
    void readRequest(QTcpSocket *client);
    void openTunnel(QTcpSocket *client, const QString &host, quint16 port, const QByteArray &early);

    QTcpServer *m_server = nullptr;
    QHash<QString, QHostAddress> m_names;
    QHash<QTcpSocket *, QByteArray> m_requests;
    QStringList m_targets;
    QByteArray m_passed;
    QByteArray m_refusal;
    bool m_quiet = false;
};

#endif // CONNECTPROXY_H
