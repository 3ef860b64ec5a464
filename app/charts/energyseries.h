#ifndef ENERGYSERIES_H
#define ENERGYSERIES_H

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

class EnergyLogEntry;
class EnergyLogs;
QT_BEGIN_NAMESPACE
class QXYSeries;
QT_END_NAMESPACE

// Draws one value of an energy history into a chart series: a point per
// row, at the row's time (milliseconds since the epoch) with the entry's
// property named valueName, times scale. The series is rebuilt in one go
// whenever the rows change, at most once per turn of the event loop:
// appending a year of samples one by one from a document takes seconds.
class EnergySeries : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("energy/energylogs.h")
    Q_MOC_INCLUDE(<QXYSeries>)
    Q_PROPERTY(EnergyLogs *logs READ logs WRITE setLogs NOTIFY logsChanged)
    Q_PROPERTY(QXYSeries *series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(QString valueName READ valueName WRITE setValueName NOTIFY valueNameChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY pointCountChanged)

public:
    explicit EnergySeries(QObject *parent = nullptr);

    EnergyLogs *logs() const;
    void setLogs(EnergyLogs *logs);
    QXYSeries *series() const;
    void setSeries(QXYSeries *series);
    QString valueName() const;
    void setValueName(const QString &valueName);
    double scale() const;
    void setScale(double scale);
    int pointCount() const;

    // Rebuilds the series from the rows now.
    Q_INVOKABLE void rebuild();

signals:
    void logsChanged();
    void seriesChanged();
    void valueNameChanged();
    void scaleChanged();
    void pointCountChanged();

private:
    void scheduleRebuild();
    // How to read the chosen value of entries of the sample's class; null
    // when they have no such value.
    std::function<double(const EnergyLogEntry *)> valueReader(const EnergyLogEntry *sample) const;

    QPointer<EnergyLogs> m_logs;
    QPointer<QXYSeries> m_series;
    QString m_valueName;
    QByteArray m_propertyName;
    double m_scale = 1;
    int m_pointCount = 0;
    bool m_rebuildScheduled = false;
};

#endif // ENERGYSERIES_H
