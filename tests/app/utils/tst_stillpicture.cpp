#include "utils/stillpicture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

// The picture of a coloured square, against what the window shows.
class TestStillPicture : public QObject
{
    Q_OBJECT

private:
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *source = nullptr;
    StillPicture *picture = nullptr;

    void paint(const QColor &colour) { source->setProperty("color", colour); }

private slots:
    void init()
    {
        window = std::make_unique<QQuickWindow>();
        window->resize(200, 200);
        window->setColor(Qt::white);
        QQmlComponent square(&engine);
        square.setData("import QtQuick\nRectangle { color: \"red\" }", QUrl());
        source = qobject_cast<QQuickItem *>(square.create());
        QVERIFY(source);
        source->setParent(window.get());
        source->setParentItem(window->contentItem());
        source->setPosition(QPointF(20, 40));
        source->setSize(QSizeF(100, 60));
        picture = new StillPicture(window->contentItem());
        picture->setSourceItem(source);
        picture->setPosition(source->position());
        picture->setSize(source->size());
    }

    void cleanup()
    {
        window.reset();
    }

    void thePictureKeepsWhatWasShownAtTheTake()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QSignalSpy taken(picture, &StillPicture::takenChanged);

        picture->take();
        QCOMPARE(taken.count(), 1);
        QVERIFY(picture->taken());
        // Only the source's part of the window, at once, before any frame.
        const QImage kept = picture->picture();
        QCOMPARE(kept.size(), QSize(100, 60) * kept.devicePixelRatio());
        QCOMPARE(QColor(kept.pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(QColor(kept.pixel(kept.width() - 1, kept.height() - 1)), QColor(Qt::red));

        // Then the source changes and goes out of sight: the picture stays.
        paint(Qt::blue);
        source->setOpacity(0);
        const QImage shown = window->grabWindow();
        const qreal ratio = shown.devicePixelRatio();
        QCOMPARE(QColor(shown.pixel(QPoint(60, 70) * ratio)), QColor(Qt::red));
        QCOMPARE(picture->picture(), kept);

        picture->release();
        QCOMPARE(taken.count(), 2);
        QVERIFY(!picture->taken());
        QCOMPARE(QColor(window->grabWindow().pixel(QPoint(60, 70) * ratio)), QColor(Qt::white));
    }

    // What is left out is not in the picture and is drawn as before after.
    void anItemLeftOutIsNotInThePicture()
    {
        auto *popup = new QQuickItem(window->contentItem());
        QQmlComponent cover(&engine);
        cover.setData("import QtQuick\nRectangle { color: \"green\"; opacity: 0.5 }", QUrl());
        auto *covering = qobject_cast<QQuickItem *>(cover.create());
        QVERIFY(covering);
        covering->setParent(popup);
        covering->setParentItem(popup);
        covering->setSize(QSizeF(200, 200));
        popup->setOpacity(0.8);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        picture->take(popup);
        QCOMPARE(QColor(picture->picture().pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(popup->opacity(), 0.8);
    }

    void aWindowNotShownGivesNoPicture()
    {
        QSignalSpy taken(picture, &StillPicture::takenChanged);
        picture->take();
        QVERIFY(!picture->taken());
        QCOMPARE(taken.count(), 0);

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        source->setVisible(false);
        picture->take();
        QVERIFY(!picture->taken());
        picture->release();
        QCOMPARE(taken.count(), 0);
    }
};

QTEST_MAIN(TestStillPicture)
#include "tst_stillpicture.moc"
