#ifndef REPEATEDMESSAGES_H
#define REPEATEDMESSAGES_H

#include "logcapture/applogcontroller.h"

#include <QHash>
#include <QList>

// Holds back the repeats of one message: within a window of time, the first
// few copies of a message (same category, level and text) go through, the
// rest are only counted. When the window has ended the count comes out as
// one summary, so that the log still says how often it happened.
//
// A server can make this program warn as fast as it can send (a state change
// for a state the thing lacks, thousands a second); without this the log file
// and the in-app log view would fill with one line.
//
// Times are milliseconds of a monotonic clock, passed in by the caller.
class RepeatedMessages
{
public:
    static constexpr int PassedCopies = 5;
    static constexpr qint64 WindowMs = 10000;
    // Beyond this many different messages in one window, new ones pass
    // uncounted: the table must not grow with a flood of different texts.
    static constexpr int MaximumTracked = 1000;

    struct Summary
    {
        QString category;
        QString message;
        AppLogController::LogLevel level = AppLogController::LogLevelCritical;
        qint64 heldBack = 0;

        // The text logged in place of the held-back copies.
        QString text() const;
    };

    // Whether the message is to be logged. A summary of an earlier window of
    // the same message that is due now is added to due, to be logged first.
    bool accept(const QString &category, const QString &message, AppLogController::LogLevel level, qint64 nowMs,
                QList<Summary> *due);

    // The summaries of every window that has ended by nowMs (all of them when
    // nowMs is negative); their messages are forgotten.
    QList<Summary> takeDue(qint64 nowMs);

    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    struct Key
    {
        QString category;
        QString message;
        AppLogController::LogLevel level;
        bool operator==(const Key &other) const
        {
            return level == other.level && category == other.category && message == other.message;
        }
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.category, key.message, int(key.level));
    }

    struct Entry
    {
        qint64 windowStartMs = 0;
        qint64 copies = 0;
    };

    static Summary summaryOf(const Key &key, const Entry &entry);

    QHash<Key, Entry> m_entries;
};

#endif // REPEATEDMESSAGES_H
