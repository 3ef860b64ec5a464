/*
 * Answers the requests that announce, connect and carry file transfers in both directions.
 * Starting a download or creating an upload appends a Transfer with a fresh id and token to
 * m_transfers, and connecting with both ties it to that connection. From then on the connection
 * alone identifies the transfer, so chunks are refused before the connect step. Downloads move a
 * position through the stored bytes, while uploads gather what arrives until the finish request.
 * Settings such as sizeSkew, connectOffset and shape alter what the client is told, not the bytes
 * held.
 */
#include "testtransfers.h"

#include "testserver.h"

#include <QUuid>

namespace {

// These words are sent to the client when it connects and are also compared to refuse chunks that
// go the wrong way.
const QString download = QStringLiteral("download");
const QString upload = QStringLiteral("upload");

} // namespace

TestTransfers::TestTransfers(TestServer *server)
    : m_server(server)
{
    server->setHandler(QStringLiteral("Transfers.StartDownload"),
                       [this](const TestServerRequest &request) { return startDownload(request); });
    acceptUploads(QStringLiteral("Transfers.CreateUpload"));
    server->setHandler(QStringLiteral("Transfer.Connect"),
                       [this](const TestServerRequest &request) { return shaped(request, connectTransfer(request)); });
    server->setHandler(QStringLiteral("Transfer.RequestChunk"),
                       [this](const TestServerRequest &request) { return shaped(request, requestChunk(request)); });
    server->setHandler(QStringLiteral("Transfer.UploadChunk"),
                       [this](const TestServerRequest &request) { return shaped(request, uploadChunk(request)); });
    server->setHandler(QStringLiteral("Transfer.FinishUpload"),
                       [this](const TestServerRequest &request) { return shaped(request, finishUpload(request)); });
}

QString TestTransfers::offerDownload(const QString &fileName, const QByteArray &bytes)
{
    // Downloads and transfers draw on the same counter, so no number is used twice: if the offer
    // becomes "download-1", the transfer started next is "transfer-2".
    const QString downloadId = QStringLiteral("download-%1").arg(++m_lastId);
    m_downloads.insert(downloadId, {fileName, bytes});
    return downloadId;
}

void TestTransfers::acceptUploads(const QString &method, const QString &configurationError)
{
    // The error text is captured by value, so each method registered this way keeps its own. The
    // upload is created even with an error, which just adds a key to the reply.
    m_server->setHandler(method, [this, configurationError](const TestServerRequest &request) {
        return createUpload(request, configurationError);
    });
}

// Gives the answer that the handlers set in the constructor would give, chosen by method name. Any
// other method counts as one that creates an upload, without a configuration error.
TestServerReply TestTransfers::reply(const TestServerRequest &request)
{
    if (request.method == QLatin1String("Transfers.StartDownload"))
        return startDownload(request);
    if (request.method == QLatin1String("Transfer.Connect"))
        return shaped(request, connectTransfer(request));
    if (request.method == QLatin1String("Transfer.RequestChunk"))
        return shaped(request, requestChunk(request));
    if (request.method == QLatin1String("Transfer.UploadChunk"))
        return shaped(request, uploadChunk(request));
    if (request.method == QLatin1String("Transfer.FinishUpload"))
        return shaped(request, finishUpload(request));
    return createUpload(request, QString());
}

QList<int> TestTransfers::transferConnectionIds() const
{
    QList<int> ids;
    for (const Transfer &transfer : m_transfers) {
        // A negative connection id marks a transfer that has not been connected yet.
        if (transfer.connectionId >= 0)
            ids.append(transfer.connectionId);
    }
    return ids;
}

TestServerReply TestTransfers::startDownload(const TestServerRequest &request)
{
    // The offer stays in m_downloads, so one download can be started repeatedly, each time as a
    // transfer with its own token and position.
    const auto offered = m_downloads.constFind(request.params.value(QStringLiteral("downloadId")).toString());
    if (offered == m_downloads.constEnd())
        return TestServerReply::error(QStringLiteral("No such download"));
    Transfer transfer;
    transfer.id = QStringLiteral("transfer-%1").arg(++m_lastId);
    transfer.token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    transfer.direction = download;
    transfer.method = request.method;
    transfer.fileName = offered->first;
    transfer.bytes = offered->second;
    // The skew changes the announced size alone: 100 bytes with a skew of 5 are announced as 105,
    // while the chunks still carry 100.
    transfer.size = transfer.bytes.size() + sizeSkew;
    m_transfers.append(transfer);
    return TestServerReply::success(announcement(transfer));
}

