/*
 * Checks the chain of objects that holds a zone's heating times: a zone owns a week, the week owns
 * seven days, and each day is a list model of periods that must not overlap. The tests go from
 * single periods to whole days and weeks, then to the list of zones. Most attach a model tester
 * and signal spies after the setup, so that both the content and the signals are judged. Deletion
 * is deferred in these classes, so tests of removal send the pending delete events themselves.
 */
#include "experiences/airconditioning/temperaturedayschedule.h"
#include "experiences/airconditioning/temperatureschedule.h"
#include "experiences/airconditioning/temperatureweekschedule.h"
#include "experiences/airconditioning/zoneinfo.h"
#include "experiences/airconditioning/zoneinfos.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Period = QPair<QString, QString>;

// A text that does not match the format gives an invalid QTime. The tables use this on purpose: an
// empty string stands for a missing time.
QTime at(const QString &text)
{
    return QTime::fromString(text, QStringLiteral("hh:mm"));
}

// Builds the same id for the same number, with the number as twelve zero-padded digits, so the
// tests can compare ids without storing them.
QUuid zoneId(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// Reads a day back as pairs of texts in row order, so it can be compared with a table in one step.
// Temperatures are left out and have to be checked separately.
QList<Period> periodsOf(const TemperatureDaySchedule &day)
{
    QList<Period> periods;
    for (int row = 0; row < day.count(); ++row) {
        periods.append({day.get(row)->startTime().toString(QStringLiteral("hh:mm")),
                        day.get(row)->endTime().toString(QStringLiteral("hh:mm"))});
    }
    return periods;
}

} // namespace

