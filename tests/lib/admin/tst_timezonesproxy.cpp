// Finding a time zone among the server's few hundred: by city as people
// write it, or by its offset from UTC as people write that.

#include "admin/timezonesmodel.h"
#include "admin/timezonesproxy.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// The names are out of alphabetical order, so the sorted lists the tests expect have to come from
// the proxy. The last one is no real zone: it stays in the list, but has no offset to show or to
// be found by.
const QStringList zones{QStringLiteral("Europe/Berlin"),      QStringLiteral("America/New_York"),
                        QStringLiteral("Asia/Kolkata"),       QStringLiteral("America/St_Johns"),
                        QStringLiteral("UTC"),                QStringLiteral("Australia/Lord_Howe"),
                        QStringLiteral("Pacific/Kiritimati"), QStringLiteral("Nowhere/Not_A_Zone")};

// Reads the rows in the proxy's own order, so a comparison with a list checks the sorting as well
// as the filter.
QStringList shown(const TimeZonesProxy &proxy)
{
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names.append(proxy.zoneAt(row));
    return names;
}

} // namespace

// The rows of finds() run one moment and one search text through a fresh proxy. The other tests
// check row lookup both ways and how an offset is spelled.
class TestTimeZonesProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without a zone database no offset can be worked out. A skip in initTestCase() skips the
        // whole class instead of failing row after row.
        if (!QTimeZone(QByteArrayLiteral("Europe/Berlin")).isValid())
            QSKIP("This machine has no time-zone data.");
    }

    void finds_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");

        // Offsets depend on the date, so both moments are fixed: Berlin is at +1 in January and at
        // +2 in July.
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        QTest::newRow("everything, by name")
                << winter << QString()
                << QStringList{"America/New_York", "America/St_Johns", "Asia/Kolkata", "Australia/Lord_Howe",
                               "Europe/Berlin", "Nowhere/Not_A_Zone", "Pacific/Kiritimati", "UTC"};
        // The space has to match the underscore in the zone's name.
        QTest::newRow("city with a space") << winter << QStringLiteral("new york") << QStringList{"America/New_York"};
        QTest::newRow("city, any case") << winter << QStringLiteral("BERLIN") << QStringList{"Europe/Berlin"};
        QTest::newRow("region") << winter << QStringLiteral("america")
                                << QStringList{"America/New_York", "America/St_Johns"};
        QTest::newRow("offset with colon") << winter << QStringLiteral("+01:00") << QStringList{"Europe/Berlin"};
        QTest::newRow("UTC and hours") << winter << QStringLiteral("UTC+1") << QStringList{"Europe/Berlin"};
        QTest::newRow("GMT, lower case") << winter << QStringLiteral("gmt-5") << QStringList{"America/New_York"};
        // Four digits split into hours and minutes: 05 and 30, which is Kolkata.
        QTest::newRow("half hours without colon") << winter << QStringLiteral("+0530") << QStringList{"Asia/Kolkata"};
        // U+2212 is the minus sign that offsetText() writes, so it has to be read back as well as
        // the plain hyphen in "gmt-5".
        QTest::newRow("minus sign, half hours") << winter << QStringLiteral("UTC\u22123:30")
                                                << QStringList{"America/St_Johns"};
        QTest::newRow("far east") << winter << QStringLiteral("+14") << QStringList{"Pacific/Kiritimati"};
        // The unknown zone has no offset, which must not pass for an offset of zero.
        QTest::newRow("no offset") << winter << QStringLiteral("UTC+0") << QStringList{"UTC"};
        // In summer Berlin is two hours ahead, yet still in its standard hour.
        QTest::newRow("summer time") << summer << QStringLiteral("+2") << QStringList{"Europe/Berlin"};
        QTest::newRow("standard time in summer") << summer << QStringLiteral("UTC+1") << QStringList{"Europe/Berlin"};
        // Lord Howe moves its clocks by half an hour: +11:00 in January, +10:30 in July.
        QTest::newRow("a half-hour summer shift") << summer << QStringLiteral("+10:30")
                                                  << QStringList{"Australia/Lord_Howe"};
        QTest::newRow("no such offset") << winter << QStringLiteral("+13:17") << QStringList{};
        QTest::newRow("an offset out of range is text") << winter << QStringLiteral("+99") << QStringList{};
    }

    void finds()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, search);
        QFETCH(QStringList, names);

        TimeZonesProxy proxy;
        // Attached before the proxy is filled, so the tester sees the changes made by the moment,
        // the zones and the filter.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.model()->setMoment(moment);
        proxy.setZones(zones);
        proxy.setFilterText(search);
        QCOMPARE(shown(proxy), names);
        QCOMPARE(proxy.count(), names.size());
    }

    void rowsOfZones()
    {
        TimeZonesProxy proxy;
        proxy.model()->setMoment(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
        proxy.setZones(zones);
        // Rows count in sorted order: two American zones come first, so Kolkata is row 2.
        QCOMPARE(proxy.rowOf(QStringLiteral("Asia/Kolkata")), 2);
        QCOMPARE(proxy.data(proxy.index(2, 0), TimeZonesModel::RoleLabel).toString(),
                 QStringLiteral("Asia/Kolkata (UTC+05:30)"));
        QCOMPARE(proxy.data(proxy.index(1, 0), TimeZonesModel::RoleOffsetText).toString(),
                 QStringLiteral("UTC\u221203:30"));
        QCOMPARE(proxy.data(proxy.index(5, 0), TimeZonesModel::RoleLabel).toString(),
                 QStringLiteral("Nowhere/Not_A_Zone"));
        // With one row left, a zone hidden by the filter and a zone not in the list both give -1,
        // and a row past the end gives an empty name.
        proxy.setFilterText(QStringLiteral("berlin"));
        QCOMPARE(proxy.rowOf(QStringLiteral("Asia/Kolkata")), -1);
        QCOMPARE(proxy.rowOf(QStringLiteral("Mars/Olympus")), -1);
        QCOMPARE(proxy.zoneAt(0), QStringLiteral("Europe/Berlin"));
        QCOMPARE(proxy.zoneAt(1), QString());
    }

    void offsetsAsWritten_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QStringLiteral("UTC");
        QTest::newRow("east") << 3600 << QStringLiteral("UTC+01:00");
        // That is -12600 seconds. Hours and minutes have to come from the size without the sign:
        // rounding -3.5 hours down would give -4.
        QTest::newRow("west, half hour") << -(3 * 3600 + 1800) << QStringLiteral("UTC\u221203:30");
        QTest::newRow("far east, quarter") << 12 * 3600 + 45 * 60 << QStringLiteral("UTC+12:45");
    }

    void offsetsAsWritten()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeZonesModel::offsetText(seconds), text);
    }
};

QTEST_GUILESS_MAIN(TestTimeZonesProxy)
#include "tst_timezonesproxy.moc"
