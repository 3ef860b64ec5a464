#ifndef SPARKLINE_H
#define SPARKLINE_H

#include <QList>
#include <QObject>
#include <QPointF>
#include <QVariantList>

// The values of one state over a window, as a line through a box: each
// value at its moment, the lowest at the foot and the highest at the top
// (a line along the foot where all are equal). Values that
// are no numbers are passed over.
class Sparkline : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    explicit Sparkline(QObject *parent = nullptr);

    int count() const;
    Q_INVOKABLE void add(double msecs, const QVariant &value);
    Q_INVOKABLE void clear();
    // The line in a box of that size, one pixel in from its edges; empty
    // with fewer than two values.
    Q_INVOKABLE QVariantList path(double width, double height) const;

signals:
    void changed();

private:
    QList<QPointF> m_points;
};

#endif // SPARKLINE_H
