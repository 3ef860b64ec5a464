#ifndef BACKUPFILESPROXYMODEL_H
#define BACKUPFILESPROXYMODEL_H

#include "admin/backupfiles.h"
#include "core/objectlistproxy.h"

#include <QCollator>
#include <QPointer>

// The backup archives as the page lists them: newest first, and only those
// whose file name or server version contains the name filter, ignoring case.
//
// Sorted by another role, sizes compare as numbers and texts in the user's
// locale (English when none is set), with the numbers in them compared as
// numbers ("backup-9" before "backup-10") and case ignored.
class BackupFilesProxyModel : public ObjectListProxy<BackupFile>
{
    Q_OBJECT
    Q_PROPERTY(BackupFiles *backupFiles READ backupFiles WRITE setBackupFiles NOTIFY backupFilesChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY nameFilterChanged)

public:
    explicit BackupFilesProxyModel(QObject *parent = nullptr);

    BackupFiles *backupFiles() const;
    void setBackupFiles(BackupFiles *backupFiles);
    QString nameFilter() const;
    void setNameFilter(const QString &nameFilter);

    // The archive shown at that row, or null.
    Q_INVOKABLE BackupFile *get(int index) const;

signals:
    void backupFilesChanged();
    void nameFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QPointer<BackupFiles> m_backupFiles;
    QString m_nameFilter;
    QCollator m_collator;
};

#endif // BACKUPFILESPROXYMODEL_H
