#ifndef TESTWEBSERVER_H
#define TESTWEBSERVER_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A stand-in for web sites, on loopback only: it answers each GET with the
// page or the redirect set for its path (the query does not matter), and
// with 404 for any other path; one request per connection. It speaks no TLS
// and drops a connection that starts one. It records the path and query of
// every request, so that a test sees which pages a web view asked for and
// what an address it was sent on carried.
class TestWebServer : public QObject
{
    Q_OBJECT

public:
    explicit TestWebServer(QObject *parent = nullptr);

    bool listen();
    // "http://127.0.0.1:<port>" followed by the path and query.
    QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const;

    // A page of HTML in UTF-8.
    void setPage(const QString &path, const QByteArray &html);
    // A "302 Found" to that address.
    void setRedirect(const QString &path, const QUrl &location);

    // The path and query of each request, in order.
    QStringList requests() const { return m_requests; }
    // The requests for that path so far.
    int requestCount(const QString &path) const;
    // Whether that many requests for the path came, within the time.
    bool waitForRequests(const QString &path, int count, int timeoutMs = 20000) const;

signals:
    void requestReceived(const QString &pathAndQuery);

private:
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QString &pathAndQuery);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QHash<QString, QByteArray> m_pages;
    QHash<QString, QUrl> m_redirects;
    QStringList m_requests;
};

#endif // TESTWEBSERVER_H
