#ifndef TESTTRANSFERS_H
#define TESTTRANSFERS_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// File transfers on a TestServer: the "Transfers" namespace of the session
// and the transfer connection.
//
// On the session it answers
//   "Transfers.StartDownload" {"downloadId"}      {"transferId", "transferToken", "fileName", "size"}
//   "Transfers.CreateUpload"  {"fileName", "size"} the same
// and, once acceptUploads() names it, any other announcing method (with a
// "configurationError" as well). Each announcement hands out a new transfer
// id and a token of its own; an unknown download id is an error reply.
//
// A transfer connection is one more connection on the same listeners whose
// first message is "Transfer.Connect" {"transferId", "transferToken"}, with
// no Hello; a wrong id or token is answered "unauthorized". Then
//   "Transfer.RequestChunk" {"maxBytes"}  {"data" (Base64), "finished"}
//   "Transfer.UploadChunk"  {"data"}      {"bytesReceived"}
//   "Transfer.FinishUpload"               {"downloadId", "fileName", "size"}
// are served for the transfer that the connection opened: downloads from
// their bytes in chunks of chunkSize (also beyond the "maxBytes" asked
// for), the last chunk carrying the rest with "finished"; uploads into
// received(), strictly decoded (invalid Base64 is an error reply).
//
// The fields below script what a server may do wrong; per-call replies of
// TestServer (setReply with a call number) override any of these.
class TestTransfers
{
public:
    struct Transfer
    {
        QString id;
        QString token;
        QString direction; // "download" or "upload"
        QString method;    // the announcing method
        QString fileName;
        qint64 size = 0;   // announced
        QByteArray bytes;  // of a download
        qint64 position = 0;
        QByteArray received; // of an upload, from the resume offset on
        int connectionId = -1;
        bool finished = false;
    };

    explicit TestTransfers(TestServer *server);

    // Offers bytes as a download under a new id, which it returns.
    QString offerDownload(const QString &fileName, const QByteArray &bytes);
    // Uploads may also be announced with method; the reply carries
    // configurationError. finished() runs when such an upload is complete.
    void acceptUploads(const QString &method, const QString &configurationError = QString());
    std::function<void(const Transfer &transfer)> finished;

    // Bytes per download chunk.
    int chunkSize = 65536;
    // The direction and offset that "Transfer.Connect" tells; empty / -1:
    // the transfer's own, and 0 for a download.
    QString connectDirection;
    qint64 connectOffset = -1;
    // Added to the size that the announcement and the connect reply tell.
    qint64 sizeSkew = 0;
    // Added to every "bytesReceived".
    qint64 confirmationSkew = 0;
    // Reshapes every reply on a transfer connection before it is sent: split
    // it, join another to it, give it another id (see TestServerReply).
    std::function<TestServerReply(const TestServerRequest &request, const TestServerReply &reply)> shape;
    // An upload resumes here: "Transfer.Connect" tells it, and received()
    // holds what arrives from there on.
    qint64 resumeOffset = 0;

    // What the transfers answer to a request of theirs now, for a test that
    // held it back.
    TestServerReply reply(const TestServerRequest &request);

    // Every transfer announced so far, in order.
    QList<Transfer> transfers() const { return m_transfers; }
    Transfer lastTransfer() const { return m_transfers.value(m_transfers.size() - 1); }
    // The connections that opened a transfer, in order.
    QList<int> transferConnectionIds() const;

private:
    TestServerReply startDownload(const TestServerRequest &request);
    TestServerReply createUpload(const TestServerRequest &request, const QString &configurationError);
    TestServerReply connectTransfer(const TestServerRequest &request);
    TestServerReply requestChunk(const TestServerRequest &request);
    TestServerReply uploadChunk(const TestServerRequest &request);
    TestServerReply finishUpload(const TestServerRequest &request);
    TestServerReply shaped(const TestServerRequest &request, const TestServerReply &reply) const;
    QVariantMap announcement(const Transfer &transfer) const;
    // The transfer that the request's connection opened; null when none.
    Transfer *transferOn(const TestServerRequest &request);

    TestServer *m_server;
    QList<Transfer> m_transfers;
    QHash<QString, QPair<QString, QByteArray>> m_downloads; // download id: name and bytes
    int m_lastId = 0;
};

#endif // TESTTRANSFERS_H
