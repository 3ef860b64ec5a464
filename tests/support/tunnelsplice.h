#ifndef TUNNELSPLICE_H
#define TUNNELSPLICE_H

#include <QByteArray>

#include <functional>

class QTcpSocket;

// Joins a client's link to the one a proxy or a front opened for it, once
// the upstream link is up: bytes go both ways as they come, and either end
// closing closes the other. What the client sent before (early) goes first;
// every block from the client is shown to seen, if given.
void spliceTunnel(QTcpSocket *client, QTcpSocket *upstream, const QByteArray &early,
                  const std::function<void(const QByteArray &fromClient)> &seen = nullptr);

#endif // TUNNELSPLICE_H
