#ifndef BACKUPUPLOADCHECK_H
#define BACKUPUPLOADCHECK_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

// Whether a local file looks like a backup of the server before it is sent
// to restore from: the server stops its work and reboots for a restore, so a
// photo, a text or an empty file picked by mistake is caught here. A backup
// is the server's gzip'd tar archive (a plain tar is let through too); its
// size lies between the smallest such archive and a limit no server's
// configuration reaches.
class BackupUploadCheck : public QObject
{
    Q_OBJECT

public:
    enum Verdict {
        VerdictLooksLikeBackup,
        VerdictNoFile,
        VerdictMissing,
        VerdictNotAFile,
        VerdictUnreadable,
        VerdictEmpty,
        VerdictTooSmall,
        VerdictTooLarge,
        VerdictNotAnArchive,
    };
    Q_ENUM(Verdict)

    // A gzip stream has a 10-byte header and an 8-byte trailer around its data.
    static constexpr qint64 MinimumSize = 20;
    static constexpr qint64 MaximumSize = qint64(4) * 1024 * 1024 * 1024;

    explicit BackupUploadCheck(QObject *parent = nullptr);

    // The words why the file is no backup; empty when it looks like one.
    // path is what the user typed or picked: a local path or a file URL.
    Q_INVOKABLE QString problem(const QString &path) const;

    static Verdict check(const QString &localPath);
    // The verdict on a file's first bytes (at least the first 262, when the
    // file has them) and its size.
    static Verdict checkContent(const QByteArray &head, qint64 size);
    static QString text(Verdict verdict);
};

#endif // BACKUPUPLOADCHECK_H
