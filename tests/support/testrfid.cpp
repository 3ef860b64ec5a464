/*
 * Plays the server's side of managing RFID tags and enrolling new ones at a charger. Requests pass
 * a common wrapper that answers scripted errors first, then a handler that checks the params,
 * changes the tag list or the limits, and sends a notification along with its reply. An enrollment
 * is kept from its start until it is finished, timed out or canceled, and whichever comes first
 * removes it. Tags are told apart by inventory id, and duplicates are found by the hash of their
 * code.
 */
#include "testrfid.h"

#include "testserver.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace {

const QString noError = QStringLiteral("RfidErrorNoError");
const QString usernameKey = QStringLiteral("username");
// The highest value setConfig() takes for each limit, itself included. The enrollment limit is
// counted in seconds, so it can be one day at most.
const int longestLimit = 86400;

// Refusals are successful replies as well, with the reason in "rfidError". That key goes in last
// and wins over an equal one in more.
TestServerReply rfidReply(const QString &error, const QVariantMap &more = {})
{
    QVariantMap params = more;
    params.insert(QStringLiteral("rfidError"), error);
    return TestServerReply::success(params);
}

QVariantMap ecoProfile()
{
    return {{QStringLiteral("mode"), QStringLiteral("Eco")}};
}

} // namespace

TestRfid::TestRfid(TestServer *server)
    : usernames({QStringLiteral("tester"), QStringLiteral("guest")}),
      chargers({server->home().thingId(QStringLiteral("Garage wallbox"))}),
      m_server(server)
{
    tags = {tagMap(tagId(0), QStringLiteral("tester"), QStringLiteral("Blue card"), true, QStringLiteral("04A1B2C3"),
                   ecoProfile()),
            tagMap(tagId(1), QStringLiteral("tester"), QStringLiteral("Key fob"), true, QStringLiteral("04D4E5F6"),
                   {{QStringLiteral("mode"), QStringLiteral("Manual")},
                    {QStringLiteral("maxChargingCurrent"), 16},
                    {QStringLiteral("desiredPhaseCount"), 3}}),
            tagMap(tagId(2), QStringLiteral("guest"), QStringLiteral("Guest card"), false, QStringLiteral("04778899"),
                   ecoProfile())};
    server->setExperience(QStringLiteral("Rfid"), QStringLiteral("1.0"));

    using Answer = std::function<TestServerReply(const TestServerRequest &)>;
    // Collected in a table so that each method gets the same wrapper below, and setError() works
    // for all of them alike.
    const QList<QPair<QString, Answer>> answers = {
        {QStringLiteral("Rfid.GetTags"), [this](const TestServerRequest &request) { return getTags(request); }},
        {QStringLiteral("Rfid.AddTag"), [this](const TestServerRequest &request) { return addTag(request); }},
        {QStringLiteral("Rfid.UpdateTag"), [this](const TestServerRequest &request) { return updateTag(request); }},
        {QStringLiteral("Rfid.RemoveTag"), [this](const TestServerRequest &request) { return removeTag(request); }},
        {QStringLiteral("Rfid.StartEnrollment"),
         [this](const TestServerRequest &request) { return startEnrollment(request); }},
        {QStringLiteral("Rfid.CancelEnrollment"),
         [this](const TestServerRequest &request) { return cancelEnrollment(request); }},
        {QStringLiteral("Rfid.GetConfig"), [this](const TestServerRequest &) { return rfidReply(noError, limits()); }},
        {QStringLiteral("Rfid.SetConfig"), [this](const TestServerRequest &request) { return setConfig(request); }},
    };
    for (const auto &answer : answers) {
        const QString method = answer.first;
        const Answer handle = answer.second;
        // The error is looked up at each call, so setError() works at any time after construction.
        // A scripted error answers before the handler runs, which leaves the tags, enrollments and
        // limits as they were.
        server->setHandler(method, [this, method, handle](const TestServerRequest &request) {
            const QString error = m_errors.value(method);
            return error.isEmpty() ? handle(request) : rfidReply(error);
        });
    }
}

// Gives fixed ids that tests can work out themselves: index 1 ends in "01", index 10 in "10". The
// index has to lie between 0 and 99 to keep the last group at its twelve digits.
QUuid TestRfid::tagId(int index)
{
    return QUuid(QStringLiteral("{8c3a4e5f-0000-4000-8000-0000000000%1}").arg(index, 2, 10, QLatin1Char('0')));
}

