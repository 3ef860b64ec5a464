#ifndef ENERGYLOGS_H
#define ENERGYLOGS_H

#include "energy/energylogentry.h"
#include "engine/enginebinding.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QQmlParserStatus>
#include <QVariantMap>

class Engine;

// The samples of one energy history at one resolution, oldest first. The
// interface binds a window (startTime, endTime) and calls fetchLogs(); the
// model asks the server's "Energy" experience only for the part of the
// window it does not hold yet and merges the reply before or after its rows,
// or replaces them when the two do not meet. Samples are one sample width
// apart in plain seconds (a month 30 days, a year 365). While live, samples
// that the server pushes at the model's rate are appended.
//
// A concrete history names its request, adds its parameters and reads its
// entries (the virtual operations below).
//
// Another engine, or none, empties the model and ends its request; replies
// to requests of another sample rate, failed requests and requests lost with
// the link end the fetch without touching the rows. The model asks nothing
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

public:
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

protected:
    // The request is "Energy.Get" followed by this name.
    virtual QString logsName() const = 0;
    virtual QVariantMap fetchParams() const;
    // The entries of a reply, oldest first and parented to the model;
    // lowers min and raises max by their values.
    virtual QList<EnergyLogEntry *> unpackEntries(const QVariantMap &params, double *min, double *max) = 0;
    // A live notification of the "Energy" namespace whose name holds "Log".
    virtual void notificationReceived(const QVariantMap &data) = 0;

    // Appends a live entry, taking it over; one not after the last row is
    // dropped, so that the rows stay in time order.
    void appendEntry(EnergyLogEntry *entry, double min, double max);
    void appendEntries(const QList<EnergyLogEntry *> &entries);

protected slots:
    // Merges a reply and ends the fetch.
    void getLogsResponse(int commandId, const QVariantMap &params);
    void notificationReceivedInternal(const QVariantMap &data);

private:
    // Which part of the window a fetch may ask for: the earlier gap before
    // the later one, or the later one alone.
    enum class Gap { Any, Later };
    void fetch(Gap gap);
    void ownLogsReply(int commandId, const QVariantMap &params);
    void mergeEntries(QList<EnergyLogEntry *> entries, double min, double max);
    void insertEntries(int index, const QList<EnergyLogEntry *> &entries);
    void setEntries(const QList<EnergyLogEntry *> &entries, double min, double max);
    void widen(double min, double max);
    void announceAdded(int index, const QList<EnergyLogEntry *> &entries);
    void finishFetch();
    // Forgets the request under way, as when the server moves on.
    void dropRequest();
    void engineLeft();

    EngineBinding m_binding;
    SampleRate m_sampleRate = SampleRate15Mins;
    QDateTime m_startTime;
    QDateTime m_endTime;
    bool m_live = true;
    bool m_fetchingData = false;
    bool m_loadingInhibited = false;
    bool m_componentCompleted = false;
    bool m_fetchPending = false;
    // The window lacked both gaps and only the earlier one is asked for.
    bool m_laterGapPending = false;
    double m_minValue = 0;
    double m_maxValue = 0;
    QList<EnergyLogEntry *> m_entries;
    // The rate the request under way asked for.
    SampleRate m_requestRate = SampleRate15Mins;
};

#endif // ENERGYLOGS_H
