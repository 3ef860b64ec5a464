/*
 * Relays bytes between two sockets through signal connections that outlast the call, so the
 * copying goes on from the event loop.
 */
#include "tunnelsplice.h"

#include <QTcpSocket>

void spliceTunnel(QTcpSocket *client, QTcpSocket *upstream, const QByteArray &early,
                  const std::function<void(const QByteArray &)> &seen)
{
    // Written before anything is relayed, so it precedes client bytes still buffered; seen is not
    // called for it.
    upstream->write(early);
    QObject::connect(client, &QTcpSocket::readyRead, upstream, [client, upstream, seen]() {
        const QByteArray data = client->readAll();
        if (seen)
            seen(data);
        upstream->write(data);
    });
    QObject::connect(upstream, &QTcpSocket::readyRead, client,
                     [client, upstream]() { client->write(upstream->readAll()); });
    QObject::connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    QObject::connect(client, &QTcpSocket::disconnected, upstream, &QTcpSocket::disconnectFromHost);
    // Bytes buffered before the connections were made may bring no further signal, so it is raised
    // by hand.
    if (client->bytesAvailable() > 0)
        emit client->readyRead();
    if (upstream->bytesAvailable() > 0)
        emit upstream->readyRead();
}
