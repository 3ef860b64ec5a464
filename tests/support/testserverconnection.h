#ifndef TESTSERVERCONNECTION_H
#define TESTSERVERCONNECTION_H

#include "connection/session/jsonmessagesplitter.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTcpSocket;
class QWebSocket;

// One client link of the test server, over a TCP or TLS socket or a
// WebSocket (text frames). It cuts the incoming stream into messages and
// keeps the order of outgoing writes, also while a split write is still
// being written piece by piece.
class TestServerConnection : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the socket.
    TestServerConnection(int id, const QString &scheme, QTcpSocket *socket, QObject *parent);
    TestServerConnection(int id, const QString &scheme, QWebSocket *socket, QObject *parent);

    int id() const { return m_id; }
    QString scheme() const { return m_scheme; }
    QByteArray receivedBytes() const { return m_received; }

    // One socket write, or one WebSocket text frame.
    void write(const QByteArray &data);
    // Writes the pieces in order, pieceDelayMs apart.
    void writePieces(const QList<QByteArray> &pieces, int pieceDelayMs);
    void close();

    // Writes data again and again, as fast as the link takes it: a new copy
    // whenever little is left to write, until stopFlood().
    void startFlood(const QByteArray &data);
    void stopFlood();
    qint64 floodedBytes() const { return m_floodedBytes; }

signals:
    void messageReceived(const QByteArray &text);
    void garbageReceived(int lines);
    void overflowed();
    void disconnected();

private:
    void handleData(const QByteArray &data);
    void writeNow(const QByteArray &data);
    void writeNextPiece();
    void flood();
    qint64 bytesToWrite() const;

    const int m_id;
    const QString m_scheme;
    QPointer<QTcpSocket> m_socket;
    QPointer<QWebSocket> m_webSocket;
    JsonMessageSplitter m_splitter;
    QByteArray m_received;
    QList<QByteArray> m_queued;
    QTimer m_pieceTimer;
    QByteArray m_floodData;
    QTimer m_floodTimer;
    qint64 m_floodedBytes = 0;
};

#endif // TESTSERVERCONNECTION_H