// The first 16 hex digits of the code's SHA-256, that is 64 bits of it. The same code gives the
// same hash, which is what finds duplicates; the text is hashed as it comes, so upper and lower
// case differ.
QString TestRfid::tagHash(const QString &code)
{
    return QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// Builds the wire form of a tag. The code itself does not go into the map, just its hash.
QVariantMap TestRfid::tagMap(const QUuid &inventoryItemId, const QString &username, const QString &displayName,
                             bool enabled, const QString &code, const QVariantMap &profile)
{
    return {{QStringLiteral("inventoryItemId"), inventoryItemId.toString()},
            {usernameKey, username},
            {QStringLiteral("displayName"), displayName},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("tagHash"), tagHash(code)},
            {QStringLiteral("profile"), profile}};
}

void TestRfid::setError(const QString &method, const QString &error)
{
    if (error.isEmpty())
        m_errors.remove(method);
    else
        m_errors.insert(method, error);
}

// Returns a copy, or an empty map for an unknown id.
QVariantMap TestRfid::tag(const QUuid &inventoryItemId) const
{
    const int row = tagRow(inventoryItemId);
    return row < 0 ? QVariantMap() : tags.at(row).toMap();
}

// The enrollment started last among those still running, or a null id if there is none.
QUuid TestRfid::runningEnrollment() const
{
    return m_enrollmentOrder.isEmpty() ? QUuid() : m_enrollmentOrder.constLast();
}

// Ends an enrollment as if the charger had read this code. False means that it was not running,
// for instance because it was canceled before. True means that it ended, which includes ending
// with a duplicate tag.
bool TestRfid::finishEnrollment(const QUuid &enrollmentId, const QString &code)
{
    if (!m_enrollments.contains(enrollmentId))
        return false;
    // The map and the order list must name the same enrollments, so each place that ends one
    // removes it from both.
    const QVariantMap request = m_enrollments.take(enrollmentId);
    m_enrollmentOrder.removeAll(enrollmentId);
    QVariantMap params = {{QStringLiteral("enrollmentId"), enrollmentId.toString()},
                          {QStringLiteral("thingId"), request.value(QStringLiteral("thingId"))}};
    // The code is known only now, so this check could not be made at the start. The error goes out
    // in the notification, without a "tag", and the enrollment is over all the same.
    if (hashListed(tagHash(code))) {
        params.insert(QStringLiteral("rfidError"), QStringLiteral("RfidErrorDuplicateTag"));
        m_server->sendNotification(QStringLiteral("Rfid.EnrollmentFinished"), params);
        return true;
    }
    // Everything but the code and the new id comes from the request that started the enrollment.
    // If that had no "enabled", the tag starts disabled.
    const QVariantMap added = tagMap(QUuid::createUuid(), request.value(usernameKey).toString(),
                                     request.value(QStringLiteral("displayName")).toString(),
                                     request.value(QStringLiteral("enabled")).toBool(), code,
                                     request.value(QStringLiteral("profile")).toMap());
    tags.append(added);
    params.insert(QStringLiteral("rfidError"), noError);
    params.insert(QStringLiteral("tag"), added);
    m_server->sendNotification(QStringLiteral("Rfid.EnrollmentFinished"), params);
    return true;
}

// Called to let an enrollment expire. The timer in startEnrollment() finishes enrollments and does
// not time them out, and enrollmentTimeout there just sets the reported "expiresAt".
bool TestRfid::timeOutEnrollment(const QUuid &enrollmentId)
{
    if (!m_enrollments.contains(enrollmentId))
        return false;
    const QVariantMap request = m_enrollments.take(enrollmentId);
    m_enrollmentOrder.removeAll(enrollmentId);
    m_server->sendNotification(QStringLiteral("Rfid.EnrollmentTimedOut"),
                               {{QStringLiteral("enrollmentId"), enrollmentId.toString()},
                                {QStringLiteral("thingId"), request.value(QStringLiteral("thingId"))}});
    return true;
}

TestServerReply TestRfid::getTags(const TestServerRequest &request) const
{
    // Tests for the key and not for its content: without it all tags are returned, while a name
    // that owns none, known or not, gets an empty list and no error.
    if (!request.params.contains(usernameKey))
        return rfidReply(noError, {{QStringLiteral("tags"), tags}});
    const QString username = request.params.value(usernameKey).toString();
    QVariantList owned;
    for (const QVariant &tag : tags) {
        if (tag.toMap().value(usernameKey).toString() == username)
            owned.append(tag);
    }
    return rfidReply(noError, {{QStringLiteral("tags"), owned}});
}

TestServerReply TestRfid::addTag(const TestServerRequest &request)
{
    // All checks come before the list is touched, so a refused tag leaves no trace and sends no
    // notification.
    const QString error = checkNewTag(request.params);
    if (!error.isEmpty())
        return rfidReply(error);
    const QVariantMap added = tagMap(QUuid::createUuid(), request.params.value(usernameKey).toString(),
                                     request.params.value(QStringLiteral("displayName")).toString(),
                                     request.params.value(QStringLiteral("enabled")).toBool(),
                                     request.params.value(QStringLiteral("code")).toString(),
                                     request.params.value(QStringLiteral("profile")).toMap());
    tags.append(added);
    // The notification is joined to the reply and carries the same map that was stored, with the
    // new id and the hash.
    return rfidReply(noError).coalescedWith(
            TestServer::notification(QStringLiteral("Rfid.TagAdded"), {{QStringLiteral("tag"), added}}));
}

