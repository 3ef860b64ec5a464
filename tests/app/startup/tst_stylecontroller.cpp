/*
 * Checks how the style in use is settled from the folders found, the stored choice, the default
 * and a lock, and when a change is stored and signalled. The folders are made once for all tests,
 * while the settings are emptied before each row. A test therefore stores its choice first, then
 * builds the controller, and attaches the signal spy last, so that only later changes are counted.
 */
#include "startup/stylecontroller.h"
#include "testlogrules.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestStyleController : public QObject
{
    Q_OBJECT

private:
    // Made in reverse order: the listing must not depend on it.
    QTemporaryDir styles;

private slots:
    void initTestCase()
    {
        // The controller says in a debug line why it ignores a change.
        TestLogRules::allowDebugOf({QStringLiteral("default")});
        QVERIFY(styles.isValid());
        QVERIFY(QDir(styles.path()).mkpath(QStringLiteral("light/fonts")));
        QVERIFY(QDir(styles.path()).mkpath(QStringLiteral("dark")));
        // A plain file beside the folders, which must not turn up in the list of styles.
        QFile notAStyle(styles.filePath(QStringLiteral("README")));
        QVERIFY(notAStyle.open(QIODevice::WriteOnly));
    }

    void init()
    {
        QSettings().clear();
    }

    void stylesAreTheFoldersSortedByName()
    {
        StyleController controller(QStringLiteral("light"), styles.path());
        QCOMPARE(controller.allStyles(), QStringList({"dark", "light"}));
        QVERIFY(!controller.locked());
    }

    void currentStyle_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("defaultStyle");
        QTest::addColumn<bool>("withStyles");
        QTest::addColumn<QString>("current");

        // An invalid QVariant stands for no stored value, which is also what QSettings returns for
        // a missing key.
        QTest::newRow("nothing stored: the default") << QVariant() << "light" << true << "light";
        QTest::newRow("stored wins over the default") << QVariant("dark") << "light" << true << "dark";
        // An unknown stored name does not lead back to the default: the first style in sorted
        // order is used, dark, although the default is light and exists.
        QTest::newRow("unknown stored: the first style") << QVariant("neon") << "light" << true << "dark";
        QTest::newRow("unknown default: the first style") << QVariant() << "neon" << true << "dark";
        // Light is not light, so it counts as unknown and again gives dark, the first style.
        QTest::newRow("names are case-sensitive") << QVariant("Light") << "light" << true << "dark";
        // With no folder there is no list to check names against or to take a first style from.
        // The default is then used as it is, and the stored dark does not count.
        QTest::newRow("no style folder: the default") << QVariant("dark") << "light" << false << "light";
    }

    void currentStyle()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, defaultStyle);
        QFETCH(bool, withStyles);

        if (stored.isValid())
            QSettings().setValue(QStringLiteral("style"), stored);
        StyleController controller(defaultStyle, withStyles ? styles.path() : styles.filePath("missing"));
        QTEST(controller.currentStyle(), "current");
        // Reading never writes.
        QCOMPARE(QSettings().value(QStringLiteral("style")), stored);
    }

    void choosingAStyle_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QVariant>("storedAfter");
        QTest::addColumn<int>("signals");

        QTest::newRow("another style") << QVariant("light") << "dark" << QVariant("dark") << 1;
        // The style in use is light before and after, yet the explicit choice is stored and
        // signalled, since from now on it no longer follows the default.
        QTest::newRow("the default, nothing stored yet") << QVariant() << "light" << QVariant("light") << 1;
        // Choosing what is already stored changes nothing, so no signal is sent.
        QTest::newRow("the stored style") << QVariant("dark") << "dark" << QVariant("dark") << 0;
        QTest::newRow("capitalised name") << QVariant("light") << "Dark" << QVariant("light") << 0;
        QTest::newRow("unknown name") << QVariant() << "neon" << QVariant() << 0;
    }

    void choosingAStyle()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, chosen);

        if (stored.isValid())
            QSettings().setValue(QStringLiteral("style"), stored);
        StyleController controller(QStringLiteral("light"), styles.path());
        QSignalSpy changed(&controller, &StyleController::currentStyleChanged);
        // Unknown names, wrong capitals included, must be answered with a warning that lists the
        // styles in sorted order. For known names nothing is announced.
        if (!controller.allStyles().contains(chosen))
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("No style named: \"%1\". Available styles are: \"dark, light\"")
                                                    .arg(chosen)));

        controller.setCurrentStyle(chosen);

        QTEST(QSettings().value(QStringLiteral("style")), "storedAfter");
        QTEST(int(changed.count()), "signals");
    }

    void aLockedControllerRefusesChanges()
    {
        QSettings().setValue(QStringLiteral("style"), QStringLiteral("dark"));
        StyleController controller(QStringLiteral("light"), styles.path());
        QSignalSpy changed(&controller, &StyleController::currentStyleChanged);

        // Locks to a style other than the stored one, so the style in use changes from dark to
        // light and one signal is due.
        controller.lockToStyle(QStringLiteral("light"));
        QVERIFY(controller.locked());
        QCOMPARE(controller.currentStyle(), QStringLiteral("light"));
        QCOMPARE(changed.count(), 1);

        // The message has to come for the test to pass, so the refusal must be logged and not just
        // silent.
        QTest::ignoreMessage(QtDebugMsg, "Ignoring style change request. Style is locked to \"light\"");
        controller.setCurrentStyle(QStringLiteral("dark"));
        QCOMPARE(controller.currentStyle(), QStringLiteral("light"));
        // The setting held dark at the start and now reads light: it agrees with the locked style,
        // and the refused request has not brought dark back.
        QCOMPARE(QSettings().value(QStringLiteral("style")).toString(), QStringLiteral("light"));
        QCOMPARE(changed.count(), 1);
    }

    // The lock takes hold even when its style does not exist. The controller warns and stays on
    // the style it had, here the stored dark.
    void lockingToAnUnknownStyleKeepsTheEffectiveOne()
    {
        QSettings().setValue(QStringLiteral("style"), QStringLiteral("dark"));
        StyleController controller(QStringLiteral("light"), styles.path());
        // Only the start of the message is matched, since a list of the available styles follows
        // it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No style named: \"neon\"")));

        controller.lockToStyle(QStringLiteral("neon"));

        QVERIFY(controller.locked());
        QCOMPARE(controller.currentStyle(), QStringLiteral("dark"));
    }

    void followingTheDefaultForgetsTheChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QVariant>("storedAfter");
        QTest::addColumn<int>("signals");
        QTest::addColumn<QString>("current");

        QTest::newRow("a chosen style") << QVariant("dark") << false << QVariant() << 1 << "light";
        // The default was in use already and there is no choice to forget, so no signal is sent.
        QTest::newRow("nothing chosen") << QVariant() << false << QVariant() << 0 << "light";
        // A lock also guards the stored choice: it is neither removed nor signalled.
        QTest::newRow("locked") << QVariant("dark") << true << QVariant("dark") << 0 << "dark";
    }

    void followingTheDefaultForgetsTheChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, locked);

        if (stored.isValid())
            QSettings().setValue(QStringLiteral("style"), stored);
        StyleController controller(QStringLiteral("light"), styles.path());
        if (locked) {
            // Locks to the style already stored, and does so before the spy exists, so the row
            // counts only what followDefaultStyle() causes.
            controller.lockToStyle(stored.toString());
            QTest::ignoreMessage(QtDebugMsg, "Ignoring style change request. Style is locked to \"dark\"");
        }
        QCOMPARE(controller.styleChosen(), stored.isValid());
        QSignalSpy changed(&controller, &StyleController::currentStyleChanged);

        controller.followDefaultStyle();

        QTEST(QSettings().value(QStringLiteral("style")), "storedAfter");
        QTEST(int(changed.count()), "signals");
        QTEST(controller.currentStyle(), "current");
        // Whether a style counts as chosen must agree with the presence of the key, both after the
        // choice is forgotten and when the lock kept it.
        QCOMPARE(controller.styleChosen(), QSettings().contains(QStringLiteral("style")));
    }

    void theDefaultRootIsTheResourceFolder()
    {
        QCOMPARE(StyleController::defaultStylesRoot(), QStringLiteral(":/styles"));
        // Without a second argument the controller reads the styles built into the program, so
        // this test needs the resources linked into its binary.
        StyleController controller(QStringLiteral("light"));
        QCOMPARE(controller.allStyles(), QStringList({"dark", "light"}));
        QCOMPARE(controller.currentStyle(), QStringLiteral("light"));
    }

    void theSystemFontBecomesTheApplicationFont()
    {
        StyleController controller(QStringLiteral("light"), styles.path());
        QFont font = QGuiApplication::font();
        // Makes the font differ from the current one; with an equal font the comparison would pass
        // even if nothing had been set.
        font.setPointSize(font.pointSize() + 7);
        controller.setSystemFont(font);
        QCOMPARE(QGuiApplication::font(), font);
    }
};

// The font test reads and sets the font of a GUI application, so a core application would not do
// here.
QTEST_MAIN(TestStyleController)

#include "tst_stylecontroller.moc"
