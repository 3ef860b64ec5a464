/*
 * Answers the WebSocket opening handshake over plain TCP, then parses and records what the client
 * sends. Each link's progress is kept in dynamic properties of its socket, "handshakeDone" and
 * "buffer", while frames and counters are shared by all links. With a ping flood limit set, a link
 * goes to floodWithPings() straight after the handshake and its frames are not recorded.
 */
#include "silentwebsocketpeer.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>

SilentWebSocketPeer::SilentWebSocketPeer(QObject *parent)
    : QObject(parent),
      m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &SilentWebSocketPeer::onNewConnection);
}

bool SilentWebSocketPeer::listen()
{
    return m_server->listen(QHostAddress::LocalHost);
}

quint16 SilentWebSocketPeer::port() const
{
    return m_server->serverPort();
}

int SilentWebSocketPeer::framesOf(int opcode) const
{
    int count = 0;
    for (const Frame &frame : m_frames)
        count += frame.opcode == opcode ? 1 : 0;
    return count;
}

int SilentWebSocketPeer::closeCode() const
{
    for (const Frame &frame : m_frames) {
        // The code is the first two payload bytes, high byte first: 0x03 0xE8 gives 3 * 256 + 232
        // = 1000. A close frame without a code is passed over.
        if (frame.opcode == OpcodeClose && frame.payload.size() >= 2)
            return (quint8(frame.payload.at(0)) << 8) | quint8(frame.payload.at(1));
    }
    return -1;
}

void SilentWebSocketPeer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        socket->setProperty("handshakeDone", false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onReadyRead(socket); });
    }
}

void SilentWebSocketPeer::onReadyRead(QTcpSocket *socket)
{
    // TCP may cut a request or frame anywhere, so the rest of the last read goes in front of the
    // new bytes.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    if (!socket->property("handshakeDone").toBool()) {
        const int end = int(buffer.indexOf("\r\n\r\n"));
        if (end < 0) {
            socket->setProperty("buffer", buffer);
            return;
        }
        QByteArray key;
        for (const QByteArray &line : buffer.left(end).split('\n')) {
            if (line.toLower().startsWith("sec-websocket-key:"))
                key = line.mid(line.indexOf(':') + 1).trimmed();
        }
        // The client checks this value: the SHA-1 of its key followed by the fixed GUID of the
        // WebSocket standard, in base64.
        const QByteArray accept =
                QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                        .toBase64();
        socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
        socket->setProperty("handshakeDone", true);
        ++m_openedLinks;
        // Frames may have come in the same read as the request; they stay in the buffer for
        // readFrames().
        buffer = buffer.mid(end + 4);
        if (m_pingFloodLimit > 0) {
            // What the client sends from now on stays in the network: the
            // socket takes no more than a byte and is never read.
            socket->disconnect(this);
            socket->setReadBufferSize(1);
            // Each write that goes out triggers the next round; the direct call below starts the
            // first.
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket]() { floodWithPings(socket); });
            floodWithPings(socket);
            return;
        }
    }
    readFrames(buffer);
    socket->setProperty("buffer", buffer);
}

// Takes whole frames off the front of the buffer and leaves an incomplete one there for the next
// read.
void SilentWebSocketPeer::readFrames(QByteArray &buffer)
{
    for (;;) {
        if (buffer.size() < 2)
            return;
        // The final-fragment bit is dropped, so each fragment of a message is recorded as a frame
        // of its own.
        const int opcode = quint8(buffer.at(0)) & 0x0f;
        const bool masked = quint8(buffer.at(1)) & 0x80;
        qint64 length = quint8(buffer.at(1)) & 0x7f;
        int offset = 2;
        // 126 and 127 say that the real length follows in two or eight bytes, high byte first. The
        // bytes 0x82 0xFE 0x01 0x00 mean a masked frame of 256 bytes: offset is 4, the mask
        // follows, the payload starts at 8 and the frame ends at 264.
        if (length == 126) {
            if (buffer.size() < 4)
                return;
            length = (quint8(buffer.at(2)) << 8) | quint8(buffer.at(3));
            offset = 4;
        } else if (length == 127) {
            if (buffer.size() < 10)
                return;
            length = 0;
            for (int i = 2; i < 10; ++i)
                length = (length << 8) | quint8(buffer.at(i));
            offset = 10;
        }
        const int maskSize = masked ? 4 : 0;
        if (buffer.size() < offset + maskSize + length)
            return;
        QByteArray payload = buffer.mid(offset + maskSize, length);
        if (masked) {
            const QByteArray mask = buffer.mid(offset, 4);
            // Masking is an XOR with the four mask bytes in turn, so the same step undoes it.
            for (int i = 0; i < payload.size(); ++i)
                payload[i] = char(payload.at(i) ^ mask.at(i % 4));
        }
        buffer.remove(0, offset + maskSize + int(length));
        m_frames.append({opcode, payload});
        emit frameReceived(opcode);
    }
}

void SilentWebSocketPeer::floodWithPings(QTcpSocket *socket)
{
    // Unmasked ping frames with the largest payload a control frame has.
    static const QByteArray pings = [] {
        // 0x89 is a final ping and 0x7d a length of 125 with no mask. A frame is thus 127 bytes,
        // and 512 of them make a block of 65024.
        QByteArray frame("\x89\x7d");
        frame.append(QByteArray(125, 'p'));
        return frame.repeated(512);
    }();
    // Keeps at most four blocks queued. The limit, shared by all links, is tested before each
    // whole block: with 100000, two blocks go out, 130048 bytes.
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * pings.size()
           && m_pingBytesWritten < m_pingFloodLimit) {
        socket->write(pings);
        m_pingBytesWritten += pings.size();
    }
}
