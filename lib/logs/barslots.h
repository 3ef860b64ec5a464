#ifndef BARSLOTS_H
#define BARSLOTS_H

#include "logs/newlogsmodel.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// The slots of a bar chart over one state in a period: whole minutes, hours
// or calendar days from the one that holds the period's start to the one
// that holds its end, the finest of the three that keeps their number
// readable; their time axis, one value per slot as resampled values arrive,
// and a value axis that reaches over the highest value in four round steps.
class BarSlots : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime periodStart READ periodStart WRITE setPeriodStart NOTIFY slotsChanged)
    Q_PROPERTY(QDateTime periodEnd READ periodEnd WRITE setPeriodEnd NOTIFY slotsChanged)
    // Seconds per slot: 60, 3600 or 86400 (calendar days).
    Q_PROPERTY(int interval READ interval NOTIFY slotsChanged)
    // The newer log's rate that gives one sample per slot.
    Q_PROPERTY(NewLogsModel::SampleRate sampleRate READ sampleRate NOTIFY slotsChanged)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY slotsChanged)
    Q_PROPERTY(QDateTime windowStart READ windowStart NOTIFY slotsChanged)
    // The moment after the last slot.
    Q_PROPERTY(QDateTime windowEnd READ windowEnd NOTIFY slotsChanged)
    // One distinct name per slot, as a category axis needs them.
    Q_PROPERTY(QStringList categories READ categories NOTIFY slotsChanged)
    // Round moments of the window for a time axis: maps of "fraction" and
    // "label".
    Q_PROPERTY(QVariantList ticks READ ticks NOTIFY slotsChanged)
    Q_PROPERTY(QVariantList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(double highest READ highest NOTIFY highestChanged)
    Q_PROPERTY(double axisTop READ axisTop NOTIFY highestChanged)

public:
    // More slots than this are laid a step coarser, except days.
    static constexpr int maxSlots = 60;

    explicit BarSlots(QObject *parent = nullptr);

    QDateTime periodStart() const { return m_periodStart; }
    void setPeriodStart(const QDateTime &start);
    QDateTime periodEnd() const { return m_periodEnd; }
    void setPeriodEnd(const QDateTime &end);

    int interval() const { return m_interval; }
    NewLogsModel::SampleRate sampleRate() const;
    int slotCount() const;
    QDateTime windowStart() const;
    QDateTime windowEnd() const;
    QStringList categories() const;
    QVariantList ticks() const;
    QVariantList values() const;
    double highest() const;
    double axisTop() const;

    Q_INVOKABLE QDateTime slotStart(const QDateTime &moment) const;
    // Days are calendar days, 23 or 25 hours long where the clock changes.
    Q_INVOKABLE QDateTime slotAfter(const QDateTime &start, int count) const;
    // The slot of a moment in the window, -1 outside it.
    Q_INVOKABLE int slotOf(double msecs) const;

    // Every slot back to zero, and the axis with them.
    Q_INVOKABLE void reset();
    // Puts a value into the slot of its moment; false outside the window.
    Q_INVOKABLE bool place(double msecs, double value);
    // Lets the axis reach over a value counted elsewhere.
    Q_INVOKABLE void reach(const QVariant &value);

    // Four even round steps up to at least reach.
    static double niceTop(double reach);

signals:
    // The window or the width of its slots changed; the values start over.
    void slotsChanged();
    void valuesChanged();
    void highestChanged();

private:
    static QDateTime slotStart(const QDateTime &moment, int interval);
    static QDateTime slotAfter(const QDateTime &start, qint64 count, int interval);
    static qint64 slotsBetween(const QDateTime &from, const QDateTime &to, int interval);
    // The start of the slot after the one that holds the period's last
    // moment.
    QDateTime windowEnd(int interval) const;
    void relay();

    QDateTime m_periodStart;
    QDateTime m_periodEnd;
    int m_interval = 3600;
    QDateTime m_windowStart;
    QDateTime m_windowEnd;
    QList<double> m_values;
    double m_highest = 0;
};

#endif // BARSLOTS_H
