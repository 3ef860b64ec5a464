// A time on an administration page says whose clock it is on.

#include "core/zonedtime.h"

#include <QScopeGuard>
#include <QtTest>

#include <ctime>

class TestZonedTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before any local time is worked out; tzset() makes the C library read the variable
        // again. The locale is fixed as well, because the expected texts depend on it.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Berlin is one hour ahead of UTC in January, so noon must read as 13. A skip here skips
        // all the tests of the class.
        if (QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC).toLocalTime().time().hour() != 13)
            QSKIP("This machine has no time-zone data.");
    }

    void theZoneIsNamed_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("zone");
        QTest::newRow("winter") << QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC) << "13:00" << "(CET)";
        QTest::newRow("summer") << QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC) << "14:00" << "(CEST)";
        // 7:00 in New York is 12:00 UTC in January and so 13:00 in Berlin: the moment is turned
        // into local time, not shown on the clock it came with.
        QTest::newRow("given in another zone")
                << QDateTime(QDate(2026, 1, 15), QTime(7, 0), QTimeZone(QByteArrayLiteral("America/New_York")))
                << "13:00" << "(CET)";
    }

    void theZoneIsNamed()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, time);
        QFETCH(QString, zone);
        const QString text = zonedDateTimeText(moment);
        QVERIFY2(text.contains(time), qPrintable(text));
        QVERIFY2(text.endsWith(zone), qPrintable(text));
    }

    void noMomentNoText()
    {
        QCOMPARE(zonedDateTimeText(QDateTime()), QString());
    }

    // A time of day reads as the moments do, without seconds, also in a
    // locale whose short format has them.
    void aTimeOfDayHasNoSeconds()
    {
        QLocale::setDefault(QLocale::c());
        // A failed check returns from the function at once, so a guard, not a last line, puts the
        // locale back.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); });
        const QString text = zonedTimeOfDayText(QTime(7, 30, 15), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
        // The 15 seconds are gone. A time of day carries no date, so which zone name follows the
        // bracket is left open.
        QVERIFY2(text.startsWith(QStringLiteral("07:30 (")), qPrintable(text));
        QCOMPARE(zonedTimeOfDayText(QTime(), QTimeZone(QByteArrayLiteral("Europe/Berlin"))), QString());
    }
};

QTEST_GUILESS_MAIN(TestZonedTime)
#include "tst_zonedtime.moc"
