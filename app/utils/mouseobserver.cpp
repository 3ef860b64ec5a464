/*
 * Reports a long press: the item's own events run through a child EventFilter, whose signals start
 * and stop a single-shot timer, so a press that ends before the timeout emits nothing.
 */
#include "utils/mouseobserver.h"

#include "utils/eventfilter.h"
#include "utils/utilsloggingcategories.h"

#include <QMouseEvent>

MouseObserver::MouseObserver(QQuickItem *parent)
    : QQuickItem(parent),
      m_timer(this)
{
    qCDebug(dcMouseObserver) << "Creating observer" << window();
    auto *filter = new EventFilter(this);
    installEventFilter(filter);
    connect(filter, &EventFilter::pressed, &m_timer, qOverload<>(&QTimer::start));
    connect(filter, &EventFilter::released, &m_timer, &QTimer::stop);
    // A QQuickItem accepts no mouse buttons by default and would get no press.
    setAcceptedMouseButtons(Qt::AllButtons);
    m_timer.setInterval(200);
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MouseObserver::longPressed);
}

void MouseObserver::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
