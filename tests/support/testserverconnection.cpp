#include "testserverconnection.h"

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
