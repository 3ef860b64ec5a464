#include "testserverconnection.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QWebSocket>

TestServerConnection::TestServerConnection(int id, const QString &scheme, QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_scheme(scheme)
    , m_socket(socket)
{
    socket->setParent(this);
    // Small pieces of a split write must leave one by one.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, [this] { handleData(m_socket->readAll()); });
    connect(socket, &QTcpSocket::bytesWritten, this, &TestServerConnection::flood);
    // Over TLS the data waits encrypted once written: only what left for
    // the network makes room.
    if (auto *tls = qobject_cast<QSslSocket *>(socket))
        connect(tls, &QSslSocket::encryptedBytesWritten, this, &TestServerConnection::flood);
    connect(socket, &QTcpSocket::disconnected, this, &TestServerConnection::disconnected);
    m_pieceTimer.setSingleShot(true);
    connect(&m_pieceTimer, &QTimer::timeout, this, &TestServerConnection::writeNextPiece);
}

TestServerConnection::TestServerConnection(int id, const QString &scheme, QWebSocket *socket, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_scheme(scheme)
    , m_webSocket(socket)
{
    socket->setParent(this);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this](const QString &message) { handleData(message.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, &TestServerConnection::handleData);
    connect(socket, &QWebSocket::bytesWritten, this, &TestServerConnection::flood);
    connect(socket, &QWebSocket::disconnected, this, &TestServerConnection::disconnected);
    m_pieceTimer.setSingleShot(true);
    connect(&m_pieceTimer, &QTimer::timeout, this, &TestServerConnection::writeNextPiece);
}

void TestServerConnection::write(const QByteArray &data)
{
    if (m_queued.isEmpty())
        writeNow(data);
    else
        m_queued.append(data);
}

void TestServerConnection::writePieces(const QList<QByteArray> &pieces, int pieceDelayMs)
{
    m_pieceTimer.setInterval(pieceDelayMs);
    const bool idle = m_queued.isEmpty();
    m_queued += pieces;
    if (idle)
        writeNextPiece();
}

void TestServerConnection::close()
{
    m_queued.clear();
    if (m_socket)
        m_socket->disconnectFromHost();
    if (m_webSocket)
        m_webSocket->close();
}

void TestServerConnection::startFlood(const QByteArray &data)
{
    m_floodData = data;
    // A write that the network takes at once signals nothing more: the
    // flood goes on in every pass of the event loop as well.
    m_floodTimer.setInterval(0);
    connect(&m_floodTimer, &QTimer::timeout, this, &TestServerConnection::flood, Qt::UniqueConnection);
    m_floodTimer.start();
    flood();
}

void TestServerConnection::stopFlood()
{
    m_floodData.clear();
    m_floodTimer.stop();
}

qint64 TestServerConnection::bytesToWrite() const
{
    if (auto *tls = qobject_cast<QSslSocket *>(m_socket.data()))
        return tls->bytesToWrite() + tls->encryptedBytesToWrite();
    if (m_socket)
        return m_socket->bytesToWrite();
    if (m_webSocket)
        return m_webSocket->bytesToWrite();
    return 0;
}

void TestServerConnection::flood()
{
    // Little is kept waiting on this side: what the client does not take
    // backs up in the network, as with a real server.
    constexpr qint64 backlog = 256 * 1024;
    // Bounded per call as well: the next signal that bytes left goes on.
    for (int i = 0; i < 16 && !m_floodData.isEmpty() && bytesToWrite() < backlog && (m_socket || m_webSocket); ++i) {
        writeNow(m_floodData);
        m_floodedBytes += m_floodData.size();
    }
}

void TestServerConnection::handleData(const QByteArray &data)
{
    m_received += data;
    const QList<QByteArray> messages = m_splitter.append(data);
    if (const int garbage = m_splitter.takeDroppedGarbageCount())
        emit garbageReceived(garbage);
    for (const QByteArray &message : messages)
        emit messageReceived(message);
    if (m_splitter.overflowed())
        emit overflowed();
}

void TestServerConnection::writeNow(const QByteArray &data)
{
    if (m_socket) {
        m_socket->write(data);
        m_socket->flush();
    } else if (m_webSocket) {
        // A piece of a split write must not cut a multi-byte character here;
        // the sample home is plain ASCII.
        m_webSocket->sendTextMessage(QString::fromUtf8(data));
        m_webSocket->flush();
    }
}

void TestServerConnection::writeNextPiece()
{
    if (m_queued.isEmpty())
        return;
    writeNow(m_queued.takeFirst());
    if (!m_queued.isEmpty())
        m_pieceTimer.start();
}
