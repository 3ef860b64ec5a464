#ifndef BARSLOTS_H
#define BARSLOTS_H

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// The slots of a bar chart over one state: the last slotCount minutes,
// hours or calendar days up to the one that holds `now`, their labels, one
// value per slot as resampled values arrive, and a value axis that reaches
// over the highest value in four round steps.
class BarSlots : public QObject
{
    Q_OBJECT
    // Seconds per slot: 60, 3600 or 86400 (calendar days).
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY slotsChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY slotsChanged)
    Q_PROPERTY(QDateTime currentSlot READ currentSlot NOTIFY slotsChanged)
    Q_PROPERTY(QDateTime windowStart READ windowStart NOTIFY slotsChanged)
    // The moment after the last slot.
    Q_PROPERTY(QDateTime windowEnd READ windowEnd NOTIFY slotsChanged)
    Q_PROPERTY(QStringList categories READ categories NOTIFY slotsChanged)
    Q_PROPERTY(QVariantList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(double highest READ highest NOTIFY highestChanged)
    Q_PROPERTY(double axisTop READ axisTop NOTIFY highestChanged)

public:
    explicit BarSlots(QObject *parent = nullptr);

    int interval() const;
    void setInterval(int interval);
    QDateTime now() const;
    void setNow(const QDateTime &now);

    int slotCount() const;
    QDateTime currentSlot() const;
    QDateTime windowStart() const;
    QDateTime windowEnd() const;
    QStringList categories() const;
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
    void slotsChanged();
    void nowChanged();
    void valuesChanged();
    void highestChanged();

private:
    int m_interval = 3600;
    QDateTime m_now = QDateTime::currentDateTime();
    QList<double> m_values;
    double m_highest = 0;
};

#endif // BARSLOTS_H
