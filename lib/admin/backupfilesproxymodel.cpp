/*
 * Sorts and filters a BackupFiles list for display without touching the list itself. The base
 * proxy calls filterAcceptsRow() and lessThan() for the source's rows; the setters only store what
 * these two read and then have the rows worked out again. Their order matters: the new value must
 * be in place before the base class is told.
 */
#include "admin/backupfilesproxymodel.h"

namespace {

// Qt's collator compares plain code units in the C locale, numbers included;
// a program started without a language still sorts "9" before "10".
QLocale collationLocale()
{
    // Read once, when the proxy is built: a later change of the default locale does not reach the
    // collator.
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

} // namespace

BackupFilesProxyModel::BackupFilesProxyModel(QObject *parent)
    : ObjectListProxy(parent),
      m_collator(collationLocale())
{
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
    setSortRole(BackupFiles::RoleTimestamp);
    // Descending order puts the newest first. The base class swaps the arguments of lessThan() for
    // it, so lessThan() must go on describing ascending order.
    sort(0, Qt::DescendingOrder);
}

BackupFiles *BackupFilesProxyModel::backupFiles() const
{
    return m_backupFiles;
}

void BackupFilesProxyModel::setBackupFiles(BackupFiles *backupFiles)
{
    if (m_backupFiles == backupFiles)
        return;
    // Set before the source, because filterAcceptsRow() refuses all rows while this pointer is
    // null.
    m_backupFiles = backupFiles;
    setSourceList(backupFiles);
    emit backupFilesChanged();
}

QString BackupFilesProxyModel::nameFilter() const
{
    return m_nameFilter;
}

void BackupFilesProxyModel::setNameFilter(const QString &nameFilter)
{
    if (m_nameFilter == nameFilter)
        return;
    m_nameFilter = nameFilter;
    emit nameFilterChanged();
    refilter();
}

BackupFile *BackupFilesProxyModel::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool BackupFilesProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The QPointer turns null by itself when the list is destroyed.
    if (!m_backupFiles)
        return false;
    if (m_nameFilter.isEmpty())
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    // sourceRow counts in the unsorted source, so the source list is asked and not this class's
    // get(), which takes rows as shown.
    const BackupFile *file = m_backupFiles->get(sourceRow);
    if (!file)
        return false;
    // A plain substring test: "1.1" also finds version "1.10.0", and wildcards have no special
    // meaning.
    return file->fileName().contains(m_nameFilter, Qt::CaseInsensitive)
            || file->serverVersion().contains(m_nameFilter, Qt::CaseInsensitive);
}

bool BackupFilesProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant leftValue = left.data(sortRole());
    const QVariant rightValue = right.data(sortRole());
    switch (sortRole()) {
    case BackupFiles::RoleTimestamp:
        return leftValue.toDateTime() < rightValue.toDateTime();
    case BackupFiles::RoleSize:
        return leftValue.toDouble() < rightValue.toDouble();
    default:
        return m_collator.compare(leftValue.toString(), rightValue.toString()) < 0;
    }
}
