/*
 * Moves one file at a time between this device and the server. A transfer is announced over the
 * session's command channel; the reply brings an id and a token, which Transfer.Connect presents
 * on a second link. From there each good reply triggers the next command, until the download is
 * committed or the upload finished. m_stepTimer bounds each wait for the server, and a failure,
 * timeout or cancel of a running transfer goes through endFailed(), which closes the link and
 * releases the files before it signals. resetTransferState() runs both before a transfer and after
 * its end.
 */
#include "admin/transfersmanager.h"

#include "admin/adminloggingcategories.h"
#include "connection/hosts/connection.h"
#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/transport/zintuconnection.h"
#include "core/jsonrpcid.h"
#include "core/loggablejson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>

namespace {

const QString defaultUploadMethod = QStringLiteral("Transfers.CreateUpload");

// Only files of this device: a download must not land in the resources, and
// a URL of another scheme names no file here.
QString localPath(const QUrl &url)
{
    if (!url.isValid())
        return QString();
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().isEmpty())
        return url.path();
    return QString();
}

// A download never replaces a file: the user may keep several backups under
// the server's name. The next free name gets a number before its suffix, as
// "backup (2).tar.gz"; empty when none is free.
QString unusedPath(const QString &path)
{
    // Only a file is kept this way; a folder of that name fails the opening.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return path;
    const QString name = info.fileName();
    int suffixStart = name.lastIndexOf(QLatin1Char('.'));
    // In "backup.tar.gz" the last dot is at 10 and ".tar." starts at 6; 6 + 4 is 10, so the suffix
    // becomes ".tar.gz" instead of ".gz".
    const int tarSuffix = name.lastIndexOf(QLatin1String(".tar."), suffixStart);
    if (tarSuffix > 0 && tarSuffix + 4 == suffixStart)
        suffixStart = tarSuffix;
    // With no dot, or only a leading one, the number goes to the end: ".config" becomes ".config
    // (2)".
    if (suffixStart <= 0)
        suffixStart = name.size();
    // The numbers 2 to 999 are tried. After that the path is empty, which connectReply() reports
    // as a target that cannot be opened.
    for (int number = 2; number < 1000; ++number) {
        const QString candidate = info.dir().filePath(QStringLiteral("%1 (%2)%3")
                                                              .arg(name.left(suffixStart))
                                                              .arg(number)
                                                              .arg(name.mid(suffixStart)));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

} // namespace

TransfersManager::TransfersManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent),
      m_channel(new CommandChannel(client, this)),
      m_notifications(this, {QStringLiteral("Transfers")}, "notificationReceived"),
      m_connection(new TransferConnection(this)),
      m_uploadMethod(defaultUploadMethod)
{
    m_notifications.bind(client);
    if (client)
        connect(client, &JsonRpcClient::connectedChanged, this, &TransfersManager::onClientConnectedChanged);
    connect(m_connection, &TransferConnection::connected, this, &TransfersManager::onTransferConnected);
    connect(m_connection, &TransferConnection::failed, this, &TransfersManager::onTransferFailed);
    connect(m_connection, &TransferConnection::replyReceived, this, &TransfersManager::onTransferReply);
    // Fires once per wait; startStep() arms it again for the next one.
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this,
            [this]() { failTransfer(tr("The server stopped answering the transfer.")); });
}

TransfersManager::~TransfersManager()
{
    // An unfinished download must not take the target's place on the way out.
    releaseFiles();
}

bool TransfersManager::busy() const
{
    return m_busy;
}

double TransfersManager::progress() const
{
    // No size is known yet, or it is zero; this also keeps the division below from dividing by
    // zero.
    if (m_totalBytes < 1)
        return 0;
    return std::clamp(double(m_bytesTransferred) / double(m_totalBytes), 0.0, 1.0);
}

qlonglong TransfersManager::bytesTransferred() const
{
    return m_bytesTransferred;
}

qlonglong TransfersManager::totalBytes() const
{
    return m_totalBytes;
}

QString TransfersManager::activeFileName() const
{
    return m_activeFileName;
}

QString TransfersManager::statusText() const
{
    return m_statusText;
}

bool TransfersManager::awaitingConfirmation() const
{
    return m_awaitingConfirmation;
}

qint64 TransfersManager::largeDownloadSize() const
{
    return m_largeDownloadSize;
}

