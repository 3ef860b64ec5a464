/*
 * Plays the "ChargingSessions" part of a server in memory, with one configuration and a list of
 * report profiles as its state. The handlers answer client requests and attach the matching
 * notification to the reply when they change something, while changeConfiguration, addProfile,
 * changeProfile and removeProfile act as a change from elsewhere and send the notification by
 * itself. Every handler first asks answersWithError, so a test can make a method fail. Profiles
 * are found by profileRow, which compares ids as UUIDs and not as text. The list of experiences in
 * the server's hello says whether the feature is there at all.
 */
#include "testchargingsessions.h"

#include "testserver.h"

namespace {

const QString experienceName = QStringLiteral("ChargingSessions");
const QString noError = QStringLiteral("ChargingSessionsErrorNoError");

// Takes a plain pointer, so it also serves the loops over arrays of names, where a string literal
// macro could not be used.
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The form coalescedWith is given for a notification that travels with a reply; sendNotification
// takes the name and params separately.
QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{key("notification"), name}, {key("params"), params}};
}

// The call itself succeeds and the outcome is in the params. The error is put in last, so it wins
// over one in more. It is a QVariant so that whatever a test put into errors goes out as it is.
TestServerReply sessionsReply(const QVariant &error, const QVariantMap &more = {})
{
    QVariantMap params = more;
    params.insert(key("chargingSessionsError"), error);
    return TestServerReply::success(params);
}

// The things of the home whose class has that interface.
QList<QUuid> thingsWithInterface(const TestServer &server, const QString &interface)
{
    // Works in two passes: first the classes that have the interface, then the things of those
    // classes, in the order of the home. Ids go through QUuid and back, so that one written
    // without braces or in capitals still matches.
    QStringList classIds;
    for (const QVariant &thingClass : server.home().thingClasses) {
        const QVariantMap map = thingClass.toMap();
        if (map.value(key("interfaces")).toStringList().contains(interface))
            classIds.append(QUuid(map.value(key("id")).toString()).toString());
    }
    QList<QUuid> ids;
    for (const QVariant &thing : server.home().things) {
        const QVariantMap map = thing.toMap();
        if (classIds.contains(QUuid(map.value(key("thingClassId")).toString()).toString()))
            ids.append(QUuid(map.value(key("id")).toString()));
    }
    return ids;
}

} // namespace

// The handlers hold this object's address, so it must stay where it was made and outlive the
// server's use of them. The cars and chargers are read from the home once, here; a thing added to
// the home later is not among carThingIds.
TestChargingSessions::TestChargingSessions(TestServer *server, const QString &version)
    : m_server(server)
{
    configuration = fixtureConfiguration();
    carThingIds = thingsWithInterface(*server, key("electricvehicle"));
    const QList<QUuid> chargers = thingsWithInterface(*server, key("evcharger"));
    // In a home without a car or a charger the fixed ids stand in, so the profiles still select a
    // well-formed id. carThingIds stays empty then, and sendReport refuses every car.
    reportProfiles = fixtureProfiles(carThingIds.value(0, QUuid(key("{3c1b6a2e-0d4f-4e8a-9b71-5a2c8d0e6f01}"))),
                                     chargers.value(0, QUuid(key("{3c1b6a2e-0d4f-4e8a-9b71-5a2c8d0e6f02}"))));
    setVersion(version);

    server->setHandler(key("ChargingSessions.GetConfiguration"), [this](const TestServerRequest &request) {
        TestServerReply reply;
        if (answersWithError(request, &reply))
            return reply;
        // A successful answer carries only the configuration, without a "chargingSessionsError".
        return TestServerReply::success({{key("configuration"), configuration}});
    });
    server->setHandler(key("ChargingSessions.SetConfiguration"),
                       [this](const TestServerRequest &request) { return setConfiguration(request); });
    server->setHandler(key("ChargingSessions.SendReport"),
                       [this](const TestServerRequest &request) { return sendReport(request); });
    server->setHandler(key("ChargingSessions.GetReportProfiles"), [this](const TestServerRequest &request) {
        TestServerReply reply;
        if (answersWithError(request, &reply))
            return reply;
        return TestServerReply::success({{key("reportProfiles"), reportProfiles}});
    });
    server->setHandler(key("ChargingSessions.AddReportProfile"),
                       [this](const TestServerRequest &request) { return addReportProfile(request); });
    server->setHandler(key("ChargingSessions.UpdateReportProfile"),
                       [this](const TestServerRequest &request) { return updateReportProfile(request); });
    server->setHandler(key("ChargingSessions.RemoveReportProfile"),
                       [this](const TestServerRequest &request) { return removeReportProfile(request); });
    server->setHandler(key("ChargingSessions.SendReportProfile"),
                       [this](const TestServerRequest &request) { return sendReportProfile(request); });
}

