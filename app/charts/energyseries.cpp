#include "charts/energyseries.h"

#include "energy/energylogs.h"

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
    if (m_logs)
        disconnect(m_logs, nullptr, this, nullptr);
    m_logs = logs;
    if (logs) {
        connect(logs, &EnergyLogs::entriesAddedIdx, this, &EnergySeries::scheduleRebuild);
        connect(logs, &EnergyLogs::entriesRemoved, this, &EnergySeries::scheduleRebuild);
        connect(logs, &EnergyLogs::countChanged, this, &EnergySeries::scheduleRebuild);
        connect(logs, &EnergyLogs::fetchingDataChanged, this, &EnergySeries::scheduleRebuild);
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
    QMetaObject::invokeMethod(this, &EnergySeries::rebuild, Qt::QueuedConnection);
}

void EnergySeries::rebuild()
{
    m_rebuildScheduled = false;
    if (!m_series)
        return;
    QList<QPointF> points;
    if (m_logs && !m_propertyName.isEmpty()) {
        const QList<EnergyLogEntry *> entries = m_logs->entries();
        points.reserve(entries.count());
        // All rows of a model are of one class: look the property up once.
        QMetaProperty property;
        for (const EnergyLogEntry *entry : entries) {
            if (!property.isValid()) {
                const QMetaObject *metaObject = entry->metaObject();
                property = metaObject->property(metaObject->indexOfProperty(m_propertyName.constData()));
                if (!property.isValid())
                    break;
            }
            points.append(QPointF(double(entry->timestamp().toMSecsSinceEpoch()),
                                  property.read(entry).toDouble() * m_scale));
        }
    }
    m_series->replace(points);
    if (m_pointCount != points.count()) {
        m_pointCount = int(points.count());
        emit pointCountChanged();
    }
}