void TransfersManager::setLargeDownloadSize(qint64 bytes)
{
    m_largeDownloadSize = bytes;
}

int TransfersManager::stepTimeout() const
{
    return m_stepTimeoutMs;
}

void TransfersManager::setStepTimeout(int milliseconds)
{
    m_stepTimeoutMs = milliseconds;
    // The finishing step of an upload has a limit of its own, which this call sets to the same
    // value.
    m_finishUploadTimeoutMs = milliseconds;
}

void TransfersManager::downloadFile(const QString &downloadId, const QUrl &targetUrl)
{
    if (!mayStart())
        return;
    const QString path = localPath(targetUrl);
    if (path.isEmpty()) {
        emit errorOccurred(tr("Invalid download target."));
        return;
    }
    // mkpath() also succeeds for a folder that exists, so only one that is missing and cannot be
    // created ends here.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        emit errorOccurred(tr("Could not create the selected download directory."));
        return;
    }

    // Comes after the checks: a call refused because another transfer is running must not reset
    // that one.
    resetTransferState();
    m_kind = TransferKindDownload;
    m_downloadId = downloadId;
    m_downloadTarget = targetUrl;
    // Has to come before startStep(), which arms the timer only while the manager is busy.
    setBusy(true);
    setStatusText(tr("Preparing download..."));
    // The id ties the answer to this request; startDownloadReply() ignores an answer with another
    // one.
    m_announceCommandId = m_channel->send(QStringLiteral("Transfers.StartDownload"),
                                          {{QStringLiteral("downloadId"), downloadId}},
                                          &TransfersManager::startDownloadReply);
    startStep();
}

void TransfersManager::uploadFile(const QUrl &sourceUrl)
{
    uploadFileWithMethod(sourceUrl, defaultUploadMethod, QString());
}

void TransfersManager::uploadFileWithMethod(const QUrl &sourceUrl, const QString &method, const QString &fileName)
{
    if (!mayStart())
        return;
    const QString path = localPath(sourceUrl);
    if (path.isEmpty()) {
        emit errorOccurred(tr("Invalid upload source."));
        return;
    }
    // Opened before anything is announced, so an unreadable file causes no request, and the
    // announced size comes from the file that will be read.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        emit errorOccurred(tr("The selected upload file could not be opened."));
        return;
    }
    QString name = fileName;
    // The caller's name comes first, then the URL's last part, then that of the path. FullyDecoded
    // turns "my%20backup.tar" into "my backup.tar".
    if (name.isEmpty())
        name = sourceUrl.fileName(QUrl::FullyDecoded);
    if (name.isEmpty())
        name = QFileInfo(path).fileName();
    const qint64 size = file->size();

    resetTransferState();
    m_kind = TransferKindUpload;
    m_uploadSource = sourceUrl;
    m_uploadMethod = method;
    // The file stays in a local variable until here, because the reset above releases whatever
    // m_uploadFile holds.
    m_uploadFile = std::move(file);
    // Name and size first, so that the first text is the preparing one.
    setActiveFileName(name);
    setProgress(0, size);
    setBusy(true);
    qCDebug(dcTransfersManager()) << "Create upload of" << name << sourceUrl << size;
    setStatusText(tr("Preparing upload..."));
    m_announceCommandId = m_channel->send(method, {{QStringLiteral("fileName"), name}, {QStringLiteral("size"), size}},
                                          &TransfersManager::createUploadReply);
    startStep();
}

void TransfersManager::confirmDownload()
{
    // A second confirmation, or one that comes after a cancel, finds the flag cleared and does
    // nothing.
    if (!m_awaitingConfirmation)
        return;
    qCDebug(dcTransfersManager()) << "The large download was confirmed";
    setAwaitingConfirmation(false);
    openTransferConnection();
}

void TransfersManager::cancel()
{
    if (!m_busy)
        return;
    qCInfo(dcTransfersManager()) << "Transfer cancelled";
    // Takes the same way out as a failure, so a cancel also emits errorOccurred() and
    // uploadFailed() or downloadFailed(); it is just not logged as a warning.
    endFailed(tr("The transfer was cancelled."));
}

