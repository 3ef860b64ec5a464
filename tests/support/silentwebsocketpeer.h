#ifndef SILENTWEBSOCKETPEER_H
#define SILENTWEBSOCKETPEER_H

#include <QByteArray>
#include <QList>
#include <QObject>

class QTcpServer;
class QTcpSocket;

// A WebSocket server on loopback that accepts the opening handshake and
// then says nothing more: no pong, no close frame, no data, as a link
// looks that a proxy or NAT on the way has dropped without a word. It
// reads and records every frame the client sends.
class SilentWebSocketPeer : public QObject
{
    Q_OBJECT

public:
    struct Frame {
        int opcode = 0;
        QByteArray payload;
    };
    static constexpr int OpcodeText = 0x1;
    static constexpr int OpcodeClose = 0x8;
    static constexpr int OpcodePing = 0x9;

    explicit SilentWebSocketPeer(QObject *parent = nullptr);

    bool listen();
    quint16 port() const;

    QList<Frame> frames() const { return m_frames; }
    int framesOf(int opcode) const;
    // The status code of the first close frame received; -1 without one.
    int closeCode() const;
    int openedLinks() const { return m_openedLinks; }

    // From the opening handshake on, each link reads nothing more and pings
    // the client as fast as it takes the pings, up to maximumBytes in all.
    void setPingFlood(qint64 maximumBytes) { m_pingFloodLimit = maximumBytes; }
    qint64 pingBytesWritten() const { return m_pingBytesWritten; }

signals:
    void frameReceived(int opcode);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void readFrames(QByteArray &buffer);
    void floodWithPings(QTcpSocket *socket);

    QTcpServer *m_server = nullptr;
    QList<Frame> m_frames;
    int m_openedLinks = 0;
    qint64 m_pingFloodLimit = 0;
    qint64 m_pingBytesWritten = 0;
};

#endif // SILENTWEBSOCKETPEER_H
