#ifndef THINGPOWERLOGSLOADER_H
#define THINGPOWERLOGSLOADER_H

#include "energy/energylogs.h"
#include "engine/enginebinding.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUuid>

class Engine;

// Fetches the power history of many things in one request, for the
// ThingPowerLogs models that register their thing with it, and hands each
// reply to all of them (fetched). It asks only for the part of the window
// it has not asked for yet; things registered before the event loop turns
// join one request, and those registered while a request is out are served
// by one more right after its reply.
//
// A failed request (an error, or lost with the link) is not handed on and
// makes the next fetch ask for the whole window; so does another engine,
// which also ends the request under way. A reply to a request of another
// sample rate is not handed on.
class ThingPowerLogsLoader : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(EnergyLogs::SampleRate sampleRate READ sampleRate WRITE setSampleRate NOTIFY sampleRateChanged)
    Q_PROPERTY(QDateTime startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
    Q_PROPERTY(QDateTime endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)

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

    void addThingId(const QUuid &thingId);
    void resetCachedRange();
    void queueFetch();
    QList<QUuid> thingIds() const;

public slots:
    void fetchLogs();

signals:
    void engineChanged();
    void sampleRateChanged();
    void startTimeChanged();
    void endTimeChanged();
    void fetchingDataChanged();
    void fetched(int commandId, const QVariantMap &params);

private:
    void getLogsResponse(int commandId, const QVariantMap &params);
    // Whether it announced a change of fetchingData.
    bool fetch();
    void finishFetch();
    void dropRequest();

    EngineBinding m_binding;
    EnergyLogs::SampleRate m_sampleRate = EnergyLogs::SampleRate15Mins;
    QDateTime m_startTime;
    QDateTime m_endTime;
    QList<QUuid> m_thingIds;
    bool m_fetchingData = false;
    bool m_fetchPending = false;
    bool m_fetchQueued = false;
    // The window lacked both gaps and only the earlier one is asked for.
    bool m_laterGapPending = false;
    QDateTime m_cachedStart;
    QDateTime m_cachedEnd;
    EnergyLogs::SampleRate m_requestRate = EnergyLogs::SampleRate15Mins;
};

#endif // THINGPOWERLOGSLOADER_H
