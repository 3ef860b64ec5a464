/*
 * Relays bytes between clients on a loopback port and a target port, driven wholly by socket
 * signals. For each accepted client a second socket is opened to the target, and the signals of
 * both lead to pass() while the link lives and to close() when either side ends. m_sockets holds
 * the sockets of the live pairs, and membership in it decides whether a pair still has to be
 * closed.
 */
#include "tcpforwarder.h"

#include <QTcpServer>
#include <QTcpSocket>

TcpForwarder::TcpForwarder(quint16 targetPort, QObject *parent)
    : QObject(parent)
    , m_targetPort(targetPort)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TcpForwarder::onNewConnection);
}

TcpForwarder::~TcpForwarder()
{
    stop();
}

bool TcpForwarder::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 TcpForwarder::port() const
{
    return m_server->serverPort();
}

void TcpForwarder::stop()
{
    m_server->close();
    // Emptying the list and cutting the signals first keeps abort(), which emits disconnected,
    // from leading back into close(). The count of links is kept, and listen() may be called again
    // afterwards.
    const QList<QTcpSocket *> sockets = std::exchange(m_sockets, {});
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void TcpForwarder::onNewConnection()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        ++m_linksOpened;
        auto *target = new QTcpSocket(this);
        m_sockets << client << target;
        connect(client, &QTcpSocket::readyRead, this, [this, client, target]() { pass(client, target); });
        connect(target, &QTcpSocket::readyRead, this, [this, target, client]() { pass(target, client); });
        connect(target, &QTcpSocket::connected, this, [this, client, target]() { pass(client, target); });
        connect(client, &QTcpSocket::disconnected, this, [this, client, target]() { close(client, target); });
        connect(target, &QTcpSocket::disconnected, this, [this, client, target]() { close(client, target); });
        // A refused connection was never up and so emits no disconnected; without this the
        // client's link would stay open with nothing behind it.
        connect(target, &QTcpSocket::errorOccurred, this, [this, client, target]() { close(client, target); });
        target->connectToHost(QHostAddress::LocalHost, m_targetPort);
    }
}

void TcpForwarder::pass(QTcpSocket *from, QTcpSocket *to)
{
    if (to->state() != QAbstractSocket::ConnectedState)
        return;
    to->write(from->readAll());
}

void TcpForwarder::close(QTcpSocket *client, QTcpSocket *target)
{
    // One ending can be reported more than once, by an error and by either socket; the first
    // report takes the pair out of the list and a later one stops here.
    if (!m_sockets.contains(client))
        return;
    m_sockets.removeAll(client);
    m_sockets.removeAll(target);
    for (QTcpSocket *socket : {client, target}) {
        socket->disconnect(this);
        // What one side sent before it closed still reaches the other.
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->disconnectFromHost();
        socket->deleteLater();
    }
}
