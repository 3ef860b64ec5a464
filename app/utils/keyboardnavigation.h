#ifndef KEYBOARDNAVIGATION_H
#define KEYBOARDNAVIGATION_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>

class QKeyEvent;
class QQuickItem;

// The keyboard's road through one window, beyond what the controls do by
// themselves:
// - while a modal popup (a dialog, a drawer) shows, the focus stays in it:
//   Tab and Shift+Tab cycle through its controls, and a page behind that
//   takes the focus (as a page does when it loads) gets it back only once
//   the popup has closed;
// - a modal popup that opens without choosing its own focus starts on the
//   first control of its content, else on the first of its buttons;
// - Enter or Return that no control took presses the focused button, or
//   asks the dialog holding the focus to accept (its acceptByKey());
// - the focused control is scrolled into view within the flickables that
//   hold it.
class KeyboardNavigation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit KeyboardNavigation(QObject *parent = nullptr);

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
    bool m_redirecting = false;
};

#endif // KEYBOARDNAVIGATION_H
