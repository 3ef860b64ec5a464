#include "utils/inputnavigation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

namespace {

// The popup that owns a popup item: the item is its child object.
QObject *popupOf(QQuickItem *popupItem)
{
    QObject *owner = popupItem ? popupItem->parent() : nullptr;
    return owner && owner->inherits("QQuickPopup") ? owner : nullptr;
}

bool holds(const QQuickItem *container, QQuickItem *item)
{
    return container && item && (item == container || container->isAncestorOf(item));
}

// The controls Tab reaches within the container, in Tab's order. The walk
// ends where the chain leaves the container or comes round again.
QList<QQuickItem *> focusChain(QQuickItem *container)
{
    QList<QQuickItem *> items;
    QQuickItem *item = container;
    while (items.size() < 500) {
        item = item->nextItemInFocusChain(true);
        if (!item || item == container || !holds(container, item) || items.contains(item))
            break;
        items.append(item);
    }
    return items;
}

// The innermost flickable within the item, under that point of the scene,
// that the person may scroll.
QQuickItem *scrollableAt(QQuickItem *item, const QPointF &point)
{
    if (!item->isVisible() || !item->contains(item->mapFromScene(point)))
        return nullptr;
    const QList<QQuickItem *> children = item->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *found = scrollableAt(*it, point))
            return found;
    }
    if (item->inherits("QQuickFlickable") && item->property("interactive").toBool())
        return item;
    return nullptr;
}

bool isPushButton(QQuickItem *item)
{
    return item && item->inherits("QQuickAbstractButton") && !item->property("checkable").toBool()
            && item->isEnabled();
}

} // namespace

InputNavigation::InputNavigation(QObject *parent)
    : QObject(parent)
{
}

QQuickWindow *InputNavigation::window() const
{
    return m_window;
}

void InputNavigation::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
        disconnect(m_window->contentItem(), nullptr, this, nullptr);
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
        // Queued: a window on its way out reports changes from its
        // destructor, when its items are no longer whole.
        connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &InputNavigation::onActiveFocusItemChanged,
                Qt::QueuedConnection);
        // The overlay comes with the first popup that needs it.
        connect(m_window->contentItem(), &QQuickItem::childrenChanged, this, &InputNavigation::watchOverlay,
                Qt::QueuedConnection);
        watchOverlay();
    }
    emit windowChanged();
}

bool InputNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window) {
        // A popup takes every key that comes up to it from its controls,
        // handled or not: one that got there was left by them.
        if (m_delivering && event->type() == QEvent::KeyPress)
            m_reachedPopup = true;
        return false;
    }
    if (m_delivering)
        return false;
    if (event->type() == QEvent::Wheel)
        return scrollPopupAbove(static_cast<QWheelEvent *>(event));
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (keyEvent->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        deliverTab(keyEvent);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        deliverReturn(keyEvent);
        return true;
    default:
        return false;
    }
}

