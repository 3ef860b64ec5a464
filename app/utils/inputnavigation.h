#ifndef INPUTNAVIGATION_H
#define INPUTNAVIGATION_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>

class QKeyEvent;
class QWheelEvent;
class QQuickItem;

// The keyboard's and the wheel's road through one window, beyond what the
// controls do by themselves:
// - while a modal popup (a dialog, a drawer) shows, the focus stays in it:
//   Tab and Shift+Tab cycle through its controls, and a page behind that
//   takes the focus (as a page does when it loads) gets it back only once
//   the popup has closed;
// - a modal dialog or drawer that opens without choosing its own focus
//   starts on the first control of its content (a field), else on the
//   first of its buttons;
// - Enter or Return that no control took presses the focused button, or
//   asks the dialog holding the focus to accept (its acceptByKey());
// - the focused control is scrolled into view within the flickables that
//   hold it;
// - the mouse wheel and the touchpad scroll the list of a drop-down opened
//   from a modal dialog: the controls' overlay takes the wheel away from
//   everything outside the dialog, the drop-down's list included.
class InputNavigation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit InputNavigation(QObject *parent = nullptr);

    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void windowChanged();

private slots:
    void popupAboutToShow();
    void popupOpened();
    void popupAboutToHide();
    void popupClosed();
    void popupDestroyed(QObject *popup);

private:
    void onActiveFocusItemChanged();
    void watchOverlay();
    void watchPopups();

    void deliverTab(QKeyEvent *event);
    void deliverReturn(QKeyEvent *event);
    bool scrollPopupAbove(QWheelEvent *event);

    QQuickItem *overlay() const;
    QQuickItem *popupItemHolding(QQuickItem *item) const;
    QQuickItem *topModalPopupItem() const;
    QQuickItem *firstControl(QQuickItem *popupItem) const;
    void focus(QQuickItem *item, Qt::FocusReason reason);
    void scrollIntoView(QQuickItem *item);

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickItem> m_lastFocus;
    // The popups seen in the overlay, with their items, and those on their
    // way out.
    QHash<QObject *, QPointer<QQuickItem>> m_popupItems;
    QSet<QObject *> m_closing;
    // Per popup item: the last of its controls that had the focus, and the
    // control outside that gets the focus back when it closes.
    QHash<QQuickItem *, QPointer<QQuickItem>> m_lastInside;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_returnTo;
    bool m_delivering = false;
    bool m_reachedPopup = false;
    bool m_redirecting = false;
};

#endif // INPUTNAVIGATION_H
