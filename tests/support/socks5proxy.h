#ifndef SOCKS5PROXY_H
#define SOCKS5PROXY_H

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A small SOCKS5 proxy on loopback (CONNECT only, without authentication),
// as an SSH tunnel's dynamic forwarding offers one. It records every link
// asked for as "host:port", the host in the form the client gave it: a name
// where the proxy is left to look it up (socks5h), an address where the
// client looked the name up itself (socks5). It records what crossed it
// from the clients, too, and every request it gets: also those it does not
// carry out (UDP ASSOCIATE, BIND), and a client that speaks no SOCKS 5 at
// all (an HTTP client sent to it by a variable meant for an HTTP proxy).
//
// It may run on a thread of its own, for a client that waits for it on the
// test's thread: requests() may then be read from any thread.
//
// A name is reached only where mapTo() sends it (the tests run without DNS);
// an address is reached as it is, unless mapTo() sends it elsewhere: an
// address of a documentation range then answers, but only through the
// proxy, and one sent to a silent address never answers at all.
class Socks5Proxy : public QObject
{
    Q_OBJECT

public:
    explicit Socks5Proxy(QObject *parent = nullptr);
    ~Socks5Proxy() override;

    bool listen();
    quint16 port() const;
    // "socks5://127.0.0.1:<port>", as all_proxy names it; "socks5h" for a
    // proxy that is to look names up.
    QString url(const QString &scheme = QStringLiteral("socks5")) const;

    // A name or an address, and where its links go instead (same port).
    void mapTo(const QString &hostOrAddress, const QHostAddress &address);

    // What it does with UDP ASSOCIATE and BIND: refuse them as not
    // supported, as an SSH tunnel does, or take them and never answer.
    enum class OtherCommands { Refused, NeverAnswered };
    void answerOtherCommands(OtherCommands answer) { m_otherCommands = answer; }

    // "host:port" of every link asked for, in the order they came.
    QStringList targets() const { return m_targets; }
    // Everything the clients sent through the links, joined.
    QByteArray passedFromClients() const { return m_passed; }
    // Every request, in the order they came: "CONNECT host:port",
    // "UDP ASSOCIATE host:port", "BIND host:port", or "not SOCKS 5".
    QStringList requests() const;

signals:
    void tunnelOpened(const QString &target);
    void requested(const QString &request);

private:
    // Done: refused or held; what the client sends later is not read.
    enum class Stage { Greeting, Request, Tunnel, Done };
    struct Client {
        Stage stage = Stage::Greeting;
        QByteArray buffer;
    };

    void onNewConnection();
    void read(QTcpSocket *socket);
    // Whether the greeting is complete (and answered).
    bool readGreeting(QTcpSocket *socket, Client &client);
    // Whether the request is complete (and acted on).
    bool readRequest(QTcpSocket *socket, Client &client);
    void openTunnel(QTcpSocket *socket, const QString &host, quint16 port);
    static void answer(QTcpSocket *socket, quint8 reply);
    void record(const QString &request);

    QTcpServer *m_server = nullptr;
    QHash<QString, QHostAddress> m_names;
    QHash<QTcpSocket *, Client> m_clients;
    QStringList m_targets;
    QByteArray m_passed;
    OtherCommands m_otherCommands = OtherCommands::Refused;
    mutable QMutex m_requestsMutex;
    QStringList m_requests;
};

#endif // SOCKS5PROXY_H
