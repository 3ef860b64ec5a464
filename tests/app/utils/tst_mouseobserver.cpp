#include "utils/mouseobserver.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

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
        QElapsedTimer held;
        QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(50, 50));
        held.start();
        QVERIFY(longPresses.wait(10000));
        // The clock started just after the press; timers round to the millisecond.
        QVERIFY2(held.elapsed() >= 195, qPrintable(QString::number(held.elapsed())));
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
