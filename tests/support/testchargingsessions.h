#ifndef TESTCHARGINGSESSIONS_H
#define TESTCHARGINGSESSIONS_H

#include <QHash>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "ChargingSessions" experience on a TestServer: the report
// configuration, the on-demand report and the report profiles. Made on a
// server, it lists the experience in the handshake (setVersion) and answers
//   "ChargingSessions.GetConfiguration"    {"configuration"}
//   "ChargingSessions.SetConfiguration"    {} and, when it changed,
//                                           "ChargingSessions.ConfigurationChanged"
//   "ChargingSessions.SendReport"          {"chargingSessionsError"}
//   "ChargingSessions.GetReportProfiles"   {"reportProfiles"}
//   "ChargingSessions.AddReportProfile",
//   "ChargingSessions.UpdateReportProfile" {"chargingSessionsError", "reportProfile"}
//   "ChargingSessions.RemoveReportProfile",
//   "ChargingSessions.SendReportProfile"   {"chargingSessionsError"}
// and, as the server does, follows each accepted profile change with its
// notification in the same write: "ChargingSessions.ReportProfileAdded" and
// "...Changed" {"reportProfile"}, "...Removed" {"reportProfileId"}.
//
// Errors: "ChargingSessionsErrorReportProfileNotFound" for an unknown
// profile, "ChargingSessionsErrorUnknownCarThingId" for a car the home does
// not have. A key of errors answers that method with that error (a key
// name, or an integer) and changes nothing; a key of errorTexts answers it
// with an error reply of that text (such as "Permission denied."). Use
// TestServer::holdBack or setReply(none) for replies held or never sent.
//
// The fixture: the configuration "Household" <reports@example.invalid> to
// "anna@example.invalid" and "Ben@Example.invalid"; three profiles whose keys
// come in every form that a client must read: "Weekly family" (key names,
// ISO send time and timestamps as numbers), "Every ten days" (integers, a
// custom period with anchor date, timestamps as numeric and ISO text, one
// invalid thing id among the cars) and "Sparse" (most keys missing).
class TestChargingSessions
{
public:
    explicit TestChargingSessions(TestServer *server, const QString &version = QStringLiteral("0.2"));

    // Lists "ChargingSessions" at this version in the handshake's
    // experiences, beside the others; a null text takes it out. Takes
    // effect with the next handshake.
    void setVersion(const QString &version);
    // Lists the experience without a "version" key.
    void listWithoutVersion();

    QVariantMap configuration;
    QVariantList reportProfiles;
    // The cars the home has, for "ChargingSessions.SendReport".
    QList<QUuid> carThingIds;
    // Method name to the "chargingSessionsError" it is answered with.
    QHash<QString, QVariant> errors;
    // Method name to the text of an error reply.
    QHash<QString, QString> errorTexts;
    // The ids of "ChargingSessions.SendReport" as they came, per request.
    QList<QStringList> reportedCars;

    static QUuid weeklyProfileId();
    static QUuid customProfileId();
    static QUuid sparseProfileId();
    static QVariantMap fixtureConfiguration();
    static QVariantList fixtureProfiles(const QUuid &carId, const QUuid &chargerId);

    // The listed profile with that id; empty when there is none.
    QVariantMap reportProfile(const QUuid &reportProfileId) const;

    // Server-side changes, announced to every connection.
    void changeConfiguration(const QVariantMap &configuration);
    void addProfile(const QVariantMap &reportProfile);
    void changeProfile(const QVariantMap &reportProfile);
    void removeProfile(const QUuid &reportProfileId);

private:
    bool answersWithError(const TestServerRequest &request, TestServerReply *reply) const;
    TestServerReply setConfiguration(const TestServerRequest &request);
    TestServerReply sendReport(const TestServerRequest &request);
    TestServerReply addReportProfile(const TestServerRequest &request);
    TestServerReply updateReportProfile(const TestServerRequest &request);
    TestServerReply removeReportProfile(const TestServerRequest &request);
    TestServerReply sendReportProfile(const TestServerRequest &request) const;
    int profileRow(const QUuid &reportProfileId) const;

    TestServer *m_server;
};

#endif // TESTCHARGINGSESSIONS_H
