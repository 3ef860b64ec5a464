// Times and dates on the pages are written the way the user's locale
// writes them, in the short forms the pages show.

#include "core/localetexts.h"

#include <QtTest>

// Each test sets the default locale from its data row and compares the text with one written out
// by hand. The functions under test get no locale as an argument, so the default is what steers
// them.
class TestLocaleTexts : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each data row. The default locale belongs to the whole process, so
    // without the reset one row's locale would still be set when the next test starts.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
    }

    void timesFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // The 15 seconds are there to be dropped: a long format would give 08:30:15.
        QTest::newRow("C: 24-hour, no seconds") << "C" << QTime(8, 30, 15) << "08:30";
        QTest::newRow("German: 24-hour") << "de_DE" << QTime(20, 5) << "20:05";
        QTest::newRow("American: 12-hour") << "en_US" << QTime(20, 5) << "8:05\u202fPM";
        QTest::newRow("Korean: half of the day first") << "ko_KR" << QTime(8, 5) << "오전 8:05";
        QTest::newRow("Czech: hour without leading zero") << "cs_CZ" << QTime(8, 5) << "8:05";
    }

    void timesFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        // Some locale data puts a narrow space before AM/PM, some a plain one.
        QCOMPARE(shortTimeText(time).replace(QChar(0x202f), QLatin1Char(' ')),
                 text.replace(QChar(0x202f), QLatin1Char(' ')));
    }

    void daysLeaveOutTheYear_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("C") << "C" << "5 Jan";
        QTest::newRow("German") << "de_DE" << "05.01";
        QTest::newRow("American") << "en_US" << "1/5";
        // Here the year stands in front, so it has to go together with the separator after it, not
        // the one before it.
        QTest::newRow("Korean: year first") << "ko_KR" << "1. 5.";
        QTest::newRow("Dutch") << "nl_NL" << "05-01";
    }

    void daysLeaveOutTheYear()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        // Day 5 and month 1 differ, so a text with the two swapped would not pass.
        QCOMPARE(dayMonthText(QDate(2026, 1, 5)), text);
    }

    void momentsHaveNoSeconds_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("C") << "C" << "5 Jan 2026 08:30";
        QTest::newRow("German") << "de_DE" << "05.01.26 08:30";
        QTest::newRow("Italian") << "it_IT" << "05/01/26 08:30";
    }

    void momentsHaveNoSeconds()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(shortDateTimeText(QDateTime(QDate(2026, 1, 5), QTime(8, 30, 15))), text);
    }

    void nothingForInvalidValues()
    {
        // QString compares null and empty as equal, so this asks for no text at all, not for a
        // null string.
        QCOMPARE(shortTimeText(QTime()), QString());
        QCOMPARE(dayMonthText(QDate()), QString());
        QCOMPARE(shortDateTimeText(QDateTime()), QString());
    }
};

QTEST_GUILESS_MAIN(TestLocaleTexts)
#include "tst_localetexts.moc"