QString TransfersManager::localFileName(const QString &serverFileName)
{
    const QString fallback = QStringLiteral("backup");
    // Both separators count on every platform, as the server's may differ from this one's. With
    // neither present both searches give -1, and mid(0) keeps the whole name.
    const qsizetype separator =
            std::max(serverFileName.lastIndexOf(QLatin1Char('/')), serverFileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = serverFileName.mid(separator + 1);
    // The search for ".." covers the whole text, not just the last part: "../x.tar" becomes
    // "backup", and so does "a..b".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || serverFileName.contains(QStringLiteral("..")))
        return fallback;
    for (const QChar character : name) {
        // Format characters are refused along with control characters: a right-to-left override,
        // for one, would show the name in another order than it is stored.
        if (character.category() == QChar::Other_Control || character.category() == QChar::Other_Format)
            return fallback;
    }
    return name;
}

QUrl TransfersManager::localUrl(const QString &pathOrUrl)
{
    if (pathOrUrl.isEmpty())
        return QUrl();
    // One letter before the colon is a drive, not a scheme.
    const QUrl url(pathOrUrl);
    // "C:/backups" has the one-letter scheme "c" and falls through to the local path below. An
    // "https" URL gives an invalid one, which downloadTarget() passes on to its caller.
    if (url.scheme().size() > 1)
        return url.isLocalFile() ? url : QUrl();
    return QUrl::fromLocalFile(pathOrUrl);
}

QUrl TransfersManager::downloadTarget(const QString &folder, const QString &serverFileName)
{
    const QUrl folderUrl = localUrl(folder);
    if (!folderUrl.isValid())
        return QUrl();
    // The name is cut to its last part first, because QDir::filePath() returns an absolute path
    // unchanged and would ignore the folder.
    return QUrl::fromLocalFile(QDir(folderUrl.toLocalFile()).filePath(localFileName(serverFileName)));
}

void TransfersManager::startDownloadReply(int commandId, const QVariantMap &params)
{
    if (!takeAnnouncementReply(TransferKindDownload, commandId, tr("The server rejected the download request.")))
        return;
    m_transferId = params.value(QStringLiteral("transferId")).toString();
    m_transferToken = params.value(QStringLiteral("transferToken")).toString();
    setActiveFileName(params.value(QStringLiteral("fileName")).toString());
    const qint64 size = params.value(QStringLiteral("size")).toLongLong();
    setProgress(0, size);
    // Transfer.Connect has to present both values, so a reply that lacks either is treated as a
    // rejection.
    if (m_transferId.isEmpty() || m_transferToken.isEmpty()) {
        failTransfer(tr("The server rejected the download request."));
        return;
    }
    if (!checkDownloadSize(size))
        return;
    // Strictly greater: a download of exactly m_largeDownloadSize bytes starts without a question.
    if (size > m_largeDownloadSize) {
        qCInfo(dcTransfersManager()) << "Asking before a download of" << size << "bytes";
        // The user may take any time to answer, so the timer rests until openTransferConnection()
        // starts it again.
        m_stepTimer.stop();
        // Set before the signal, so that a handler may call confirmDownload() at once.
        setAwaitingConfirmation(true);
        emit largeDownloadAnnounced(m_activeFileName, size);
        return;
    }
    openTransferConnection();
}

bool TransfersManager::checkDownloadSize(qint64 size)
{
    // Without a size nothing bounds what the server may write.
    if (size < 1) {
        failTransfer(tr("The server did not tell the size of the download."));
        return false;
    }
    // The target need not exist yet, so its folder is asked, which downloadFile() has created.
    // Where the free space cannot be told, the check is skipped and a full disk shows only as a
    // failed write.
    const QStorageInfo storage(QFileInfo(localPath(m_downloadTarget)).absolutePath());
    // The download is written beside the target until it is complete.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < size) {
        const QLocale locale;
        failTransfer(tr("There is not enough free space for the download: it needs %1, and %2 are free.")
                             .arg(locale.formattedDataSize(size), locale.formattedDataSize(storage.bytesAvailable())));
        return false;
    }
    return true;
}

