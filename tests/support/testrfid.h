#ifndef TESTRFID_H
#define TESTRFID_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "Rfid" experience on a TestServer: RFID tags of the server's
// accounts with their charging profiles, enrollments of new tags at a
// charger, and the three time limits. Made on a server, it lists "Rfid" in
// the handshake's experiences and answers
//   "Rfid.GetTags"           {"rfidError", "tags"} (those of "username" when given)
//   "Rfid.AddTag", "Rfid.UpdateTag", "Rfid.RemoveTag"
//                            {"rfidError"}
//   "Rfid.StartEnrollment"   {"rfidError", "enrollmentId", "expiresAt"}
//   "Rfid.CancelEnrollment"  {"rfidError"}
//   "Rfid.GetConfig", "Rfid.SetConfig"
//                            {"rfidError", "plugInTimeout", "authorizationTimeout", "enrollmentTimeout"}
// and, as the server does, follows each accepted change with its
// notification in the same write, right after the reply: "Rfid.TagAdded"
// and "Rfid.TagChanged" {"tag"}, "Rfid.TagRemoved" {"inventoryItemId"},
// "Rfid.EnrollmentCanceled" {"enrollmentId", "thingId"} and
// "Rfid.ConfigChanged" with the three limits (only for a real change).
//
// A running enrollment ends when the test says so: finishEnrollment() with
// the code of the tag presented ("Rfid.EnrollmentFinished" with the new
// tag, or with "RfidErrorDuplicateTag" and no tag for a code listed
// already), timeOutEnrollment() ("Rfid.EnrollmentTimedOut"), or a cancel
// request. With finishEnrollmentsAfter set, the server itself finishes
// every enrollment that long after it started, with a new code.
//
// A tag's hash is the start of its code's SHA-256; the server keeps no code.
//
// Errors: a method given an error with setError() answers with it every
// time and changes nothing; otherwise "RfidErrorUserNotFound" for an
// account not in usernames, "RfidErrorDuplicateTag" for a code whose tag is
// listed, "RfidErrorTagNotFound" for an unknown tag,
// "RfidErrorInvalidParameter" for an empty code, a thing that is not
// among chargers or a limit outside 0 to 86400, "RfidErrorInvalidProfile"
// for a profile whose "mode" is neither "Eco" nor "Manual",
// "RfidErrorEnrollmentActive" for a second enrollment at one charger and
// "RfidErrorEnrollmentNotFound" for an unknown enrollment.
//
// The fixture: the accounts "tester" and "guest" (those of TestUsers); the
// tags "Blue card" (eco) and "Key fob" (quick, 16 A on three phases) of
// "tester" and "Guest card" (eco, disabled) of "guest"; the sample home's
// "Garage wallbox" as the one charger; limits of 120, 60 and 90 seconds.
class TestRfid
{
public:
    explicit TestRfid(TestServer *server);

    // The server's state; tests may edit it.
    QVariantList tags;
    QStringList usernames;
    QList<QUuid> chargers;
    int plugInTimeout = 120;
    int authorizationTimeout = 60;
    int enrollmentTimeout = 90;
    // Milliseconds after which the server finishes each enrollment by
    // itself; never while negative.
    int finishEnrollmentsAfter = -1;

    static QUuid tagId(int index);
    static QString tagHash(const QString &code);
    static QVariantMap tagMap(const QUuid &inventoryItemId, const QString &username, const QString &displayName,
                              bool enabled, const QString &code, const QVariantMap &profile);

    // Every call of the method answers with this "rfidError" until cleared
    // with an empty one.
    void setError(const QString &method, const QString &error);

    // The listed tag with that id; empty when there is none.
    QVariantMap tag(const QUuid &inventoryItemId) const;
    // The running enrollments: enrollment id to its request's params.
    QHash<QUuid, QVariantMap> enrollments() const { return m_enrollments; }
    // The latest enrollment started; null when none runs.
    QUuid runningEnrollment() const;

    // Ends an enrollment as the server does, announced to every connection;
    // false for an enrollment that does not run.
    bool finishEnrollment(const QUuid &enrollmentId, const QString &code);
    bool timeOutEnrollment(const QUuid &enrollmentId);

private:
    TestServerReply getTags(const TestServerRequest &request) const;
    TestServerReply addTag(const TestServerRequest &request);
    TestServerReply updateTag(const TestServerRequest &request);
    TestServerReply removeTag(const TestServerRequest &request);
    TestServerReply startEnrollment(const TestServerRequest &request);
    TestServerReply cancelEnrollment(const TestServerRequest &request);
    TestServerReply setConfig(const TestServerRequest &request);
    QVariantMap limits() const;

    // The error of a new tag's account, code or profile, or empty.
    QString checkNewTag(const QVariantMap &params) const;
    int tagRow(const QUuid &inventoryItemId) const;
    bool hashListed(const QString &hash) const;

    TestServer *m_server;
    QHash<QString, QString> m_errors;
    QHash<QUuid, QVariantMap> m_enrollments;
    QList<QUuid> m_enrollmentOrder;
    int m_generatedCodes = 0;
    // Ends the timers of enrollments that finish by themselves with this object.
    QObject m_timerContext;
};

#endif // TESTRFID_H
