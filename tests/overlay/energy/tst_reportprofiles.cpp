// The report profile's lenient reading of the server's profile object, and
// the list of profiles with its rows, counts and deferred releases.

#include "overlay/energy/reportprofile.h"
#include "overlay/energy/reportprofiles.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// The two profile ids differ only in their last digit, so a lookup has to compare the whole id to
// tell them apart.
const QUuid profileId(QStringLiteral("{0b7d1c2e-3f4a-4b5c-8d6e-7f8091a2b3c4}"));
const QUuid otherProfileId(QStringLiteral("{0b7d1c2e-3f4a-4b5c-8d6e-7f8091a2b3c5}"));
const QUuid carId(QStringLiteral("{1c2d3e4f-5a6b-4c7d-8e9f-0a1b2c3d4e5f}"));
const QUuid chargerId(QStringLiteral("{2d3e4f5a-6b7c-4d8e-9f0a-1b2c3d4e5f60}"));

// Builds a profile object with a value for each field, chosen away from the fallbacks that the
// tests expect: weekly rather than monthly, 14 days rather than 30, cars rather than all, enabled
// rather than not. A field that falls back is therefore visible as a change. The two timestamps
// use different forms on purpose: 1717997400 seconds is 2024-06-10T05:30:00Z, one week before the
// ISO text of the next one.
QVariantMap fullProfile()
{
    return {{QStringLiteral("reportProfileId"), profileId.toString()},
            {QStringLiteral("name"), QStringLiteral("Weekly")},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("reporterName"), QStringLiteral("Household")},
            {QStringLiteral("recipientEmails"), QStringList{QStringLiteral("a@example.invalid")}},
            {QStringLiteral("selectionType"), QStringLiteral("ReportSelectionTypeCars")},
            {QStringLiteral("selectedThingIds"), QStringList{carId.toString()}},
            {QStringLiteral("reportPeriod"), QStringLiteral("ReportPeriodWeekly")},
            {QStringLiteral("customDayCount"), 14},
            {QStringLiteral("customAnchorDate"), QStringLiteral("2024-06-03")},
            {QStringLiteral("sendTime"), QStringLiteral("07:30")},
            {QStringLiteral("lastAutomaticSentTimestamp"), 1717997400},
            {QStringLiteral("nextAutomaticSendTimestamp"), QStringLiteral("2024-06-17T05:30:00Z")}};
}

// Takes the map by value, so the caller's map stays as it was and the result can be a temporary.
// An invalid value removes the key instead of storing an empty entry, which is how a table row
// asks for a missing field.
QVariantMap withValue(QVariantMap map, const QString &key, const QVariant &value)
{
    if (value.isValid())
        map.insert(key, value);
    else
        map.remove(key);
    return map;
}