void TransfersManager::createUploadReply(int commandId, const QVariantMap &params)
{
    if (!takeAnnouncementReply(TransferKindUpload, commandId, tr("The server rejected the upload request.")))
        return;
    // An empty key, as a missing one, is no refusal here.
    const QString configurationError = params.value(QStringLiteral("configurationError")).toString();
    // There are two ways to be refused: the reply as a whole failed, or it succeeded but carries a
    // configurationError that names a real error.
    if (m_channel->reply().failed()
        || (!configurationError.isEmpty() && !ReplyOutcome::namesNoError(configurationError))) {
        failTransfer(tr("Failed to prepare the backup restore upload: %1")
                             .arg(m_channel->reply().errorKeyName(params, u"configurationError")));
        return;
    }
    m_transferId = params.value(QStringLiteral("transferId")).toString();
    m_transferToken = params.value(QStringLiteral("transferToken")).toString();
    // The local name and size stand; the server's values only fill gaps. An empty file, with size
    // 0, counts as such a gap below.
    if (m_activeFileName.isEmpty())
        setActiveFileName(params.value(QStringLiteral("fileName")).toString());
    if (m_totalBytes < 1)
        setProgress(0, params.value(QStringLiteral("size")).toLongLong());
    if (m_transferId.isEmpty() || m_transferToken.isEmpty()) {
        failTransfer(tr("The server rejected the upload request."));
        return;
    }
    // The file is normally still open from uploadFileWithMethod(). Where reading starts does not
    // matter yet, as connectReply() seeks to the server's offset.
    if (!m_uploadFile || (!m_uploadFile->isOpen() && !m_uploadFile->open(QIODevice::ReadOnly))) {
        failTransfer(tr("Could not open the selected upload file."));
        return;
    }
    openTransferConnection();
}

void TransfersManager::notificationReceived(const QVariantMap &notification)
{
    qCDebug(dcTransfersManager()).noquote() << "Transfers notification received" << loggableJson(notification);
    if (notification.value(QStringLiteral("notification")).toString()
        != QLatin1String("Transfers.DownloadAvailable"))
        return;
    const QVariantMap params = notification.value(QStringLiteral("params")).toMap();
    // A missing field turns into an empty string or 0, and the signal is emitted all the same.
    emit downloadAvailable(params.value(QStringLiteral("downloadId")).toString(),
                           params.value(QStringLiteral("fileName")).toString(),
                           params.value(QStringLiteral("size")).toLongLong());
}

void TransfersManager::onClientConnectedChanged(bool connected)
{
    // Losing the session ends the transfer even while the second link still stands, and also while
    // a large download waits for its confirmation.
    if (!connected && m_busy)
        failTransfer(tr("The server connection was lost."));
}

bool TransfersManager::takeAnnouncementReply(TransferKind kind, int commandId, const QString &rejected)
{
    // After a cancel the kind is none and the awaited id is -1; after a new start the awaited id
    // is that of the new request. Either way a late reply cannot feed its id and token into the
    // wrong transfer.
    if (m_kind != kind || commandId != m_announceCommandId) {
        qCDebug(dcTransfersManager()) << "Ignoring the reply to an earlier transfer request" << commandId;
        return false;
    }
    // Used up by the first match, so the same reply cannot announce the transfer twice.
    m_announceCommandId = -1;
    // An error reply is no announcement, whatever it carries.
    if (m_channel->replyFailed()) {
        failTransfer(rejected);
        return false;
    }
    return true;
}

bool TransfersManager::mayStart()
{
    if (m_busy) {
        emit errorOccurred(tr("Another transfer is already running."));
        return false;
    }
    JsonRpcClient *client = m_channel->client();
    // The session carries the announcement, and its current connection supplies the URL of the
    // second link, so both must be there.
    if (!client || !client->connected() || !client->currentConnection()) {
        emit errorOccurred(tr("Not connected to a zintu server."));
        return false;
    }
    return true;
}

void TransfersManager::openTransferConnection()
{
    JsonRpcClient *client = m_channel->client();
    Connection *current = client ? client->currentConnection() : nullptr;
    // Asked again although mayStart() did so, because time has passed since: the announcement was
    // on its way, and the user may have been deciding about a large download.
    if (!current) {
        failTransfer(tr("The current connection does not support file transfers."));
        return;
    }
    const QUrl url = current->url();
    // Restarts the wait, which a pending confirmation had stopped, so that a link that never comes
    // up ends the transfer too.
    startStep();
    const TransferConnection::Failure failure =
            m_connection->open(client->connection()->transportFactory(url.scheme()), url,
                               client->verifiedServerCertificate());
    // These two results come straight from open(); what goes wrong later arrives through
    // onTransferFailed().
    if (failure == TransferConnection::Failure::Unsupported)
        failTransfer(tr("The current connection does not support file transfers."));
    else if (failure == TransferConnection::Failure::Refused)
        failTransfer(tr("Could not open the transfer connection."));
}

