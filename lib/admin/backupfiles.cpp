/*
 * Turns the server's description of its backup archives into rows a view can show. The
 * constructor's table ties each role to a name and a getter, and the base list answers data
 * requests from it. New content comes in through setBackupFiles(), which swaps all items at once,
 * so no signals of single archives are connected here.
 */
#include "admin/backupfiles.h"

BackupFiles::BackupFiles(QObject *parent)
    : ObjectList({
          {RoleBackupFile, "backupFile",
           [](const BackupFile *f) { return QVariant::fromValue(const_cast<BackupFile *>(f)); }},
          {RoleFileName, "fileName", [](const BackupFile *f) { return QVariant(f->fileName()); }},
          {RoleServerVersion, "serverVersion", [](const BackupFile *f) { return QVariant(f->serverVersion()); }},
          {RoleTimestamp, "timestamp", [](const BackupFile *f) { return QVariant(f->timestamp()); }},
          {RoleSize, "size", [](const BackupFile *f) { return QVariant(f->size()); }},
      }, parent)
{
}

BackupFile *BackupFiles::get(int index) const
{
    return ObjectList::get(index);
}

void BackupFiles::setBackupFiles(const QVariantList &backupFiles)
{
    // The lambda borrows the argument by reference, so it has to run before this method returns.
    rebuildItems(Disposal::DeleteLater, [this, &backupFiles]() {
        for (const QVariant &entry : backupFiles) {
            const QVariantMap map = entry.toMap();
            // A missing or unreadable value counts as 0 seconds, which is a valid date: the start
            // of 1970 in UTC.
            const QDateTime timestamp =
                    QDateTime::fromSecsSinceEpoch(map.value(QStringLiteral("timestamp")).toLongLong());
            // An entry that is no map still becomes an item, with empty texts and size 0.
            appendItem(new BackupFile(map.value(QStringLiteral("fileName")).toString(),
                                      map.value(QStringLiteral("serverVersion")).toString(), timestamp,
                                      map.value(QStringLiteral("size")).toDouble(), this));
        }
    });
}

void BackupFiles::clear()
{
    // Clearing an empty list would still announce a reset and the count.
    if (itemList().isEmpty())
        return;
    clearItems(Disposal::DeleteLater);
}
