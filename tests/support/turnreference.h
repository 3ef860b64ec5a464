#ifndef TURNREFERENCE_H
#define TURNREFERENCE_H

#include "turnprobe.h"

#include "core/freedmemory.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <functional>
#include <utility>

// A fixed piece of work of the kind that taking in a list is, to judge a
// turn of the event loop against: a reply's text made into variants, on
// fresh pages, timed in processor time of the calling thread.
//
// On a busy machine a turn costs several times the processor time it costs
// on an idle one (two to seven times, beside builds and busy loops): the
// cores and their caches are shared, and so is the work of handing out
// fresh pages. The same work done on the same thread just before and just
// after the turn stretches alike, so a turn counted in runs of it says how
// much the program did in that turn, whatever the load. Fresh pages are
// part of it: an intake builds its objects on pages that the heap has just
// been given, and a run on warm ones stretched less than the turns did.
class TurnReference
{
public:
    explicit TurnReference(QByteArray text)
        : m_text(std::move(text))
    {
    }

    // The compact text of a reply that lists the first count entries, from
    // 1, under key.
    static QByteArray replyText(const QString &key, qsizetype count,
                                const std::function<QVariant(qsizetype n)> &entryAt)
    {
        QVariantList entries;
        entries.reserve(count);
        for (qsizetype n = 1; n <= count; ++n)
            entries.append(entryAt(n));
        return QJsonDocument::fromVariant(QVariantMap{{key, entries}}).toJson(QJsonDocument::Compact);
    }

    // Does the work runs times, keeping the processor time of each; each
    // run starts with the freed memory given back, as an intake does.
    void sample(int runs)
    {
        for (int run = 0; run < runs; ++run) {
            FreedMemory::release();
            const qint64 start = threadNanoseconds();
            {
                const QVariant parsed = QJsonDocument::fromJson(m_text).toVariant();
                Q_UNUSED(parsed)
            }
            m_samples.append(threadNanoseconds() - start);
        }
    }

    // The median of the runs so far: a run that other work interrupted for
    // long counts for no more than one.
    qint64 nanoseconds() const
    {
        if (m_samples.isEmpty())
            return 0;
        QList<qint64> sorted = m_samples;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(sorted.size() / 2);
    }

    double milliseconds() const { return double(nanoseconds()) / 1e6; }

    // How many runs of the work take as long as the processor time given.
    double runsIn(qint64 processorNanoseconds) const
    {
        return double(processorNanoseconds) / double(std::max<qint64>(nanoseconds(), 1));
    }

private:
    QByteArray m_text;
    QList<qint64> m_samples;
};

#endif // TURNREFERENCE_H
