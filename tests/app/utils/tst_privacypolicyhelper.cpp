/*
 * Checks which policy text the helper picks for a locale and how it tracks the version the user
 * accepted. The tests steer it through the resource directory given to the constructor and through
 * two pieces of shared state, the default locale and QSettings. The last test instead takes the
 * shared instance() and reads the program's own policy, so it expects version 1 where the test
 * resources give 2.
 */
#include "utils/privacypolicyhelper.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

class TestPrivacyPolicyHelper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // QtTest runs this after every data row, failed ones included, so a locale set by one row
        // cannot decide the result of the next.
        QLocale::setDefault(QLocale::c());
    }

    void theNewestVersionInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("de_AT finds de") << "de_AT" << "Version zwei\n";
        QTest::newRow("fr_FR falls back to en_US") << "fr_FR" << "version two\n";
        QTest::newRow("C falls back to en_US") << "C" << "version two\n";
    }

    void theNewestVersionInTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        PrivacyPolicyHelper helper(QStringLiteral(":/testprivacypolicy/"));
        QCOMPARE(helper.version(), 2);
        QTEST(helper.text(), "text");
    }

    void theTextIsReadOnEveryAccess()
    {
        // The helper is built before the locale is set, and the locale changes between the two
        // reads, so a text kept from construction or from the first access would fail here.
        PrivacyPolicyHelper helper(QStringLiteral(":/testprivacypolicy/"));
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(helper.text(), QStringLiteral("Version zwei\n"));
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        QCOMPARE(helper.text(), QStringLiteral("version two\n"));
    }

    void withoutAPolicyTheTextIsEmpty()
    {
        // ignoreMessage() has to come before the call that warns, and the test fails if the
        // warning never appears. The constructor gives this one, text() the one below.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Privacy policy directory not found"));
        PrivacyPolicyHelper helper(QStringLiteral(":/nowhere/"));
        QCOMPARE(helper.version(), -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open privacy policy file for reading"));
        QCOMPARE(helper.text(), QString());
    }

    // The version accepted is read from the settings on every call, so that
    // no failed write of other settings makes the policy be asked again.
    void theAcceptedVersionIsKeptInTheSettings()
    {
        const QString key = QStringLiteral("privacyPolicy/acceptedVersion");
        // Removed at the start as well as at the end, since a failed check returns early and would
        // leave the key behind for the next run.
        QSettings().remove(key);
        PrivacyPolicyHelper helper(QStringLiteral(":/testprivacypolicy/"));
        QCOMPARE(helper.acceptedVersion(), 0);
        QVERIFY(helper.due());
        QSignalSpy changed(&helper, &PrivacyPolicyHelper::acceptedVersionChanged);
        helper.accept();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QSettings().value(key).toInt(), 2);
        QCOMPARE(helper.acceptedVersion(), 2);
        QVERIFY(!helper.due());
        // Accepting version 2 a second time changes nothing, so the signal count stays at 1.
        helper.accept();
        QCOMPARE(changed.count(), 1);
        // Written past the helper: the stored 1 is now lower than the policy's 2, so the policy is
        // due again although this same helper accepted it before.
        QSettings().setValue(key, 1);
        QVERIFY(helper.due());
        QSettings().remove(key);
    }

    // The program's own policy, version 1, in both languages; it says what
    // the program does: a web tile shows its page inside the program.
    void theProgramCarriesItsOwnPolicy_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("webTile");
        QTest::addColumn<QString>("notSaid");
        QTest::newRow("de") << "de_DE" << "# Datenschutzerklärung"
                            << "Eine Web-Kachel Ihres Dashboards zeigt ihre Seite im Programm an" << "Browser";
        QTest::newRow("en_US") << "en_US" << "# Privacy policy"
                               << "A web tile of your dashboard shows its page inside the program" << "browser";
    }

    void theProgramCarriesItsOwnPolicy()
    {
        QFETCH(QString, locale);
        QFETCH(QString, heading);
        QFETCH(QString, webTile);
        QFETCH(QString, notSaid);
        QLocale::setDefault(QLocale(locale));
        // Both rows get the same instance, so the second row passes only if the text follows the
        // locale set just above.
        PrivacyPolicyHelper *helper = PrivacyPolicyHelper::instance();
        QCOMPARE(helper->version(), 1);
        const QString text = helper->text();
        QVERIFY(text.startsWith(heading));
        QVERIFY2(text.contains(webTile), qPrintable(text));
        QVERIFY2(!text.contains(notSaid), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestPrivacyPolicyHelper)

#include "tst_privacypolicyhelper.moc"
