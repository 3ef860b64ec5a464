#ifndef PROTOCOLVERSIONSOURCE_H
#define PROTOCOLVERSIONSOURCE_H

#include <QObject>
#include <QString>

// What the interface catalogue needs of a server session: whether the
// server's protocol version, known from the last handshake, is at least a
// given one, and the moments at which that answer may change. The session's
// JSON-RPC client answers it.
class ProtocolVersionSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False until the first handshake; after a loss of the connection the
    // answer stays that of the last handshake.
    virtual bool ensureServerVersion(const QString &minimumVersion) const = 0;

signals:
    void connectedChanged(bool connected);
    void handshakeReceived();
};

#endif // PROTOCOLVERSIONSOURCE_H