void TestChargingSessions::setVersion(const QString &version)
{
    // The entry is taken out before it is added again, so repeated calls leave one entry, and the
    // other experiences keep their order. A null version only takes it out, which makes the server
    // one without this feature.
    QVariantList experiences;
    const QVariantList listed = m_server->helloParams().value(key("experiences")).toList();
    for (const QVariant &experience : listed) {
        if (experience.toMap().value(key("name")).toString() != experienceName)
            experiences.append(experience);
    }
    if (!version.isNull())
        experiences.append(QVariantMap{{key("name"), experienceName}, {key("version"), version}});
    m_server->setHelloValue(key("experiences"), experiences);
}

void TestChargingSessions::listWithoutVersion()
{
    // The null version removes the old entry first. The list has to be read after that, or the
    // entry with its version would come back.
    setVersion(QString());
    QVariantList experiences = m_server->helloParams().value(key("experiences")).toList();
    experiences.append(QVariantMap{{key("name"), experienceName}});
    m_server->setHelloValue(key("experiences"), experiences);
}

QUuid TestChargingSessions::weeklyProfileId()
{
    // The ids of the three fixture profiles are fixed and differ in the last digit, so that a test
    // can name a profile without searching the list.
    return QUuid(key("{8e2f4a61-3b5c-4d7e-9f10-2a3b4c5d6e01}"));
}

QUuid TestChargingSessions::customProfileId()
{
    return QUuid(key("{8e2f4a61-3b5c-4d7e-9f10-2a3b4c5d6e02}"));
}

QUuid TestChargingSessions::sparseProfileId()
{
    return QUuid(key("{8e2f4a61-3b5c-4d7e-9f10-2a3b4c5d6e03}"));
}

QVariantMap TestChargingSessions::fixtureConfiguration()
{
    // Has just the three entries that setConfiguration stores, so sending it back unchanged counts
    // as no change. The address with capitals shows whether a client keeps the spelling.
    return {{key("reporterName"), key("Household")},
            {key("reporterEmail"), key("reports@example.invalid")},
            {key("recipientEmails"), QStringList{key("anna@example.invalid"), key("Ben@Example.invalid")}}};
}

QVariantList TestChargingSessions::fixtureProfiles(const QUuid &carId, const QUuid &chargerId)
{
    // The regular profile, with each field in its usual form. The two timestamps are 604800
    // seconds apart, one week. The send time 07:30 is their 05:30 UTC in a zone two hours ahead.
    const QVariantMap weekly = {
            {key("reportProfileId"), weeklyProfileId().toString()},
            {key("name"), key("Weekly family")},
            {key("enabled"), true},
            {key("reporterName"), key("Household")},
            {key("recipientEmails"), QStringList{key("anna@example.invalid")}},
            {key("selectionType"), key("ReportSelectionTypeChargers")},
            {key("selectedThingIds"), QStringList{chargerId.toString()}},
            {key("reportPeriod"), key("ReportPeriodWeekly")},
            {key("customDayCount"), 7},
            {key("customAnchorDate"), key("2024-06-03")},
            {key("sendTime"), key("07:30")},
            // 2024-06-10 05:30 and 2024-06-17 05:30 UTC.
            {key("lastAutomaticSentTimestamp"), 1717997400},
            {key("nextAutomaticSendTimestamp"), 1718602200}};
    // The same fields in other forms that a reader has to cope with: an id without braces, the
    // selection and the period as numbers, a thing id that is no UUID, a time with seconds. One
    // timestamp is digits in a string, 1717257600 for 2024-06-01 16:00 UTC, the other an ISO date.
    const QVariantMap custom = {
            {key("reportProfileId"), customProfileId().toString(QUuid::WithoutBraces)},
            {key("name"), key("Every ten days")},
            {key("enabled"), false},
            {key("reporterName"), key("Fleet")},
            {key("recipientEmails"), QStringList{key("fleet@example.invalid"), key("ben@example.invalid")}},
            {key("selectionType"), 2},
            {key("selectedThingIds"), QStringList{carId.toString(), key("not-a-uuid")}},
            {key("reportPeriod"), 3},
            {key("customDayCount"), 10},
            {key("customAnchorDate"), key("2024-05-01")},
            {key("sendTime"), key("18:00:00")},
            {key("lastAutomaticSentTimestamp"), key("1717257600")},
            {key("nextAutomaticSendTimestamp"), key("2024-06-20T16:00:00Z")}};
    // Leaves out fields such as "enabled", the recipients and the period, and has a day count that
    // is no number, so a reader has to fall back on its defaults.
    const QVariantMap sparse = {{key("reportProfileId"), sparseProfileId().toString()},
                                {key("name"), key("Sparse")},
                                {key("selectionType"), key("Cars")},
                                {key("customDayCount"), key("ten")},
                                {key("lastAutomaticSentTimestamp"), 0}};
    return {weekly, custom, sparse};
}

