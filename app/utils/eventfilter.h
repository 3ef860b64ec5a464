#ifndef EVENTFILTER_H
#define EVENTFILTER_H

#include <QObject>

// Watches the events sent to one item and tells a press from its end,
// passing every event on unchanged.
class EventFilter : public QObject
{
    Q_OBJECT

public:
    explicit EventFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A mouse button or a touch went down on the item.
    void pressed();
    // It was released, cancelled, or the item lost the grab.
    void released();
};

#endif // EVENTFILTER_H
