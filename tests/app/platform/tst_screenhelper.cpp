/*
 * Checks how ScreenHelper drives a backlight folder and reacts to idle time and input, using plain
 * files in place of the kernel's. Before each slot or data row, init empties the settings and
 * makes a new root folder and window. A slot then creates its FakeBacklight, and only after that
 * the ScreenHelper, which looks for the folder while it is constructed. Input goes through send(),
 * which tells whether the helper let the event pass. The lines added to bl_power and brightness,
 * with the application's override cursor, show what the helper did.
 */
#include "platform/screenhelper.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// A window that remembers which events reached it.
class RecordingWindow : public QWindow
{
public:
    QList<QEvent::Type> received;

protected:
    // Qt calls event filters before this method, so an event that a filter swallows never gets
    // into the list.
    bool event(QEvent *event) override
    {
        received.append(event->type());
        return QWindow::event(event);
    }
};

// A backlight folder as the kernel's backlight class offers it: bl_power and
// brightness take writes (sysfs ignores the file position), max_brightness
// holds the hardware's maximum.
struct FakeBacklight
{
    QString path;

    // The starting level 200 differs from the levels the tests expect to be written, so it cannot
    // be mistaken for one of them.
    static FakeBacklight create(const QString &root, const QString &name, const QByteArray &maxBrightness = "255\n",
                                const QByteArray &brightness = "200\n")
    {
        FakeBacklight backlight{root + QLatin1Char('/') + name};
        QDir().mkpath(backlight.path);
        // Starts empty, so each line found later was written by the helper.
        write(backlight.path + "/bl_power", "");
        write(backlight.path + "/brightness", brightness);
        // A null array means no file at all, while an empty but non-null one would create an empty
        // file.
        if (!maxBrightness.isNull())
            write(backlight.path + "/max_brightness", maxBrightness);
        return backlight;
    }

    static void write(const QString &fileName, const QByteArray &content)
    {
        QFile file(fileName);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    }

    // Gives one entry for each written line: "0\n1\n" becomes "0" and "1", and the empty rest
    // after the last newline is dropped. A file that cannot be opened gives an empty list, just
    // like one without writes.
    QStringList lines(const char *name) const
    {
        QFile file(path + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // What the program wrote, after the value the fake started with.
    QStringList brightnessWrites() const { return lines("brightness").mid(1); }
    QStringList powerWrites() const { return lines("bl_power"); }
};

// Qt returns a null pointer when no override cursor is set, hence the first test. An override with
// another shape does not count as hidden.
bool cursorHidden()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor;
}

} // namespace

class TestScreenHelper : public QObject
{
    Q_OBJECT

private:
    // Replaced before each slot, which also deletes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<QPointingDevice> touchScreen;
    std::unique_ptr<RecordingWindow> window;

    // Whether the event reached the window.
    bool send(QEvent::Type type)
    {
        // Leaves only the effect of this one event to look at. sendEvent delivers before it
        // returns, so the events may live on the stack and the list is complete right away.
        window->received.clear();
        if (type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd) {
            QEventPoint point(0, QEventPoint::State::Pressed, QPointF(5, 5), QPointF(5, 5));
            QTouchEvent touch(type, touchScreen.get(), Qt::NoModifier, {point});
            QCoreApplication::sendEvent(window.get(), &touch);
            return window->received.contains(type);
        }
        // A move carries no held button, which makes it a plain pointer movement and not a drag.
        QMouseEvent mouse(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &mouse);
        return window->received.contains(type);
    }

private slots:
    void initTestCase()
    {
        touchScreen.reset(QTest::createTouchDevice());
    }

    void init()
    {
        // The helper stores brightness and idle time, so values from one slot would otherwise
        // become the starting values of the next.
        QSettings().clear();
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        // The helper filters the windows that exist when it starts.
        window = std::make_unique<RecordingWindow>();
        // Gives the window its native side without showing it. This has to happen here, before a
        // slot constructs its ScreenHelper.
        window->create();
    }

    // Runs after the slot's local objects are gone, so the check proves that destroying a
    // ScreenHelper takes its override cursor away too. A leftover one would spoil the cursor
    // checks of the next slot.
    void cleanup()
    {
        window.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aKernelBacklightIsTakenUnderControl()
    {
        const FakeBacklight backlight = FakeBacklight::create(root->path(), QStringLiteral("rpi_backlight"));
        ScreenHelper screen(root->path());

        QVERIFY(screen.active());
        // "0" switches the panel on and "1" switches it off; the helper writes "0" once when it
        // takes over.
        QCOMPARE(backlight.powerWrites(), QStringList({"0"}));
        // The panel keeps its level until the first change.
        QCOMPARE(backlight.brightnessWrites(), QStringList());
        QCOMPARE(screen.screenBrightness(), 80);
        QCOMPARE(screen.screenTimeout(), 30000);
        QVERIFY(cursorHidden());
    }

    void noUsableBacklightLeavesTheScreenAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("maxBrightness");
        QTest::addColumn<bool>("brightnessIsAFolder");

        QTest::newRow("name without _backlight") << "rpi_panel" << QByteArray("255\n") << false;
        // A folder in place of the file cannot be opened for writing whichever user runs the test,
        // which removed write permission would not ensure.
        QTest::newRow("brightness cannot be opened") << "rpi_backlight" << QByteArray("255\n") << true;
        QTest::newRow("no max_brightness") << "rpi_backlight" << QByteArray() << false;
        QTest::newRow("unreadable max_brightness") << "rpi_backlight" << QByteArray("bright\n") << false;
        // With a maximum of 0 each percentage would scale to 0, so such a folder must be turned
        // down.
        QTest::newRow("max_brightness 0") << "rpi_backlight" << QByteArray("0\n") << false;
        QTest::newRow("negative max_brightness") << "rpi_backlight" << QByteArray("-1\n") << false;
    }