// The window first delivers the key as always; what the controls leave
// decides the rest.
void InputNavigation::deliverTab(QKeyEvent *event)
{
    const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    QQuickItem *trap = topModalPopupItem();
    QPointer<QQuickItem> returnTo;
    if (trap)
        returnTo = m_returnTo.value(trap);

    m_delivering = true;
    QCoreApplication::sendEvent(m_window, event);
    m_delivering = false;

    QQuickItem *now = m_window->activeFocusItem();
    if (!trap || !trap->isVisible() || (holds(trap, now) && now != trap))
        return;
    QQuickItem *holder = popupItemHolding(now);
    if (holder && holder != trap)
        return;
    // Tab went past the popup's last control (or before its first): round
    // again within it.
    const QList<QQuickItem *> chain = focusChain(trap);
    if (chain.isEmpty())
        return;
    if (returnTo)
        m_returnTo.insert(trap, returnTo);
    focus(forward ? chain.first() : chain.last(), forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    event->accept();
}

void InputNavigation::deliverReturn(QKeyEvent *event)
{
    const QPointer<QQuickItem> focused = m_window->activeFocusItem();
    m_delivering = true;
    m_reachedPopup = false;
    QCoreApplication::sendEvent(m_window, event);
    m_delivering = false;
    const bool handled = event->isAccepted() && !m_reachedPopup;
    // A field that took Enter may have moved on (to the next page, whose
    // button now has the focus): that button was not meant.
    if (handled || !focused || m_window->activeFocusItem() != focused)
        return;

    if (isPushButton(focused)) {
        // The controls press a button with Space only.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(m_window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(m_window, &release);
        event->accept();
        return;
    }
    QObject *popup = popupOf(popupItemHolding(focused));
    if (popup && popup->metaObject()->indexOfMethod("acceptByKey()") >= 0) {
        QMetaObject::invokeMethod(popup, "acceptByKey");
        event->accept();
    }
}

bool InputNavigation::scrollPopupAbove(QWheelEvent *event)
{
    QQuickItem *modal = topModalPopupItem();
    if (!modal || !m_overlay)
        return false;
    const QPointF point = event->position();
    // The popup under the pointer, if it lies above the modal one.
    QQuickItem *under = nullptr;
    const QList<QQuickItem *> children = m_overlay->childItems();
    for (QQuickItem *child : children) {
        if (!popupOf(child) || !child->isVisible() || !child->contains(child->mapFromScene(point)))
            continue;
        if (!under || child->z() >= under->z())
            under = child;
    }
    if (!under || under == modal || under->z() < modal->z())
        return false;
    // Its innermost list under the pointer that can scroll.
    QQuickItem *list = scrollableAt(under, point);
    if (!list)
        return false;
    // Pixels from a touchpad as they come; a wheel's notch moves three
    // lines, as the lists do by themselves.
    const qreal step = !event->pixelDelta().isNull() ? event->pixelDelta().y() : event->angleDelta().y() / 120.0 * 3 * 20;
    const qreal originY = list->property("originY").toReal();
    const qreal contentHeight = list->property("contentHeight").toReal();
    const qreal contentY = list->property("contentY").toReal() - step;
    list->setProperty("contentY", qBound(originY, contentY, qMax(originY, originY + contentHeight - list->height())));
    event->accept();
    return true;
}

void InputNavigation::onActiveFocusItemChanged()
{
    if (!m_window)
        return;
    QQuickItem *now = m_window->activeFocusItem();
    const QPointer<QQuickItem> before = m_lastFocus;
    m_lastFocus = now;
    if (m_redirecting || !now)
        return;
    watchOverlay();

    if (QQuickItem *holder = popupItemHolding(now)) {
        if (now != holder)
            m_lastInside.insert(holder, now);
        if (before && !popupItemHolding(before) && !m_returnTo.value(holder))
            m_returnTo.insert(holder, before);
        scrollIntoView(now);
        return;
    }

    QQuickItem *trap = topModalPopupItem();
    if (trap && !m_delivering) {
        // A page behind took the focus, as pages do when they load: it gets
        // it back when the popup closes.
        m_returnTo.insert(trap, now);
        QQuickItem *target = m_lastInside.value(trap);
        if (!target || !holds(trap, target) || !target->isVisible())
            target = firstControl(trap);
        focus(target ? target : trap, Qt::OtherFocusReason);
        return;
    }
    scrollIntoView(now);
}

void InputNavigation::watchOverlay()
{
    QQuickItem *found = overlay();
    if (found == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = found;
    if (m_overlay) {
        connect(m_overlay, &QQuickItem::childrenChanged, this, &InputNavigation::watchPopups, Qt::QueuedConnection);
        watchPopups();
    }
}

void InputNavigation::watchPopups()
{
    if (!m_overlay)
        return;
    const QList<QQuickItem *> children = m_overlay->childItems();
    for (QQuickItem *child : children) {
        QObject *popup = popupOf(child);
        if (!popup || m_popupItems.contains(popup))
            continue;
        m_popupItems.insert(popup, child);
        child->installEventFilter(this);
        connect(popup, SIGNAL(aboutToShow()), this, SLOT(popupAboutToShow()));
        connect(popup, SIGNAL(opened()), this, SLOT(popupOpened()));
        connect(popup, SIGNAL(aboutToHide()), this, SLOT(popupAboutToHide()));
        connect(popup, SIGNAL(closed()), this, SLOT(popupClosed()));
        connect(popup, &QObject::destroyed, this, &InputNavigation::popupDestroyed);
    }
}

void InputNavigation::popupAboutToShow()
{
    m_closing.remove(sender());
}

void InputNavigation::popupOpened()
{
    QObject *popup = sender();
    QQuickItem *popupItem = m_popupItems.value(popup);
    // Menus and drop-downs lead the keys through their entries themselves.
    const bool dialogOrDrawer = popup->inherits("QQuickDialog") || popup->inherits("QQuickDrawer");
    if (!m_window || !popupItem || !dialogOrDrawer || !popup->property("modal").toBool())
        return;
    // A dialog that chose its own first control keeps it.
    QQuickItem *now = m_window->activeFocusItem();
    if (holds(popupItem, now) && now != popupItem)
        return;
    if (QQuickItem *target = firstControl(popupItem))
        focus(target, Qt::PopupFocusReason);
}

void InputNavigation::popupAboutToHide()
{
    m_closing.insert(sender());
}

void InputNavigation::popupClosed()
{
    QObject *popup = sender();
    m_closing.remove(popup);
    QQuickItem *popupItem = m_popupItems.value(popup);
    if (!m_window || !popupItem)
        return;
    const QPointer<QQuickItem> returnTo = m_returnTo.take(popupItem);
    m_lastInside.remove(popupItem);
    if (!returnTo || !returnTo->isVisible() || !returnTo->isEnabled())
        return;
    // Unless the popup's answer already put the focus somewhere, it goes
    // back where it was or where the page wanted it.
    QQuickItem *now = m_window->activeFocusItem();
    auto *content = m_window->property("contentItem").value<QQuickItem *>();
    const bool lost = !now || now == m_window->contentItem() || now == content || now == m_overlay
            || holds(popupItem, now) || !now->isVisible();
    if (lost)
        focus(returnTo, Qt::PopupFocusReason);
}

void InputNavigation::popupDestroyed(QObject *popup)
{
    if (QQuickItem *popupItem = m_popupItems.take(popup)) {
        m_lastInside.remove(popupItem);
        m_returnTo.remove(popupItem);
    }
    m_closing.remove(popup);
}

QQuickItem *InputNavigation::overlay() const
{
    if (!m_window || !m_window->contentItem())
        return nullptr;
    const QList<QQuickItem *> layers = m_window->contentItem()->childItems();
    for (QQuickItem *layer : layers) {
        if (layer->inherits("QQuickOverlay"))
            return layer;
    }
    return nullptr;
}

QQuickItem *InputNavigation::popupItemHolding(QQuickItem *item) const
{
    if (!m_overlay)
        return nullptr;
    for (QQuickItem *it = item; it; it = it->parentItem()) {
        if (it->parentItem() == m_overlay)
            return popupOf(it) ? it : nullptr;
    }
    return nullptr;
}

// The modal popup on top that is not on its way out.
QQuickItem *InputNavigation::topModalPopupItem() const
{
    if (!m_overlay)
        return nullptr;
    QQuickItem *top = nullptr;
    const QList<QQuickItem *> children = m_overlay->childItems();
    for (QQuickItem *child : children) {
        QObject *popup = popupOf(child);
        if (!popup || !child->isVisible() || !popup->property("modal").toBool() || m_closing.contains(popup))
            continue;
        if (!top || child->z() >= top->z())
            top = child;
    }
    return top;
}

// The first control of the popup's content (a field), else its first
// control at all (the first of its buttons).
QQuickItem *InputNavigation::firstControl(QQuickItem *popupItem) const
{
    const QList<QQuickItem *> chain = focusChain(popupItem);
    QObject *popup = popupOf(popupItem);
    auto *content = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    for (QQuickItem *item : chain) {
        if (holds(content, item))
            return item;
    }
    return chain.value(0);
}

void InputNavigation::focus(QQuickItem *item, Qt::FocusReason reason)
{
    if (!item)
        return;
    m_redirecting = true;
    item->forceActiveFocus(reason);
    m_redirecting = false;
    QQuickItem *now = m_window ? m_window->activeFocusItem() : nullptr;
    m_lastFocus = now;
    if (QQuickItem *holder = popupItemHolding(now)) {
        if (now != holder)
            m_lastInside.insert(holder, now);
    }
    scrollIntoView(now);
}

// Moves each flickable around the item (innermost first) just enough to
// show it whole; a list keeps its current item in view by itself, and an
// item taller than the view is left as it is. A control that the focus
// reaches in another row of a list is scrolled to like any other: pages lay
// out their lists in views, whose rows the focus walks through.
void InputNavigation::scrollIntoView(QQuickItem *item)
{
    if (!item)
        return;
    const qreal margin = 8;
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        if (view->inherits("QQuickItemView")) {
            auto *current = view->property("currentItem").value<QQuickItem *>();
            if (current && (current == item || current->isAncestorOf(item)))
                continue;
        }
        const QRectF shown = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        if (shown.height() > view->height())
            continue;
        const qreal contentY = view->property("contentY").toReal();
        qreal target = contentY;
        if (shown.top() < 0)
            target = contentY + shown.top() - margin;
        else if (shown.bottom() > view->height())
            target = contentY + shown.bottom() - view->height() + margin;
        if (target == contentY)
            continue;
        const qreal originY = view->property("originY").toReal();
        const qreal contentHeight = view->property("contentHeight").toReal();
        target = qBound(originY, target, qMax(originY, originY + contentHeight - view->height()));
        view->setProperty("contentY", target);
    }
}