void TransfersManager::onTransferConnected()
{
    setStatusText(tr("Connecting transfer..."));
    sendTransferCommand(QStringLiteral("Transfer.Connect"),
                        {{QStringLiteral("transferId"), m_transferId},
                         {QStringLiteral("transferToken"), m_transferToken}},
                        PendingTransferCommandConnect);
}

void TransfersManager::onTransferFailed(TransferConnection::Failure failure)
{
    // Without this, a failure outside a transfer would still emit errorOccurred().
    if (!m_busy)
        return;
    switch (failure) {
    case TransferConnection::Failure::ClosedUnexpectedly:
        failTransfer(tr("The transfer connection was closed unexpectedly."));
        break;
    case TransferConnection::Failure::SocketError:
        failTransfer(tr("The transfer connection reported an error."));
        break;
    case TransferConnection::Failure::NotSecured:
        failTransfer(tr("The transfer connection could not be secured."));
        break;
    case TransferConnection::Failure::InvalidMessage:
    // This value and the next two are results of open() and are not signalled; they are listed so
    // that the switch covers the whole enum.
    case TransferConnection::Failure::None:
    case TransferConnection::Failure::Unsupported:
    case TransferConnection::Failure::Refused:
        failTransfer(tr("The transfer failed."));
        break;
    }
}

void TransfersManager::onTransferReply(const QVariantMap &reply)
{
    // Only an integer id answers a command, as on the session: "1" does not.
    const std::optional<int> id = JsonRpcId::fromValue(reply.value(QStringLiteral("id")));
    // take() removes the entry as it reads it, so a second reply with the same id counts as
    // unexpected.
    const PendingTransferCommand kind = id ? m_pendingCommands.take(*id) : PendingTransferCommandNone;
    // One command is out at a time: a reply to none means the server lost
    // track of the transfer. Going on would only wait, and a server that
    // floods such replies would be listened to for ever.
    if (kind == PendingTransferCommandNone) {
        qCDebug(dcTransfersManager()).noquote() << "Unexpected transfer response" << loggableJson(reply);
        failTransfer(tr("The server sent a reply that no transfer command waits for."));
        return;
    }
    // Only "success" carries data: an "unauthorized" reply is a refusal too.
    const ReplyOutcome outcome = ReplyOutcome::fromReply(reply);
    if (outcome.failed()) {
        // Only a refusal has a text of the server's to show; other failures, and a refusal without
        // a text, get the general message.
        const QString error = outcome.kind() == ReplyOutcome::Kind::Refused ? outcome.errorText() : QString();
        failTransfer(error.isEmpty() ? tr("The transfer failed.") : error);
        return;
    }
    const QVariantMap params = outcome.params();
    switch (kind) {
    case PendingTransferCommandConnect:
        connectReply(params);
        break;
    case PendingTransferCommandRequestChunk:
        chunkReply(params);
        break;
    case PendingTransferCommandUploadChunk:
        uploadChunkReply(params);
        break;
    case PendingTransferCommandFinishUpload:
        finishUpload(params);
        break;
    case PendingTransferCommandNone:
        break;
    }
}

void TransfersManager::sendTransferCommand(const QString &method, const QVariantMap &params,
                                           PendingTransferCommand kind)
{
    const int id = m_connection->send(method, params);
    // The link is already gone. The transfer ends here, and no command is noted that could never
    // be answered.
    if (id < 0) {
        failTransfer(tr("Transfer connection is not available."));
        return;
    }
    // Without the params: they hold the token or a whole chunk.
    qCDebug(dcTransfersManager()) << "Transfer command" << id << method;
    // onTransferReply() finds the kind by this id and picks the handler from it, so the reply
    // itself need not say what it answers.
    m_pendingCommands.insert(id, kind);
    startStep(kind == PendingTransferCommandFinishUpload ? m_finishUploadTimeoutMs : m_stepTimeoutMs);
}

