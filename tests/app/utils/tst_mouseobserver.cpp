#include "utils/mouseobserver.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Starts a clock when a press reaches the object it watches.
class PressClock : public QObject
{
public:
    explicit PressClock(QElapsedTimer &clock)
        : m_clock(clock)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && !m_clock.isValid())
            m_clock.start();
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer &m_clock;
};

} // namespace

// A long press on the observer, with synthetic events in an offscreen window.
class TestMouseObserver : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQuickWindow> window;
    MouseObserver *observer = nullptr;

    bool waiting() const { return observer->findChild<QTimer *>() ? observer->findChild<QTimer *>()->isActive() : false; }

private slots:
    void init()
    {
        window = std::make_unique<QQuickWindow>();
        window->resize(200, 200);
        observer = new MouseObserver(window->contentItem());
        observer->setSize(QSizeF(200, 200));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
    }

    void aHeldPressIsOneLongPress()
    {
        QSignalSpy longPresses(observer, &MouseObserver::longPressed);
        // The clock starts as the window takes the press, before the
        // observer sees it: however long the press takes to arrive, the time
        // measured is never shorter than the time the observer waited.
        QElapsedTimer held;
        PressClock clock(held);
        window->installEventFilter(&clock);
        QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(held.isValid());
        QVERIFY(longPresses.wait(10000));
        const qint64 nanoseconds = held.nsecsElapsed();
        // A millisecond of grace for rounding; a coarse timer would fire
        // up to 10 ms early.
        QVERIFY2(nanoseconds >= 199'000'000, qPrintable(QStringLiteral("long press after %1 ms").arg(nanoseconds / 1e6)));
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(longPresses.count(), 1);
        QVERIFY(!waiting());
    }

    void anEarlyReleaseIsNoLongPress_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::newRow("mouse") << false;
        QTest::newRow("touch") << true;
    }

    void anEarlyReleaseIsNoLongPress()
    {
        QFETCH(bool, touch);
        QSignalSpy longPresses(observer, &MouseObserver::longPressed);
        QPointingDevice *device = QTest::createTouchDevice();
        if (touch) {
            QTest::touchEvent(window.get(), device).press(0, QPoint(60, 60));
            QVERIFY(waiting());
            QTest::touchEvent(window.get(), device).release(0, QPoint(60, 60));
        } else {
            QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(60, 60));
            QVERIFY(waiting());
            QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(60, 60));
        }
        QVERIFY(!waiting());
        QCOMPARE(longPresses.count(), 0);
    }
};

QTEST_MAIN(TestMouseObserver)

#include "tst_mouseobserver.moc"