    void noUsableBacklightLeavesTheScreenAlone()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, maxBrightness);
        QFETCH(bool, brightnessIsAFolder);

        const FakeBacklight backlight = FakeBacklight::create(root->path(), name, maxBrightness);
        if (brightnessIsAFolder) {
            // The file has to go first, as mkpath cannot create a folder where a file of that name
            // exists.
            QVERIFY(QFile::remove(backlight.path + "/brightness"));
            QVERIFY(QDir().mkpath(backlight.path + "/brightness"));
        }
        ScreenHelper screen(root->path());
        screen.setScreenBrightness(50);

        QVERIFY(!screen.active());
        QCOMPARE(screen.screenTimeout(), 0);
        QCOMPARE(backlight.powerWrites(), QStringList());
        QVERIFY(!QGuiApplication::overrideCursor());
        // An inactive helper neither holds back input nor touches the pointer: the touch arrives
        // and no override cursor appears.
        QVERIFY(send(QEvent::TouchBegin));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void withoutBacklightFolderTheHelperIsInactive()
    {
        // filePath only joins the names, so this folder does not exist.
        ScreenHelper screen(root->filePath(QStringLiteral("missing")));
        QVERIFY(!screen.active());
        QCOMPARE(screen.screenTimeout(), 0);
        QCOMPARE(screen.screenBrightness(), 255);
    }

    void aFolderThatFailsHalfWayIsClosedAndTheNextTried()
    {
        // The names sort the unusable folder first. Its maximum of 0 must be noticed before
        // anything is written, which is why both of its lists stay empty, while the good folder
        // gets 50 % of 255, cut from 127.5 to 127.
        const FakeBacklight broken = FakeBacklight::create(root->path(), QStringLiteral("a_backlight"), "0\n");
        const FakeBacklight good = FakeBacklight::create(root->path(), QStringLiteral("b_backlight"));
        ScreenHelper screen(root->path());

        QVERIFY(screen.active());
        screen.setScreenBrightness(50);
        QCOMPARE(good.powerWrites(), QStringList({"0"}));
        QCOMPARE(good.brightnessWrites(), QStringList({"127"}));
        QCOMPARE(broken.powerWrites(), QStringList());
        QCOMPARE(broken.brightnessWrites(), QStringList());
    }

    void anIdlePanelDimsThenSwitchesOff()
    {
        // Stored before the helper is constructed, so its first countdown already takes 20 ms
        // instead of the default 30000.
        QSettings().setValue(QStringLiteral("screenOffTimeout"), 20);
        const FakeBacklight backlight = FakeBacklight::create(root->path(), QStringLiteral("rpi_backlight"));
        ScreenHelper screen(root->path());
        // Shortens the wait between dimming and switching off. It cannot come too late, because
        // timers fire only once QTRY_COMPARE runs the event loop.
        screen.setScreenOffDelay(20);

        // Half of 80 %, then the full 80 % behind the dark panel.
        QTRY_COMPARE(backlight.powerWrites(), QStringList({"0", "1"}));
        // 40 % of 255 is 102 and 80 % is 204. No further waiting is done here, so the full level
        // must already be written when the "1" has been seen.
        QCOMPARE(backlight.brightnessWrites(), QStringList({"102", "204"}));
    }

    void brightnessIsScaledAndClamped_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("dimmed");

        // 37 % of 255 is 94.35, written as 94. Half of 37 is 18.5, which counts as 19 %, and 19 %
        // of 255 is 48.45, written as 48. Halving 94 directly would give 47.
        QTest::newRow("37 %") << 37 << 37 << "94" << "48";
        QTest::newRow("100 %") << 100 << 100 << "255" << "127";
        // Out-of-range input is limited before it is stored and scaled: 150 acts as 100 and -5 as
        // 0.
        QTest::newRow("above 100") << 150 << 100 << "255" << "127";
        QTest::newRow("below 0") << -5 << 0 << "0" << "0";
    }

    void brightnessIsScaledAndClamped()
    {
        QFETCH(int, percent);
        QFETCH(int, stored);
        const FakeBacklight backlight = FakeBacklight::create(root->path(), QStringLiteral("rpi_backlight"));
        ScreenHelper screen(root->path());

        // No row uses 80, the default level, because setting the level already held writes nothing
        // and the list would lack its first entry.
        screen.setScreenBrightness(percent);
        screen.dimScreen();

        QCOMPARE(screen.screenBrightness(), stored);
        QCOMPARE(QSettings().value(QStringLiteral("screenBrightness")).toInt(), stored);
        QFETCH(QString, written);
        QFETCH(QString, dimmed);
        QCOMPARE(backlight.brightnessWrites(), QStringList({written, dimmed}));
    }

    void touchingTheDimmedPanelRestoresItAndReachesTheTarget()
    {
        const FakeBacklight backlight = FakeBacklight::create(root->path(), QStringLiteral("rpi_backlight"));
        ScreenHelper screen(root->path());
        screen.dimScreen();
        QCOMPARE(backlight.brightnessWrites(), QStringList({"102"}));

        // A dimmed panel is still readable, so the touch both restores 204 and reaches the window.
        // The power file sees no new write, since the panel was never off.
        QVERIFY(send(QEvent::TouchBegin));

        QCOMPARE(backlight.brightnessWrites(), QStringList({"102", "204"}));
        QCOMPARE(backlight.powerWrites(), QStringList({"0"}));
    }

    void inputOnTheDarkPanelOnlySwitchesItOn()
    {
        QSettings().setValue(QStringLiteral("screenOffTimeout"), 20);
        const FakeBacklight backlight = FakeBacklight::create(root->path(), QStringLiteral("rpi_backlight"));
        ScreenHelper screen(root->path());
        screen.setScreenOffDelay(20);
        QTRY_COMPARE(backlight.powerWrites(), QStringList({"0", "1"}));

        // On a dark panel the user cannot see what lies under the pointer, so the press is
        // swallowed and only switches the panel on.
        QVERIFY(!send(QEvent::MouseButtonPress));

        QCOMPARE(backlight.powerWrites(), QStringList({"0", "1", "0"}));
    }

    void withoutIdleTimeInputPassesUntouched()
    {
        const FakeBacklight backlight = FakeBacklight::create(root->path(), QStringLiteral("rpi_backlight"));
        ScreenHelper screen(root->path());
        // An idle time of 0 turns idle handling off. The call itself writes a second "0" to the
        // power file, so the panel is on from then.
        screen.setScreenTimeout(0);
        QCOMPARE(screen.screenTimeout(), 0);
        QCOMPARE(QSettings().value(QStringLiteral("screenOffTimeout")).toInt(), 0);
        QCOMPARE(backlight.powerWrites(), QStringList({"0", "0"}));

        QVERIFY(send(QEvent::MouseMove));
        QVERIFY(send(QEvent::TouchBegin));

        // The mouse move above would show the pointer if an idle time were set; here it stays
        // hidden.
        QVERIFY(cursorHidden());
        QCOMPARE(backlight.brightnessWrites(), QStringList());
        QCOMPARE(backlight.powerWrites(), QStringList({"0", "0"}));
    }

    void aNewIdleTimeRestartsTheCountdown()
    {
        const FakeBacklight backlight = FakeBacklight::create(root->path(), QStringLiteral("rpi_backlight"));
        ScreenHelper screen(root->path());
        screen.setScreenTimeout(20);
        QCOMPARE(QSettings().value(QStringLiteral("screenOffTimeout")).toInt(), 20);
        // The new 20 ms must replace the running 30000 ms countdown, or this comparison would give
        // up after its default five seconds. The off delay is not shortened, so the dimmed level
        // 102 stands alone.
        QTRY_COMPARE(backlight.brightnessWrites(), QStringList({"102"}));
    }

    void touchHidesThePointerAndTheMouseShowsIt()
    {
        const FakeBacklight backlight = FakeBacklight::create(root->path(), QStringLiteral("rpi_backlight"));
        ScreenHelper screen(root->path());
        QVERIFY(cursorHidden());

        // Only the pointer matters in this slot, so the results of send() are ignored. The steps
        // alternate between mouse and touch, and each one starts from the state the previous one
        // left.
        send(QEvent::MouseMove);
        QVERIFY(!QGuiApplication::overrideCursor());
        send(QEvent::TouchBegin);
        QVERIFY(cursorHidden());
        send(QEvent::TouchEnd);
        QVERIFY(cursorHidden());
        send(QEvent::MouseButtonPress);
        QVERIFY(!QGuiApplication::overrideCursor());
        send(QEvent::TouchUpdate);
        QVERIFY(cursorHidden());
    }

    void windowsThatGainFocusLaterAreWatchedToo()
    {
        const FakeBacklight backlight = FakeBacklight::create(root->path(), QStringLiteral("rpi_backlight"));
        ScreenHelper screen(root->path());
        RecordingWindow later;
        later.show();
        later.requestActivate();
        // Activation is asynchronous, and gaining focus is what makes the helper watch this
        // window, so the event must wait for it.
        QTRY_COMPARE(QGuiApplication::focusWindow(), &later);

        // Built by hand because send() always targets the window from init. The pointer appearing
        // shows that the helper saw the move.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&later, &move);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

// Creates the application object first, without which neither windows nor the override cursor
// would work.
QTEST_MAIN(TestScreenHelper)

#include "tst_screenhelper.moc"