TestServerReply TestRfid::updateTag(const TestServerRequest &request)
{
    const int row = tagRow(request.params.value(QStringLiteral("inventoryItemId")).toUuid());
    if (row < 0)
        return rfidReply(QStringLiteral("RfidErrorTagNotFound"));
    const QVariantMap profile = request.params.value(QStringLiteral("profile")).toMap();
    const QString mode = profile.value(QStringLiteral("mode")).toString();
    // An empty or missing profile passes and is stored as empty. One with content needs a known
    // mode.
    if (!profile.isEmpty() && mode != QLatin1String("Eco") && mode != QLatin1String("Manual"))
        return rfidReply(QStringLiteral("RfidErrorInvalidProfile"));
    // Starts from the stored tag, so its id, user and hash stay. The three fields below are
    // replaced whether sent or not: a request without "enabled" disables the tag.
    QVariantMap changed = tags.at(row).toMap();
    changed.insert(QStringLiteral("displayName"), request.params.value(QStringLiteral("displayName")));
    changed.insert(QStringLiteral("enabled"), request.params.value(QStringLiteral("enabled")).toBool());
    changed.insert(QStringLiteral("profile"), profile);
    tags[row] = changed;
    return rfidReply(noError).coalescedWith(
            TestServer::notification(QStringLiteral("Rfid.TagChanged"), {{QStringLiteral("tag"), changed}}));
}

TestServerReply TestRfid::removeTag(const TestServerRequest &request)
{
    const QUuid inventoryItemId = request.params.value(QStringLiteral("inventoryItemId")).toUuid();
    const int row = tagRow(inventoryItemId);
    if (row < 0)
        return rfidReply(QStringLiteral("RfidErrorTagNotFound"));
    // Later rows move up by one, so a row from tagRow() holds only until the list changes.
    tags.removeAt(row);
    return rfidReply(noError).coalescedWith(TestServer::notification(
            QStringLiteral("Rfid.TagRemoved"), {{QStringLiteral("inventoryItemId"), inventoryItemId.toString()}}));
}

TestServerReply TestRfid::startEnrollment(const TestServerRequest &request)
{
    const QUuid thingId = request.params.value(QStringLiteral("thingId")).toUuid();
    // The checks go from charger to tag data to running enrollments, and the first that fails
    // picks the error.
    if (!chargers.contains(thingId))
        return rfidReply(QStringLiteral("RfidErrorInvalidParameter"));
    // checkNewTag() refuses an empty code, so the check runs on a copy with a filler. The stored
    // params stay as the client sent them.
    QVariantMap checked = request.params;
    // No code comes with an enrollment: the charger reads it.
    checked.insert(QStringLiteral("code"), QStringLiteral("enrollment"));
    const QString error = checkNewTag(checked);
    if (!error.isEmpty())
        return rfidReply(error);
    // Each charger runs one enrollment at a time, while different chargers can enroll side by
    // side.
    for (const QVariantMap &running : qAsConst(m_enrollments)) {
        if (running.value(QStringLiteral("thingId")).toUuid() == thingId)
            return rfidReply(QStringLiteral("RfidErrorEnrollmentActive"));
    }
    const QUuid enrollmentId = QUuid::createUuid();
    m_enrollments.insert(enrollmentId, request.params);
    m_enrollmentOrder.append(enrollmentId);
    // A timeout of 0 means no expiry, reported as an empty string.
    const QString expiresAt = enrollmentTimeout > 0
            ? QDateTime::currentDateTimeUtc().addSecs(enrollmentTimeout).toString(Qt::ISODate)
            : QString();
    // A negative delay leaves the enrollment running until a test ends it. A delay of 0 still
    // finishes it after this handler has returned, as the timer needs the event loop.
    if (finishEnrollmentsAfter >= 0) {
        // Counted up before use, so the codes run "04C0DE01", "04C0DE02" and so on. Each
        // enrollment needs a code of its own, or the second one would end as a duplicate.
        const QString code = QStringLiteral("04C0DE%1").arg(++m_generatedCodes, 2, 10, QLatin1Char('0'));
        const QPointer<TestServer> server = m_server;
        // The context object drops the call if it is destroyed first, which protects the captured
        // this; the QPointer does the same for the server, which finishEnrollment() uses. If the
        // enrollment has ended in the meantime, finishEnrollment() finds nothing and does nothing.
        QTimer::singleShot(finishEnrollmentsAfter, &m_timerContext, [this, server, enrollmentId, code]() {
            if (server)
                finishEnrollment(enrollmentId, code);
        });
    }
    return rfidReply(noError, {{QStringLiteral("enrollmentId"), enrollmentId.toString()},
                               {QStringLiteral("expiresAt"), expiresAt}});
}

