#ifndef MOUSEOBSERVER_H
#define MOUSEOBSERVER_H

#include <QQuickItem>
#include <QTimer>

// An item that reports a press held for 200 ms as a long press.
class MouseObserver : public QQuickItem
{
    Q_OBJECT

public:
    explicit MouseObserver(QQuickItem *parent = nullptr);

signals:
    void longPressed();

protected:
    // Taking the press makes the item the grabber, so that the release (or
    // the loss of the grab) reaches it and ends the wait.
    void mousePressEvent(QMouseEvent *event) override;

private:
    QTimer m_timer;
};

#endif // MOUSEOBSERVER_H
