#ifndef THINGPOWERLOGS_H
#define THINGPOWERLOGS_H

#include "energy/energylogs.h"
#include "energy/thingpowerlogentry.h"

#include <QPointer>
#include <QUuid>

class ThingPowerLogsLoader;

// The power history of one thing, with its newest current values as the
// live entry. Beside a loader it joins the loader, which fetches for it (its
// own fetchLogs() and retry() go to the loader); on its own it asks for its
// thing alone. minValue and maxValue follow the power, not the totals.
//
// Another thing empties the rows and drops the live entry, and so does
// another engine (or none); another loader no longer serves it.
class ThingPowerLogs : public EnergyLogs
{
    Q_OBJECT
    Q_MOC_INCLUDE("energy/thingpowerlogsloader.h")
    Q_PROPERTY(QUuid thingId READ thingId WRITE setThingId NOTIFY thingIdChanged)
    Q_PROPERTY(ThingPowerLogsLoader *loader READ loader WRITE setLoader NOTIFY loaderChanged)

public:
    explicit ThingPowerLogs(QObject *parent = nullptr);
    ~ThingPowerLogs() override;

    QUuid thingId() const;
    void setThingId(const QUuid &thingId);
    ThingPowerLogsLoader *loader() const;
    void setLoader(ThingPowerLogsLoader *loader);

    Q_INVOKABLE ThingPowerLogEntry *liveEntry() const;

    void addEntries(const QList<ThingPowerLogEntry *> &entries);
    ThingPowerLogEntry *unpack(const QVariantMap &object);

signals:
    void thingIdChanged();
    void loaderChanged();
    void liveEntryChanged(ThingPowerLogEntry *liveEntry);

protected:
    QString logsName() const override;
    QVariantMap fetchParams() const override;
    QList<EnergyLogEntry *> unpackEntries(const QVariantMap &params, double *min, double *max) override;
    void notificationReceived(const QVariantMap &data) override;
    bool fetchElsewhere() override;
    bool windowTakesInItsEnd() const override;

private:
    void setLiveEntry(ThingPowerLogEntry *entry);

    QUuid m_thingId;
    ThingPowerLogEntry *m_liveEntry = nullptr;
    QPointer<ThingPowerLogsLoader> m_loader;
};

#endif // THINGPOWERLOGS_H