void TransfersManager::connectReply(const QVariantMap &params)
{
    const QString direction = params.value(QStringLiteral("direction")).toString();
    const qint64 size = params.value(QStringLiteral("size")).toLongLong();
    const qint64 offset = params.value(QStringLiteral("offset")).toLongLong();
    // The server's name replaces the one shown so far. If it is empty, updateStatusText() leaves
    // the status text as it was.
    setActiveFileName(params.value(QStringLiteral("fileName")).toString());

    if (m_kind == TransferKindUpload) {
        if (direction != QLatin1String("upload")) {
            failTransfer(tr("The server returned an unexpected transfer direction."));
            return;
        }
        if (!m_uploadFile) {
            failTransfer(tr("Upload source is not available."));
            return;
        }
        // The server says where it stands; it cannot stand outside the file.
        if (offset < 0 || offset > m_uploadFile->size() || !m_uploadFile->seek(offset)) {
            failTransfer(tr("Could not resume the upload file."));
            return;
        }
        // Counts from the start of the file, the skipped part included, because uploadChunkReply()
        // compares it with the server's total. Resuming at 40000 and sending 10000 bytes, the
        // server must confirm 50000.
        m_bytesSent = offset;
        setProgress(offset, size);
        sendNextUploadChunk();
    } else if (m_kind == TransferKindDownload) {
        if (direction != QLatin1String("download")) {
            failTransfer(tr("The server returned an unexpected transfer direction."));
            return;
        }
        if (offset != 0) {
            failTransfer(tr("Resuming downloads is not supported yet."));
            return;
        }
        // The size was checked and agreed to when it was announced.
        if (size != m_totalBytes) {
            failTransfer(tr("The download does not match the announced size."));
            return;
        }
        // The name is chosen just before the file is opened, so a file that appeared there since
        // the download was requested is left alone too.
        const QString path = unusedPath(localPath(m_downloadTarget));
        // The target follows the new name, since downloadFinished() tells the receiver where the
        // file really is.
        if (path != localPath(m_downloadTarget))
            m_downloadTarget = QUrl::fromLocalFile(path);
        // QSaveFile writes to a temporary file and moves it to the path in commit(), so a download
        // that breaks off leaves nothing under the final name.
        m_downloadFile = std::make_unique<QSaveFile>(path);
        // A backup holds the whole server configuration: the user's alone.
        if (path.isEmpty() || !m_downloadFile->open(QIODevice::WriteOnly)
            || !m_downloadFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            failTransfer(tr("Could not open the selected download target."));
            return;
        }
        requestNextChunk();
    }
}

void TransfersManager::chunkReply(const QVariantMap &params)
{
    if (!m_downloadFile) {
        failTransfer(tr("Download target is not available."));
        return;
    }
    // Strict decoding matters: by default Qt skips characters that are not Base64, and damaged
    // data would be written as if it were whole.
    const QByteArray::FromBase64Result decoded =
            QByteArray::fromBase64Encoding(params.value(QStringLiteral("data")).toString().toLatin1(),
                                           QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        failTransfer(tr("The server returned invalid download data."));
        return;
    }
    const QByteArray &bytes = decoded.decoded;
    const bool finished = params.value(QStringLiteral("finished")).toBool();
    // Not a byte beyond the announced size reaches the disk.
    const qint64 received = m_bytesTransferred + bytes.size();
    // With 65536 bytes announced and 60000 written, a chunk of 5536 bytes still fits and one of
    // 5537 ends the transfer before it is written.
    if (received > m_totalBytes) {
        failTransfer(tr("The download does not match the announced size."));
        return;
    }
    // A short write counts as a failure, as does the -1 of an error.
    if (m_downloadFile->write(bytes) != bytes.size()) {
        failTransfer(tr("Could not write the downloaded data."));
        return;
    }
    setProgress(received, m_totalBytes);
    // "finished" is looked at before the length, so the last chunk may be empty. An empty chunk
    // with more to come is an error, because asking again could go on without any progress.
    if (finished)
        finishDownload();
    else if (!bytes.isEmpty())
        requestNextChunk();
    else
        failTransfer(tr("The server returned an empty download chunk."));
}

void TransfersManager::uploadChunkReply(const QVariantMap &params)
{
    const qint64 received = params.value(QStringLiteral("bytesReceived")).toLongLong();
    if (received != m_bytesSent) {
        failTransfer(tr("The server did not confirm the uploaded data."));
        return;
    }
    setProgress(received, m_totalBytes);
    // Only a confirmed chunk brings the next one, so no more than one is on its way at a time.
    sendNextUploadChunk();
}

