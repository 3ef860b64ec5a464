// The words of the air-conditioning pages for the server's values (status
// flags, override modes and errors), and the things a new zone starts with.

#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/airconditioning/airconditioningtexts.h"
#include "experiences/airconditioning/zoneinfo.h"
#include "experiences/airconditioning/zonethingsdraft.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

// Checks the words and the draft by plain calls, without a server. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once per row, so a new flag, mode
// or error needs a new row rather than a new test.
class TestAirConditioningTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. The expected texts are English and write 22.5
    // with a point, so the default locale is fixed here; under a locale with a decimal comma the
    // comparisons could fail on some machines.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Each row gives a flag word, the texts expected from it and, at the same positions, whether
    // each text is a warning. The two lists must be equally long, because the test reads both with
    // one index.
    void theStatusFlagsInOrder_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("warnings");

        QTest::newRow("none") << 0 << QStringList{} << QList<bool>{};
        QTest::newRow("schedule") << int(ZoneInfo::ZoneStatusFlagTimeScheduleActive)
                                  << QStringList{QStringLiteral("Schedule active")} << QList<bool>{false};
        QTest::newRow("override and humidity")
                << int(ZoneInfo::ZoneStatusFlagSetpointOverrideActive | ZoneInfo::ZoneStatusFlagHighHumidity)
                << QStringList{QStringLiteral("Override active"), QStringLiteral("High humidity")}
                << QList<bool>{false, true};
        // 0x7f sets the seven lowest bits. Two of them, 4 and 8, yield no text, as the last row
        // shows, so five entries remain. Their order here is the order the pages must keep.
        QTest::newRow("all") << 0x7f
                             << QStringList{QStringLiteral("Schedule active"), QStringLiteral("Override active"),
                                            QStringLiteral("Window open"), QStringLiteral("Bad air"),
                                            QStringLiteral("High humidity")}
                             << QList<bool>{false, false, true, true, true};
        // Flags this program does not know are left out.
        QTest::newRow("unknown flags") << (4 | 8 | 128) << QStringList{} << QList<bool>{};
    }

    void theStatusFlagsInOrder()
    {
        QFETCH(int, status);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, warnings);

        const QVariantList entries = AirConditioningTexts::statusEntries(status);
        // The sizes are compared first because a failed QCOMPARE leaves the function. Without it,
        // a surplus entry would make texts.at(i) read past the end of the list.
        QCOMPARE(entries.size(), texts.size());
        for (int i = 0; i < entries.size(); ++i) {
            const QVariantMap entry = entries.at(i).toMap();
            QCOMPARE(entry.value(QStringLiteral("text")).toString(), texts.at(i));
            QCOMPARE(entry.value(QStringLiteral("warning")).toBool(), warnings.at(i));
        }
    }

    // The last column holds just the beginning of the override text, since the timed text goes on
    // with an end time that differs from run to run.
    void theOverrideInWords_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("modeText");
        QTest::addColumn<QString>("overrideStart");

        QTest::newRow("none") << int(ZoneInfo::SetpointOverrideModeNone) << QStringLiteral("No override")
                              << QStringLiteral("No override: the schedule");
        QTest::newRow("timed") << int(ZoneInfo::SetpointOverrideModeTimed) << QStringLiteral("For a number of minutes")
                               << QStringLiteral("22.5 °C until ");
        QTest::newRow("unlimited") << int(ZoneInfo::SetpointOverrideModeUnlimited) << QStringLiteral("Until changed")
                                   << QStringLiteral("22.5 °C until changed");
        QTest::newRow("eventual") << int(ZoneInfo::SetpointOverrideModeEventual) << QStringLiteral("Until the next event")
                                  << QStringLiteral("22.5 °C until the next event");
        // A mode outside the enumeration must still give readable words in both functions instead
        // of an empty text.
        QTest::newRow("unknown") << -1 << QStringLiteral("Unknown") << QStringLiteral("An override the program does not know");
    }

    void theOverrideInWords()
    {
        QFETCH(int, mode);
        QFETCH(QString, modeText);
        QFETCH(QString, overrideStart);

        QCOMPARE(AirConditioningTexts::overrideModeText(mode), modeText);
        // The same end, one hour ahead, is passed for every mode. The rows for no override,
        // unlimited and eventual show that these modes have wording of their own in place of
        // "until" and a time.
        const QString text = AirConditioningTexts::overrideText(mode, 22.5, QDateTime::currentDateTime().addSecs(3600));
        QVERIFY2(text.startsWith(overrideStart), qPrintable(text));
    }

    // Two rows expect an empty text: the value for no error, and -1, where no error was named. A
    // number such as 42 does name an error, so it gets the general sentence.
    void theErrorsInWords_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");

        QTest::newRow("none") << int(AirConditioningManager::AirConditioningErrorNoError) << QString();
        QTest::newRow("zone") << int(AirConditioningManager::AirConditioningErrorZoneNotFound)
                              << QStringLiteral("the server does not know this zone.");
        QTest::newRow("role") << int(AirConditioningManager::AirConditioningErrorInvalidThingType)
                              << QStringLiteral("a thing cannot take this role.");
        QTest::newRow("unknown") << 42 << QStringLiteral("the server gave an error the program does not know.");
        QTest::newRow("none named") << -1 << QString();
    }

    void theErrorsInWords()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(AirConditioningTexts::errorText(error), text);
    }

    void aNewZonesThingsByRole()
    {
        ZoneThingsDraft draft;
        // Counts the announcements over the whole test; the expected numbers below are running
        // totals, not counts per step.
        QSignalSpy changed(&draft, &ZoneThingsDraft::changed);
        const QUuid first = QUuid::createUuid();
        const QUuid second = QUuid::createUuid();
        draft.add(ZoneThingsDraft::RoleThermostats, first);
        draft.add(ZoneThingsDraft::RoleThermostats, second);
        // A thing is in a role's list once; a null id is none.
        draft.add(ZoneThingsDraft::RoleThermostats, first);
        draft.add(ZoneThingsDraft::RoleThermostats, QUuid());
        draft.add(ZoneThingsDraft::RoleWindowSensors, first);
        // Five calls to add() give three signals: two thermostats and one window sensor. The
        // repeated and the null id change nothing and stay silent. The first thing is in two
        // lists, so uniqueness holds within a role, not across roles.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(draft.thermostats(), (QList<QUuid>{first, second}));
        QCOMPARE(draft.windowSensors(), QList<QUuid>{first});
        QVERIFY(draft.valves().isEmpty());

        draft.remove(ZoneThingsDraft::RoleThermostats, first);
        // The valves are empty, so this removal has no effect and no signal; the total rises from
        // 3 to 4 through the thermostat alone. The window sensors keep the same id.
        draft.remove(ZoneThingsDraft::RoleValves, first);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(draft.thermostats(), QList<QUuid>{second});
        QCOMPARE(draft.windowSensors(), QList<QUuid>{first});

        draft.clear();
        // Two lists lose their content here, yet clearing announces one change. The second call
        // finds nothing to clear and leaves the total at 5.
        QCOMPARE(changed.count(), 5);
        QVERIFY(draft.thermostats().isEmpty() && draft.windowSensors().isEmpty());
        draft.clear();
        QCOMPARE(changed.count(), 5);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAirConditioningTexts)

#include "tst_airconditioningtexts.moc"
