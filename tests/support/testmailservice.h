#ifndef TESTMAILSERVICE_H
#define TESTMAILSERVICE_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A stand-in for the outside HTTP e-mail service, on loopback only: it
// takes one POST per connection, records its request line, headers and
// multipart/form-data body cut into its parts, and answers with the status
// set (200 by default, any other such as 401 or 500), or never.
class TestMailService : public QObject
{
    Q_OBJECT

public:
    struct Part
    {
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Request
    {
        QByteArray requestLine;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QList<Part> parts;
    };

    explicit TestMailService(QObject *parent = nullptr);

    bool listen();
    // "http://127.0.0.1:<port>/v3/<domain>/messages".
    QString endpointUrl() const;

    // The status of the next answers; 0 holds them back until answerHeld().
    int status = 200;
    // Answers the requests held so far with that status.
    void answerHeld(int heldStatus);

    QList<Request> requests() const { return m_requests; }
    bool waitForRequests(int count, int timeoutMs = 10000) const;

    // The parts of a multipart body with that boundary.
    static QList<Part> splitParts(const QByteArray &body, const QByteArray &boundary);

signals:
    void requestReceived();

private:
    void readFrom(QTcpSocket *socket);
    static void answer(QTcpSocket *socket, int status);

    QTcpServer m_server;
    QMap<QTcpSocket *, QByteArray> m_pending;
    QList<Request> m_requests;
    QList<QPointer<QTcpSocket>> m_held;
};

#endif // TESTMAILSERVICE_H