void TransfersManager::requestNextChunk()
{
    // The size is only asked for: chunkReply() takes shorter and longer chunks, as long as the
    // announced total is not exceeded.
    sendTransferCommand(QStringLiteral("Transfer.RequestChunk"), {{QStringLiteral("maxBytes"), ChunkSize}},
                        PendingTransferCommandRequestChunk);
}

void TransfersManager::sendNextUploadChunk()
{
    if (!m_uploadFile) {
        failTransfer(tr("Upload source is not available."));
        return;
    }
    const QByteArray chunk = m_uploadFile->read(ChunkSize);
    // read() returns nothing both at the end of the file and on an error, and atEnd() below tells
    // the two apart. An empty file therefore goes straight to Transfer.FinishUpload.
    if (!chunk.isEmpty()) {
        m_bytesSent += chunk.size();
        sendTransferCommand(QStringLiteral("Transfer.UploadChunk"),
                            {{QStringLiteral("data"), QString::fromLatin1(chunk.toBase64())}},
                            PendingTransferCommandUploadChunk);
    } else if (m_uploadFile->atEnd()) {
        sendTransferCommand(QStringLiteral("Transfer.FinishUpload"), QVariantMap(),
                            PendingTransferCommandFinishUpload);
    } else {
        failTransfer(tr("Failed to read the upload file."));
    }
}

void TransfersManager::finishDownload()
{
    if (!m_downloadFile) {
        failTransfer(tr("Download target is not available."));
        return;
    }
    // The server's "finished" alone is not believed. chunkReply() has ruled out too many bytes;
    // this rules out too few, which would leave a truncated file.
    if (m_bytesTransferred != m_totalBytes) {
        failTransfer(tr("The download does not match the announced size."));
        return;
    }
    // Up to here the data sits in the temporary file; only a successful commit puts it in its
    // place.
    if (!m_downloadFile->commit()) {
        // Dropped at once, so that releaseFiles(), reached through failTransfer(), finds no file
        // left to cancel.
        m_downloadFile.reset();
        failTransfer(tr("Could not write the downloaded data."));
        return;
    }
    m_downloadFile.reset();
    m_stepTimer.stop();
    m_connection->close();
    releaseFiles();
    setBusy(false);
    setStatusText(QString());
    m_kind = TransferKindNone;
    m_transferId.clear();
    m_transferToken.clear();
    qCDebug(dcTransfersManager()) << "Download finished:" << m_downloadTarget;
    // The signal still needs the id and the target, which is why they are cleared only by the
    // reset that follows.
    emit downloadFinished(m_downloadId, m_downloadTarget);
    resetTransferState();
}

void TransfersManager::finishUpload(const QVariantMap &params)
{
    // What is reported is the server's own account of the stored file, not the local name and
    // size.
    const QString downloadId = params.value(QStringLiteral("downloadId")).toString();
    const QString fileName = params.value(QStringLiteral("fileName")).toString();
    const qlonglong size = params.value(QStringLiteral("size")).toLongLong();
    m_stepTimer.stop();
    m_connection->close();
    releaseFiles();
    setBusy(false);
    setStatusText(QString());
    qCDebug(dcTransfersManager()) << "Upload finished:" << fileName << size;
    emit uploadFinished(downloadId, fileName, size);
    resetTransferState();
}

void TransfersManager::failTransfer(const QString &message)
{
    qCWarning(dcTransfersManager()) << "Transfer failed:" << message;
    endFailed(message);
}

void TransfersManager::endFailed(const QString &message)
{
    m_stepTimer.stop();
    // Copied before anything is signalled, so the later signals name this transfer even if a
    // handler of errorOccurred() changes the members.
    const TransferKind kind = m_kind;
    const QString downloadId = m_downloadId;
    const QString fileName = m_activeFileName;
    // close() signals nothing, so this does not come back through onTransferFailed().
    m_connection->close();
    // Nothing of the download reaches the target.
    releaseFiles();
    // A running transfer stays busy until the reset at the end, so one started directly from a
    // handler of these signals is refused by mayStart().
    emit errorOccurred(message);
    if (kind == TransferKindUpload)
        emit uploadFailed(fileName, message);
    else if (kind == TransferKindDownload)
        emit downloadFailed(downloadId, message);
    resetTransferState();
}

