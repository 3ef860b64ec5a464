#ifndef TRANSFERSMANAGER_H
#define TRANSFERSMANAGER_H

#include "admin/transferconnection.h"
#include "connection/session/notificationregistration.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class CommandChannel;
class JsonRpcClient;
class QFile;
class QSaveFile;

// Moves whole files between this device and the server: downloads of what
// the server offers under a download id (a backup archive), and uploads of
// a local file (a backup to restore). One transfer at a time.
//
// A transfer is announced on the session ("Transfers.StartDownload",
// "Transfers.CreateUpload" or the caller's method), which hands out a
// transfer id and token; the bytes then travel over a TransferConnection of
// their own, one command at a time, in chunks of 64 KiB in Base64.
//
// A download is written beside its target and takes the target's place only
// once every announced byte has arrived: a failed one leaves the target as
// it was. It needs a size announced up front, free space for it, and the
// person's consent (confirmDownload()) above largeDownloadSize(); a byte
// beyond the announced size fails it. An upload goes on only while the
// server confirms every byte sent.
//
// Every step waits for the server a limited time (stepTimeout()), and
// cancel() stops a transfer at any point: a stalled server never keeps the
// manager busy.
//
// Refusals before a transfer starts emit errorOccurred() alone; a started
// transfer ends in downloadFinished()/uploadFinished() or in errorOccurred()
// followed by downloadFailed()/uploadFailed(), and then is idle again.
class TransfersManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(qlonglong bytesTransferred READ bytesTransferred NOTIFY progressChanged)
    Q_PROPERTY(qlonglong totalBytes READ totalBytes NOTIFY progressChanged)
    Q_PROPERTY(QString activeFileName READ activeFileName NOTIFY activeFileNameChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    // A download larger than largeDownloadSize() waits for confirmDownload().
    Q_PROPERTY(bool awaitingConfirmation READ awaitingConfirmation NOTIFY awaitingConfirmationChanged)

public:
    // The commands of the transfer connection that await their reply.
    enum PendingTransferCommand {
        PendingTransferCommandNone = 0,
        PendingTransferCommandConnect = 1,
        PendingTransferCommandRequestChunk = 2,
        PendingTransferCommandUploadChunk = 3,
        PendingTransferCommandFinishUpload = 4
    };

    static constexpr int ChunkSize = 65536;
    // A download above this size is made only once the person agreed. A
    // backup holds the server's configuration and its history databases:
    // tens to a few hundred megabytes. Above a gigabyte it is either a very
    // unusual server or a server that lies about the size, and it takes
    // long and fills the disk: the person decides.
    static constexpr qint64 DefaultLargeDownloadSize = qint64(1024) * 1024 * 1024;
    // How long one step (the announcement, opening the link, one command)
    // may wait for the server. A step moves at most one chunk, about 87 KB
    // in Base64: even a 64 kbit/s link carries it in 11 s, so a server
    // silent for a minute has stalled.
    static constexpr int DefaultStepTimeoutMs = 60 * 1000;
    // Finishing an upload waits longer: the server checks the whole archive
    // before it answers.
    static constexpr int FinishUploadTimeoutMs = 10 * 60 * 1000;

    TransfersManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~TransfersManager() override;

    bool busy() const;
    // 0 to 1; 0 while the size is unknown.
    double progress() const;
    qlonglong bytesTransferred() const;
    qlonglong totalBytes() const;
    QString activeFileName() const;
    QString statusText() const;
    bool awaitingConfirmation() const;

    qint64 largeDownloadSize() const;
    void setLargeDownloadSize(qint64 bytes);
    // Applies to every step, finishing an upload included; for tests.
    int stepTimeout() const;
    void setStepTimeout(int milliseconds);

    // Downloads the server's download into the local file that targetUrl
    // names, creating its folder when missing. A file of that name is kept:
    // the download then goes to the next free name with a number, which
    // downloadFinished() names.
    Q_INVOKABLE void downloadFile(const QString &downloadId, const QUrl &targetUrl);
    // Uploads a local file, announced with "Transfers.CreateUpload".
    Q_INVOKABLE void uploadFile(const QUrl &sourceUrl);
    // Uploads a local file announced with method, under fileName (when empty,
    // the file's own name).
    void uploadFileWithMethod(const QUrl &sourceUrl, const QString &method, const QString &fileName);
    // Goes on with a download that awaits confirmation.
    Q_INVOKABLE void confirmDownload();
    // Stops the running transfer, whatever step it is in; it ends as failed
    // with "The transfer was cancelled.". Nothing happens while idle.
    Q_INVOKABLE void cancel();

    // A name for a local copy of the server's file: only its last path
    // component, and a fixed name instead of one that could leave the folder
    // the user picked, hide itself or carry control characters.
    Q_INVOKABLE static QString localFileName(const QString &serverFileName);
    // A local file given as a path or as a file URL, as a URL; invalid for
    // an empty text or a URL of another kind.
    Q_INVOKABLE static QUrl localUrl(const QString &pathOrUrl);
    // Where a download of the server's file goes in the user's folder: the
    // folder and the file's local name.
    Q_INVOKABLE static QUrl downloadTarget(const QString &folder, const QString &serverFileName);

signals:
    void busyChanged();
    void progressChanged();
    void activeFileNameChanged();
    void statusTextChanged();
    void awaitingConfirmationChanged();

    void downloadAvailable(const QString &downloadId, const QString &fileName, qlonglong size);
    // The download is larger than largeDownloadSize(): confirmDownload() or
    // cancel().
    void largeDownloadAnnounced(const QString &fileName, qlonglong size);
    void downloadFinished(const QString &downloadId, const QUrl &targetUrl);
    void downloadFailed(const QString &downloadId, const QString &errorString);
    void uploadFinished(const QString &downloadId, const QString &fileName, qlonglong size);
    void uploadFailed(const QString &fileName, const QString &errorString);
    void errorOccurred(const QString &errorString);

private slots:
    void startDownloadReply(int commandId, const QVariantMap &params);
    void createUploadReply(int commandId, const QVariantMap &params);
    void notificationReceived(const QVariantMap &notification);
    void onClientConnectedChanged(bool connected);

private:
    enum TransferKind { TransferKindNone, TransferKindDownload, TransferKindUpload };

    // Whether a transfer may start now; emits the refusal when not.
    bool mayStart();
    // Whether the reply answers the announcement that the transfer of kind
    // waits for; an error reply fails it with rejected.
    bool takeAnnouncementReply(TransferKind kind, int commandId, const QString &rejected);
    void openTransferConnection();
    void onTransferConnected();
    void onTransferFailed(TransferConnection::Failure failure);
    void onTransferReply(const QVariantMap &reply);
    void sendTransferCommand(const QString &method, const QVariantMap &params, PendingTransferCommand kind);
    void connectReply(const QVariantMap &params);
    void chunkReply(const QVariantMap &params);
    void uploadChunkReply(const QVariantMap &params);
    void requestNextChunk();
    void sendNextUploadChunk();

    void finishDownload();
    void finishUpload(const QVariantMap &params);
    void failTransfer(const QString &message);
    // Ends the transfer as failed; the failure is already logged.
    void endFailed(const QString &message);
    // Waits timeoutMs for the server's next answer; a stop while idle.
    void startStep(int timeoutMs = -1);
    // Whether the announced download fits; fails it when not.
    bool checkDownloadSize(qint64 size);
    void setAwaitingConfirmation(bool awaiting);
    void releaseFiles();
    void resetTransferState();

    void setBusy(bool busy);
    void setActiveFileName(const QString &activeFileName);
    void setStatusText(const QString &statusText);
    void setProgress(qint64 bytesTransferred, qint64 totalBytes);
    void updateStatusText();

    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    TransferConnection *m_connection;

    TransferKind m_kind = TransferKindNone;
    bool m_busy = false;
    QString m_activeFileName;
    QString m_statusText;
    qint64 m_bytesTransferred = 0;
    qint64 m_totalBytes = 0;
    QString m_downloadId;
    QUrl m_downloadTarget;
    QUrl m_uploadSource;
    QString m_uploadMethod;
    // The announcement whose reply the transfer waits for; -1 when none.
    int m_announceCommandId = -1;
    QString m_transferId;
    QString m_transferToken;
    std::unique_ptr<QSaveFile> m_downloadFile;
    std::unique_ptr<QFile> m_uploadFile;
    // Of the upload: the resume offset and every chunk sent since.
    qint64 m_bytesSent = 0;
    QHash<int, PendingTransferCommand> m_pendingCommands;
    bool m_awaitingConfirmation = false;
    qint64 m_largeDownloadSize = DefaultLargeDownloadSize;
    int m_stepTimeoutMs = DefaultStepTimeoutMs;
    int m_finishUploadTimeoutMs = FinishUploadTimeoutMs;
    QTimer m_stepTimer;
};

#endif // TRANSFERSMANAGER_H
