#ifndef FRAMEWAIT_H
#define FRAMEWAIT_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>

#include <functional>

// Runs the event loop as the program's own does until the condition holds;
// checked after every event, not on a timer. False when the time runs out.
inline bool runUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs the event loop until the window has shown its next frame.
inline void waitForFrame(QQuickWindow *window)
{
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window,
                                             [&swapped]() { swapped = true; });
    window->requestUpdate();
    runUntil([&swapped]() { return swapped; }, 60000);
    QObject::disconnect(connection);
}

#endif // FRAMEWAIT_H