TestServerReply TestTransfers::createUpload(const TestServerRequest &request, const QString &configurationError)
{
    Transfer transfer;
    transfer.id = QStringLiteral("transfer-%1").arg(++m_lastId);
    transfer.token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    transfer.direction = upload;
    transfer.method = request.method;
    transfer.fileName = request.params.value(QStringLiteral("fileName")).toString();
    transfer.size = request.params.value(QStringLiteral("size")).toLongLong() + sizeSkew;
    m_transfers.append(transfer);
    QVariantMap params = announcement(transfer);
    if (!configurationError.isEmpty())
        params.insert(QStringLiteral("configurationError"), configurationError);
    return TestServerReply::success(params);
}

TestServerReply TestTransfers::connectTransfer(const TestServerRequest &request)
{
    const QString id = request.params.value(QStringLiteral("transferId")).toString();
    const QString token = request.params.value(QStringLiteral("transferToken")).toString();
    for (Transfer &transfer : m_transfers) {
        if (transfer.id != id)
            continue;
        // A transfer connects once. A wrong token and a second connect get the same answer as an
        // unknown id.
        if (transfer.token != token || transfer.connectionId >= 0)
            break;
        transfer.connectionId = request.connectionId;
        // A connectOffset of 0 or more applies to both directions. With -1 and a resumeOffset of
        // 4096, an upload starts at 4096 and a download at 0.
        const qint64 offset = connectOffset >= 0 ? connectOffset : (transfer.direction == upload ? resumeOffset : 0);
        return TestServerReply::success({
                {QStringLiteral("direction"), connectDirection.isEmpty() ? transfer.direction : connectDirection},
                {QStringLiteral("fileName"), transfer.fileName},
                {QStringLiteral("size"), transfer.size},
                {QStringLiteral("offset"), offset},
        });
    }
    return TestServerReply::unauthorized();
}

TestServerReply TestTransfers::requestChunk(const TestServerRequest &request)
{
    Transfer *transfer = transferOn(request);
    if (!transfer || transfer->direction != download)
        return TestServerReply::unauthorized();
    // mid() shortens the last chunk: 10 bytes with a chunkSize of 4 go out as 4, 4 and 2, and the
    // third is marked finished. An empty file gives one empty chunk that is already finished.
    const QByteArray chunk = transfer->bytes.mid(transfer->position, chunkSize);
    transfer->position += chunk.size();
    transfer->finished = transfer->position >= transfer->bytes.size();
    return TestServerReply::success({{QStringLiteral("data"), QString::fromLatin1(chunk.toBase64())},
                                     {QStringLiteral("finished"), transfer->finished}});
}

TestServerReply TestTransfers::uploadChunk(const TestServerRequest &request)
{
    Transfer *transfer = transferOn(request);
    if (!transfer || transfer->direction != upload)
        return TestServerReply::unauthorized();
    // Aborting on errors rejects a chunk with an invalid character as a whole. The default would
    // skip such characters and store the rest.
    const QByteArray::FromBase64Result decoded =
            QByteArray::fromBase64Encoding(request.params.value(QStringLiteral("data")).toString().toLatin1(),
                                           QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return TestServerReply::error(QStringLiteral("Invalid data"));
    transfer->received += decoded.decoded;
    // The received bytes exclude those from before the resume, so the offset is added: 100 resumed
    // and 50 received confirm 150, plus the skew.
    const qint64 confirmed = resumeOffset + transfer->received.size() + confirmationSkew;
    return TestServerReply::success({{QStringLiteral("bytesReceived"), confirmed}});
}

TestServerReply TestTransfers::finishUpload(const TestServerRequest &request)
{
    Transfer *transfer = transferOn(request);
    if (!transfer || transfer->direction != upload)
        return TestServerReply::unauthorized();
    transfer->finished = true;
    // The callback runs before the reply is returned, when the transfer is already marked finished
    // and holds the received bytes.
    if (finished)
        finished(*transfer);
    return TestServerReply::success({{QStringLiteral("downloadId"), QString()},
                                     {QStringLiteral("fileName"), transfer->fileName},
                                     {QStringLiteral("size"), resumeOffset + transfer->received.size()}});
}

// The reply is complete when shape sees it, so the transfer has already moved on: replacing the
// reply to a chunk request does not bring that chunk back.
TestServerReply TestTransfers::shaped(const TestServerRequest &request, const TestServerReply &reply) const
{
    return shape ? shape(request, reply) : reply;
}

QVariantMap TestTransfers::announcement(const Transfer &transfer) const
{
    return {{QStringLiteral("transferId"), transfer.id},
            {QStringLiteral("transferToken"), transfer.token},
            {QStringLiteral("fileName"), transfer.fileName},
            {QStringLiteral("size"), transfer.size}};
}

// Returns the first transfer tied to the connection, so a connection is expected to carry one. The
// pointer leads into m_transfers and must not be kept once the list changes.
TestTransfers::Transfer *TestTransfers::transferOn(const TestServerRequest &request)
{
    for (Transfer &transfer : m_transfers) {
        if (transfer.connectionId == request.connectionId)
            return &transfer;
    }
    return nullptr;
}