QVariantMap TestChargingSessions::reportProfile(const QUuid &reportProfileId) const
{
    // An unknown id gives an empty map, so a test can also check that a profile is gone.
    const int row = profileRow(reportProfileId);
    return row < 0 ? QVariantMap() : reportProfiles.at(row).toMap();
}

void TestChargingSessions::changeConfiguration(const QVariantMap &newConfiguration)
{
    // Notifies even when the new configuration equals the old one, which setConfiguration does
    // not.
    configuration = newConfiguration;
    m_server->sendNotification(key("ChargingSessions.ConfigurationChanged"), {{key("configuration"), configuration}});
}

void TestChargingSessions::addProfile(const QVariantMap &profile)
{
    // The profile is taken as given, without a check or a new id: it has to bring its own
    // "reportProfileId" to be found later.
    reportProfiles.append(profile);
    m_server->sendNotification(key("ChargingSessions.ReportProfileAdded"), {{key("reportProfile"), profile}});
}

void TestChargingSessions::changeProfile(const QVariantMap &profile)
{
    // For an unknown id nothing is stored, yet the notification is still sent. A client can thus
    // be told of a change to a profile it never had.
    const int row = profileRow(QUuid(profile.value(key("reportProfileId")).toString()));
    if (row >= 0)
        reportProfiles[row] = profile;
    m_server->sendNotification(key("ChargingSessions.ReportProfileChanged"), {{key("reportProfile"), profile}});
}

void TestChargingSessions::removeProfile(const QUuid &reportProfileId)
{
    // As with changeProfile, an unknown id is still announced. The id goes out with braces,
    // whatever form the stored profile has.
    const int row = profileRow(reportProfileId);
    if (row >= 0)
        reportProfiles.removeAt(row);
    m_server->sendNotification(key("ChargingSessions.ReportProfileRemoved"),
                               {{key("reportProfileId"), reportProfileId.toString()}});
}

// Returns true and fills reply when the test has set an error for this method; otherwise reply is
// left alone and the handler goes on. The entry is not used up: the method keeps failing until the
// test takes it out.
bool TestChargingSessions::answersWithError(const TestServerRequest &request, TestServerReply *reply) const
{
    // A failed call comes before an error in the params, so with both set for a method only this
    // one is seen.
    if (errorTexts.contains(request.method)) {
        *reply = TestServerReply::error(errorTexts.value(request.method));
        return true;
    }
    if (errors.contains(request.method)) {
        *reply = sessionsReply(errors.value(request.method));
        return true;
    }
    return false;
}

TestServerReply TestChargingSessions::setConfiguration(const TestServerRequest &request)
{
    TestServerReply reply;
    if (answersWithError(request, &reply))
        return reply;
    const QVariantMap sent = request.params.value(key("configuration")).toMap();
    QVariantMap stored;
    // Only these three are taken over, and anything else in the request is dropped. One that was
    // not sent is stored without a value; the old one is not kept.
    for (const char *name : {"reporterName", "reporterEmail", "recipientEmails"})
        stored.insert(key(name), sent.value(key(name)));
    // Replaces the list stored by the loop with a QStringList, the type the fixture has. A
    // QVariantList of the same addresses would compare unequal below and announce a change that is
    // none.
    stored.insert(key("recipientEmails"), sent.value(key("recipientEmails")).toStringList());
    reply = TestServerReply::success();
    // Compared as a whole, so saving the same settings again is answered without a notification.
    if (stored != configuration) {
        configuration = stored;
        reply = reply.coalescedWith(notification(key("ChargingSessions.ConfigurationChanged"),
                                                 {{key("configuration"), configuration}}));
    }
    return reply;
}

