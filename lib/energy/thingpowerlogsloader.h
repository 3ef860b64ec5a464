#ifndef THINGPOWERLOGSLOADER_H
#define THINGPOWERLOGSLOADER_H

#include "energy/energylogs.h"
#include "energy/samplespans.h"
#include "engine/enginebinding.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

class Engine;
class ThingPowerLogs;

// Fetches the power history of many things for the ThingPowerLogs models
// that join it, one request at a time for all the things that lack the same
// stretch of the window, and hands each reply to the models it was asked
// for. What a model lacks is what it has neither been answered nor failed
// (see EnergyLogs): a model that joins later (a new thing, or the charts
// made again after a reconnect) is asked for alone, the others only for
// what none of them holds yet. Models that join before the event loop turns
// share one request; those that join while a request is out are served
// right after its reply, and every reply is followed by the next stretch
// still missing until none is.
//
// A failed request (refused, lost with the link, unreadable) leaves its
// stretch failed in its models, which failureText names, until retry(). A
// reply to a request of another sample rate is dropped; another engine ends
// the request under way.
//
// The things' samples of the window stand together (listStates, under
// EnergyLogs::samplesKey): failed where one model's failed, on its way
// where one model still lacks a stretch, and in once every model served has
// the whole window.
class ThingPowerLogsLoader : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(EnergyLogs::SampleRate sampleRate READ sampleRate WRITE setSampleRate NOTIFY sampleRateChanged)
    Q_PROPERTY(QDateTime startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
    Q_PROPERTY(QDateTime endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // Which stretches of the window could not be loaded for the things, and
    // why, in words; empty while there are none.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failuresChanged)
    // The failure above under EnergyLogs::samplesKey, for a page's
    // placeholder; empty while there is none.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY failuresChanged)
    // How the samples of the window stand: a ListState under
    // EnergyLogs::samplesKey.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    explicit ThingPowerLogsLoader(QObject *parent = nullptr);
    ~ThingPowerLogsLoader() override;

    Engine *engine() const;
    void setEngine(Engine *engine);
    EnergyLogs::SampleRate sampleRate() const;
    void setSampleRate(EnergyLogs::SampleRate sampleRate);
    QDateTime startTime() const;
    void setStartTime(const QDateTime &startTime);
    QDateTime endTime() const;
    void setEndTime(const QDateTime &endTime);
    bool fetchingData() const;
    QString failureText() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    ListState::State listState() const;

    // The ids of the things of every model that joined, in that order.
    void addThingId(const QUuid &thingId);
    // Every model served forgets what it was answered: the next fetch asks
    // for the whole window again.
    void resetCachedRange();
    void queueFetch();
    QList<QUuid> thingIds() const;

    // A model joins, or leaves (ThingPowerLogs::setLoader).
    void attach(ThingPowerLogs *model);
    void detach(ThingPowerLogs *model);

public slots:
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
    void fetchingDataChanged();
    void failuresChanged();
    void listStatesChanged();
    void fetched(int commandId, const QVariantMap &params);

private:
    void getLogsResponse(int commandId, const QVariantMap &params);
    // Whether it announced a change of fetchingData.
    bool fetch();
    void finishFetch();
    void dropRequest();
    // A model joined or has a new thing: it is served soon, if the page has
    // asked for its window.
    void serveLater();
    // The window in whole seconds, up to its end; all of time without one.
    SampleSpans::Span windowSpan() const;
    // The models a fetch serves now: alive, with a thing, at this rate.
    QList<ThingPowerLogs *> servedModels() const;
    ListState::State currentListState() const;
    void updateListState();

    EngineBinding m_binding;
    EnergyLogs::SampleRate m_sampleRate = EnergyLogs::SampleRate15Mins;
    QDateTime m_startTime;
    QDateTime m_endTime;
    QList<QUuid> m_thingIds;
    QList<QPointer<ThingPowerLogs>> m_models;
    bool m_fetchingData = false;
    bool m_fetchPending = false;
    bool m_fetchQueued = false;
    // The page has asked for its window at least once.
    bool m_asked = false;
    QString m_failureReason;
    ListState::State m_listState = ListState::Unasked;

    // The request under way.
    EnergyLogs::SampleRate m_requestRate = EnergyLogs::SampleRate15Mins;
    SampleSpans::Span m_requestSpan;
    // The models asked for, each with the thing it was asked for: a model
    // that moved on to another thing meanwhile takes nothing of it.
    struct Asked
    {
        QPointer<ThingPowerLogs> model;
        QUuid thingId;
    };
    QList<Asked> m_requestModels;
};

#endif // THINGPOWERLOGSLOADER_H
