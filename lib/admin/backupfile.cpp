/*
 * Holds the details of one backup archive and signals each one that changes. The properties are
 * read-only in QML, so changes come from C++ through the setters, which stay silent when the value
 * is the same.
 */
#include "admin/backupfile.h"

#include "core/assignchanged.h"

#include <QtMath>

BackupFile::BackupFile(QObject *parent)
    : QObject(parent)
{
}

// Fills the members directly, so no change signal is emitted.
BackupFile::BackupFile(const QString &fileName, const QString &serverVersion, const QDateTime &timestamp,
                       double size, QObject *parent)
    : QObject(parent),
      m_fileName(fileName),
      m_serverVersion(serverVersion),
      m_timestamp(timestamp),
      m_size(size)
{
}

QString BackupFile::fileName() const
{
    return m_fileName;
}

void BackupFile::setFileName(const QString &fileName)
{
    if (assignChanged(m_fileName, fileName))
        emit fileNameChanged();
}

QString BackupFile::serverVersion() const
{
    return m_serverVersion;
}

void BackupFile::setServerVersion(const QString &serverVersion)
{
    if (assignChanged(m_serverVersion, serverVersion))
        emit serverVersionChanged();
}

QDateTime BackupFile::timestamp() const
{
    return m_timestamp;
}

void BackupFile::setTimestamp(const QDateTime &timestamp)
{
    if (assignChanged(m_timestamp, timestamp))
        emit timestampChanged();
}

double BackupFile::size() const
{
    return m_size;
}

void BackupFile::setSize(double size)
{
    // The comparison is relative, to about one part in 10^12: below 10^12 bytes a difference of
    // one byte still counts. Zero equals only zero, so the first real size is announced.
    if (qFuzzyCompare(m_size, size))
        return;
    m_size = size;
    emit sizeChanged();
}
