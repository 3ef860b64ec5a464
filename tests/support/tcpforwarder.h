#ifndef TCPFORWARDER_H
#define TCPFORWARDER_H

#include <QHostAddress>
#include <QList>
#include <QObject>

class QTcpServer;
class QTcpSocket;

// A port on loopback that passes every link on to another port and back, as
// a port forwarding or a relay in front of a server does. Stopping it
// closes its port and every link through it: the server is still there, at
// its own port, but no longer here.
class TcpForwarder : public QObject
{
    Q_OBJECT

public:
    explicit TcpForwarder(quint16 targetPort, QObject *parent = nullptr);
    ~TcpForwarder() override;

    // On that port of loopback; a free one when 0.
    bool listen(quint16 port = 0);
    quint16 port() const;
    void stop();

    int linkCount() const { return m_linksOpened; }

private:
    void onNewConnection();
    // Bytes that came before the link to the target was up wait in the
    // socket; they go once it is.
    void pass(QTcpSocket *from, QTcpSocket *to);
    void close(QTcpSocket *client, QTcpSocket *target);

    quint16 m_targetPort = 0;
    QTcpServer *m_server = nullptr;
    QList<QTcpSocket *> m_sockets;
    int m_linksOpened = 0;
};

#endif // TCPFORWARDER_H