// Reads through the meta-object by property name, so one test body can serve all rows of a table.
// The Latin-1 copy lives until the end of the full expression, long enough for the pointer handed
// to property(). A misspelt name gives an invalid variant, not a compile error.
QVariant read(const ReportProfile &profile, const QString &property)
{
    return profile.property(property.toLatin1().constData());
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Each test builds its own ReportProfile or
// ReportProfiles, so no state passes from one to the next and the order of the slots does not
// matter.
class TestReportProfiles : public QObject
{
    Q_OBJECT

private slots:
    void profileReadsTheServersForms_data();
    void profileReadsTheServersForms();
    void samePartialMapTwiceSignalsOnce();

    void listChanges_data();
    void listChanges();
    void getOutsideTheListIsNull();
    void profilesAreFoundByTheirIdAsItIsNow_data();
    void profilesAreFoundByTheirIdAsItIsNow();
    void profileHeldFromGetSurvivesUntilTheEventLoop();
};

// Each row replaces or removes one key of the full map and names the property to read back with
// its expected value. The type of the expected variant matters too: the test picks its way of
// comparing by it.
void TestReportProfiles::profileReadsTheServersForms_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    // A default-constructed QVariant is invalid, and withValue() turns that into a removed key.
    const QVariant none;
    // Integers are taken as they come: 7 is read back as 7, while an unknown text in the rows
    // below ends at the fallback.
    QTest::newRow("enum as an integer that names no value")
            << "selectionType" << QVariant(7) << "selectionType" << QVariant(7);
    QTest::newRow("enum as a key name") << "selectionType" << QVariant("ReportSelectionTypeChargers")
                                        << "selectionType" << QVariant(int(ReportProfile::ReportSelectionTypeChargers));
    // Only the full key name counts as a match. "Cars" is merely the end of one, so the selection
    // becomes "all", the same as when the field is missing.
    QTest::newRow("enum as an unknown text") << "selectionType" << QVariant("Cars") << "selectionType"
                                             << QVariant(int(ReportProfile::ReportSelectionTypeAll));
    QTest::newRow("selection missing") << "selectionType" << none << "selectionType"
                                       << QVariant(int(ReportProfile::ReportSelectionTypeAll));
    // This row ties the number 3 to the custom-days period, so renumbering the enum would show
    // here.
    QTest::newRow("period as an integer") << "reportPeriod" << QVariant(3) << "reportPeriod"
                                          << QVariant(int(ReportProfile::ReportPeriodCustomDays));
    QTest::newRow("period as an unknown text") << "reportPeriod" << QVariant("Weekly") << "reportPeriod"
                                               << QVariant(int(ReportProfile::ReportPeriodMonthly));
    QTest::newRow("period missing") << "reportPeriod" << none << "reportPeriod"
                                    << QVariant(int(ReportProfile::ReportPeriodMonthly));
    // Missing and unreadable differ for the day count: without the key it is 30, but a text such
    // as "ten" converts to 0.
    QTest::newRow("day count missing") << "customDayCount" << none << "customDayCount" << QVariant(30);
    QTest::newRow("day count not a number") << "customDayCount" << QVariant("ten") << "customDayCount"
                                            << QVariant(0);
    // Zero and negative seconds mean "no time" and must give an invalid QDateTime, not a moment in
    // or before 1970.
    QTest::newRow("timestamp 0") << "lastAutomaticSentTimestamp" << QVariant(0) << "lastAutomaticSentTimestamp"
                                 << QVariant(QDateTime());
    QTest::newRow("timestamp -5") << "lastAutomaticSentTimestamp" << QVariant(-5) << "lastAutomaticSentTimestamp"
                                  << QVariant(QDateTime());
    // 60 seconds after the epoch is 00:01 UTC on 1 January 1970. Read as milliseconds, the same
    // number would still lie within the first second.
    const QDateTime minute(QDate(1970, 1, 1), QTime(0, 1), Qt::UTC);
    QTest::newRow("timestamp 60") << "lastAutomaticSentTimestamp" << QVariant(60) << "lastAutomaticSentTimestamp"
                                  << QVariant(minute);
    // Digits inside a text are taken as seconds as well, so this row expects the same minute as
    // the number 60.
    QTest::newRow("timestamp \"60\"") << "nextAutomaticSendTimestamp" << QVariant("60")
                                      << "nextAutomaticSendTimestamp" << QVariant(minute);
    QTest::newRow("timestamp as ISO text")
            << "nextAutomaticSendTimestamp" << QVariant("2024-06-20T16:00:00Z") << "nextAutomaticSendTimestamp"
            << QVariant(QDateTime(QDate(2024, 6, 20), QTime(16, 0), Qt::UTC));
    QTest::newRow("timestamp missing") << "nextAutomaticSendTimestamp" << none << "nextAutomaticSendTimestamp"
                                       << QVariant(QDateTime());
    // The middle entry is no UUID and is left out; the charger still comes before the car, as in
    // the input.
    QTest::newRow("invalid thing id dropped, order kept")
            << "selectedThingIds"
            << QVariant(QStringList{chargerId.toString(), QStringLiteral("not-a-uuid"), carId.toString()})
            << "selectedThingIds" << QVariant::fromValue(QList<QUuid>{chargerId, carId});
    QTest::newRow("anchor date") << "customAnchorDate" << QVariant("2024-05-01") << "customAnchorDate"
                                 << QVariant(QDate(2024, 5, 1));
    QTest::newRow("send time with seconds") << "sendTime" << QVariant("18:00:00") << "sendTime"
                                            << QVariant(QTime(18, 0));
    QTest::newRow("name missing") << "name" << none << "name" << QVariant(QString());
    QTest::newRow("recipients missing") << "recipientEmails" << none << "recipientEmails"
                                        << QVariant(QStringList());
}

