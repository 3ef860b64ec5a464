#ifndef LOGSMODEL_H
#define LOGSMODEL_H

#include "logs/pagedlogentriesmodel.h"

#include <QElapsedTimer>
#include <QFlags>
#include <QStringList>

// The server's log in the older log format, for the thing pages, the sensor
// list and the server's log viewer: pages of fetchBlockSize entries of the
// requested sources, and, while live, new entries on top. With a view start,
// it keeps asking until its rows reach back to that moment, taking of each
// page only the entries up to the first one that lies within a minute after
// it.
class LogsModel : public PagedLogEntriesModel
{
    Q_OBJECT
    Q_PROPERTY(SourceFilters sourceFilter READ sourceFilter WRITE setSourceFilter NOTIFY sourceFilterChanged)
    Q_PROPERTY(int fetchBlockSize READ fetchBlockSize WRITE setFetchBlockSize NOTIFY fetchBlockSizeChanged)

public:
    // Not the values of LogEntry::LoggingSource: each bit stands for the
    // source of the same name, and the bits above SourceActions for none.
    enum SourceFilter {
        SourceNone = 0,
        SourceSystem = 1,
        SourceRules = 2,
        SourceEvents = 4,
        SourceStates = 8,
        SourceActions = 16,
        SourceAll = 255
    };
    Q_DECLARE_FLAGS(SourceFilters, SourceFilter)
    Q_FLAG(SourceFilters)

    explicit LogsModel(QObject *parent = nullptr);

    SourceFilters sourceFilter() const;
    void setSourceFilter(SourceFilters sourceFilter);
    int fetchBlockSize() const;
    void setFetchBlockSize(int fetchBlockSize);

    void fetchMore(const QModelIndex &parent) override;

    // The key names of LogEntry::LoggingSource that the filter asks for, in
    // the order of its bits.
    static QStringList loggingSources(SourceFilters sourceFilter);

signals:
    void sourceFilterChanged();
    void fetchBlockSizeChanged();
    // Each entry that enters the rows, from a page or live.
    void logEntryAdded(LogEntry *entry);

protected:
    void handlePage(const QVariantMap &data) override;
    void takeLiveEntry(const QVariantMap &map) override;
    bool matchesFilters(const QVariantMap &map) const override;

private:
    SourceFilters m_sourceFilter = SourceAll;
    int m_fetchBlockSize = 1000;
    // Only for the durations in the log.
    QElapsedTimer m_requestClock;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LogsModel::SourceFilters)

#endif // LOGSMODEL_H