TestServerReply TestRfid::cancelEnrollment(const TestServerRequest &request)
{
    const QUuid enrollmentId = request.params.value(QStringLiteral("enrollmentId")).toUuid();
    if (!m_enrollments.contains(enrollmentId))
        return rfidReply(QStringLiteral("RfidErrorEnrollmentNotFound"));
    // The params from the start are kept past the removal because the notification needs the
    // charger's "thingId" from them.
    const QVariantMap started = m_enrollments.take(enrollmentId);
    m_enrollmentOrder.removeAll(enrollmentId);
    return rfidReply(noError).coalescedWith(
            TestServer::notification(QStringLiteral("Rfid.EnrollmentCanceled"),
                                     {{QStringLiteral("enrollmentId"), enrollmentId.toString()},
                                      {QStringLiteral("thingId"), started.value(QStringLiteral("thingId"))}}));
}

TestServerReply TestRfid::setConfig(const TestServerRequest &request)
{
    int requested[3];
    const QStringList keys = {QStringLiteral("plugInTimeout"), QStringLiteral("authorizationTimeout"),
                              QStringLiteral("enrollmentTimeout")};
    // All three values are read and checked before one is stored, so a bad third value does not
    // leave the first two changed.
    for (int i = 0; i < 3; ++i) {
        bool number = false;
        requested[i] = request.params.value(keys.at(i)).toInt(&number);
        // A missing or non-numeric value is refused, which makes all three keys required. 0 and
        // 86400 are accepted, -1 and 86401 are not. The refusal reports the limits still in force.
        if (!number || requested[i] < 0 || requested[i] > longestLimit)
            return rfidReply(QStringLiteral("RfidErrorInvalidParameter"), limits());
    }
    // Compared before the assignments below, which would make the two sides equal. Sending the
    // current values again succeeds without a notification.
    const bool changed = requested[0] != plugInTimeout || requested[1] != authorizationTimeout
            || requested[2] != enrollmentTimeout;
    plugInTimeout = requested[0];
    authorizationTimeout = requested[1];
    enrollmentTimeout = requested[2];
    TestServerReply reply = rfidReply(noError, limits());
    if (changed)
        reply = reply.coalescedWith(TestServer::notification(QStringLiteral("Rfid.ConfigChanged"), limits()));
    return reply;
}

QVariantMap TestRfid::limits() const
{
    return {{QStringLiteral("plugInTimeout"), plugInTimeout},
            {QStringLiteral("authorizationTimeout"), authorizationTimeout},
            {QStringLiteral("enrollmentTimeout"), enrollmentTimeout}};
}

// Returns the first error found, or an empty string if the tag can be added. Shared by addTag()
// and startEnrollment(), so both refuse with the same errors in the same order: user, code,
// duplicate, profile.
QString TestRfid::checkNewTag(const QVariantMap &params) const
{
    if (!usernames.contains(params.value(usernameKey).toString()))
        return QStringLiteral("RfidErrorUserNotFound");
    const QString code = params.value(QStringLiteral("code")).toString();
    if (code.isEmpty())
        return QStringLiteral("RfidErrorInvalidParameter");
    if (hashListed(tagHash(code)))
        return QStringLiteral("RfidErrorDuplicateTag");
    const QVariantMap profile = params.value(QStringLiteral("profile")).toMap();
    const QString mode = profile.value(QStringLiteral("mode")).toString();
    // A tag may come without a profile, but one that is sent, even empty, must name a known mode.
    // Its other fields are not checked.
    if (params.contains(QStringLiteral("profile")) && mode != QLatin1String("Eco") && mode != QLatin1String("Manual"))
        return QStringLiteral("RfidErrorInvalidProfile");
    return QString();
}

// Compares ids as uuids and not as text, so the spelling of an id does not matter. Returns -1 if
// no tag has it, which callers must check before using the row.
int TestRfid::tagRow(const QUuid &inventoryItemId) const
{
    for (int row = 0; row < tags.count(); ++row) {
        if (tags.at(row).toMap().value(QStringLiteral("inventoryItemId")).toUuid() == inventoryItemId)
            return row;
    }
    return -1;
}

// Looks through the tags of all users, disabled ones included, so a code can be listed once in the
// whole house.
bool TestRfid::hashListed(const QString &hash) const
{
    for (const QVariant &tag : tags) {
        if (tag.toMap().value(QStringLiteral("tagHash")).toString() == hash)
            return true;
    }
    return false;
}