class TestZoneSchedules : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the state of a zone before the server has sent anything. The three setpoints start at
    // 18 degrees while the measured values start at 0, and a complete but empty week is there from
    // the beginning.
    void aNewZoneHoldsTheDefaults()
    {
        ZoneInfo zone(zoneId(1));
        QCOMPARE(zone.id(), zoneId(1));
        QCOMPARE(zone.name(), QString());
        QCOMPARE(zone.zoneStatus(), ZoneInfo::ZoneStatus(ZoneInfo::ZoneStatusFlagNone));
        QCOMPARE(zone.currentSetpoint(), 18.0);
        QCOMPARE(zone.standbySetpoint(), 18.0);
        QCOMPARE(zone.setpointOverride(), 18.0);
        QCOMPARE(zone.setpointOverrideMode(), ZoneInfo::SetpointOverrideModeNone);
        // No end is set until an override needs one; a null QDateTime expresses that.
        QVERIFY(zone.setpointOverrideEnd().isNull());
        QCOMPARE(zone.temperature(), 0.0);
        QCOMPARE(zone.humidity(), 0.0);
        QCOMPARE(zone.voc(), 0u);
        QCOMPARE(zone.pm25(), 0.0);
        QVERIFY(zone.thermostats().isEmpty());
        QVERIFY(zone.notifications().isEmpty());
        QVERIFY(zone.incompleteDays().isEmpty());
        QVERIFY(zone.weekSchedule());
        // The parent links are ownership: deleting the zone deletes the week, and the week deletes
        // its days. A day without its parent would outlive the week.
        QCOMPARE(zone.weekSchedule()->parent(), &zone);
        QCOMPARE(zone.weekSchedule()->count(), 7);
        for (int day = 0; day < 7; ++day) {
            QCOMPARE(zone.weekSchedule()->get(day)->count(), 0);
            QCOMPARE(zone.weekSchedule()->get(day)->parent(), zone.weekSchedule());
        }
    }

    // Each row is a second call after a first one with 21.0, timed and the same end. The last
    // column tells how many signals that second call may give.
    void theOverrideIsSetAsOneChange_data()
    {
        QTest::addColumn<double>("setpoint");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("changes");

        // A fixed moment instead of the current time, because the test function builds the
        // starting end from the same number and the first row needs the two to be equal.
        const QDateTime end = QDateTime::fromSecsSinceEpoch(1780000000);
        QTest::newRow("all three equal") << 21.0 << int(ZoneInfo::SetpointOverrideModeTimed) << end << 0;
        QTest::newRow("another end only") << 21.0 << int(ZoneInfo::SetpointOverrideModeTimed) << end.addSecs(60) << 1;
        QTest::newRow("another mode only") << 21.0 << int(ZoneInfo::SetpointOverrideModeEventual) << end << 1;
        // All three values differ, yet one signal is expected. Separate signals would let a
        // listener see a new setpoint together with the old mode.
        QTest::newRow("all three new") << 23.5 << int(ZoneInfo::SetpointOverrideModeNone) << QDateTime() << 1;
    }

    void theOverrideIsSetAsOneChange()
    {
        QFETCH(double, setpoint);
        QFETCH(int, mode);
        QFETCH(QDateTime, end);
        QFETCH(int, changes);

        ZoneInfo zone(zoneId(1));
        zone.setSetpointOverride(21.0, ZoneInfo::SetpointOverrideModeTimed, QDateTime::fromSecsSinceEpoch(1780000000));
        // The spy is attached after the first call, so the signal from the setup is not counted.
        QSignalSpy changed(&zone, &ZoneInfo::setpointOverrideChanged);
        zone.setSetpointOverride(setpoint, ZoneInfo::SetpointOverrideMode(mode), end);
        QCOMPARE(changed.count(), changes);
        QCOMPARE(zone.setpointOverride(), setpoint);
        QCOMPARE(int(zone.setpointOverrideMode()), mode);
        QCOMPARE(zone.setpointOverrideEnd(), end);
    }

    void settersAnnounceOnlyRealChanges()
    {
        ZoneInfo zone(zoneId(1));
        QSignalSpy thermostats(&zone, &ZoneInfo::thermostatsChanged);
        QSignalSpy name(&zone, &ZoneInfo::nameChanged);
        zone.setThermostats({zoneId(7), zoneId(8)});
        zone.setThermostats({zoneId(7), zoneId(8)});
        // The same two things in another order count as a change, because the lists are compared
        // by position. Of three calls the first and this one announce, which gives the 2 below.
        zone.setThermostats({zoneId(8), zoneId(7)});
        zone.setName(QStringLiteral("Kitchen"));
        zone.setName(QStringLiteral("Kitchen"));
        QCOMPARE(thermostats.count(), 2);
        QCOMPARE(name.count(), 1);
    }

    // The index column is the row where the new period must appear, with -1 for a refusal, and the
    // warning column is the message that goes with a refusal. The existing periods are listed in
    // order and do not overlap.
    void aPeriodFindsItsPlaceOrIsRefused_data()
    {
        QTest::addColumn<QList<Period>>("existing");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("warning");

        const QList<Period> morning = {{"06:00", "09:00"}};
        const QString collision = QStringLiteral("Collision detected. Not creating schedule");
        const QString inverted = QStringLiteral("Starttime is greater endTime. Not creating schedule");
        QTest::newRow("into an empty day") << QList<Period>() << "06:00" << "09:00" << 0 << QString();
        // A period may start at the minute another ends. With 06:00 to 09:00 present, 09:00 to
        // 12:00 goes in after it as row 1, and in the next row 05:00 to 06:00 goes in before it as
        // row 0.
        QTest::newRow("touching after") << morning << "09:00" << "12:00" << 1 << QString();
        QTest::newRow("touching before") << morning << "05:00" << "06:00" << 0 << QString();
        QTest::newRow("over the start") << morning << "05:00" << "07:00" << -1 << collision;
        QTest::newRow("same start") << morning << "06:00" << "07:00" << -1 << collision;
        QTest::newRow("inside") << morning << "07:00" << "08:00" << -1 << collision;
        QTest::newRow("over the end") << morning << "08:00" << "10:00" << -1 << collision;
        // Neither end of the new period lies inside the existing one, so testing the two ends
        // alone would miss this overlap.
        QTest::newRow("around") << morning << "05:00" << "10:00" << -1 << collision;
        // 08:00 also lies inside the morning period, yet the warning is about the times. The order
        // of the two times is judged before any collision, and equal times count as wrongly
        // ordered.
        QTest::newRow("empty period") << morning << "08:00" << "08:00" << -1 << inverted;
        QTest::newRow("inverted") << morning << "10:00" << "09:00" << -1 << inverted;
        // The gap from 09:00 to 12:00 is filled exactly, touching a neighbour on both sides, and
        // the row that followed moves from 1 to 2.
        QTest::newRow("fitted between two") << QList<Period>{{"06:00", "09:00"}, {"12:00", "15:00"}} << "09:00"
                                            << "12:00" << 1 << QString();
        QTest::newRow("over the second of two") << QList<Period>{{"06:00", "09:00"}, {"12:00", "15:00"}}
                                                << "10:00" << "13:00" << -1 << collision;
        // An end of 00:00 is midnight at the end of the day.
        QTest::newRow("up to midnight") << morning << "22:00" << "00:00" << 1 << QString();
        // Start and end are equal here too, but an end of 00:00 is read as 24:00, so this is the
        // full day and not an empty period.
        QTest::newRow("the whole day") << QList<Period>() << "00:00" << "00:00" << 0 << QString();
        QTest::newRow("the last half hour") << morning << "23:30" << "00:00" << 1 << QString();
        // Read as 08:00 to 24:00, this overlaps the morning by one hour. Read with an end of 0 it
        // would be taken for an inverted period and give the other warning.
        QTest::newRow("up to midnight over a period") << morning << "08:00" << "00:00" << -1 << collision;
        // The stored end of 00:00 must also be read as 24:00. Otherwise the existing period would
        // seem to end before it starts, and comparisons with it would go wrong.
        QTest::newRow("before a period up to midnight") << QList<Period>{{"18:00", "00:00"}} << "06:00" << "09:00"
                                                        << 0 << QString();
        QTest::newRow("inside a period up to midnight") << QList<Period>{{"18:00", "00:00"}} << "20:00" << "21:00"
                                                        << -1 << collision;
        QTest::newRow("a whole day leaves no room") << QList<Period>{{"00:00", "00:00"}} << "06:00" << "09:00" << -1
                                                    << collision;
        // The empty text becomes an invalid time, which has its own message and is refused before
        // the times are compared with each other.
        QTest::newRow("no start time") << morning << "" << "12:00" << -1
                                       << QStringLiteral("Invalid time. Not creating schedule");
    }

    void aPeriodFindsItsPlaceOrIsRefused()
    {
        QFETCH(QList<Period>, existing);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, index);
        QFETCH(QString, warning);

        TemperatureDaySchedule day;
        // The tester follows the model's signals and checks them against its rows. In this mode an
        // inconsistency aborts the program at once.
        QAbstractItemModelTester tester(&day, QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (const Period &period : existing)
            QVERIFY(day.createSchedule(at(period.first), at(period.second), 20));
        QSignalSpy inserted(&day, &QAbstractItemModel::rowsInserted);
        QSignalSpy countChanged(&day, &TemperatureDaySchedule::countChanged);

        // Has to come before the call that warns. It keeps the expected message out of the log,
        // and the test fails if the message never comes.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        TemperatureSchedule *created = day.createSchedule(at(start), at(end), 21.5);

        // A refusal must leave no trace: a null result, the same periods as before, and no signal
        // of an insertion or a new count.
        if (index < 0) {
            QVERIFY(!created);
            QCOMPARE(periodsOf(day), existing);
            QCOMPARE(inserted.count(), 0);
            QCOMPARE(countChanged.count(), 0);
            return;
        }
        QVERIFY(created);
        QCOMPARE(day.get(index), created);
        QCOMPARE(created->parent(), &day);
        QCOMPARE(created->temperature(), 21.5);
        QCOMPARE(inserted.count(), 1);
        // The arguments of rowsInserted are the parent, the first row and the last row. Both rows
        // equal the expected index, since one period goes in.
        QCOMPARE(inserted.first().at(1).toInt(), index);
        QCOMPARE(inserted.first().at(2).toInt(), index);
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(day.data(day.index(index), TemperatureDaySchedule::RoleStartTime).toTime(), at(start));
    }

    // The listed column is in the order the server gives, the kept column in the order of the day.
    // Each warning belongs to one refused period, in the order in which the periods are met.
    void aDayFromTheServerTakesWhatCreatingEachInTurnWould_data()
    {
        QTest::addColumn<QList<Period>>("listed");
        QTest::addColumn<QList<Period>>("kept");
        QTest::addColumn<QStringList>("warnings");

        const QString collision = QStringLiteral("Collision detected. Not creating schedule");
        const QString inverted = QStringLiteral("Starttime is greater endTime. Not creating schedule");
        const QString invalid = QStringLiteral("Invalid time. Not creating schedule");
        QTest::newRow("nothing") << QList<Period>() << QList<Period>() << QStringList();
        QTest::newRow("in order") << QList<Period>{{"06:00", "09:00"}, {"12:00", "15:00"}}
                                  << QList<Period>{{"06:00", "09:00"}, {"12:00", "15:00"}} << QStringList();
        QTest::newRow("out of order") << QList<Period>{{"12:00", "15:00"}, {"06:00", "09:00"}}
                                      << QList<Period>{{"06:00", "09:00"}, {"12:00", "15:00"}} << QStringList();
        QTest::newRow("touching on both sides")
                << QList<Period>{{"09:00", "12:00"}, {"06:00", "09:00"}, {"12:00", "15:00"}}
                << QList<Period>{{"06:00", "09:00"}, {"09:00", "12:00"}, {"12:00", "15:00"}} << QStringList();
        // 08:00 to 10:00 overlaps the last hour of the period already taken. The whole period is
        // refused; it is not cut down to start at 09:00.
        QTest::newRow("a later period over an earlier one")
                << QList<Period>{{"06:00", "09:00"}, {"08:00", "10:00"}} << QList<Period>{{"06:00", "09:00"}}
                << QStringList{collision};
        // Taken in turn, the period listed first wins, even where leaving it
        // out would leave room for more.
        QTest::newRow("the period listed first wins")
                << QList<Period>{{"08:00", "10:00"}, {"06:00", "09:00"}, {"09:30", "11:00"}}
                << QList<Period>{{"08:00", "10:00"}} << QStringList{collision, collision};
        QTest::newRow("the same start twice") << QList<Period>{{"06:00", "09:00"}, {"06:00", "07:00"}}
                                              << QList<Period>{{"06:00", "09:00"}} << QStringList{collision};
        // The refused period is clear of the one that starts next, at 12:00. It is caught only by
        // looking at the period before it, which runs until 09:00.
        QTest::newRow("inside the period before, not touching the next")
                << QList<Period>{{"06:00", "09:00"}, {"12:00", "15:00"}, {"07:00", "08:00"}}
                << QList<Period>{{"06:00", "09:00"}, {"12:00", "15:00"}} << QStringList{collision};
        // The opposite case: 10:00 is after the end of the period before, but 13:00 passes the
        // start of the next one at 12:00. Both neighbours have to be looked at.
        QTest::newRow("over the start of the period after")
                << QList<Period>{{"12:00", "15:00"}, {"06:00", "09:00"}, {"10:00", "13:00"}}
                << QList<Period>{{"06:00", "09:00"}, {"12:00", "15:00"}} << QStringList{collision};
        QTest::newRow("around a period") << QList<Period>{{"10:00", "11:00"}, {"09:00", "12:00"}}
                                         << QList<Period>{{"10:00", "11:00"}} << QStringList{collision};
        // The whole day collides with 18:00 to 24:00 and is refused, so it takes up no room, and
        // 06:00 to 09:00 still fits afterwards.
        QTest::newRow("up to midnight, then the whole day")
                << QList<Period>{{"18:00", "00:00"}, {"00:00", "00:00"}, {"06:00", "09:00"}}
                << QList<Period>{{"06:00", "09:00"}, {"18:00", "00:00"}} << QStringList{collision};
        QTest::newRow("the whole day first") << QList<Period>{{"00:00", "00:00"}, {"06:00", "09:00"}}
                                             << QList<Period>{{"00:00", "00:00"}} << QStringList{collision};
        // Two of the four are refused for different reasons. They do not stop the later ones:
        // 06:00 to 09:00 comes after both and is still taken, and sorted to the front.
        QTest::newRow("periods no day can hold among good ones")
                << QList<Period>{{"12:00", "15:00"}, {"", "12:00"}, {"10:00", "09:00"}, {"06:00", "09:00"}}
                << QList<Period>{{"06:00", "09:00"}, {"12:00", "15:00"}} << QStringList{invalid, inverted};
    }

    // A day the server lists is taken in at once, as the periods that
    // createSchedule() would take one after the other, in one insertion.
    void aDayFromTheServerTakesWhatCreatingEachInTurnWould()
    {
        QFETCH(QList<Period>, listed);
        QFETCH(QList<Period>, kept);
        QFETCH(QStringList, warnings);

        // Gets the periods one by one through createSchedule() and serves as the reference for the
        // day that takes the list at once.
        TemperatureDaySchedule inTurn;
        TemperatureDaySchedule day;
        // In this mode the tester reports a problem as a failure of the running test row, rather
        // than ending the program.
        QAbstractItemModelTester tester(&day, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A period from before the replacement. It is in none of the kept lists, so the comparison
        // fails if replacePeriods() adds to the day instead of replacing its content, also when
        // the new list is empty.
        day.createSchedule(at(QStringLiteral("01:00")), at(QStringLiteral("02:00")), 19);
        QSignalSpy inserted(&day, &QAbstractItemModel::rowsInserted);
        QList<TemperatureDaySchedule::Period> periods;
        for (int i = 0; i < listed.count(); ++i) {
            const Period &period = listed.at(i);
            // The temperature marks the place in the list. For "out of order", 12:00 gets 18 and
            // 06:00 gets 19, so after sorting the rows must read 19, then 18; a temperature
            // attached to the wrong period shows up.
            periods.append({at(period.first), at(period.second), 18.0 + i});
        }
        // Each refused period warns once when created in turn, once when listed.
        for (const QString &warning : warnings) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        }

        for (const TemperatureDaySchedule::Period &period : periods)
            inTurn.createSchedule(period.startTime, period.endTime, period.temperature);
        // The result is true when every listed period was taken, which includes an empty list, and
        // false as soon as one was refused, although the others are still kept.
        QCOMPARE(day.replacePeriods(periods), warnings.isEmpty());

        QCOMPARE(periodsOf(day), kept);
        QCOMPARE(periodsOf(inTurn), kept);
        for (int row = 0; row < day.count(); ++row) {
            QCOMPARE(day.get(row)->temperature(), inTurn.get(row)->temperature());
            QCOMPARE(day.get(row)->parent(), &day);
        }
        // However many periods are kept, views get one insertion for all of them. With nothing
        // kept there must be none, since an insertion of no rows is not valid for a model.
        QCOMPARE(inserted.count(), kept.isEmpty() ? 0 : 1);
        // Its periods follow the editor as those made one by one do.
        if (!kept.isEmpty()) {
            QSignalSpy changed(&day, &QAbstractItemModel::dataChanged);
            // Shows that the day listens to periods made in bulk. The new value differs from the
            // marks above, which start at 18, so the setter has a real change to announce.
            day.get(0)->setTemperature(30);
            QCOMPARE(changed.count(), 1);
        }
    }

    // Minutes count from the start of the day, so 8 * 60 + 30 is 510, or 08:30. A QTime cannot
    // hold 24:00, which is why an end minute of 1440 is expected as the time 00:00.
    void theEditorsMinutesReadMidnightAsTheEndOfTheDay_data()
    {
        QTest::addColumn<int>("startMinute");
        QTest::addColumn<int>("endMinute");
        QTest::addColumn<QTime>("startTime");
        QTest::addColumn<QTime>("endTime");

        QTest::newRow("within the day") << 6 * 60 << 8 * 60 + 30 << QTime(6, 0) << QTime(8, 30);
        QTest::newRow("up to midnight") << 23 * 60 + 30 << 24 * 60 << QTime(23, 30) << QTime(0, 0);
        // Both times are 00:00, but the minutes are 0 and 1440. Start and end therefore have to be
        // converted differently.
        QTest::newRow("the whole day") << 0 << 24 * 60 << QTime(0, 0) << QTime(0, 0);
    }

    void theEditorsMinutesReadMidnightAsTheEndOfTheDay()
    {
        QFETCH(int, startMinute);
        QFETCH(int, endMinute);
        QFETCH(QTime, startTime);
        QFETCH(QTime, endTime);

        TemperatureDaySchedule day;
        TemperatureSchedule *period = day.createPeriod(startMinute, endMinute, 20);
        QVERIFY(period);
        QCOMPARE(period->startTime(), startTime);
        QCOMPARE(period->endTime(), endTime);
        QCOMPARE(period->startMinute(), startMinute);
        // The way back must give 1440 for an end at midnight, not 0; an editor would otherwise
        // place the end of the period before its start.
        QCOMPARE(period->endMinute(), endMinute);

        // Written back through the minutes, the times stay as they are.
        QSignalSpy ended(period, &TemperatureSchedule::endTimeChanged);
        // Writing 1440 to an end that is already 00:00 must be seen as no change. Comparing the
        // number without converting it first would give a needless signal.
        period->setEndMinute(endMinute);
        period->setStartMinute(startMinute);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(period->endTime(), endTime);
    }

    void clearingAnnouncesTheCountOnlyWhenPeriodsWent_data()
    {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("countSignals");
        QTest::newRow("with periods") << 2 << 1;
        QTest::newRow("empty") << 0 << 0;
    }

    void clearingAnnouncesTheCountOnlyWhenPeriodsWent()
    {
        QFETCH(int, periods);
        QFETCH(int, countSignals);

        TemperatureDaySchedule day;
        QAbstractItemModelTester tester(&day, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Makes half-hour periods at 00:00, 01:00 and so on. They lie apart, so none is refused
        // and the day holds exactly the number in the row.
        for (int hour = 0; hour < periods; ++hour)
            day.createSchedule(QTime(hour, 0), QTime(hour, 30), 20);
        // A QPointer turns null when its object is deleted, so the test can ask about the period
        // after clearing without touching freed memory.
        QPointer<TemperatureSchedule> first = day.get(0);
        QSignalSpy reset(&day, &QAbstractItemModel::modelReset);
        QSignalSpy countChanged(&day, &TemperatureDaySchedule::countChanged);

        day.clear();
        QCOMPARE(day.count(), 0);
        // The reset comes even when the day was empty; the count signal alone depends on whether
        // there were periods.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(countChanged.count(), countSignals);
        if (periods > 0) {
            QVERIFY(first); // deleted later, not at once
            // No event loop runs inside a test, so an object marked for later deletion would stay
            // alive. This call carries out the pending deletions now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!first);
        }
    }

    // A period is looked up by the object itself. The one of the other day has the same times as
    // the first period here, and must still not be found or removed.
    void removingTakesOnlyAPeriodOfThisDay()
    {
        TemperatureDaySchedule monday;
        TemperatureDaySchedule tuesday;
        QAbstractItemModelTester tester(&monday, QAbstractItemModelTester::FailureReportingMode::Fatal);
        TemperatureSchedule *early = monday.createSchedule(QTime(6, 0), QTime(7, 0), 20);
        TemperatureSchedule *late = monday.createSchedule(QTime(20, 0), QTime(22, 0), 20);
        TemperatureSchedule *other = tuesday.createSchedule(QTime(6, 0), QTime(7, 0), 20);
        QSignalSpy countChanged(&monday, &TemperatureDaySchedule::countChanged);

        QCOMPARE(monday.indexOf(late), 1);
        QCOMPARE(monday.indexOf(other), -1);
        monday.removeSchedule(other);
        // Null is allowed and does nothing, like a period of another day; the count and its signal
        // show that neither call had an effect.
        monday.removeSchedule(nullptr);
        QCOMPARE(monday.count(), 2);
        QCOMPARE(countChanged.count(), 0);

        QPointer<TemperatureSchedule> removed = early;
        monday.removeSchedule(early);
        QCOMPARE(monday.count(), 1);
        QCOMPARE(monday.get(0), late);
        QCOMPARE(countChanged.count(), 1);
        // Removal takes the period out of the rows at once but deletes it later, so the pointer is
        // checked after the deletions have run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!removed);
        QCOMPARE(tuesday.count(), 1);
    }

    void aMovedPeriodIsAChangeOfItsRow()
    {
        TemperatureDaySchedule day;
        QAbstractItemModelTester tester(&day, QAbstractItemModelTester::FailureReportingMode::Fatal);
        day.createSchedule(QTime(6, 0), QTime(7, 0), 20);
        TemperatureSchedule *late = day.createSchedule(QTime(20, 0), QTime(22, 0), 20);
        QSignalSpy dataChanged(&day, &QAbstractItemModel::dataChanged);

        // The end is already 22:00, so the row must not be reported as changed.
        late->setEndTime(QTime(22, 0));
        QCOMPARE(dataChanged.count(), 0);
        late->setEndTime(QTime(23, 0));
        QCOMPARE(dataChanged.count(), 1);
        // The arguments of dataChanged are the first index, the last index and the roles. The late
        // period is row 1, and just the role of its end time is named, so views need not read the
        // other values again.
        QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(dataChanged.first().at(2).value<QList<int>>(), QList<int>{TemperatureDaySchedule::RoleEndTime});
        QCOMPARE(day.data(day.index(1), TemperatureDaySchedule::RoleEndTime).toTime(), QTime(23, 0));
    }

    void theWeekHasSevenRowsAndNoRoles()
    {
        TemperatureWeekSchedule week;
        QAbstractItemModelTester tester(&week, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(week.rowCount(), 7);
        // Reads the count by its property name, as QML does, so the name and its registration are
        // checked along with the value.
        QCOMPARE(week.property("count").toInt(), 7);
        QVERIFY(week.roleNames().isEmpty());
        // The days are reached through get() and not through roles, so every role asked for here
        // has to give an invalid value.
        QVERIFY(!week.data(week.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!week.data(week.index(0), Qt::UserRole).isValid());
        QVERIFY(week.get(6));
        QVERIFY(!week.get(7));
        // The valid rows are 0 to 6. One past the end and a negative row both give null instead of
        // an invalid access.
        QVERIFY(!week.get(-1));
    }

    void aClonedWeekSharesNothingWithItsSource()
    {
        TemperatureWeekSchedule week;
        // Kept so that the original period can be examined after the copy has been changed.
        TemperatureSchedule *first = week.get(1)->createSchedule(QTime(6, 0), QTime(8, 0), 21);
        week.get(1)->createSchedule(QTime(18, 0), QTime(22, 0), 22.5);

        // The copy has no parent, so the caller owns it, and the unique_ptr deletes it at the end
        // of the test.
        std::unique_ptr<TemperatureWeekSchedule> clone(week.clone());
        QAbstractItemModelTester tester(clone.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QVERIFY(!clone->parent());
        QCOMPARE(clone->count(), 7);
        for (int day = 0; day < 7; ++day) {
            QVERIFY(clone->get(day) != week.get(day));
            QCOMPARE(clone->get(day)->parent(), clone.get());
            // Day 1 has the two periods made above and the other six days are empty, so a copy
            // that put the periods on another day would fail here.
            QCOMPARE(clone->get(day)->count(), day == 1 ? 2 : 0);
        }
        TemperatureDaySchedule *tuesday = clone->get(1);
        for (int row = 0; row < 2; ++row) {
            // The period must be another object with equal content. Sharing the pointer would pass
            // sameAs() but let an edit of the copy reach the original.
            QVERIFY(tuesday->get(row) != week.get(1)->get(row));
            QVERIFY(tuesday->get(row)->sameAs(week.get(1)->get(row)));
            QCOMPARE(tuesday->get(row)->parent(), tuesday);
        }

        // Changes the copy in three ways, a value, a removal and an addition, on two days. The
        // source is then checked for the matching value and counts.
        tuesday->get(0)->setTemperature(25);
        tuesday->removeSchedule(tuesday->get(1));
        clone->get(3)->createSchedule(QTime(1, 0), QTime(2, 0), 19);
        QCOMPARE(first->temperature(), 21.0);
        QCOMPARE(week.get(1)->count(), 2);
        QCOMPARE(week.get(3)->count(), 0);
    }

    void aWeekIsTheSameOnlyWithTheSamePeriods_data()
    {
        // The number selects a case of the switch in the test. A new row needs its own case there,
        // or the copy stays unchanged and the test expects equality wherever the number is 0.
        QTest::addColumn<int>("change"); // what is done to the copy

        QTest::newRow("nothing") << 0;
        QTest::newRow("warmer") << 1;
        QTest::newRow("later start") << 2;
        QTest::newRow("period removed") << 3;
        QTest::newRow("period on another day") << 4;
    }

    void aWeekIsTheSameOnlyWithTheSamePeriods()
    {
        QFETCH(int, change);
        TemperatureWeekSchedule week;
        week.get(1)->createSchedule(QTime(6, 0), QTime(8, 0), 21);
        week.get(1)->createSchedule(QTime(18, 0), QTime(22, 0), 22.5);
        std::unique_ptr<TemperatureWeekSchedule> copy(week.clone());
        // 0 has no case, so the copy stays as cloned. Each other number makes one difference, so a
        // comparison that ignores temperatures, times, missing periods or some days fails in its
        // own row.
        switch (change) {
        case 1: copy->get(1)->get(0)->setTemperature(21.5); break;
        case 2: copy->get(1)->get(1)->setStartTime(QTime(18, 30)); break;
        case 3: copy->get(1)->removeSchedule(copy->get(1)->get(1)); break;
        case 4: copy->get(6)->createSchedule(QTime(9, 0), QTime(10, 0), 20); break;
        }
        QCOMPARE(copy->sameAs(&week), change == 0);
        // Asked both ways round, because the copy has one period fewer in case 3 and one more in
        // case 4. A comparison that walked through its own periods alone would miss one direction.
        QCOMPARE(week.sameAs(copy.get()), change == 0);
        QVERIFY(!week.sameAs(nullptr));
    }

    // A day can be copied without its week. The copy has no parent, starts with the same periods,
    // and moving its start to 05:00 leaves the source at 06:00.
    void aClonedDayIsItsOwn()
    {
        TemperatureDaySchedule day;
        day.createSchedule(QTime(6, 0), QTime(8, 0), 21);
        std::unique_ptr<TemperatureDaySchedule> clone(day.clone());
        QVERIFY(!clone->parent());
        QVERIFY(clone->samePeriodsAs(&day));
        clone->get(0)->setStartTime(QTime(5, 0));
        QVERIFY(!clone->samePeriodsAs(&day));
        QCOMPARE(day.get(0)->startTime(), QTime(6, 0));
    }

    void zonesAreFoundByIdAndRowOrNotAtAll()
    {
        ZoneInfos zones;
        QAbstractItemModelTester tester(&zones, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy countChanged(&zones, &ZoneInfos::countChanged);
        // Created without a parent on purpose: addZoneInfo() makes the list the parent, as checked
        // below, so the list deletes the zone and the test must not.
        auto *first = new ZoneInfo(zoneId(1));
        first->setName(QStringLiteral("Bathroom"));
        zones.addZoneInfo(first);
        zones.addZoneInfo(new ZoneInfo(zoneId(2)));
        QCOMPARE(countChanged.count(), 2);
        QCOMPARE(first->parent(), &zones);
        // Compares the whole table, so adding a role or changing a name that QML uses has to be
        // done here as well.
        QCOMPARE(zones.roleNames(), (QHash<int, QByteArray>{{ZoneInfos::RoleId, "id"}, {ZoneInfos::RoleName, "name"}}));
        QCOMPARE(zones.data(zones.index(0), ZoneInfos::RoleId).toUuid(), zoneId(1));
        QCOMPARE(zones.data(zones.index(0), ZoneInfos::RoleName).toString(), QStringLiteral("Bathroom"));

        // With two zones the valid rows are 0 and 1; the rows on either side give null, as does an
        // id that is not in the list.
        QVERIFY(!zones.get(-1));
        QVERIFY(!zones.get(2));
        QCOMPARE(zones.get(0), first);
        QCOMPARE(zones.getZoneInfo(zoneId(2)), zones.get(1));
        QVERIFY(!zones.getZoneInfo(zoneId(3)));

        // An unknown id removes nothing and gives no signal. The later total of 3 is made up of
        // two additions and one real removal.
        zones.removeZoneInfo(zoneId(3));
        QCOMPARE(zones.count(), 2);
        QPointer<ZoneInfo> removed = first;
        zones.removeZoneInfo(zoneId(1));
        QCOMPARE(zones.count(), 1);
        QCOMPARE(countChanged.count(), 3);
        // The zone has left the list but still exists, so code that holds it during the removal
        // does not have its object taken away. It goes with the deferred deletions.
        QVERIFY(removed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!removed);
    }

    // The model has roles for the id and the name, so the temperature and the thermostats are not
    // part of the row. Reporting them would make views refresh for values they do not show.
    void onlyANewNameIsAChangeOfTheZonesRow()
    {
        ZoneInfos zones;
        QAbstractItemModelTester tester(&zones, QAbstractItemModelTester::FailureReportingMode::Fatal);
        zones.addZoneInfo(new ZoneInfo(zoneId(1)));
        auto *second = new ZoneInfo(zoneId(2));
        zones.addZoneInfo(second);
        QSignalSpy dataChanged(&zones, &QAbstractItemModel::dataChanged);

        second->setTemperature(22);
        second->setThermostats({zoneId(9)});
        second->setName(QStringLiteral("Office"));
        // The same name again. Of the four setter calls, just the one before this changes the row,
        // which gives the single signal expected below.
        second->setName(QStringLiteral("Office"));

        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(dataChanged.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(dataChanged.first().at(2).value<QList<int>>(), QList<int>{ZoneInfos::RoleName});
    }

    // Entries kept for a day make it count as incomplete. The third call repeats the first and is
    // silent, so two signals come from three calls, and the days are listed in ascending order
    // although 4 was set before 2.
    void theReceivedEntriesOfADayMarkIt()
    {
        ZoneInfo zone(zoneId(1));
        QSignalSpy changed(&zone, &ZoneInfo::incompleteDaysChanged);
        const QVariantList entries = {QVariantMap{{QStringLiteral("startTime"), QStringLiteral("22:00")},
                                                  {QStringLiteral("endTime"), QStringLiteral("00:00")}}};
        zone.setReceivedEntries(4, entries);
        zone.setReceivedEntries(2, entries);
        zone.setReceivedEntries(4, entries);
        QCOMPARE(zone.incompleteDays(), (QList<int>{2, 4}));
        QCOMPARE(zone.receivedEntries(4), entries);
        QCOMPARE(changed.count(), 2);
        // An empty list takes the mark away again: day 4 leaves the incomplete days, its entries
        // are gone, and day 2 is untouched.
        zone.setReceivedEntries(4, {});
        QCOMPARE(zone.incompleteDays(), QList<int>{2});
        QVERIFY(zone.receivedEntries(4).isEmpty());
        QCOMPARE(changed.count(), 3);
    }
};

// A QCoreApplication is enough, since the models are used without views.
QTEST_GUILESS_MAIN(TestZoneSchedules)
#include "tst_zoneschedules.moc"
