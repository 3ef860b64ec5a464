#ifndef ENERGYLOGS_H
#define ENERGYLOGS_H

#include "connection/session/liststate.h"
#include "core/buildbudget.h"
#include "energy/energylogentry.h"
#include "energy/samplespans.h"
#include "engine/enginebinding.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QQmlParserStatus>
#include <QVariantMap>

class Engine;

// The samples of one energy history at one resolution, oldest first, and
// the stretches of time the server has answered for. The interface binds a
// window (startTime, endTime) and calls fetchLogs(); the model asks the
// server's "Energy" experience for each stretch of the window that is
// neither answered nor failed, earliest first and one at a time, until none
// is left. A reply is merged into the rows by time (a sample of a moment
// held replaces it) and its whole stretch counts as answered, samples or
// not: a hole in the server's log is the server's, and is not asked for
// again. While live, samples that the server pushes at the model's rate
// join the rows by time as well.
//
// A refused request, one lost with the link and one whose reply cannot be
// read leave their stretch failed: it is not asked for again until retry(),
// and failureText names it with the reason. When the link comes back, what
// was answered and what failed is forgotten, the rows kept: samples logged
// meanwhile were never pushed, so the next fetch asks for the window again.
// The rows are only ever emptied as a whole: by clear(), another sample
// rate or another engine.
//
// A concrete history names its request, adds its parameters and reads its
// entries (the virtual operations below).
//
// The window's samples are in once every second of it is answered: while a
// stretch of it is still to come they are on its way, and while one failed
// they are failed, whatever else came. A page draws a figure of the window
// only while it is in (listStates, under samplesKey, as a list manager says
// it of its lists).
//
// Another engine, or none, empties the model and ends its request; replies
// to requests of another sample rate are dropped. The model asks nothing
// before its document has completed it, and only of servers whose "Energy"
// experience is "1.0" or above, compared as text.
class EnergyLogs : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(SampleRate sampleRate READ sampleRate WRITE setSampleRate NOTIFY sampleRateChanged)
    Q_PROPERTY(QDateTime startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
    Q_PROPERTY(QDateTime endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    Q_PROPERTY(bool loadingInhibited READ loadingInhibited WRITE setLoadingInhibited NOTIFY loadingInhibitedChanged)
    Q_PROPERTY(double minValue READ minValue NOTIFY minValueChanged)
    Q_PROPERTY(double maxValue READ maxValue NOTIFY maxValueChanged)
    // Which stretches of the window could not be loaded, and why, in words;
    // empty while there are none.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failuresChanged)
    // The failure above under samplesKey, for a page's placeholder; empty
    // while there is none.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY failuresChanged)
    // How the window's samples stand: a ListState under samplesKey.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(ListState::State listState READ listState NOTIFY listStatesChanged)

public:
    // The key of the window's samples in loadFailures and listStates.
    static const QString samplesKey;

    // What one reply may make this program build (see BuildBudget): a week
    // by the minute is 10 080 samples, and the pages ask for less.
    static constexpr BuildBudget EntryBudget{"energy log entries", 200000};
    // The entries of all the lists of a reply.
    static qsizetype listedEntries(const QVariantMap &params);

    // The width of one sample in minutes; the key names travel on the wire.
    enum SampleRate : int {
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

    explicit EnergyLogs(QObject *parent = nullptr);
    ~EnergyLogs() override;

    // The "Energy" experience of that engine's server is "1.0" or above,
    // compared as text, as the server's versions were compared from the
    // start.
    static bool experienceAvailable(const Engine *engine);
    // The key name of the rate; empty for a value that is none.
    static QString sampleRateKey(SampleRate sampleRate);
    // One sample's width in seconds.
    static qint64 sampleSeconds(SampleRate sampleRate);

    Engine *engine() const;
    void setEngine(Engine *engine);
    SampleRate sampleRate() const;
    // A new rate also clears the rows.
    void setSampleRate(SampleRate sampleRate);
    QDateTime startTime() const;
    void setStartTime(const QDateTime &startTime);
    QDateTime endTime() const;
    void setEndTime(const QDateTime &endTime);
    bool live() const;
    void setLive(bool live);
    bool fetchingData() const;
    bool loadingInhibited() const;
    void setLoadingInhibited(bool loadingInhibited);
    double minValue() const;
    double maxValue() const;
    QString failureText() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    ListState::State listState() const;

    // What the server has answered for, and what it could not be asked or
    // answer, in whole seconds.
    const SampleSpans &answeredSpans() const;
    const SampleSpans &failedSpans() const;
    // The window in whole seconds, its end included where the model's
    // requests name it; all of time without one.
    SampleSpans::Span windowSpan() const;
    static SampleSpans::Span windowSpanOf(const QDateTime &start, const QDateTime &end, bool takesInEnd);
    // What a fetch still has to ask for of [from, to): neither answered nor
    // failed.
    SampleSpans missingSpans(qint64 from, qint64 to) const;
    // A reply for [from, to), asked for this model by another (a loader):
    // merged like one of its own, and the stretch answered.
    void takeAnswer(int commandId, const QVariantMap &params, qint64 from, qint64 to);
    // A request for [from, to) of another failed for that reason.
    void takeFailure(qint64 from, qint64 to, const QString &reason);
    // The failures within [from, to) are let go, to be asked for again.
    void forgetFailures(qint64 from, qint64 to);
    // Forgets what was answered and what failed, keeping the rows: the next
    // fetch asks for the whole window again and merges it.
    void forgetSpans();

    int count() const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The rows have no roles: views read entries through get() and find().
    QVariant data(const QModelIndex &index, int role) const override;

    void classBegin() override;
    void componentComplete() override;

    Q_INVOKABLE EnergyLogEntry *get(int index) const;
    // The row of the entry at that moment or, inside the held span, of the
    // nearest one (the earlier of two equally near); -1 outside it.
    Q_INVOKABLE int indexOf(const QDateTime &timestamp) const;
    Q_INVOKABLE EnergyLogEntry *find(const QDateTime &timestamp) const;
    // A copy of the rows, oldest first; a script walking a chart's points
    // takes them in one call instead of one get() per row.
    Q_INVOKABLE QList<EnergyLogEntry *> entries() const;

public slots:
    void clear();
    void fetchLogs();
    // Asks again for the stretches of the window that failed.
    void retry();
    // The same, by the name every list manager gives it.
    void fetchAgain();

signals:
    void engineChanged();
    void sampleRateChanged();
    void startTimeChanged();
    void endTimeChanged();
    void liveChanged();
    void fetchingDataChanged();
    void loadingInhibitedChanged();
    void countChanged();
    void entryAdded(int index, EnergyLogEntry *entry);
    void entriesAdded(int index, const QList<EnergyLogEntry *> &entries);
    void entriesAddedIdx(int index, int count);
    void entriesRemoved(int index, int count);
    void minValueChanged();
    void maxValueChanged();
    void failuresChanged();
    void listStatesChanged();

protected:
    // The request is "Energy.Get" followed by this name.
    virtual QString logsName() const = 0;
    virtual QVariantMap fetchParams() const;
    // The entries of a reply, oldest first and parented to the model;
    // lowers min and raises max by their values.
    virtual QList<EnergyLogEntry *> unpackEntries(const QVariantMap &params, double *min, double *max) = 0;
    // A live notification of the "Energy" namespace whose name holds "Log".
    virtual void notificationReceived(const QVariantMap &data) = 0;
    // Hands a fetch (of fetchLogs() or retry()) to the object that fetches
    // for this model; false when the model fetches for itself, as the base
    // does.
    virtual bool fetchElsewhere();
    // Whether the window takes in the sample at its end, as a request of
    // the model names its end; one that fetches elsewhere may not.
    virtual bool windowTakesInItsEnd() const;

    // Takes a live entry over and puts it in its place by time: after the
    // last row as a rule, in place of a row of the same moment.
    void appendEntry(EnergyLogEntry *entry, double min, double max);
    void appendEntries(const QList<EnergyLogEntry *> &entries);

protected slots:
    // Merges a reply into the rows, without marking what it answered: for
    // replies whose stretch is not known.
    void getLogsResponse(int commandId, const QVariantMap &params);
    void notificationReceivedInternal(const QVariantMap &data);

private:
    void fetch();
    void ownLogsReply(int commandId, const QVariantMap &params);
    // Builds the entries of a reply and merges them.
    void mergeReply(const QVariantMap &params);
    void mergeEntries(const QList<EnergyLogEntry *> &entries, double min, double max);
    void insertEntries(int index, const QList<EnergyLogEntry *> &entries);
    // Puts the entry in the place of the row, which it replaces.
    void replaceEntry(int row, EnergyLogEntry *entry);
    void resetEntries(const QList<EnergyLogEntry *> &entries);
    void widen(double min, double max);
    void announceAdded(int index, const QList<EnergyLogEntry *> &entries);
    // The first row not before that moment.
    int rowAtOrAfter(qint64 msecs, int from = 0) const;
    void finishFetch();
    // Forgets the request under way, as when the server moves on.
    void dropRequest();
    void engineLeft();
    ListState::State currentListState() const;
    void updateListState();

    EngineBinding m_binding;
    QMetaObject::Connection m_connectedWatch;
    SampleRate m_sampleRate = SampleRate15Mins;
    QDateTime m_startTime;
    QDateTime m_endTime;
    bool m_live = true;
    bool m_fetchingData = false;
    bool m_loadingInhibited = false;
    bool m_componentCompleted = false;
    bool m_fetchPending = false;
    double m_minValue = 0;
    double m_maxValue = 0;
    QList<EnergyLogEntry *> m_entries;
    SampleSpans m_answered;
    SampleSpans m_failed;
    // Why the latest failure failed.
    QString m_failureReason;
    // The request under way: its rate and the stretch it asks for.
    SampleRate m_requestRate = SampleRate15Mins;
    SampleSpans::Span m_requestSpan;
    ListState::State m_listState = ListState::Unasked;
};

#endif // ENERGYLOGS_H