void TransfersManager::releaseFiles()
{
    if (m_downloadFile) {
        // Cancelled and destroyed without commit(), the QSaveFile discards its temporary file.
        m_downloadFile->cancelWriting();
        m_downloadFile.reset();
    }
    m_uploadFile.reset();
}

void TransfersManager::startStep(int timeoutMs)
{
    // The transfer may have ended within the very step that is to be timed. An armed timer would
    // then report a failure when nothing is running.
    if (!m_busy) {
        m_stepTimer.stop();
        return;
    }
    // A negative value stands for the usual step timeout; 0 is passed on and expires in the next
    // turn of the event loop.
    m_stepTimer.start(timeoutMs < 0 ? m_stepTimeoutMs : timeoutMs);
}

void TransfersManager::setAwaitingConfirmation(bool awaiting)
{
    if (m_awaitingConfirmation == awaiting)
        return;
    m_awaitingConfirmation = awaiting;
    emit awaitingConfirmationChanged();
}

void TransfersManager::resetTransferState()
{
    m_stepTimer.stop();
    setAwaitingConfirmation(false);
    m_connection->close();
    releaseFiles();
    // The closed link cannot answer these any more. Its ids are not reused either, as
    // TransferConnection goes on counting.
    m_pendingCommands.clear();
    m_kind = TransferKindNone;
    m_downloadId.clear();
    m_downloadTarget.clear();
    m_uploadSource.clear();
    m_uploadMethod = defaultUploadMethod;
    m_announceCommandId = -1;
    m_transferId.clear();
    m_transferToken.clear();
    m_bytesSent = 0;
    setActiveFileName(QString());
    setProgress(0, 0);
    setStatusText(QString());
    // Comes last, so that a handler of busyChanged() finds everything else already reset.
    setBusy(false);
}

void TransfersManager::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void TransfersManager::setActiveFileName(const QString &activeFileName)
{
    if (m_activeFileName == activeFileName)
        return;
    m_activeFileName = activeFileName;
    emit activeFileNameChanged();
    qCDebug(dcTransfersManager()) << "Active file name changed" << activeFileName;
    // The status text contains the name and has to follow it.
    updateStatusText();
}

void TransfersManager::setStatusText(const QString &statusText)
{
    if (m_statusText == statusText)
        return;
    m_statusText = statusText;
    emit statusTextChanged();
    qCDebug(dcTransfersManager()) << "Status text:" << statusText;
}

void TransfersManager::setProgress(qint64 bytesTransferred, qint64 totalBytes)
{
    // A change of the total alone counts too: setting 0 of a new size signals although no byte has
    // moved.
    if (m_bytesTransferred == bytesTransferred && m_totalBytes == totalBytes)
        return;
    m_bytesTransferred = bytesTransferred;
    m_totalBytes = totalBytes;
    emit progressChanged();
    updateStatusText();
}

void TransfersManager::updateStatusText()
{
    if (!m_busy) {
        setStatusText(QString());
        return;
    }
    // The text stays as it is here, so "Preparing download..." remains until the server's reply
    // names the file.
    if (m_activeFileName.isEmpty() || m_kind == TransferKindNone)
        return;
    const bool upload = m_kind == TransferKindUpload;
    // The name is known before the size, and without a size there is no percentage to show.
    if (m_totalBytes < 1) {
        setStatusText(upload ? tr("Uploading %1").arg(m_activeFileName) : tr("Downloading %1").arg(m_activeFileName));
        return;
    }
    // The percentage is rounded to the nearest whole number: 999 of 1000 bytes gives 99.9 + 0.5,
    // cut to 100, so "100%" can show shortly before the last byte is in.
    const double fraction = std::clamp(double(m_bytesTransferred) / double(m_totalBytes), 0.0, 1.0);
    // One arg() for both: a "%2" in the server's file name stays text.
    const QString percent = QString::number(int(std::floor(fraction * 100 + 0.5)));
    setStatusText(upload ? tr("Uploading %1 (%2%)").arg(m_activeFileName, percent)
                         : tr("Downloading %1 (%2%)").arg(m_activeFileName, percent));
}