void TestReportProfiles::profileReadsTheServersForms()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    ReportProfile profile;
    // The full map goes in first so that a missing key has to reset a value already set. On a
    // fresh profile, an update() that skipped absent keys could pass unnoticed.
    profile.update(fullProfile());
    profile.update(withValue(fullProfile(), key, value));

    const QVariant actual = read(profile, property);
    // Times are compared for validity first, since an invalid expectation has no moment to
    // compare. Valid ones are brought to UTC, the form in which the table states them.
    if (expected.metaType() == QMetaType::fromType<QDateTime>()) {
        const QDateTime time = actual.toDateTime();
        QCOMPARE(time.isValid(), expected.toDateTime().isValid());
        if (time.isValid())
            QCOMPARE(time.toUTC(), expected.toDateTime());
    } else if (expected.metaType() == QMetaType::fromType<QList<QUuid>>()) {
        QCOMPARE(actual.value<QList<QUuid>>(), expected.value<QList<QUuid>>());
    } else if (expected.metaType() == QMetaType::fromType<int>()) {
        // Both sides are reduced to int, so the comparison does not depend on whether the property
        // hands out an enum or a plain number.
        QCOMPARE(actual.toInt(), expected.toInt());
    } else {
        QCOMPARE(actual, expected);
    }
    // The other fields read as the full map has them.
    QCOMPARE(profile.reportProfileId(), profileId);
    // The row that removes the name is the one case where it may not read "Weekly".
    if (key != QLatin1String("name"))
        QCOMPARE(profile.name(), QStringLiteral("Weekly"));
}

// The spies are created after the full update, so they count just the two partial ones. The first
// partial update changes five watched properties and signals each once; the second finds nothing
// new and must stay silent.
void TestReportProfiles::samePartialMapTwiceSignalsOnce()
{
    ReportProfile profile;
    profile.update(fullProfile());

    QSignalSpy name(&profile, &ReportProfile::nameChanged);
    QSignalSpy enabled(&profile, &ReportProfile::enabledChanged);
    QSignalSpy recipients(&profile, &ReportProfile::recipientEmailsChanged);
    QSignalSpy period(&profile, &ReportProfile::reportPeriodChanged);
    QSignalSpy next(&profile, &ReportProfile::nextAutomaticSendTimestampChanged);
    QSignalSpy id(&profile, &ReportProfile::reportProfileIdChanged);

    // Absent fields go back to their fallbacks.
    const QVariantMap partial = {{QStringLiteral("reportProfileId"), profileId.toString()},
                                 {QStringLiteral("name"), QStringLiteral("Renamed")}};
    profile.update(partial);
    QCOMPARE(profile.name(), QStringLiteral("Renamed"));
    QCOMPARE(profile.enabled(), false);
    QCOMPARE(profile.recipientEmails(), QStringList());
    QCOMPARE(profile.reportPeriod(), ReportProfile::ReportPeriodMonthly);
    QCOMPARE(profile.customDayCount(), 30);
    QVERIFY(!profile.sendTime().isValid());
    QVERIFY(!profile.nextAutomaticSendTimestamp().isValid());

    // A second pass with an identical map leaves the counts at 1. The id was the same in all three
    // updates, so its count stays 0.
    profile.update(partial);
    QCOMPARE(name.count(), 1);
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(recipients.count(), 1);
    QCOMPARE(period.count(), 1);
    QCOMPARE(next.count(), 1);
    QCOMPARE(id.count(), 0);
}

// The last six numbers of a row are, in order, the final row count and the numbers of dataChanged,
// countChanged, reset, insertion and removal signals.
void TestReportProfiles::listChanges_data()
{
    QTest::addColumn<QVariantList>("initial");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariantMap>("argument");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<int>("dataChanges");
    QTest::addColumn<int>("countChanges");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("insertions");
    QTest::addColumn<int>("removals");

    const QVariantMap other = withValue(fullProfile(), QStringLiteral("reportProfileId"), otherProfileId.toString());
    // Name, enabled and period differ: three changed properties.
    QVariantMap changed = fullProfile();
    changed.insert(QStringLiteral("name"), QStringLiteral("Renamed"));
    changed.insert(QStringLiteral("enabled"), false);
    changed.insert(QStringLiteral("reportPeriod"), QStringLiteral("ReportPeriodQuarterly"));

    // One dataChanged is expected per changed property, so three differing fields give 3, while
    // the row count stays 1 and countChanged is silent.
    QTest::newRow("upsert of a known id") << QVariantList{fullProfile()} << "upsert" << changed << 1 << 3 << 0
                                          << 0 << 0 << 0;
    QTest::newRow("upsert of the same values") << QVariantList{fullProfile()} << "upsert" << fullProfile() << 1
                                               << 0 << 0 << 0 << 0 << 0;
    // A new id arrives as an inserted row, not as a reset, which lets views keep their state for
    // the rows already there.
    QTest::newRow("upsert of a new id") << QVariantList{fullProfile()} << "upsert" << other << 2 << 0 << 1 << 0
                                        << 1 << 0;
    QTest::newRow("remove a known id") << QVariantList{fullProfile(), other} << "remove" << fullProfile() << 1
                                       << 0 << 1 << 0 << 0 << 1;
    QTest::newRow("remove an unknown id") << QVariantList{fullProfile()} << "remove" << other << 1 << 0 << 0 << 0
                                          << 0 << 0;
    QTest::newRow("clear an empty list") << QVariantList() << "clear" << QVariantMap() << 0 << 0 << 0 << 0 << 0
                                         << 0;
    QTest::newRow("clear") << QVariantList{fullProfile(), other} << "clear" << QVariantMap() << 0 << 0 << 1 << 1
                           << 0 << 0;
    // Unlike clear(), which does nothing on an empty list, setProfiles() resets and announces the
    // count even when it goes from 0 to 0.
    QTest::newRow("set none on an empty list") << QVariantList() << "setEmpty" << QVariantMap() << 0 << 0 << 1
                                                << 1 << 0 << 0;
    // Replacing one profile with two is a single reset with one count signal; no separate
    // insertions are reported.
    QTest::newRow("set two") << QVariantList{fullProfile()} << "setTwo" << other << 2 << 0 << 1 << 1 << 0 << 0;
}

