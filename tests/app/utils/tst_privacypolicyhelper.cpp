#include "utils/privacypolicyhelper.h"

#include <QtTest>

class TestPrivacyPolicyHelper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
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
        PrivacyPolicyHelper helper(QStringLiteral(":/testprivacypolicy/"));
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(helper.text(), QStringLiteral("Version zwei\n"));
        QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
        QCOMPARE(helper.text(), QStringLiteral("version two\n"));
    }

    void withoutAPolicyTheTextIsEmpty()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Privacy policy directory not found"));
        PrivacyPolicyHelper helper(QStringLiteral(":/nowhere/"));
        QCOMPARE(helper.version(), -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open privacy policy file for reading"));
        QCOMPARE(helper.text(), QString());
    }

    // The program's own policy, version 1, in both languages.
    void theProgramCarriesItsOwnPolicy_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("heading");
        QTest::newRow("de") << "de_DE" << "# Datenschutzerklärung";
        QTest::newRow("en_US") << "en_US" << "# Privacy policy";
    }

    void theProgramCarriesItsOwnPolicy()
    {
        QFETCH(QString, locale);
        QFETCH(QString, heading);
        QLocale::setDefault(QLocale(locale));
        PrivacyPolicyHelper *helper = PrivacyPolicyHelper::instance();
        QCOMPARE(helper->version(), 1);
        QVERIFY(helper->text().startsWith(heading));
    }
};

QTEST_GUILESS_MAIN(TestPrivacyPolicyHelper)

#include "tst_privacypolicyhelper.moc"
