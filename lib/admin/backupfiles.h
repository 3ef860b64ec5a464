#ifndef BACKUPFILES_H
#define BACKUPFILES_H

#include "admin/backupfile.h"
#include "types/objectlist.h"

#include <QVariantList>

// The backup archives the server keeps, in the server's order. The list owns
// them; the interface sorts and filters them with BackupFilesProxyModel.
//
// Unlike the other lists its roles start above Qt's user role: the pages
// were written against these numbers.
class BackupFiles : public ObjectList<BackupFile>
{
    Q_OBJECT

public:
    enum Roles {
        RoleBackupFile = Qt::UserRole + 1,
        RoleFileName,
        RoleServerVersion,
        RoleTimestamp,
        RoleSize
    };
    Q_ENUM(Roles)

    explicit BackupFiles(QObject *parent = nullptr);

    Q_INVOKABLE BackupFile *get(int index) const;

    // Replaces the whole list by the server's entries ("fileName",
    // "serverVersion", "timestamp" in seconds since the epoch, "size"),
    // always within one reset, also when nothing changed.
    void setBackupFiles(const QVariantList &backupFiles);
    void clear();
};

#endif // BACKUPFILES_H
