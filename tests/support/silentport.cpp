/*
 * Accepts links on loopback, keeps them and neither reads from them nor writes to them.
 * linkCount() counts links ever taken and does not fall when they end.
 */
#include "silentport.h"

#include <QTcpServer>
#include <QTcpSocket>

SilentPort::SilentPort(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this]() {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            m_links.append(socket);
            ++m_linksTaken;
            emit linkTaken();
        }
    });
}

bool SilentPort::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 SilentPort::port() const
{
    return m_server->serverPort();
}

void SilentPort::close()
{
    m_server->close();
}

void SilentPort::closeLinks()
{
    // The list is emptied first; a pointer in it is null if its socket was deleted meanwhile.
    const QList<QPointer<QTcpSocket>> links = std::exchange(m_links, {});
    for (const QPointer<QTcpSocket> &socket : links) {
        if (!socket)
            continue;
        socket->disconnectFromHost();
        socket->deleteLater();
    }
}
