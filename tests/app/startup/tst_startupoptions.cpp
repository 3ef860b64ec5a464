/*
 * Checks how a command line is turned into option values. Each test hands a whole argument list,
 * program name first, to parse(), whose result tells whether the readers or errorText() are of
 * use. Long and short names must give the same kind of values, and a refused line must come with
 * an explanation.
 */
#include "startup/startupoptions.h"

#include <QtTest>

class TestStartupOptions : public QObject
{
    Q_OBJECT

private slots:
    void optionsReadAsGiven_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("connectHost");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("defaultStyle");
        QTest::addColumn<QString>("defaultViews");
        QTest::addColumn<bool>("kiosk");
        QTest::addColumn<bool>("splash");

        QTest::newRow("nothing given: empty texts and no flags")
                << QStringList() << "" << "" << "" << "" << false << false;
        QTest::newRow("long names")
                << QStringList({"--connect", "zintus://127.0.0.1:2222", "--style", "dark", "--default-style",
                                "light", "--default-views", "things,energy", "--kiosk", "--splash"})
                << "zintus://127.0.0.1:2222" << "dark" << "light" << "things,energy" << true << true;
        QTest::newRow("short names")
                << QStringList({"-c", "127.0.0.1", "-s", "light", "-d", "dark", "-v", "dashboard", "-k", "-p"})
                << "127.0.0.1" << "light" << "dark" << "dashboard" << true << true;
        // A notification URL is accepted as a plain argument: parsing succeeds and leaves the
        // options at their empty values.
        QTest::newRow("launch arguments are no options")
                << QStringList({"zintu://notification?zintuData=%7B%7D"}) << "" << "" << "" << "" << false << false;
    }

    void optionsReadAsGiven()
    {
        QFETCH(QStringList, arguments);
        StartupOptions options;
        // On failure the parser's own message is printed, which names the reason better than a
        // bare false.
        QVERIFY2(options.parse(QStringList({"qj-energy"}) + arguments), qPrintable(options.errorText()));

        QTEST(options.connectHost(), "connectHost");
        QTEST(options.style(), "style");
        QTEST(options.defaultStyle(), "defaultStyle");
        QTEST(options.defaultViews(), "defaultViews");
        QTEST(options.kiosk(), "kiosk");
        QTEST(options.splash(), "splash");
    }

    // An option given with an empty value reads the same as one left out, so only the Given
    // methods tell the two apart.
    void givenStylesAreToldApartFromEmptyOnes()
    {
        StartupOptions options;
        QVERIFY(options.parse({"qj-energy", "--default-style", ""}));
        QVERIFY(options.defaultStyleGiven());
        QVERIFY(!options.styleGiven());
    }

    void badCommandLinesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList({"--bogus"});
        QTest::newRow("missing value") << QStringList({"--connect"});
        // The program declares no such option, so it is refused like any unknown one.
        QTest::newRow("no version option") << QStringList({"--version"});
    }

    void badCommandLinesAreRefused()
    {
        QFETCH(QStringList, arguments);
        StartupOptions options;
        QVERIFY(!options.parse(QStringList({"qj-energy"}) + arguments));
        QVERIFY(!options.errorText().isEmpty());
    }
};

// Parsing needs no window system, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestStartupOptions)

#include "tst_startupoptions.moc"