TestServerReply TestChargingSessions::sendReport(const TestServerRequest &request)
{
    const QStringList cars = request.params.value(key("carThingIds")).toStringList();
    // Recorded before any error is considered, so a test also sees the cars of a refused call.
    reportedCars.append(cars);
    TestServerReply reply;
    if (answersWithError(request, &reply))
        return reply;
    // One unknown car refuses the whole report. An empty list passes, as there is nothing to
    // refuse. The ids are compared as UUIDs, so braces make no difference.
    for (const QString &car : cars) {
        if (!carThingIds.contains(QUuid(car)))
            return sessionsReply(key("ChargingSessionsErrorUnknownCarThingId"));
    }
    return sessionsReply(noError);
}

TestServerReply TestChargingSessions::addReportProfile(const TestServerRequest &request)
{
    TestServerReply reply;
    if (answersWithError(request, &reply))
        return reply;
    // Of what is sent only the name is checked: a missing or empty one is refused before anything
    // is stored.
    QVariantMap profile = request.params.value(key("reportProfile")).toMap();
    if (profile.value(key("name")).toString().isEmpty())
        return sessionsReply(key("ChargingSessionsErrorInvalidReportProfile"));
    // The server assigns these three, over whatever the client sent. The finished profile goes
    // into the list, the reply and the notification alike, so the client learns the new id from
    // either message. The timestamps start at 0.
    profile.insert(key("reportProfileId"), QUuid::createUuid().toString());
    profile.insert(key("lastAutomaticSentTimestamp"), 0);
    profile.insert(key("nextAutomaticSendTimestamp"), 0);
    reportProfiles.append(profile);
    return sessionsReply(noError, {{key("reportProfile"), profile}})
            .coalescedWith(notification(key("ChargingSessions.ReportProfileAdded"), {{key("reportProfile"), profile}}));
}

TestServerReply TestChargingSessions::updateReportProfile(const TestServerRequest &request)
{
    TestServerReply reply;
    if (answersWithError(request, &reply))
        return reply;
    // The profile sent replaces the stored one whole. A field left out of the request is therefore
    // lost, not kept.
    QVariantMap profile = request.params.value(key("reportProfile")).toMap();
    const int row = profileRow(QUuid(profile.value(key("reportProfileId")).toString()));
    if (row < 0)
        return sessionsReply(key("ChargingSessionsErrorReportProfileNotFound"));
    const QVariantMap stored = reportProfiles.at(row).toMap();
    // The send times belong to the server and are carried over from the stored profile: a client
    // that sends 0 for the next time of the weekly profile leaves it at 1718602200.
    for (const char *name : {"lastAutomaticSentTimestamp", "nextAutomaticSendTimestamp"})
        profile.insert(key(name), stored.value(key(name)));
    reportProfiles[row] = profile;
    return sessionsReply(noError, {{key("reportProfile"), profile}})
            .coalescedWith(
                    notification(key("ChargingSessions.ReportProfileChanged"), {{key("reportProfile"), profile}}));
}

TestServerReply TestChargingSessions::removeReportProfile(const TestServerRequest &request)
{
    TestServerReply reply;
    if (answersWithError(request, &reply))
        return reply;
    // Kept as text because the notification repeats the id in the client's own spelling, with or
    // without braces, while the search goes by its value.
    const QString id = request.params.value(key("reportProfileId")).toString();
    const int row = profileRow(QUuid(id));
    if (row < 0)
        return sessionsReply(key("ChargingSessionsErrorReportProfileNotFound"));
    // row was found just before and nothing has changed the list since, so it is still the right
    // one.
    reportProfiles.removeAt(row);
    return sessionsReply(noError).coalescedWith(
            notification(key("ChargingSessions.ReportProfileRemoved"), {{key("reportProfileId"), id}}));
}

// Only checks that the profile exists. A disabled one is accepted too, and the time of the last
// automatic report stays as it was.
TestServerReply TestChargingSessions::sendReportProfile(const TestServerRequest &request) const
{
    TestServerReply reply;
    if (answersWithError(request, &reply))
        return reply;
    if (profileRow(QUuid(request.params.value(key("reportProfileId")).toString())) < 0)
        return sessionsReply(key("ChargingSessionsErrorReportProfileNotFound"));
    return sessionsReply(noError);
}

// The first row with this id, or -1. Both sides are compared as QUuid, so the custom profile,
// stored without braces, is found by customProfileId(). An id that cannot be read counts as null,
// so each stored profile needs a readable one.
int TestChargingSessions::profileRow(const QUuid &reportProfileId) const
{
    for (int row = 0; row < reportProfiles.count(); ++row) {
        if (QUuid(reportProfiles.at(row).toMap().value(key("reportProfileId")).toString()) == reportProfileId)
            return row;
    }
    return -1;
}