void TestReportProfiles::listChanges()
{
    QFETCH(QVariantList, initial);
    QFETCH(QString, operation);
    QFETCH(QVariantMap, argument);
    QFETCH(int, expectedCount);

    ReportProfiles profiles;
    // The tester follows the model's signals and checks that rows and indexes agree with them,
    // turning a mismatch into a test failure. It has to be attached before the first change to see
    // them all.
    QAbstractItemModelTester tester(&profiles, QAbstractItemModelTester::FailureReportingMode::QtTest);
    if (!initial.isEmpty())
        profiles.setProfiles(initial);

    // The spies start after the initial fill, so its reset and count signal are not counted.
    QSignalSpy dataChanged(&profiles, &QAbstractItemModel::dataChanged);
    QSignalSpy countChanged(&profiles, SIGNAL(countChanged()));
    QSignalSpy resets(&profiles, &QAbstractItemModel::modelReset);
    QSignalSpy insertions(&profiles, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&profiles, &QAbstractItemModel::rowsRemoved);

    // An operation name that matches none of the branches ends in the last one, which "setTwo"
    // relies on: it sets the full profile together with the argument.
    if (operation == QLatin1String("upsert"))
        profiles.upsertProfile(argument);
    else if (operation == QLatin1String("remove"))
        profiles.removeProfile(QUuid(argument.value(QStringLiteral("reportProfileId")).toString()));
    else if (operation == QLatin1String("clear"))
        profiles.clear();
    else if (operation == QLatin1String("setEmpty"))
        profiles.setProfiles({});
    else
        profiles.setProfiles({fullProfile(), argument});

    QCOMPARE(profiles.rowCount(), expectedCount);
    // QTEST looks up the named column of the current row itself, so these expectations need no
    // QFETCH above.
    QTEST(int(dataChanged.count()), "dataChanges");
    QTEST(int(countChanged.count()), "countChanges");
    QTEST(int(resets.count()), "resets");
    QTEST(int(insertions.count()), "insertions");
    QTEST(int(removals.count()), "removals");
    // The upserts that change data do so on a list of one profile, so each range must begin and
    // end at row 0.
    for (const QList<QVariant> &change : qAsConst(dataChanged)) {
        QCOMPARE(change.at(0).toModelIndex().row(), 0);
        QCOMPARE(change.at(1).toModelIndex().row(), 0);
    }
    // The roles follow the order of the fields in fullProfile(), starting one above Qt::UserRole,
    // which holds the profile object: the name is second, hence + 2, and the next send time
    // thirteenth, hence + 13.
    if (operation == QLatin1String("upsert") && expectedCount > 0) {
        const QModelIndex first = profiles.index(0);
        QCOMPARE(profiles.data(first, Qt::UserRole + 2).toString(), argument.value(QStringLiteral("name")).toString());
        QCOMPARE(profiles.roleNames().value(Qt::UserRole), QByteArray("reportProfile"));
        QCOMPARE(profiles.roleNames().value(Qt::UserRole + 13), QByteArray("nextAutomaticSendTimestamp"));
    }
}

