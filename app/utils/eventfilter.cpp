/*
 * Turns the press and release events of the object it is installed on into two signals, whether
 * they come from a mouse or a touch.
 */
#include "utils/eventfilter.h"

#include "utils/utilsloggingcategories.h"

#include <QEvent>

EventFilter::EventFilter(QObject *parent)
    : QObject(parent)
{
}

bool EventFilter::eventFilter(QObject *watched, QEvent *event)
{
    qCDebug(dcMouseObserver) << "Event filter" << event->type();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        emit pressed();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::UngrabMouse:
        emit released();
        break;
    default:
        break;
    }
    // The base class returns false, so the watched object still gets the event.
    return QObject::eventFilter(watched, event);
}
