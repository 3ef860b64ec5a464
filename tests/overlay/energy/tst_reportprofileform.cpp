// What the report pages send and show: a profile's values as the server
// takes them with changes over them, the things chosen in the editor, the
// recipients of a typed text, and the words for modes, periods and errors.

#include "overlay/energy/chargingsessions.h"
#include "overlay/energy/chargingtexts.h"
#include "overlay/energy/reportprofile.h"
#include "overlay/energy/reportprofileform.h"
#include "overlay/energy/zintuenergyutils.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Loads a report profile from a map in the server's form, then checks the map that
// ReportProfileForm makes of it for sending, with edits laid over the stored values, and the list
// of chosen things that the editor changes. Apart from that path, it checks how a typed text is
// split into recipients and which words ChargingTexts gives for modes, periods, errors and times.
// The profile tests start from serverProfile() and build their own objects, so they share no
// changing state and can run in any order.
const QUuid profileId(QStringLiteral("{0b7d1c2e-3f4a-4b5c-8d6e-7f8091a2b3c4}"));
const QUuid carId(QStringLiteral("{1c2d3e4f-5a6b-4c7d-8e9f-0a1b2c3d4e5f}"));
const QUuid otherCarId(QStringLiteral("{2d3e4f5a-6b7c-4d8e-9f0a-1b2c3d4e5f60}"));

// The selection type and the period arrive as enum names, the ids with braces, and the date and
// time as text. All eleven keys are filled, which the size check in aProfileIsSentWithItsChanges()
// relies on: a key added here and sent on changes that number.
QVariantMap serverProfile()
{
    return {{QStringLiteral("reportProfileId"), profileId.toString()},
            {QStringLiteral("name"), QStringLiteral("Weekly")},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("reporterName"), QStringLiteral("Household")},
            {QStringLiteral("recipientEmails"), QStringList{QStringLiteral("a@example.invalid")}},
            {QStringLiteral("selectionType"), QStringLiteral("ReportSelectionTypeCars")},
            {QStringLiteral("selectedThingIds"), QStringList{carId.toString(), otherCarId.toString()}},
            {QStringLiteral("reportPeriod"), QStringLiteral("ReportPeriodCustomDays")},
            {QStringLiteral("customDayCount"), 14},
            {QStringLiteral("customAnchorDate"), QStringLiteral("2024-06-03")},
            {QStringLiteral("sendTime"), QStringLiteral("07:30")}};
}

} // namespace