// With one profile in the list, -1 and 1 are the nearest rows outside it on either side. Row and
// id lookups must return the same object, and an unlisted id gives null like a bad row.
void TestReportProfiles::getOutsideTheListIsNull()
{
    ReportProfiles profiles;
    profiles.setProfiles({fullProfile()});
    QVERIFY(profiles.get(0));
    QCOMPARE(profiles.get(profileId), profiles.get(0));
    QVERIFY(!profiles.get(-1));
    QVERIFY(!profiles.get(1));
    QVERIFY(!profiles.get(otherProfileId));
}

// foundRow is where profileId must be found after the change. An otherFoundRow of -1 means that
// otherProfileId must not be found.
void TestReportProfiles::profilesAreFoundByTheirIdAsItIsNow_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("foundRow");
    QTest::addColumn<int>("otherFoundRow");

    // Rows 0 and 5 hold profileId, the others ids of their own.
    QTest::newRow("the first of two rows with an id") << QString() << 0 << -1;
    // Removing by id takes the first match, row 0. The second match then moves from row 5 to row
    // 4.
    QTest::newRow("the second once the first is removed") << "remove" << 4 << -1;
    // Row 0 takes the other id and stays in place, while the removal of row 1 moves the remaining
    // match from row 5 to row 4.
    QTest::newRow("a profile given another id is found under it") << "renameFirst" << 4 << 0;
    // Of 20 rows, two are removed and 18 remain, so the profile added back lands at row 18.
    QTest::newRow("removed twice and added back at the end") << "removeTwiceAndAdd" << 18 << -1;
}

void TestReportProfiles::profilesAreFoundByTheirIdAsItIsNow()
{
    QFETCH(QString, change);
    QFETCH(int, foundRow);
    QFETCH(int, otherFoundRow);

    // More rows than a list goes through one by one before it keeps a table.
    QVariantList listed;
    for (int i = 0; i < 20; ++i) {
        const QUuid id = i == 0 || i == 5 ? profileId : QUuid::createUuid();
        listed.append(withValue(fullProfile(), QStringLiteral("reportProfileId"), id.toString()));
    }
    ReportProfiles profiles;
    QAbstractItemModelTester tester(&profiles, QAbstractItemModelTester::FailureReportingMode::QtTest);
    profiles.setProfiles(listed);
    QCOMPARE(profiles.get(profileId), profiles.get(0));

    if (change == QLatin1String("remove")) {
        profiles.removeProfile(profileId);
    } else if (change == QLatin1String("renameFirst")) {
        // The id changes on the profile itself, not through a method of the list, so the list's
        // lookup must follow the profile's own id. The removal after it then shifts rows while the
        // lookup is already out of its initial state.
        profiles.get(0)->update(withValue(fullProfile(), QStringLiteral("reportProfileId"), otherProfileId.toString()));
        profiles.removeProfile(profiles.get(1)->reportProfileId());
    } else if (change == QLatin1String("removeTwiceAndAdd")) {
        profiles.removeProfile(profileId);
        profiles.removeProfile(profileId);
        // Both rows with the id are gone now, so nothing left over from the earlier lookups may be
        // returned.
        QCOMPARE(profiles.get(profileId), nullptr);
        profiles.upsertProfile(fullProfile());
    }

    // The pointer comparison proves which row was found, and reading the id from the object proves
    // that it carries the id asked for.
    QCOMPARE(profiles.get(profileId), profiles.get(foundRow));
    QCOMPARE(profiles.get(profileId)->reportProfileId(), profileId);
    QCOMPARE(profiles.get(otherProfileId), otherFoundRow < 0 ? nullptr : profiles.get(otherFoundRow));
}

// A QPointer becomes null when its object is destroyed, so it shows the moment of release. A
// profile dropped by setProfiles() or clear() must outlive the call, because a caller may still be
// using the pointer from get().
void TestReportProfiles::profileHeldFromGetSurvivesUntilTheEventLoop()
{
    ReportProfiles profiles;
    profiles.setProfiles({fullProfile()});
    QPointer<ReportProfile> held = profiles.get(0);
    QPointer<ReportProfile> cleared;

    profiles.setProfiles({fullProfile()});
    QVERIFY(held);
    QCOMPARE(held->name(), QStringLiteral("Weekly"));
    cleared = profiles.get(0);
    profiles.clear();
    QVERIFY(cleared);

    // No event loop runs inside a test function, so the pending deletions are delivered by hand;
    // the null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!held);
    QVERIFY(!cleared);
}

QTEST_GUILESS_MAIN(TestReportProfiles)
#include "tst_reportprofiles.moc"
