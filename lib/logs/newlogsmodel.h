#ifndef NEWLOGSMODEL_H
#define NEWLOGSMODEL_H

#include "connection/session/liststate.h"
#include "engine/enginebinding.h"
#include "logs/newlogentry.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantMap>

class Engine;
class LogsRequest;

// The list of the server's log entries in the newer log format, for one or
// more log sources. It asks the server in one of three modes, chosen from the
// properties when fetchLogs() runs:
//   - resampled window: sampleRate is set; startTime and endTime are required
//     and the reply replaces the rows;
//   - plain window: both times set, no sample rate; the reply replaces the rows;
//   - paged: otherwise; each page of fetchBlockSize entries is added to the
//     rows. A walk through the pages runs from one clear() to the next, all
//     its pages bounded by the end time fixed at its first request, so that
//     entries logged meanwhile do not shift the pages.
// The rows always follow sortOrder (oldest first when ascending), also for
// live entries of the sources, which the engine's log manager passes on.
// Replies to requests that have become stale (another engine, other sources,
// cleared rows) are dropped.
class NewLogsModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourcesChanged)
    Q_PROPERTY(QStringList sources READ sources WRITE setSources NOTIFY sourcesChanged)
    Q_PROPERTY(QStringList columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(QVariantMap filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QDateTime startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
    Q_PROPERTY(QDateTime endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(SampleRate sampleRate READ sampleRate WRITE setSampleRate NOTIFY sampleRateChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(int fetchBlockSize READ fetchBlockSize WRITE setFetchBlockSize NOTIFY fetchBlockSizeChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the last page asked for could not be loaded, under "logs"; empty
    // while nothing failed. A log that could not be loaded is not a log
    // without entries.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How the entries asked for stand, under "logs" (a ListState value): on
    // their way while a request is pending, in once the last one asked for
    // came, failed, or not offered where the server keeps no log to give.
    // No failure is not in: the rows are drawn from only once they are in.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    // The length of one sample in minutes; the key name travels on the wire.
    enum SampleRate {
        SampleRateAny = 0,
        SampleRate1Min = 1,
        SampleRate15Mins = 15,
        SampleRate1Hour = 60,
        SampleRate3Hours = 180,
        SampleRate1Day = 1440,
        SampleRate1Week = 10080,
        SampleRate1Month = 43200,
        SampleRate1Year = 525600
    };
    Q_ENUM(SampleRate)

    enum Role {
        RoleSource = Qt::UserRole,
        RoleTimestamp,
        RoleValues
    };
    Q_ENUM(Role)

    explicit NewLogsModel(QObject *parent = nullptr);
    ~NewLogsModel() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    // The first of sources, or empty text; setting it makes sources just it.
    QString source() const;
    void setSource(const QString &source);
    QStringList sources() const;
    void setSources(const QStringList &sources);

    QStringList columns() const;
    void setColumns(const QStringList &columns);
    QVariantMap filter() const;
    void setFilter(const QVariantMap &filter);

    QDateTime startTime() const;
    void setStartTime(const QDateTime &startTime);
    QDateTime endTime() const;
    void setEndTime(const QDateTime &endTime);

    SampleRate sampleRate() const;
    // A new sample rate also clears the rows.
    void setSampleRate(SampleRate sampleRate);
    Qt::SortOrder sortOrder() const;
    // A new order also clears the rows, which must follow it.
    void setSortOrder(Qt::SortOrder sortOrder);

    int fetchBlockSize() const;
    void setFetchBlockSize(int fetchBlockSize);
    bool live() const;
    void setLive(bool live);

    bool busy() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    ListState::State listState() const;
    // Asks again for what could not be loaded: the log from its start
    // while no entry came, else the next page where there may be more.
    Q_INVOKABLE void fetchAgain();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void fetchMore(const QModelIndex &parent) override;
    bool canFetchMore(const QModelIndex &parent) const override;

    void classBegin() override;
    void componentComplete() override;

    // The entry at that row; null out of range.
    Q_INVOKABLE NewLogEntry *get(int index) const;
    // The entry at that moment or, without one, the nearest to it (the
    // first in row order when two are equally near); null without rows.
    Q_INVOKABLE NewLogEntry *find(const QDateTime &timestamp) const;

public slots:
    void fetchLogs();
    // Empties the rows, ends the walk through the pages and drops the
    // pending request.
    void clear();

signals:
    void engineChanged();
    void sourcesChanged();
    void columnsChanged();
    void filterChanged();
    void startTimeChanged();
    void endTimeChanged();
    void sampleRateChanged();
    void sortOrderChanged();
    void fetchBlockSizeChanged();
    void liveChanged();
    void countChanged();
    void busyChanged();
    void loadFailuresChanged();
    void listStatesChanged();

    void entriesAdded(int index, const QList<NewLogEntry *> &entries);
    void entriesAddedIdx(int index, int count);
    void entriesRemoved(int index, int count);

private slots:
    void logsReply(int commandId, const QVariantMap &data);
    void newLogEntryReceived(const QVariantMap &data);
    void requestLost(int commandId);
    void requestAnswered(int commandId, const QVariantMap &data);
    void requestRefused(int commandId, const QVariantMap &data);
    void requestNotOffered(int commandId);

private:
    void setLoadFailure(const QString &failure);
    void setListState(ListState::State state);
    enum class Mode { Resampled, Window, Paged };

    Mode requestMode() const;
    void sendRequest(const QVariantMap &params, Mode mode);
    void dropPendingRequest();
    void setBusy(bool busy);
    // Whether an entry with that timestamp belongs before the row in the
    // order of the rows; an entry goes after rows of the same moment.
    bool precedes(qint64 msecs, const NewLogEntry *row) const;
    // The row at which an entry of that moment belongs.
    int insertionRow(qint64 msecs) const;
    // Inserts entries, sorted in the order of the rows, each at its place,
    // in as few runs of adjacent rows as their places allow.
    void insertSorted(const QList<NewLogEntry *> &entries);
    void sortEntries(QList<NewLogEntry *> &entries) const;
    void replaceEntries(const QList<NewLogEntry *> &entries);

    EngineBinding m_binding;
    QStringList m_sources;
    QStringList m_columns;
    QVariantMap m_filter;
    QDateTime m_startTime;
    QDateTime m_endTime;
    SampleRate m_sampleRate = SampleRateAny;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_fetchBlockSize = 50;
    bool m_live = true;
    bool m_busy = false;
    QString m_loadFailure;
    ListState::State m_listState = ListState::Unasked;

    QList<NewLogEntry *> m_entries;
    bool m_completed = false;
    bool m_moreAvailable = true;

    // The walk through the pages: entries received in pages so far, which is
    // the offset of the next page, and the end time of all its pages.
    int m_pagedEntries = 0;
    QDateTime m_walkEndTime;

    QPointer<LogsRequest> m_pendingRequest;
    Mode m_pendingMode = Mode::Paged;
};

#endif // NEWLOGSMODEL_H
