#ifndef ENTRYMOMENT_H
#define ENTRYMOMENT_H

#include <QDateTime>

// The moment of a log entry: milliseconds since the epoch, which the models
// and charts count and compare, and the local time made from them only when
// first asked for. With TZ unset, every conversion to or from the local
// clock looks at the zone's rules again; a long page is mostly counted and
// drawn, and only the rows in view show their time.
class EntryMoment
{
public:
    // No moment: invalid, 0 milliseconds.
    EntryMoment() = default;
    // The epoch's milliseconds of the wire; one out of QDateTime's range
    // gives no moment.
    static EntryMoment fromMSecsSinceEpoch(qint64 msecs)
    {
        EntryMoment moment;
        if (QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).isValid()) {
            moment.m_msecs = msecs;
            moment.m_valid = true;
        }
        return moment;
    }
    // That time, kept as given.
    explicit EntryMoment(const QDateTime &dateTime)
        : m_msecs(dateTime.isValid() ? dateTime.toMSecsSinceEpoch() : 0)
        , m_valid(dateTime.isValid())
        , m_made(true)
        , m_dateTime(dateTime)
    {
    }

    qint64 msecsSinceEpoch() const { return m_msecs; }
    bool isValid() const { return m_valid; }
    QDateTime dateTime() const
    {
        if (!m_made) {
            if (m_valid)
                m_dateTime = QDateTime::fromMSecsSinceEpoch(m_msecs);
            m_made = true;
        }
        return m_dateTime;
    }

private:
    qint64 m_msecs = 0;
    bool m_valid = false;
    mutable bool m_made = false;
    mutable QDateTime m_dateTime;
};

#endif // ENTRYMOMENT_H
