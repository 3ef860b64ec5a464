/*
 * Keeps the rows of the in-app log view in memory. The constructor first fills them from the log
 * file through LogLine::parse(), then connects to the controller, whose messageAdded() signal adds
 * each further row through append(). Both paths drop the oldest rows to stay within maxRows, so
 * row numbers shift once the list is full.
 */
#include "logcapture/logmessages.h"

#include "logcapture/logline.h"

#include <QFile>
#include <QTextStream>

LogMessages::LogMessages(QObject *parent)
    : QAbstractListModel(parent)
{
    AppLogController *controller = AppLogController::instance();
    // Rows are added here without insert signals, as no view can be attached during construction.
    // The signal is connected afterwards, so live messages follow those from the file.
    loadLogFile(controller->currentLogFile());
    // Without a log file (file logging off, or never on) the view still shows
    // what this run logs.
    connect(controller, &AppLogController::messageAdded, this, &LogMessages::append);
}

int LogMessages::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.count();
}

QVariant LogMessages::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.count())
        return QVariant();

    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case RoleTimestamp:
        return entry.timestamp;
    case RoleCategory:
        return entry.category;
    case RoleMessage:
        return entry.message;
    case RoleLevel:
        return static_cast<int>(entry.level);
    case RoleText:
        return entry.timestamp.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(": ") + entry.category
                + QStringLiteral(": ") + entry.message;
    }
    return QVariant();
}

QHash<int, QByteArray> LogMessages::roleNames() const
{
    return {
        {RoleTimestamp, "timestamp"},
        {RoleCategory, "category"},
        {RoleMessage, "message"},
        {RoleLevel, "level"},
        {RoleText, "text"},
    };
}

void LogMessages::append(const QDateTime &timestamp, const QString &category, const QString &message,
                         AppLogController::LogLevel level)
{
    // The row announced is the current count, the place where the new entry will stand.
    beginInsertRows(QModelIndex(), m_entries.count(), m_entries.count());
    m_entries.append({timestamp, category, message, level});
    endInsertRows();

    // Removed in a step of its own, since views need each change announced separately: 1024 rows
    // become 1025 and then 1024 again.
    if (m_entries.count() > maxRows) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_entries.removeFirst();
        endRemoveRows();
    }
}

void LogMessages::loadLogFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;

    QTextStream stream(&file);
    // Trimming waits until there are 2049 entries and then removes 1025 at once, as removing one
    // from the front for each line would move the whole list every time.
    while (!stream.atEnd()) {
        const std::optional<LogLine> line = LogLine::parse(stream.readLine());
        if (!line)
            continue;
        m_entries.append({line->timestamp, line->category, line->message, line->level});
        // A long log is read in one go; only its tail is kept.
        if (m_entries.count() > 2 * maxRows)
            m_entries.remove(0, m_entries.count() - maxRows);
    }
    if (m_entries.count() > maxRows)
        m_entries.remove(0, m_entries.count() - maxRows);
}
