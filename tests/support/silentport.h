#ifndef SILENTPORT_H
#define SILENTPORT_H

#include <QList>
#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;

// A port on loopback that takes every link and never says a word, as
// another service on the port or a server that hangs does: a TLS handshake
// or a Hello through it waits for ever.
class SilentPort : public QObject
{
    Q_OBJECT

public:
    explicit SilentPort(QObject *parent = nullptr);

    // On that port of loopback; a free one when 0.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // The port stops taking links; those it took stay open.
    void close();
    // Ends every link it took, as a peer that goes away does.
    void closeLinks();

    int linkCount() const { return m_linksTaken; }

signals:
    void linkTaken();

private:
    QTcpServer *m_server = nullptr;
    QList<QPointer<QTcpSocket>> m_links;
    int m_linksTaken = 0;
};

#endif // SILENTPORT_H
