#ifndef PAGEDLOGENTRIESMODEL_H
#define PAGEDLOGENTRIESMODEL_H

#include "connection/session/liststate.h"
#include "engine/enginebinding.h"
#include "logs/logentry.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>

#include <functional>

class Engine;
class LogsRequest;

// The server's log in the older log format as a list of LogEntry rows,
// newest first: each page asked for with "Logging.GetLogEntries" goes after
// the rows held, and each live entry that matches the filters goes on top.
// The base of LogsModel and LogsModelNg, which decide when to ask for a page
// and what to make of it.
//
// The log grows while it is paged. Each page is asked for at the position in
// the server's newest-first list that follows the previous page; an entry
// the server logs in between shifts that list by one. An entry that reaches
// the model live while no page is pending goes on top and moves the next
// position along with the list. One that does not (live is off, or it came
// while a page was pending, logged before the server answered) makes the next
// page begin with rows held already: a page's leading repeats are skipped,
// and the position after the page still counts them.
//
// Live entries are taken only when they match what the pages ask for (thing,
// type ids and, with both set, the time window), so that the rows stay one
// run of the server's list. viewStartTime bounds the paging, not the rows.
class PagedLogEntriesModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the last page asked for could not be loaded, under "logs"; empty
    // while nothing failed. A log that could not be loaded is not a log
    // without entries.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How the log stands, under "logs" (a ListState value): on its way while
    // a page is asked for, in once the last page asked for came, failed, or
    // not offered where the server keeps no log to give. No failure is not
    // in: the rows are drawn from only once the log is in.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    Q_PROPERTY(QUuid thingId READ thingId WRITE setThingId NOTIFY thingIdChanged)
    Q_PROPERTY(QStringList typeIds READ typeIds WRITE setTypeIds NOTIFY typeIdsChanged)
    Q_PROPERTY(QDateTime startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
    Q_PROPERTY(QDateTime endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(QDateTime viewStartTime READ viewStartTime WRITE setViewStartTime NOTIFY viewStartTimeChanged)

public:
    enum Role {
        RoleTimestamp = Qt::UserRole,
        RoleValue,
        RoleThingId,
        RoleTypeId,
        RoleSource,
        RoleLoggingEventType,
        RoleErrorCode
    };
    Q_ENUM(Role)

    ~PagedLogEntriesModel() override;

    Engine *engine() const;
    // A new engine, or none, empties the rows and drops the pending page; it
    // sends nothing by itself.
    void setEngine(Engine *engine);

    bool busy() const;
    bool live() const;
    void setLive(bool live);
    QUuid thingId() const;
    void setThingId(const QUuid &thingId);
    // Braced uuid texts; text that is no uuid is held as the null uuid.
    QStringList typeIds() const;
    // Other ids, or the same in another order, empty the rows and ask for
    // the first page of the new ones.
    void setTypeIds(const QStringList &typeIds);
    QDateTime startTime() const;
    void setStartTime(const QDateTime &startTime);
    QDateTime endTime() const;
    void setEndTime(const QDateTime &endTime);
    QDateTime viewStartTime() const;
    // Asks for more when the rows do not reach back to a valid one.
    void setViewStartTime(const QDateTime &viewStartTime);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // False without an engine; otherwise whether the server may hold older
    // entries.
    bool canFetchMore(const QModelIndex &parent) const override;

    // Until componentComplete(), setting the declared properties asks the
    // server for nothing: completion asks once, with all of them.
    void classBegin() override;
    void componentComplete() override;

    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    ListState::State listState() const;
    // Asks again for the page that could not be loaded.
    Q_INVOKABLE void fetchAgain();

    // The entry at that row; null out of range.
    Q_INVOKABLE LogEntry *get(int index) const;
    // The newest entry at or before that moment; null when there is none or
    // the moment is invalid.
    Q_INVOKABLE LogEntry *findClosest(const QDateTime &dateTime) const;
    // The entry's value in the user's unit system, by the unit of its state
    // in its thing's class among the engine's things; as logged where the
    // engine knows no such state.
    QVariant uiValueOf(const LogEntry *entry) const;

signals:
    void engineChanged();
    void countChanged();
    void busyChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void liveChanged();
    void thingIdChanged();
    void typeIdsChanged();
    void startTimeChanged();
    void endTimeChanged();
    void viewStartTimeChanged();

protected:
    explicit PagedLogEntriesModel(QObject *parent);

    // Whether the document that declares the model has not completed it yet.
    bool declaring() const;
    // Whether componentComplete() has run.
    bool completed() const;

    bool pagePending() const;
    void setBusy(bool busy);
    bool moreAvailable() const;
    // The server has nothing older for the filters asked for.
    void setNoMoreAvailable();

    // Exactly one of startTime and endTime set: the server cannot be asked.
    bool timeFilterHalfSet() const;
    // The params of the next page, without sources.
    QVariantMap pageParams(int limit) const;
    // Sends the page request; its reply reaches handlePage(), a failure ends
    // busy and leaves the rows as they are.
    void sendPage(const QVariantMap &params);

    // The entries of a page's maps, in order; with a cut, up to and with the
    // first entry that cut() accepts. taken is set to the number of maps
    // read, and the next page is asked for after them. The entries that
    // repeat rows held already at the head of the page are left out.
    QList<LogEntry *> readPage(const QVariantList &maps, int *taken,
                               const std::function<bool(const LogEntry *)> &cut = {});
    // Appends the entries after the rows, each announced through placed()
    // once it is in its row and before the views see the insertion end.
    void appendRows(const QList<LogEntry *> &entries, const std::function<void(LogEntry *entry, int index)> &placed);
    // Puts a live entry on top.
    void insertOnTop(LogEntry *entry);
    // Whether the oldest row lies after viewStartTime, so that more pages
    // are wanted for the view.
    bool viewStartNotReached() const;

    // A page's reply, with the pending request forgotten already.
    virtual void handlePage(const QVariantMap &data) = 0;
    // A live map that passed the filters.
    virtual void takeLiveEntry(const QVariantMap &map) = 0;
    // Whether a live map matches the filters of the pages. This one checks
    // the thing, the type ids and the time window.
    virtual bool matchesFilters(const QVariantMap &map) const;
    // Called once the rows were emptied by an engine change or new type ids.
    virtual void rowsDropped();

private slots:
    void logsReply(int commandId, const QVariantMap &data);
    void newLogEntryReceived(const QVariantMap &data);

private:
    void requestFailed();
    void requestNotOffered();
    void setLoadFailure(const QString &failure);
    void setListState(ListState::State state);
    void forgetPendingRequest();
    // Empties the rows and starts the paging over; the pending page is
    // dropped and busy ends.
    void dropRows();
    void engineGone();
    bool isHeld(const LogEntry *entry) const;

    EngineBinding m_binding;
    bool m_busy = false;
    QString m_loadFailure;
    ListState::State m_listState = ListState::Unasked;
    bool m_live = false;
    QUuid m_thingId;
    QList<QUuid> m_typeIds;
    QDateTime m_startTime;
    QDateTime m_endTime;
    QDateTime m_viewStartTime;

    QList<LogEntry *> m_entries;
    bool m_declaring = false;
    bool m_completed = false;
    bool m_moreAvailable = true;
    // The position in the server's newest-first list at which the next page
    // begins.
    qint64 m_nextOffset = 0;
    QPointer<LogsRequest> m_pendingRequest;
};

#endif // PAGEDLOGENTRIESMODEL_H
