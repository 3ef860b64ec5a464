/*
 * Judges a picked file by its existence, type, size and first bytes, without unpacking it.
 * problem() turns the user's input into a local path, check() looks at the file system and reads
 * the head, checkContent() decides on the bytes, and text() words the verdict. The tests run in a
 * fixed order, and the first that fails names the reason.
 */
#include "admin/backupuploadcheck.h"

#include "admin/transfersmanager.h"

#include <QFile>
#include <QFileInfo>

namespace {

// gzip: ID1 ID2 and the deflate method, the only one defined.
const QByteArray gzipMagic("\x1f\x8b\x08", 3);
// A POSIX tar header carries "ustar" at offset 257.
constexpr int tarMagicOffset = 257;
const QByteArray tarMagic("ustar");
// 257 + 5 = 262 bytes, just enough to reach the end of the tar mark; the gzip mark lies at the
// very start.
constexpr int headSize = tarMagicOffset + 5;

} // namespace

BackupUploadCheck::BackupUploadCheck(QObject *parent)
    : QObject(parent)
{
}

QString BackupUploadCheck::problem(const QString &path) const
{
    const QUrl url = TransfersManager::localUrl(path.trimmed());
    if (!url.isValid())
        return text(VerdictNoFile);
    // A valid URL that names no local file gives an empty path here, which check() reports as no
    // file chosen.
    return text(check(url.toLocalFile()));
}

BackupUploadCheck::Verdict BackupUploadCheck::check(const QString &localPath)
{
    if (localPath.isEmpty())
        return VerdictNoFile;
    const QFileInfo info(localPath);
    // Asked before isFile(), which is false for a missing path too and would call it a folder.
    if (!info.exists())
        return VerdictMissing;
    if (!info.isFile())
        return VerdictNotAFile;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return VerdictUnreadable;
    return checkContent(file.read(headSize), file.size());
}

BackupUploadCheck::Verdict BackupUploadCheck::checkContent(const QByteArray &head, qint64 size)
{
    // Tested before the minimum, or an empty file would be reported as too small. Both limits are
    // inclusive: 20 bytes and exactly 4 GiB go on to the content test.
    if (size <= 0)
        return VerdictEmpty;
    if (size < MinimumSize)
        return VerdictTooSmall;
    if (size > MaximumSize)
        return VerdictTooLarge;
    // Only the compression is recognised: a gzip file holding something other than a tar passes as
    // well.
    if (head.startsWith(gzipMagic))
        return VerdictLooksLikeBackup;
    // For a head shorter than 262 bytes mid() returns fewer bytes or none, which simply do not
    // match.
    if (head.mid(tarMagicOffset, tarMagic.size()) == tarMagic)
        return VerdictLooksLikeBackup;
    return VerdictNotAnArchive;
}

// An empty text stands for approval, so a new verdict needs its own case: without one it would
// reach the last return and read as a good file.
QString BackupUploadCheck::text(Verdict verdict)
{
    switch (verdict) {
    case VerdictLooksLikeBackup:
        return QString();
    case VerdictNoFile:
        return tr("Choose the backup file on this device.");
    case VerdictMissing:
        return tr("There is no such file on this device.");
    case VerdictNotAFile:
        return tr("This is a folder, not a backup file.");
    case VerdictUnreadable:
        return tr("The file cannot be read.");
    case VerdictEmpty:
        return tr("The file is empty: it is no backup.");
    case VerdictTooSmall:
        return tr("The file is too small to be a backup.");
    case VerdictTooLarge:
        return tr("The file is larger than any backup of a server.");
    case VerdictNotAnArchive:
        return tr("The file is no backup of a server: a backup is a compressed archive (.tar.gz).");
    }
    return QString();
}
