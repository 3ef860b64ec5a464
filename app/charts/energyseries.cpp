/*
 * Turns the rows of an energy log into the points of a chart series. Each setter that changes an
 * input, and each change signal of the log, ends in scheduleRebuild, which queues a single rebuild
 * however many requests arrive before it runs. The rebuild reads all rows afresh, through a reader
 * that valueReader picks once from the first row, and hands the finished list to the series in one
 * call.
 */
#include "charts/energyseries.h"

#include "energy/energylogs.h"
#include "energy/powerbalancelogentry.h"
#include "energy/thingpowerlogentry.h"

#include <QMetaProperty>
#include <QXYSeries>

EnergySeries::EnergySeries(QObject *parent)
    : QObject(parent)
{
}

EnergyLogs *EnergySeries::logs() const
{
    return m_logs;
}

void EnergySeries::setLogs(EnergyLogs *logs)
{
    if (m_logs == logs)
        return;
    // Without this the former log would go on triggering rebuilds. A log already destroyed reads
    // as null here, and its connections went with it.
    if (m_logs)
        disconnect(m_logs, nullptr, this, nullptr);
    m_logs = logs;
    if (logs) {
        // One change in the log may raise several of these signals; the flag in scheduleRebuild
        // folds them into one rebuild.
        connect(logs, &EnergyLogs::entriesAddedIdx, this, &EnergySeries::scheduleRebuild);
        connect(logs, &EnergyLogs::entriesRemoved, this, &EnergySeries::scheduleRebuild);
        connect(logs, &EnergyLogs::countChanged, this, &EnergySeries::scheduleRebuild);
        connect(logs, &EnergyLogs::fetchingDataChanged, this, &EnergySeries::scheduleRebuild);
        // A sample the server sent again for a moment held.
        connect(logs, &EnergyLogs::dataChanged, this, &EnergySeries::scheduleRebuild);
        connect(logs, &EnergyLogs::modelReset, this, &EnergySeries::scheduleRebuild);
    }
    emit logsChanged();
    scheduleRebuild();
}

QXYSeries *EnergySeries::series() const
{
    return m_series;
}

void EnergySeries::setSeries(QXYSeries *series)
{
    if (m_series == series)
        return;
    m_series = series;
    emit seriesChanged();
    scheduleRebuild();
}

QString EnergySeries::valueName() const
{
    return m_valueName;
}

void EnergySeries::setValueName(const QString &valueName)
{
    if (m_valueName == valueName)
        return;
    m_valueName = valueName;
    // Kept as bytes because both the getter tables and the meta-object look names up in that form.
    m_propertyName = valueName.toLatin1();
    emit valueNameChanged();
    scheduleRebuild();
}

double EnergySeries::scale() const
{
    return m_scale;
}

void EnergySeries::setScale(double scale)
{
    // The comparison is relative, so going from 1 to 1.0000000000001 counts as no change, while a
    // step between 0 and any other value does count.
    if (qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    emit scaleChanged();
    scheduleRebuild();
}

int EnergySeries::pointCount() const
{
    return m_pointCount;
}

void EnergySeries::scheduleRebuild()
{
    if (m_rebuildScheduled)
        return;
    m_rebuildScheduled = true;
    // Queued, so that a document setting several properties in a row gets one rebuild, after the
    // last of them.
    QMetaObject::invokeMethod(this, &EnergySeries::rebuild, Qt::QueuedConnection);
}

std::function<double(const EnergyLogEntry *)> EnergySeries::valueReader(const EnergyLogEntry *sample) const
{
    // The entries' own getters for the known kinds: reading a year of
    // samples through the meta-object takes several times as long.
    using BalanceGetter = double (PowerBalanceLogEntry::*)() const;
    // The tables are built once, on first use. Some names stand in both, so the sample's class
    // decides which table applies.
    static const QHash<QByteArray, BalanceGetter> balance{
            {"consumption", &PowerBalanceLogEntry::consumption},
            {"production", &PowerBalanceLogEntry::production},
            {"acquisition", &PowerBalanceLogEntry::acquisition},
            {"storage", &PowerBalanceLogEntry::storage},
            {"totalConsumption", &PowerBalanceLogEntry::totalConsumption},
            {"totalProduction", &PowerBalanceLogEntry::totalProduction},
            {"totalAcquisition", &PowerBalanceLogEntry::totalAcquisition},
            {"totalReturn", &PowerBalanceLogEntry::totalReturn},
    };
    using ThingGetter = double (ThingPowerLogEntry::*)() const;
    static const QHash<QByteArray, ThingGetter> thing{
            {"currentPower", &ThingPowerLogEntry::currentPower},
            {"totalConsumption", &ThingPowerLogEntry::totalConsumption},
            {"totalProduction", &ThingPowerLogEntry::totalProduction},
    };
    // All rows of a model are of one class.
    if (qobject_cast<const PowerBalanceLogEntry *>(sample) && balance.contains(m_propertyName)) {
        const BalanceGetter getter = balance.value(m_propertyName);
        // The unchecked cast relies on every entry being of the class that was tested on the
        // sample.
        return [getter](const EnergyLogEntry *entry) {
            return (static_cast<const PowerBalanceLogEntry *>(entry)->*getter)();
        };
    }
    if (qobject_cast<const ThingPowerLogEntry *>(sample) && thing.contains(m_propertyName)) {
        const ThingGetter getter = thing.value(m_propertyName);
        return [getter](const EnergyLogEntry *entry) {
            return (static_cast<const ThingPowerLogEntry *>(entry)->*getter)();
        };
    }
    const QMetaObject *metaObject = sample->metaObject();
    // An unknown name gives index -1, which yields an invalid property and so a null reader.
    const QMetaProperty property = metaObject->property(metaObject->indexOfProperty(m_propertyName.constData()));
    if (!property.isValid())
        return nullptr;
    return [property](const EnergyLogEntry *entry) { return property.read(entry).toDouble(); };
}

void EnergySeries::rebuild()
{
    // Cleared before the early return as well; left set, it would block every later request.
    m_rebuildScheduled = false;
    if (!m_series)
        return;
    QList<QPointF> points;
    // With no log, no name, no rows or no reader the list stays empty, and the replace below
    // clears the series.
    if (m_logs && !m_propertyName.isEmpty()) {
        const QList<EnergyLogEntry *> entries = m_logs->entries();
        points.reserve(entries.count());
        const std::function<double(const EnergyLogEntry *)> value =
                entries.isEmpty() ? nullptr : valueReader(entries.first());
        if (value) {
            // With a scale of 0.001, an entry value of 1500 is drawn at 1.5.
            for (const EnergyLogEntry *entry : entries)
                points.append(QPointF(double(entry->msecsSinceEpoch()), value(entry) * m_scale));
        }
    }
    m_series->replace(points);
    // Announced only after the series holds the new points, so a listener finds both in step.
    if (m_pointCount != points.count()) {
        m_pointCount = int(points.count());
        emit pointCountChanged();
    }
}
