#ifndef NICETICKS_H
#define NICETICKS_H

#include <QObject>
#include <QString>

// Round ticks for a chart's value axis: the range widened to whole steps of
// 1, 2 or 5 times a power of ten, so that every tick reads as a round number
// with the axis's unit ("0 kW", "0.5 kW", "1 kW"). A chart binds its axis's
// min, max, tick count and label format to this.
class NiceTicks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(int maxTickCount READ maxTickCount WRITE setMaxTickCount NOTIFY rangeChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY rangeChanged)
    Q_PROPERTY(double niceMinimum READ niceMinimum NOTIFY ticksChanged)
    Q_PROPERTY(double niceMaximum READ niceMaximum NOTIFY ticksChanged)
    Q_PROPERTY(double step READ step NOTIFY ticksChanged)
    Q_PROPERTY(int tickCount READ tickCount NOTIFY ticksChanged)
    Q_PROPERTY(QString labelFormat READ labelFormat NOTIFY ticksChanged)

public:
    struct Ticks
    {
        double minimum = 0;
        double maximum = 1;
        double step = 1;
        int count = 2;      // ticks, both ends included
        int decimals = 0;   // what a label needs to show the step
    };

    explicit NiceTicks(QObject *parent = nullptr);

    // The smallest round range holding minimum..maximum with at most
    // maxTickCount ticks. An empty or reversed range is widened to one step
    // around its value; zero stays on a tick whenever the range spans it.
    static Ticks compute(double minimum, double maximum, int maxTickCount);
    // The printf format of a label with this many decimals and the unit.
    static QString labelFormatFor(int decimals, const QString &unit);

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    int maxTickCount() const { return m_maxTickCount; }
    void setMaxTickCount(int count);
    QString unit() const { return m_unit; }
    void setUnit(const QString &unit);

    double niceMinimum() const { return m_ticks.minimum; }
    double niceMaximum() const { return m_ticks.maximum; }
    double step() const { return m_ticks.step; }
    int tickCount() const { return m_ticks.count; }
    QString labelFormat() const;

signals:
    void rangeChanged();
    void ticksChanged();

private:
    void update();

    double m_minimum = 0;
    double m_maximum = 1;
    int m_maxTickCount = 6;
    QString m_unit;
    Ticks m_ticks;
};

#endif // NICETICKS_H
