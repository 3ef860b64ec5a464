/*
 * Limits how often the same message is logged within a time window. accept() counts copies per
 * category, text and level and passes the first PassedCopies; the rest are reported as a Summary,
 * either by accept() when a later copy opens a new window or by takeDue() when none comes.
 */
#include "logcapture/repeatedmessages.h"

QString RepeatedMessages::Summary::text() const
{
    return QStringLiteral("%1 (repeated %2 more times)").arg(message).arg(heldBack);
}

bool RepeatedMessages::accept(const QString &category, const QString &message, AppLogController::LogLevel level,
                              qint64 nowMs, QList<Summary> *due)
{
    const Key key{category, message, level};
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        // With the table full, new messages pass uncounted, which bounds the memory used.
        if (m_entries.size() >= MaximumTracked)
            return true;
        it = m_entries.insert(key, Entry{nowMs, 0});
    } else if (nowMs - it->windowStartMs >= WindowMs) {
        if (it->copies > PassedCopies && due)
            due->append(summaryOf(key, *it));
        *it = Entry{nowMs, 0};
    }
    ++it->copies;
    return it->copies <= PassedCopies;
}

QList<RepeatedMessages::Summary> RepeatedMessages::takeDue(qint64 nowMs)
{
    QList<Summary> due;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (nowMs >= 0 && nowMs - it->windowStartMs < WindowMs) {
            ++it;
            continue;
        }
        // Entries that held nothing back are removed without a summary.
        if (it->copies > PassedCopies)
            due.append(summaryOf(it.key(), *it));
        it = m_entries.erase(it);
    }
    return due;
}

RepeatedMessages::Summary RepeatedMessages::summaryOf(const Key &key, const Entry &entry)
{
    return Summary{key.category, key.message, key.level, entry.copies - PassedCopies};
}