class TestReportProfileForm : public QObject
{
    Q_OBJECT

private slots:
    // Each row names one key of the outgoing map and its expected value. Rows with empty changes
    // show what the profile itself yields, the others what an edit does to it.
    void aProfileIsSentWithItsChanges_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("unchanged id") << QVariantMap{} << QStringLiteral("reportProfileId")
                                      << QVariant(profileId.toString());
        QTest::newRow("unchanged things") << QVariantMap{} << QStringLiteral("selectedThingIds")
                                          << QVariant(QStringList{carId.toString(), otherCarId.toString()});
        // The period came in as a name but goes out as the number of the enum value; the selection
        // type is treated in the same way.
        QTest::newRow("unchanged period") << QVariantMap{} << QStringLiteral("reportPeriod")
                                          << QVariant(int(ReportProfile::ReportPeriodCustomDays));
        QTest::newRow("unchanged selection") << QVariantMap{} << QStringLiteral("selectionType")
                                             << QVariant(int(ReportProfile::ReportSelectionTypeCars));
        QTest::newRow("unchanged anchor") << QVariantMap{} << QStringLiteral("customAnchorDate")
                                          << QVariant(QStringLiteral("2024-06-03"));
        QTest::newRow("unchanged send time") << QVariantMap{} << QStringLiteral("sendTime")
                                             << QVariant(QStringLiteral("07:30"));
        QTest::newRow("disabled") << QVariantMap{{QStringLiteral("enabled"), false}} << QStringLiteral("enabled")
                                  << QVariant(false);
        // Markup in a name must go out character for character, neither escaped nor stripped.
        QTest::newRow("renamed") << QVariantMap{{QStringLiteral("name"), QStringLiteral("<b>Fleet</b>")}}
                                 << QStringLiteral("name") << QVariant(QStringLiteral("<b>Fleet</b>"));
    }

    void aProfileIsSentWithItsChanges()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, key);
        QFETCH(QVariant, value);

        ReportProfile profile;
        profile.update(serverProfile());
        const QVariantMap map = ReportProfileForm::profileMap(&profile, changes);
        // A change replaces the value of an existing key, so the map has eleven entries with or
        // without changes.
        QCOMPARE(map.size(), 11);
        QCOMPARE(map.value(key), value);
    }

    void aProfileWithoutAnAnchorSendsNone()
    {
        ReportProfile profile;
        // Removes the key from a copy of the map, so the profile never receives an anchor date.
        QVariantMap wire = serverProfile();
        wire.remove(QStringLiteral("customAnchorDate"));
        profile.update(wire);
        // The missing date is sent as an empty string, not as the text of some default date.
        QCOMPARE(ReportProfileForm::profileMap(&profile).value(QStringLiteral("customAnchorDate")), QVariant(QString()));
        // Without a profile there is nothing to send, so a null pointer gives an empty map and is
        // not dereferenced.
        QVERIFY(ReportProfileForm::profileMap(nullptr).isEmpty());
    }

    void theEditorChoosesThings()
    {
        ReportProfile profile;
        profile.update(serverProfile());
        ReportProfileForm form;
        // The spy is set up before load(), because the signal that load() emits is the first one
        // counted.
        QSignalSpy changed(&form, &ReportProfileForm::selectedThingIdsChanged);
        form.load(&profile);
        QCOMPARE(changed.count(), 1);
        // The profile holds its ids with braces and the question is asked without them: ids must
        // match by what they identify, not by their spelling.
        QVERIFY(form.isChosen(carId.toString(QUuid::WithoutBraces)));

        form.choose(carId.toString(), false);
        QCOMPARE(form.selectedThingIds(), QStringList{otherCarId.toString()});
        // Choosing what is chosen already changes nothing.
        form.choose(otherCarId.toString(QUuid::WithoutBraces), true);
        // One signal came from load() and one from removing the car; the repeated choice must not
        // add a third, even though its id is written without braces.
        QCOMPARE(changed.count(), 2);
        form.choose(carId.toString(), true);
        // A thing chosen again goes to the end, so the order is now the reverse of the one loaded.
        QCOMPARE(form.selectedThingIds(), (QStringList{otherCarId.toString(), carId.toString()}));

        // Loading no profile empties the choice, so nothing from the profile edited before is
        // carried into a new one.
        form.load(nullptr);
        QVERIFY(form.selectedThingIds().isEmpty());
    }

    void recipientsAreSplit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("recipients");

        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("one") << QStringLiteral("a@example.invalid") << QStringList{QStringLiteral("a@example.invalid")};
        // Splitting at the commas gives three pieces, the last one empty. Spaces around the others
        // are trimmed and the empty piece is dropped, which leaves two recipients.
        QTest::newRow("commas and spaces") << QStringLiteral(" a@example.invalid,  b@example.invalid ,")
                                           << QStringList{QStringLiteral("a@example.invalid"), QStringLiteral("b@example.invalid")};
        // Semicolons and line breaks separate as commas do. The pairs ";\n" and ";;" enclose
        // nothing and must not produce empty recipients.
        QTest::newRow("semicolons and lines") << QStringLiteral("a@example.invalid;\nb@example.invalid;;c@example.invalid")
                                              << QStringList{QStringLiteral("a@example.invalid"), QStringLiteral("b@example.invalid"),
                                                             QStringLiteral("c@example.invalid")};
    }

    void recipientsAreSplit()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, recipients);
        QCOMPARE(ReportProfileForm::recipients(text), recipients);
    }

    // The texts are made here, while the rows are built, and the test function only compares
    // strings. That lets functions with different parameters share one table, but a crash in one
    // of them would show up before the first row runs.
    void theWordsForTheServersValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("normal mode") << ChargingTexts::chargingModeText(ZintuEnergyUtils::ChargingModeNormal)
                                     << QStringLiteral("Normal: charge at once");
        QTest::newRow("target time mode") << ChargingTexts::chargingModeText(ZintuEnergyUtils::ChargingModeEcoWithTargetTime)
                                          << QStringLiteral("Eco with a target time");
        QTest::newRow("unknown mode") << ChargingTexts::chargingModeText(-1) << QStringLiteral("Unknown");
        // The day count of 30 must have no effect, since it belongs to the custom period alone.
        QTest::newRow("weekly") << ChargingTexts::reportPeriodText(ReportProfile::ReportPeriodWeekly, 30)
                                << QStringLiteral("Weekly");
        // A custom period of one day has its own wording; from the count of 10 in the next row on,
        // the number is put into the text.
        QTest::newRow("every day") << ChargingTexts::reportPeriodText(ReportProfile::ReportPeriodCustomDays, 1)
                                   << QStringLiteral("Every day");
        // The test installs no translator, so the "(s)" is expected just as it stands.
        QTest::newRow("every ten days") << ChargingTexts::reportPeriodText(ReportProfile::ReportPeriodCustomDays, 10)
                                        << QStringLiteral("Every 10 day(s)");
        // 17 stands for a number outside the known periods, which must give a text and not an
        // empty label.
        QTest::newRow("unknown period") << ChargingTexts::reportPeriodText(17, 1) << QStringLiteral("Unknown period");
        QTest::newRow("no error") << ChargingTexts::chargingSessionsErrorText(ChargingSessions::ChargingSessionsErrorNoError)
                                  << QString();
        // -1 gives no text, just as the value for no error does, while another unknown number such
        // as 99 falls back to the internal error.
        QTest::newRow("lost") << ChargingTexts::chargingSessionsErrorText(-1) << QString();
        QTest::newRow("permission") << ChargingTexts::chargingSessionsErrorText(ChargingSessions::ChargingSessionsErrorPermissionDenied)
                                    << QStringLiteral("your account lacks the permission.");
        QTest::newRow("internal") << ChargingTexts::chargingSessionsErrorText(ChargingSessions::ChargingSessionsErrorInternalError)
                                  << QStringLiteral("an internal error.");
        QTest::newRow("unknown error") << ChargingTexts::chargingSessionsErrorText(99) << QStringLiteral("an internal error.");
        // A default QDateTime is invalid, and this is what tells "never" from a real time.
        QTest::newRow("never sent") << ChargingTexts::reportTimeText(QDateTime()) << QStringLiteral("never");
        const QDateTime sent(QDate(2024, 3, 4), QTime(6, 0), Qt::LocalTime);
        // The time is handed over in UTC but must be shown as local time with the zone's
        // abbreviation. The expected text is worked out with the machine's own zone and locale, so
        // the row does not depend on where it runs.
        QTest::newRow("names the zone") << ChargingTexts::reportTimeText(sent.toUTC())
                                        << QLocale().toString(sent, QStringLiteral("d MMM yyyy HH:mm"))
                                                   + QStringLiteral(" (") + sent.timeZoneAbbreviation()
                                                   + QStringLiteral(")");
    }

    void theWordsForTheServersValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

// A QCoreApplication is enough here, as the form and the texts are tested without any window.
QTEST_GUILESS_MAIN(TestReportProfileForm)

#include "tst_reportprofileform.moc"
