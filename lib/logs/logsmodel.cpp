/*
 * Asks the server for pages of log entries of the chosen sources, turns each reply into rows and
 * announces every entry that enters them. fetchMore() sends a request through the base class;
 * handlePage() takes the reply and calls fetchMore() again while the rows do not reach back to the
 * view's start. Live entries go on top by way of takeLiveEntry(). One table ties the filter bits
 * to the sources' names on the wire, for requests and for matching maps alike.
 */
#include "logs/logsmodel.h"

#include "core/assignchanged.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "logs/logsloggingcategories.h"

#include <QMetaEnum>

namespace {

struct SourceMapping
{
    int bit;
    QString loggingSource;
};

// Each filter bit with the logging source of the same name, in the order of
// the bits.
const QList<SourceMapping> &sourceMappings()
{
    // Built once, on first use, from the enum's own keys, so a new source needs the same name in
    // both enums and no change here.
    static const QList<SourceMapping> mappings = [] {
        QList<SourceMapping> result;
        const QMetaEnum filters = QMetaEnum::fromType<LogsModel::SourceFilters>();
        for (int i = 0; i < filters.keyCount(); ++i) {
            // "SourceRules", bit 2, becomes "LoggingSourceRules", a key of LoggingSource, and is
            // kept. SourceNone and SourceAll lead to names that LoggingSource lacks, give -1 and
            // are left out.
            const QString name = QStringLiteral("Logging") + QLatin1String(filters.key(i));
            if (int(WireEnum::fromKey<LogEntry::LoggingSource>(name)) != -1)
                result.append({filters.value(i), name});
        }
        return result;
    }();
    return mappings;
}

} // namespace

LogsModel::LogsModel(QObject *parent)
    : PagedLogEntriesModel(parent)
{
}

LogsModel::SourceFilters LogsModel::sourceFilter() const
{
    return m_sourceFilter;
}

// Only stores and announces the filter: this setter neither fetches nor removes rows. The next
// request uses the new value.
void LogsModel::setSourceFilter(SourceFilters sourceFilter)
{
    if (assignChanged(m_sourceFilter, sourceFilter))
        emit sourceFilterChanged();
}

int LogsModel::fetchBlockSize() const
{
    return m_fetchBlockSize;
}

void LogsModel::setFetchBlockSize(int fetchBlockSize)
{
    if (assignChanged(m_fetchBlockSize, fetchBlockSize))
        emit fetchBlockSizeChanged();
}

QStringList LogsModel::loggingSources(SourceFilters sourceFilter)
{
    QStringList sources;
    for (const SourceMapping &mapping : sourceMappings()) {
        // SourceEvents with SourceStates gives "LoggingSourceEvents" and "LoggingSourceStates";
        // SourceAll gives all names in the table.
        if (sourceFilter.testFlag(SourceFilter(mapping.bit)))
            sources.append(mapping.loggingSource);
    }
    return sources;
}

void LogsModel::fetchMore(const QModelIndex &parent)
{
    Q_UNUSED(parent)
    if (declaring())
        return;
    if (!engine()) {
        qCDebug(dcLogEngine()).noquote() << objectName() << "Cannot update yet. Engine not set";
        return;
    }
    if (pagePending())
        return;
    if (timeFilterHalfSet()) {
        qCDebug(dcLogEngine()).noquote() << objectName() << "Need neither or both, startTime and endTime set";
        return;
    }
    // Busy comes before the request: LogSeriesAdapter notes the row count at this turn and later
    // checks that the page added to it.
    setBusy(true);
    QVariantMap params = pageParams(m_fetchBlockSize);
    params.insert(QStringLiteral("loggingSources"), loggingSources(m_sourceFilter));
    qCDebug(dcLogEngine()).noquote() << objectName() << "Fetching logs from:"
                                     << params.value(QStringLiteral("offset")).toLongLong() << "max"
                                     << m_fetchBlockSize;
    m_requestClock.start();
    sendPage(params);
}

void LogsModel::handlePage(const QVariantMap &data)
{
    const int offset = data.value(QStringLiteral("offset")).toInt();
    const int count = data.value(QStringLiteral("count")).toInt();
    qCDebug(dcLogEngine()).noquote() << objectName() << "Logs reply:" << m_requestClock.elapsed();
    qCDebug(dcLogEngine()).noquote() << objectName() << loggableJson(data);
    QElapsedTimer replyClock;
    replyClock.start();

    // The view needs entries back to its start; a minute after it is close
    // enough, and the rest of the page is asked for again if more is needed.
    const QDateTime viewStart = viewStartTime();
    const qint64 closeEnough = viewStart.addSecs(60).toMSecsSinceEpoch();
    int taken = 0;
    const QList<LogEntry *> batch =
            readPage(data.value(QStringLiteral("logEntries")).toList(), &taken, [&](const LogEntry *entry) {
                // Without a view start the first test fails and closeEnough, made from an invalid
                // time, is not used. With a view start of 10:00:00, an entry at 10:01:00 lets the
                // reading go on and one at 10:00:59 ends it.
                return viewStart.isValid() && entry->msecsSinceEpoch() < closeEnough;
            });
    qCDebug(dcLogEngine()).noquote() << objectName() << "Received logs from" << offset << "to" << offset + count
                                     << "Actual count:" << taken;
    // A short page means the end of the log only if it was read to its end. With blocks of 1000, a
    // count of 400 and 400 taken, nothing older is left; had the reading stopped after 150, the
    // rest of the page could still be asked for.
    if (taken == count && count < m_fetchBlockSize)
        setNoMoreAvailable();

    if (!batch.isEmpty()) {
        appendRows(batch, [this](LogEntry *entry, int) { emit logEntryAdded(entry); });
        qCDebug(dcLogEngine()).noquote() << objectName() << "Logs fetched" << replyClock.elapsed();
    }

    // A view may have asked for the next page already, as the rows came in.
    if (!pagePending() && taken > 0 && viewStartNotReached() && moreAvailable()) {
        qCDebug(dcLogEngine()).noquote() << objectName() << "Fetching more because of viewStartTime"
                                         << viewStart.toString() << "last"
                                         << get(rowCount() - 1)->timestamp().toString();
        // Asked for only after a page that brought entries, since an empty one would otherwise be
        // requested over and over.
        fetchMore(QModelIndex());
    }
    // Must come last: if fetchMore() has just sent a request, the model stays busy without a gap,
    // and listeners do not take the pause between two pages for the end of the paging.
    setBusy(pagePending());
}

bool LogsModel::matchesFilters(const QVariantMap &map) const
{
    if (!PagedLogEntriesModel::matchesFilters(map))
        return false;
    const QString source = map.value(QStringLiteral("source")).toString();
    // A source without a filter bit, or an absent one, is refused even under SourceAll.
    for (const SourceMapping &mapping : sourceMappings()) {
        if (mapping.loggingSource == source)
            return m_sourceFilter.testFlag(SourceFilter(mapping.bit));
    }
    return false;
}

void LogsModel::takeLiveEntry(const QVariantMap &map)
{
    // The model is the entry's parent. The signal follows the insertion, so listeners find the
    // entry among the rows.
    LogEntry *entry = LogEntry::fromMap(map, this);
    insertOnTop(entry);
    emit logEntryAdded(entry);
}
