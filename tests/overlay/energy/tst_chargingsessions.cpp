// The charging-session reports client against the test server's
// "ChargingSessions" experience: the binding per version, the configuration
// requests, the on-demand report, the report profiles, refusals, lost links
// and notifications.

#include "overlay/energy/chargingsessions.h"
#include "overlay/energy/reportthingsproxy.h"

#include "enginefixture.h"
#include "energyhome.h"
#include "testchargingsessions.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Milliseconds. It is an upper bound and not a delay: each wait that takes it returns as soon as
// its condition holds, so a large value costs time only when a test fails.
const int networkTimeout = 10000;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A server with the energy home's cars and chargers and the experience.
struct Session
{
    // Version 0.2 is the default because report profiles are there from that version on; tests
    // that need only the configuration pass 0.1, which keeps the profile list request out of the
    // traffic.
    explicit Session(const QString &version = key("0.2"))
        : sessions(&server, version)
    {
    }

    // Kept apart from the constructor so that a test can hold methods back or set replies first.
    // The client sends its first requests as soon as it is bound, and by then such preparations
    // must be in place.
    bool connect() { return fixture.connect(); }

    // Keeps the server's order and its repeats, so a comparison with an expected list checks which
    // requests went out, how often and in what sequence.
    QStringList sessionMethods() const
    {
        QStringList methods;
        for (const QString &method : server.methods()) {
            if (method.startsWith(key("ChargingSessions.")))
                methods.append(method);
        }
        return methods;
    }

    // Sees the latest request of that method only. With several requests under way, wait for their
    // count first, or the parameters may still be those of an earlier one.
    QVariantMap lastParams(const char *method) const
    {
        return server.lastRequest(key(method)).params;
    }

    // The order of these members matters. They are initialized as declared, whatever the
    // constructor's list says: the server reference reaches into the fixture, and the home and the
    // experience need that server. Destruction runs backwards, so both are gone before the
    // fixture.
    EngineFixture fixture;
    TestServer &server = fixture.server;
    EnergyHome home{server};
    TestChargingSessions sessions;
    Engine &engine = *fixture.engine;
};

// Binds a new client and waits for the end of its first fetch.
std::unique_ptr<ChargingSessions> boundClient(Session &session)
{
    // Returns null when the first fetch does not end in time, so callers verify the pointer before
    // using it. A fetch that ends with an error also counts as ended; the client is then returned
    // without the data.
    auto client = std::make_unique<ChargingSessions>();
    client->setEngine(&session.engine);
    // The wait runs the event loop, which is what lets the replies reach the client. A client with
    // nothing to fetch passes the first check at once.
    if (!QTest::qWaitFor([&client]() { return !client->fetchingData(); }, networkTimeout))
        return nullptr;
    return client;
}

// If the last request had no configuration, or there was no such request, the result is an empty
// map, which then fails the comparison in the test.
QVariantMap sentConfiguration(const Session &session)
{
    return session.lastParams("ChargingSessions.SetConfiguration").value(key("configuration")).toMap();
}

// Binds the client while the server holds its configuration request back.
bool bindWhileTheConfigurationIsHeld(Session &session, ChargingSessions &client)
{
    // The hold has to come before the binding, since setEngine() sends the request. When this
    // returns true the request waits as the first entry of heldRequests(), and the client is still
    // fetching.
    session.server.holdBack(key("ChargingSessions.GetConfiguration"));
    if (!session.connect())
        return false;
    client.setEngine(&session.engine);
    return session.server.waitForRequest(key("ChargingSessions.GetConfiguration"), networkTimeout);
}

// The finished signals carry the command id first and the error second; those about one profile
// add its id as a third argument. Check the spy's count before calling this, as at() needs an
// existing entry.
int errorOf(const QSignalSpy &spy, int index = 0)
{
    return spy.at(index).at(1).toInt();
}

} // namespace

// Lets a reply be a column of a test table: addColumn() and QFETCH pass values through QVariant.
// The macro has to stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(TestServerReply)

class TestChargingSessions_ : public QObject
{
    Q_OBJECT

private slots:
    // Only debug output is switched off. Warnings and critical messages must still get through,
    // because a test that announces one with ignoreMessage() fails when it does not come.
    void initTestCase() { QLoggingCategory::setFilterRules(key("default.debug=false")); }

    // Qt Test runs the slots in this order and takes a slot ending in _data as the table for the
    // slot of the same name without it. The tests keep their objects in local variables, so none
    // relies on what an earlier one left.
    void bindingFollowsTheVersion_data();
    void bindingFollowsTheVersion();
    void bindingTheSameEngineOrNone();

    void configurationRequestsCarryTheWholeConfiguration();
    void configurationAnswers_data();
    void configurationAnswers();
    void quickChangesBuildOnEachOther();
    void nothingIsSentBeforeTheConfiguration();
    void recipientsCompareWithoutCase();
    void lostLinkEndsTheFetchesAndTheRequests();

    void reportsOnDemand();
    void theChosenCarsAreToldToTheirRows();
    void normalizedProfile_data();
    void normalizedProfile();
    void profileRequests();
    void profileReplyErrors_data();
    void profileReplyErrors();
    void refusals_data();
    void refusals();
    void notifications_data();
    void notifications();
    void aConfigurationChangedBringsTheSettingsIn_data();
    void aConfigurationChangedBringsTheSettingsIn();
    void repliesOfThePreviousEngineAreDropped();
    void reportThingsAreCarsOrChargersByName_data();
    void reportThingsAreCarsOrChargersByName();
};

// The versions are compared part by part: 0.10 comes after 0.2 and has profiles, though it would
// be smaller both as a decimal number and as text. What can't be read as a version still gives the
// configuration, but no profiles.
void TestChargingSessions_::bindingFollowsTheVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("profiles");

    QTest::newRow("0.1") << "0.1" << true << false;
    QTest::newRow("0.2") << "0.2" << true << true;
    QTest::newRow("0.10") << "0.10" << true << true;
    QTest::newRow("0.2.1") << "0.2.1" << true << true;
    QTest::newRow("empty") << "" << true << false;
    QTest::newRow("not a version") << "two" << true << false;
    QTest::newRow("without version") << QString() << true << false;
    // Here the experience is not listed at all, so the client must not fetch anything, in contrast
    // to the row before, which lists it without a version.
    QTest::newRow("not listed") << QString() << false << false;
}

void TestChargingSessions_::bindingFollowsTheVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, listed);
    QFETCH(bool, profiles);

    Session session(version);
    // The null string stands for two rows, and the listed column tells them apart: only the row
    // that wants the experience listed takes this step.
    if (listed && version.isNull())
        session.sessions.listWithoutVersion();
    QVERIFY(session.connect());

    ChargingSessions client;
    // Attached before the binding so that it follows the model from empty to filled and turns
    // inconsistent row signals into test failures.
    QAbstractItemModelTester tester(client.reportProfiles(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy available(&client, &ChargingSessions::reportProfilesAvailableChanged);
    QSignalSpy fetching(&client, &ChargingSessions::fetchingDataChanged);
    QSignalSpy engineChanged(&client, &ChargingSessions::engineChanged);

    // The checks after this call don't wait, so the binding must settle the availability and start
    // the fetches before setEngine() returns.
    client.setEngine(&session.engine);
    QCOMPARE(engineChanged.count(), 1);
    // One signal is expected in each row, also where the profiles stay unavailable: it is told per
    // binding and not only when the value differs.
    QCOMPARE(available.count(), 1);
    QCOMPARE(client.reportProfilesAvailable(), profiles);
    QCOMPARE(client.fetchingData(), listed);
    QTRY_VERIFY_WITH_TIMEOUT(!client.fetchingData(), networkTimeout);
    // Two changes are one start and one end. With version 0.2 two requests run under the same
    // flag, and it must not drop and rise again between their answers.
    QCOMPARE(fetching.count(), listed ? 2 : 0);
    // A request that should not exist can't be waited for. The sync comes first so that a surplus
    // one would show in the list of methods compared below.
    QVERIFY(session.fixture.sync());

    QStringList expected;
    if (listed)
        expected.append(key("ChargingSessions.GetConfiguration"));
    // Appended second because the client asks for the configuration first; the comparison of the
    // two lists is sensitive to that order.
    if (profiles)
        expected.append(key("ChargingSessions.GetReportProfiles"));
    QCOMPARE(session.sessionMethods(), expected);
    QCOMPARE(client.configuration()->reporterName(), listed ? key("Household") : QString());
    QCOMPARE(client.reportProfiles()->rowCount(), profiles ? 3 : 0);
    // Where the server has no profiles, the call gives -1 instead of a command id.
    if (!profiles)
        QCOMPARE(client.getReportProfiles(), -1);
    // Compared again at the end: neither the answers nor the refused call may announce the
    // availability a second time.
    QCOMPARE(available.count(), 1);
}

void TestChargingSessions_::bindingTheSameEngineOrNone()
{
    Session session;
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    QAbstractItemModelTester tester(client->reportProfiles(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(client->reportProfiles()->rowCount(), 3);

    QSignalSpy available(client.get(), &ChargingSessions::reportProfilesAvailableChanged);
    QSignalSpy engineChanged(client.get(), &ChargingSessions::engineChanged);
    QSignalSpy reporterName(client->configuration(), &ChargingSessionsConfiguration::reporterNameChanged);
    QSignalSpy recipients(client->configuration(), &ChargingSessionsConfiguration::recipientEmailsChanged);

    // Setting the engine that is already set must be without effect. The one counted request is
    // that of the first binding, so a page may assign the same engine again without causing
    // traffic.
    client->setEngine(&session.engine);
    QCOMPARE(engineChanged.count(), 0);
    QCOMPARE(available.count(), 0);
    QCOMPARE(session.server.requestCount(key("ChargingSessions.GetConfiguration")), 1);

    // An expected message has to be announced before the call that logs it, and each announcement
    // covers one message. That is why the calls further down each have their own.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(key("^Already have an engine:")));
    client->setEngine(nullptr);
    QCOMPARE(engineChanged.count(), 1);
    QCOMPARE(available.count(), 1);
    QVERIFY(!client->reportProfilesAvailable());
    QVERIFY(!client->fetchingData());
    // Unbinding empties everything the engine had brought in. The configuration object and the
    // model stay the same objects, so what is connected to them remains valid and merely sees them
    // cleared.
    QCOMPARE(client->reportProfiles()->rowCount(), 0);
    QCOMPARE(client->configuration()->reporterName(), QString());
    QCOMPARE(client->configuration()->recipientEmails(), QStringList());
    // Clearing tells each changed value once; a second signal would mean that the value was reset
    // in more than one step.
    QCOMPARE(reporterName.count(), 1);
    QCOMPARE(recipients.count(), 1);

    // Without an engine nothing goes out.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(key("without an engine")));
    QCOMPARE(client->setReporterName(key("Nobody")), -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(key("without an engine")));
    QCOMPARE(client->sendReport(), -1);
    QCOMPARE(client->sendReportProfile(TestChargingSessions::weeklyProfileId()), -1);
}

// A change of one value goes out as the complete configuration with that value replaced. The
// client's own copy stays as it was until the server announces the new one.
void TestChargingSessions_::configurationRequestsCarryTheWholeConfiguration()
{
    Session session(key("0.1"));
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    QSignalSpy reporterName(client->configuration(), &ChargingSessionsConfiguration::reporterNameChanged);
    // With the request held back, the test can look at what was sent and at the unchanged client
    // before the server has said anything.
    session.server.holdBack(key("ChargingSessions.SetConfiguration"));

    const int commandId = client->setReporterName(key("Garage log"));
    QVERIFY(commandId >= 0);
    QVERIFY(session.server.waitForRequest(key("ChargingSessions.SetConfiguration"), networkTimeout));
    QVariantMap expected = TestChargingSessions::fixtureConfiguration();
    expected.insert(key("reporterName"), key("Garage log"));
    // Both sides are turned into JSON so that only the content counts. As variants, a string list
    // and a list of variants would be different types even with the same addresses in them.
    QCOMPARE(QJsonObject::fromVariantMap(sentConfiguration(session)), QJsonObject::fromVariantMap(expected));
    // Only the server's word changes it.
    QCOMPARE(client->configuration()->reporterName(), key("Household"));

    // Set up after the request was sent but before its reply is released, so the signal can't be
    // missed.
    QSignalSpy finished(client.get(), &ChargingSessions::configurationRequestFinished);
    session.server.reply(session.server.heldRequests().at(0), TestServerReply::success());
    // The reply only ends the request; the new name comes in with this announcement. The values
    // sent are used again, so the name changes exactly once.
    session.sessions.changeConfiguration(expected);
    QTRY_COMPARE_WITH_TIMEOUT(client->configuration()->reporterName(), key("Garage log"), networkTimeout);
    QCOMPARE(reporterName.count(), 1);
    // The page hears the answer, so that it stops waiting.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, networkTimeout);
    QCOMPARE(finished.at(0).at(0).toInt(), commandId);
    // The reply above was given no error key, and the client takes such a success as no error.
    QCOMPARE(errorOf(finished), int(ChargingSessions::ChargingSessionsErrorNoError));
}

// The answers fall into two groups: a known error key is passed on as it is, while an unknown key
// and a failed call both become the internal error, so that neither can pass for success.
void TestChargingSessions_::configurationAnswers_data()
{
    QTest::addColumn<TestServerReply>("reply");
    QTest::addColumn<int>("expected");

    QTest::newRow("taken") << TestServerReply::success({{key("chargingSessionsError"), key("ChargingSessionsErrorNoError")}})
                           << int(ChargingSessions::ChargingSessionsErrorNoError);
    QTest::newRow("refused") << TestServerReply::success({{key("chargingSessionsError"), key("ChargingSessionsErrorInvalidEmail")}})
                             << int(ChargingSessions::ChargingSessionsErrorInvalidEmail);
    QTest::newRow("an unknown key") << TestServerReply::success({{key("chargingSessionsError"), key("Nonsense")}})
                                    << int(ChargingSessions::ChargingSessionsErrorInternalError);
    QTest::newRow("an error reply") << TestServerReply::error(key("Busy"))
                                    << int(ChargingSessions::ChargingSessionsErrorInternalError);
}

void TestChargingSessions_::configurationAnswers()
{
    QFETCH(TestServerReply, reply);
    QFETCH(int, expected);

    Session session(key("0.1"));
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    session.server.setReply(key("ChargingSessions.SetConfiguration"), reply);
    QSignalSpy finished(client.get(), &ChargingSessions::configurationRequestFinished);
    // The id returned here is the one the finished signal must bring back; a page with several
    // changes under way has nothing else to match an answer to its request.
    const int commandId = client->setReporterEmail(key("log@example.invalid"));
    QVERIFY(commandId >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, networkTimeout);
    QCOMPARE(finished.at(0).at(0).toInt(), commandId);
    QCOMPARE(errorOf(finished), expected);
}

// Since each request carries the whole configuration, a second change built on the state before
// the first would undo it. A change therefore starts from the latest one still unanswered, and
// from the configuration the client holds when none is.
void TestChargingSessions_::quickChangesBuildOnEachOther()
{
    Session session(key("0.1"));
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    const QString method = key("ChargingSessions.SetConfiguration");
    session.server.holdBack(method);

    // Neither request is answered yet when the next change is made, so the second has to contain
    // both new addresses although the client's configuration still shows two recipients.
    client->addRecipientEmail(key("carl@example.invalid"));
    client->addRecipientEmail(key("dora@example.invalid"));
    QVERIFY(session.server.waitForRequests(method, 2, networkTimeout));
    // The two recipients of the fixture come first, in their own spelling, and the new ones follow
    // in the order in which they were added.
    const QStringList both = {key("anna@example.invalid"), key("Ben@Example.invalid"), key("carl@example.invalid"),
                              key("dora@example.invalid")};
    QCOMPARE(sentConfiguration(session).value(key("recipientEmails")).toStringList(), both);

    // The first fails, the second arrives: the next builds on the second only.
    session.server.reply(session.server.heldRequests().at(0), TestServerReply::error(key("Invalid")));
    // The client must have taken in the error before the next change is made; otherwise the test
    // would not show what a failed request does to the base.
    QVERIFY(session.fixture.sync());
    // The second request is still unanswered and had been built with carl's address in it. The
    // failure of the first must not take that address out of the third.
    client->setReporterEmail(key("garage@example.invalid"));
    QVERIFY(session.server.waitForRequests(method, 3, networkTimeout));
    QCOMPARE(sentConfiguration(session).value(key("recipientEmails")).toStringList(), both);

    // Once everything failed, the held configuration is the base again.
    session.server.reply(session.server.heldRequests().at(1), TestServerReply::error(key("Invalid")));
    // The held requests keep their places after a reply: index 0 was answered earlier, and 1 and 2
    // are still the second and the third.
    session.server.reply(session.server.heldRequests().at(2), TestServerReply::error(key("Invalid")));
    QVERIFY(session.fixture.sync());
    // With nothing unanswered, the fourth request is the fixture's configuration plus the new
    // name. The added recipients and the garage address of the failed requests must be gone.
    client->setReporterName(key("Again"));
    QVERIFY(session.server.waitForRequests(method, 4, networkTimeout));
    QVariantMap expected = TestChargingSessions::fixtureConfiguration();
    expected.insert(key("reporterName"), key("Again"));
    QCOMPARE(QJsonObject::fromVariantMap(sentConfiguration(session)), QJsonObject::fromVariantMap(expected));
}

// A request carries the whole configuration, so one built before the fetch has ended would lack
// the server's other values. Until then the setters log a warning and send nothing.
void TestChargingSessions_::nothingIsSentBeforeTheConfiguration()
{
    Session session(key("0.1"));
    ChargingSessions client;
    QVERIFY(bindWhileTheConfigurationIsHeld(session, client));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(key("has not arrived")));
    QCOMPARE(client.setReporterName(key("Early")), -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(key("has not arrived")));
    client.addRecipientEmail(key("early@example.invalid"));
    QVERIFY(session.fixture.sync());
    // Checked after both attempts, as the -1 alone would not prove that the server was left
    // untouched.
    QCOMPARE(session.server.requestCount(key("ChargingSessions.SetConfiguration")), 0);

    session.server.reply(session.server.heldRequests().at(0),
                         TestServerReply::success({{key("configuration"), session.sessions.configuration}}));
    QTRY_VERIFY_WITH_TIMEOUT(!client.fetchingData(), networkTimeout);
    // The same call that was refused above gets a command id once the configuration is there.
    QVERIFY(client.setReporterName(key("Late")) >= 0);
}

// Addresses are matched without regard to case, both for finding duplicates and for removing. A
// call that would leave the list as it is sends no request.
void TestChargingSessions_::recipientsCompareWithoutCase()
{
    Session session(key("0.1"));
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    const QString method = key("ChargingSessions.SetConfiguration");

    client->addRecipientEmail(key("ben@example.invalid"));
    client->removeRecipientEmail(key("nobody@example.invalid"));
    QVERIFY(session.fixture.sync());
    QCOMPARE(session.server.requestCount(method), 0);

    // A third spelling still finds the stored address, and only the other recipient remains in the
    // request.
    client->removeRecipientEmail(key("BEN@example.INVALID"));
    QVERIFY(session.server.waitForRequest(method, networkTimeout));
    QCOMPARE(sentConfiguration(session).value(key("recipientEmails")).toStringList(),
             QStringList{key("anna@example.invalid")});
    QTRY_COMPARE_WITH_TIMEOUT(client->configuration()->recipientEmails(), QStringList{key("anna@example.invalid")},
                              networkTimeout);
}

// A closed connection must end what waits for an answer, or the page would show a fetch for ever.
// What had already arrived stays, and a new binding starts over.
void TestChargingSessions_::lostLinkEndsTheFetchesAndTheRequests()
{
    Session session;
    session.server.holdBack(key("ChargingSessions.GetConfiguration"));
    session.server.holdBack(key("ChargingSessions.GetReportProfiles"));
    QVERIFY(session.connect());
    ChargingSessions client;
    // The spy exists before the binding, because the list is requested by setEngine() itself and
    // not by a call of the test.
    QSignalSpy profilesFinished(&client, &ChargingSessions::getReportProfilesFinished);
    client.setEngine(&session.engine);
    // The profile list is asked for after the configuration, so once this request is in, both
    // fetches are waiting.
    QVERIFY(session.server.waitForRequest(key("ChargingSessions.GetReportProfiles"), networkTimeout));
    QVERIFY(client.fetchingData());
    // What the server announced meanwhile is held.
    session.sessions.changeConfiguration(TestChargingSessions::fixtureConfiguration());
    // An announced configuration is taken in while the fetch for it is still open; it doesn't have
    // to wait for the held answer.
    QTRY_COMPARE_WITH_TIMEOUT(client.configuration()->reporterName(), key("Household"), networkTimeout);

    session.server.closeConnections();
    QTRY_VERIFY_WITH_TIMEOUT(!client.fetchingData(), networkTimeout);
    // Losing the link is not the same as unbinding: the values remain, whereas setEngine(nullptr)
    // would clear them.
    QCOMPARE(client.configuration()->reporterName(), key("Household"));
    QCOMPARE(profilesFinished.count(), 1);
    // The server never answered, so no error of the experience applies and -1 is reported in its
    // place.
    QCOMPARE(errorOf(profilesFinished), -1);

    // The page binds again once the client is back.
    session.server.removeHandlers(key("ChargingSessions.GetConfiguration"));
    session.server.removeHandlers(key("ChargingSessions.GetReportProfiles"));
    // The handlers that held the two requests were just removed, so another experience on the same
    // server takes over answering for the new binding.
    TestChargingSessions answering(&session.server);
    // The engine's client connects again without help from the test. That may take longer than an
    // ordinary answer, hence the 30 seconds instead of the common limit.
    QTRY_VERIFY_WITH_TIMEOUT(session.engine.jsonRpcClient()->connected(), 30000);
    // The engine is still the same object, and setting it again would do nothing. Passing null
    // first is what makes the next call a real binding with new fetches.
    client.setEngine(nullptr);
    client.setEngine(&session.engine);
    QTRY_VERIFY_WITH_TIMEOUT(!client.fetchingData(), networkTimeout);
    QCOMPARE(client.reportProfiles()->rowCount(), 3);
    QVERIFY(client.setReporterName(key("Back")) >= 0);

    // A profile request lost with the link ends with -1.
    session.server.holdBack(key("ChargingSessions.SendReportProfile"));
    // The finished signal of a lost request still names its command and its profile, so that the
    // page can release the right row.
    QSignalSpy sendFinished(&client, &ChargingSessions::sendReportProfileFinished);
    const int commandId = client.sendReportProfile(TestChargingSessions::weeklyProfileId());
    QVERIFY(commandId >= 0);
    QVERIFY(session.server.waitForRequest(key("ChargingSessions.SendReportProfile"), networkTimeout));
    session.server.closeConnections();
    QTRY_COMPARE_WITH_TIMEOUT(sendFinished.count(), 1, networkTimeout);
    QCOMPARE(sendFinished.at(0).at(0).toInt(), commandId);
    QCOMPARE(errorOf(sendFinished), -1);
    QCOMPARE(sendFinished.at(0).at(2).toUuid(), TestChargingSessions::weeklyProfileId());
}

// The report covers the cars chosen beforehand, and the choice serves for one report only. Without
// a choice the request has no parameters at all, which differs from sending an empty list.
void TestChargingSessions_::reportsOnDemand()
{
    Session session(key("0.1"));
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    QSignalSpy finished(client.get(), &ChargingSessions::sendReportFinished);
    const QString method = key("ChargingSessions.SendReport");

    const int first = client->sendReport();
    QVERIFY(session.server.waitForRequest(method, networkTimeout));
    QVERIFY(!session.server.lastRequest(method).hasParams);

    client->addCarToReport(session.home.companyCarId());
    client->addCarToReport(session.home.familyCarId());
    // The company car is chosen a second time. The count stays at two, and the car keeps its first
    // place in the request.
    client->addCarToReport(session.home.companyCarId());
    QCOMPARE(client->carsToReport().count(), 2);
    client->sendReport();
    QVERIFY(session.server.waitForRequests(method, 2, networkTimeout));
    // The ids go out as text with braces, in the order chosen. The parentheses around the expected
    // list keep its comma from splitting the macro's arguments.
    QCOMPARE(session.lastParams("ChargingSessions.SendReport").value(key("carThingIds")).toStringList(),
             (QStringList{session.home.companyCarId().toString(QUuid::WithBraces),
                          session.home.familyCarId().toString(QUuid::WithBraces)}));
    QVERIFY(client->carsToReport().isEmpty());

    // Sent without choosing again: the missing parameters prove that the second report used up the
    // choice on the wire too, and not only in the getter.
    client->sendReport();
    QVERIFY(session.server.waitForRequests(method, 3, networkTimeout));
    QVERIFY(!session.server.lastRequest(method).hasParams);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, networkTimeout);
    // The answers come back in the order of the requests, so the first signal belongs to the first
    // report.
    QCOMPARE(finished.at(0).at(0).toInt(), first);
    QCOMPARE(errorOf(finished), int(ChargingSessions::ChargingSessionsErrorNoError));
}

// A list of the cars shows each one's choice as the manager holds it, and
// hears of each change; the report takes the choice away.
void TestChargingSessions_::theChosenCarsAreToldToTheirRows()
{
    Session session(key("0.1"));
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    QSignalSpy changed(client.get(), &ChargingSessions::carsToReportChanged);
    const QUuid company = session.home.companyCarId();
    const QUuid family = session.home.familyCarId();

    client->addCarToReport(company);
    QVERIFY(client->carInReport(company));
    QVERIFY(!client->carInReport(family));
    QCOMPARE(client->carsToReportCount(), 1);
    client->addCarToReport(company);
    // Two calls but one signal: adding a car that is already chosen changes nothing, so the rows
    // are not told.
    QCOMPARE(changed.count(), 1);
    client->addCarToReport(family);
    client->removeCarFromReport(company);
    QVERIFY(!client->carInReport(company));
    QVERIFY(client->carInReport(family));
    // Counted so far: the company car added, the family car added, the company car removed. The
    // removal repeated below finds nothing and leaves the count at three.
    QCOMPARE(changed.count(), 3);
    client->removeCarFromReport(company);
    QCOMPARE(changed.count(), 3);

    QVERIFY(client->sendReport() >= 0);
    // There is no wait after sending, so the choice has to be gone when sendReport() returns and
    // not only when the answer arrives.
    QVERIFY(!client->carInReport(family));
    QCOMPARE(client->carsToReportCount(), 0);
    QCOMPARE(changed.count(), 4);
}

// The period and the selection may come in as numbers, but the server is sent key names. A number
// within the range is replaced by its name, also when it is given as text; one outside it, such as
// 9, is left alone.
void TestChargingSessions_::normalizedProfile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("period 3") << "reportPeriod" << QVariant(3) << QVariant("ReportPeriodCustomDays");
    QTest::newRow("period 9") << "reportPeriod" << QVariant(9) << QVariant(9);
    QTest::newRow("period key name") << "reportPeriod" << QVariant("ReportPeriodWeekly")
                                     << QVariant("ReportPeriodWeekly");
    QTest::newRow("selection 2") << "selectionType" << QVariant(2) << QVariant("ReportSelectionTypeCars");
    QTest::newRow("selection 1 as text") << "selectionType" << QVariant("1") << QVariant("ReportSelectionTypeChargers");
    // The same 3 that becomes a key name as a period stays a number here: the conversion goes by
    // the key and not by the value.
    QTest::newRow("other key") << "customDayCount" << QVariant(3) << QVariant(3);
}

void TestChargingSessions_::normalizedProfile()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    // No engine is bound, because the conversion works on the map alone.
    ChargingSessions client;
    // The name travels along to show that keys without a conversion are neither lost nor altered.
    const QVariantMap normalized = client.normalizedReportProfile({{key, value}, {QStringLiteral("name"), "n"}});
    QCOMPARE(normalized.value(key), expected);
    QCOMPARE(normalized.value(QStringLiteral("name")), QVariant("n"));
}

// One profile is taken through its whole life: added, changed, sent and removed. The id the server
// gave it on adding links the steps, so a failure early on makes the later ones fail too.
void TestChargingSessions_::profileRequests()
{
    Session session;
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    ReportProfiles *profiles = client->reportProfiles();
    QAbstractItemModelTester tester(profiles, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy added(client.get(), &ChargingSessions::addReportProfileFinished);
    QSignalSpy updated(client.get(), &ChargingSessions::updateReportProfileFinished);
    QSignalSpy removed(client.get(), &ChargingSessions::removeReportProfileFinished);
    QSignalSpy sent(client.get(), &ChargingSessions::sendReportProfileFinished);

    // Selection and period are given as numbers on purpose, since the request must carry their
    // names. There is no profile id yet; the server assigns it.
    const QVariantMap newProfile = {{key("name"), key("Quarterly")},
                                    {key("enabled"), true},
                                    {key("reporterName"), key("Household")},
                                    {key("recipientEmails"), QStringList{key("anna@example.invalid")}},
                                    {key("selectionType"), 0},
                                    {key("selectedThingIds"), QStringList()},
                                    {key("reportPeriod"), 2},
                                    {key("customDayCount"), 30},
                                    {key("customAnchorDate"), key("2024-07-01")},
                                    {key("sendTime"), key("06:15")}};
    const int addId = client->addReportProfile(newProfile);
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, networkTimeout);
    // Read only after the finished signal, when the request is sure to have reached the server.
    const QVariantMap sentProfile = session.lastParams("ChargingSessions.AddReportProfile").value(key("reportProfile")).toMap();
    QCOMPARE(sentProfile.value(key("reportPeriod")).toString(), key("ReportPeriodQuarterly"));
    QCOMPARE(sentProfile.value(key("selectionType")).toString(), key("ReportSelectionTypeAll"));
    QCOMPARE(sentProfile.value(key("sendTime")).toString(), key("06:15"));
    QCOMPARE(added.at(0).at(0).toInt(), addId);
    QCOMPARE(errorOf(added), int(ChargingSessions::ChargingSessionsErrorNoError));
    const QUuid newId = added.at(0).at(2).toUuid();
    QVERIFY(!newId.isNull());
    // Compared without a wait: by the time the page hears of the success, the new profile must
    // already be in the model, so that the page can look it up by the id just received.
    QCOMPARE(profiles->rowCount(), 4);
    QCOMPARE(profiles->get(newId)->reportPeriod(), ReportProfile::ReportPeriodQuarterly);

    // An update sends the complete profile and not just the difference. The copy needs the id
    // added, as it would not name a profile otherwise.
    QVariantMap change = newProfile;
    change.insert(key("reportProfileId"), newId);
    change.insert(key("enabled"), false);
    const int updateId = client->updateReportProfile(change);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, networkTimeout);
    QCOMPARE(updated.at(0).at(0).toInt(), updateId);
    QCOMPARE(updated.at(0).at(2).toUuid(), newId);
    QCOMPARE(profiles->get(newId)->enabled(), false);

    const int sendId = client->sendReportProfile(newId);
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, networkTimeout);
    QCOMPARE(session.lastParams("ChargingSessions.SendReportProfile").value(key("reportProfileId")).toUuid(), newId);
    QCOMPARE(sent.at(0).at(0).toInt(), sendId);
    QCOMPARE(sent.at(0).at(2).toUuid(), newId);

    const int removeId = client->removeReportProfile(newId);
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, networkTimeout);
    QCOMPARE(removed.at(0).at(0).toInt(), removeId);
    QCOMPARE(errorOf(removed), int(ChargingSessions::ChargingSessionsErrorNoError));
    QCOMPARE(removed.at(0).at(2).toUuid(), newId);
    QCOMPARE(profiles->rowCount(), 3);
    // Asking for an id that is no longer there gives null; callers have to expect that after a
    // removal.
    QVERIFY(!profiles->get(newId));
}

// The server may name an error by key or by number. The profile methods take both, so 7 becomes
// the missing profile; for the on-demand report only key names count, and the same 7 ends as -1. A
// name nobody knows is an internal error.
void TestChargingSessions_::profileReplyErrors_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariant>("error");
    QTest::addColumn<int>("expected");

    QTest::newRow("update, key name, no profile")
            << "ChargingSessions.UpdateReportProfile" << QVariant("ChargingSessionsErrorInvalidReportProfile")
            << int(ChargingSessions::ChargingSessionsErrorInvalidReportProfile);
    QTest::newRow("send profile, integer 7") << "ChargingSessions.SendReportProfile" << QVariant(7)
                                             << int(ChargingSessions::ChargingSessionsErrorReportProfileNotFound);
    QTest::newRow("remove, unknown name") << "ChargingSessions.RemoveReportProfile" << QVariant("NoSuchError")
                                          << int(ChargingSessions::ChargingSessionsErrorInternalError);
    QTest::newRow("report, integer 7") << "ChargingSessions.SendReport" << QVariant(7) << -1;
    QTest::newRow("report, key name") << "ChargingSessions.SendReport"
                                      << QVariant("ChargingSessionsErrorSendEmailFailed")
                                      << int(ChargingSessions::ChargingSessionsErrorSendEmailFailed);
}

void TestChargingSessions_::profileReplyErrors()
{
    QFETCH(QString, method);
    QFETCH(QVariant, error);
    QFETCH(int, expected);

    Session session;
    // The error is set for the tested method alone, so the binding still succeeds and the three
    // profiles are there when the request fails.
    session.sessions.errors.insert(method, error);
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);

    const QUuid id = TestChargingSessions::customProfileId();
    std::unique_ptr<QSignalSpy> finished;
    int commandId = -1;
    // The signals differ in their arguments, so each method gets its own spy, created before the
    // request is sent. The last branch is the on-demand report.
    if (method.endsWith(QLatin1String("UpdateReportProfile"))) {
        finished = std::make_unique<QSignalSpy>(client.get(), &ChargingSessions::updateReportProfileFinished);
        commandId = client->updateReportProfile(session.sessions.reportProfile(id));
    } else if (method.endsWith(QLatin1String("SendReportProfile"))) {
        finished = std::make_unique<QSignalSpy>(client.get(), &ChargingSessions::sendReportProfileFinished);
        commandId = client->sendReportProfile(id);
    } else if (method.endsWith(QLatin1String("RemoveReportProfile"))) {
        finished = std::make_unique<QSignalSpy>(client.get(), &ChargingSessions::removeReportProfileFinished);
        commandId = client->removeReportProfile(id);
    } else {
        finished = std::make_unique<QSignalSpy>(client.get(), &ChargingSessions::sendReportFinished);
        commandId = client->sendReport();
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished->count(), 1, networkTimeout);
    QCOMPARE(finished->at(0).at(0).toInt(), commandId);
    QCOMPARE(errorOf(*finished), expected);
    // The signal of the on-demand report has two arguments and no profile id, so the third is
    // looked at only where there is one.
    if (finished->at(0).count() > 2)
        QCOMPARE(finished->at(0).at(2).toUuid(), id);
    // A request that failed must not touch the model. This counts above all for the removal, where
    // a row taken out too early would be missing.
    QCOMPARE(client->reportProfiles()->rowCount(), 3);
}

// A refusal is recognized by its exact text: another case or a missing full stop makes it an
// ordinary internal error. A refused profile request also empties the list, even if the list had
// arrived before; the on-demand report knows no such refusal and leaves it.
void TestChargingSessions_::refusals_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("profilesLeft");

    const QString denied = key("Permission denied.");
    QTest::newRow("list refused") << "ChargingSessions.GetReportProfiles" << denied
                                  << int(ChargingSessions::ChargingSessionsErrorPermissionDenied) << 0;
    QTest::newRow("list, other case") << "ChargingSessions.GetReportProfiles" << key("permission denied.")
                                      << int(ChargingSessions::ChargingSessionsErrorInternalError) << 0;
    QTest::newRow("list, without full stop") << "ChargingSessions.GetReportProfiles" << key("Permission denied")
                                             << int(ChargingSessions::ChargingSessionsErrorInternalError) << 0;
    QTest::newRow("send profile refused") << "ChargingSessions.SendReportProfile" << denied
                                          << int(ChargingSessions::ChargingSessionsErrorPermissionDenied) << 0;
    QTest::newRow("send profile, other text") << "ChargingSessions.SendReportProfile" << key("Busy")
                                              << int(ChargingSessions::ChargingSessionsErrorInternalError) << 3;
    QTest::newRow("report, same text") << "ChargingSessions.SendReport" << denied << -1 << 3;
}

void TestChargingSessions_::refusals()
{
    QFETCH(QString, method);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(int, profilesLeft);

    const bool listRequest = method.endsWith(QLatin1String("GetReportProfiles"));
    Session session;
    // The list is requested during the binding, so its refusal has to be set before. For the other
    // methods the text is set later, so that the list comes in first and can be seen to vanish or
    // stay.
    if (listRequest)
        session.sessions.errorTexts.insert(method, text);
    QVERIFY(session.connect());
    ChargingSessions client;
    QAbstractItemModelTester tester(client.reportProfiles(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy listed(&client, &ChargingSessions::getReportProfilesFinished);
    client.setEngine(&session.engine);
    QTRY_VERIFY_WITH_TIMEOUT(!client.fetchingData(), networkTimeout);

    // A value that no row expects; -1 would not do, as it is a valid outcome here.
    int result = -2;
    if (listRequest) {
        QCOMPARE(listed.count(), 1);
        result = errorOf(listed);
    } else {
        session.sessions.errorTexts.insert(method, text);
        const bool report = method.endsWith(QLatin1String("SendReport"));
        // Pointers to the two signals have different types and can't share one conditional
        // expression, so the text form is used. The compiler doesn't check it: if a signal's
        // arguments change, these strings must be changed too.
        QSignalSpy finished(&client, report ? SIGNAL(sendReportFinished(int, ChargingSessions::ChargingSessionsError))
                                            : SIGNAL(sendReportProfileFinished(int, ChargingSessions::ChargingSessionsError, QUuid)));
        if (report)
            client.sendReport();
        else
            client.sendReportProfile(TestChargingSessions::weeklyProfileId());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, networkTimeout);
        result = errorOf(finished);
    }
    QCOMPARE(result, expected);
    QCOMPARE(client.reportProfiles()->rowCount(), profilesLeft);
    QVERIFY(!client.fetchingData());

    // Profile notifications follow only a list that arrived.
    QVariantMap extra = session.sessions.reportProfile(TestChargingSessions::sparseProfileId());
    // A new id makes the copy a further profile rather than a change to an existing one.
    extra.insert(key("reportProfileId"), QUuid::createUuid().toString());
    session.sessions.addProfile(extra);
    QVERIFY(session.fixture.sync());
    // With three profiles left, the announced one becomes the fourth. After a refusal the list has
    // to stay empty: a single row would look like the complete list.
    QCOMPARE(client.reportProfiles()->rowCount(), profilesLeft == 0 ? 0 : profilesLeft + 1);
}

// The listRequests column counts all requests for the list, including the one at binding. So 1
// means that the notification was enough by itself, and 2 that the client fetched the list again
// because the notification had no usable profile.
void TestChargingSessions_::notifications_data()
{
    QTest::addColumn<QString>("notification");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("listRequests");
    QTest::addColumn<QString>("reporterName");
    QTest::addColumn<QString>("firstName");

    QVariantMap configuration = TestChargingSessions::fixtureConfiguration();
    configuration.insert(key("reporterName"), key("Renamed household"));
    QVariantMap profile = TestChargingSessions::fixtureProfiles(QUuid(), QUuid()).at(0).toMap();
    profile.insert(key("name"), key("Weekly, renamed"));
    // It has the renamed profile's values but an id of its own, so it must become a fourth row and
    // leave the name in the first row as it was.
    QVariantMap another = profile;
    another.insert(key("reportProfileId"), key("{8e2f4a61-3b5c-4d7e-9f10-2a3b4c5d6eff}"));

    QTest::newRow("configuration changed")
            << "ChargingSessions.ConfigurationChanged" << QVariantMap{{key("configuration"), configuration}} << 3 << 1
            << "Renamed household" << "Weekly family";
    QTest::newRow("profile added") << "ChargingSessions.ReportProfileAdded"
                                   << QVariantMap{{key("reportProfile"), another}} << 4 << 1 << "Household"
                                   << "Weekly family";
    QTest::newRow("profile changed") << "ChargingSessions.ReportProfileChanged"
                                     << QVariantMap{{key("reportProfile"), profile}} << 3 << 1 << "Household"
                                     << "Weekly, renamed";
    QTest::newRow("profile changed without profile") << "ChargingSessions.ReportProfileChanged" << QVariantMap()
                                                     << 3 << 2 << "Household" << "Weekly family";
    QTest::newRow("profile added, empty profile")
            << "ChargingSessions.ReportProfileAdded" << QVariantMap{{key("reportProfile"), QVariantMap()}} << 3 << 2
            << "Household" << "Weekly family";
    // The second profile moves up, so the first name also shows that the right row was removed.
    QTest::newRow("profile removed")
            << "ChargingSessions.ReportProfileRemoved"
            << QVariantMap{{key("reportProfileId"), TestChargingSessions::weeklyProfileId().toString()}} << 2 << 1
            << "Household" << "Every ten days";
    QTest::newRow("unknown") << "ChargingSessions.SomethingElse" << QVariantMap() << 3 << 1 << "Household"
                             << "Weekly family";
}

void TestChargingSessions_::notifications()
{
    QFETCH(QString, notification);
    QFETCH(QVariantMap, params);

    Session session;
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    QAbstractItemModelTester tester(client->reportProfiles(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Sent past the test experience, whose own profiles stay as they were. A list fetched again
    // therefore brings the three original ones, which is what the rows with two requests expect.
    session.server.sendNotification(notification, params);
    QVERIFY(session.fixture.sync());
    // The order of the two waits matters. Before the sync the client may not have seen the
    // notification, and the flag would still be down from the binding, so this check would pass
    // before a new fetch had begun.
    QTRY_VERIFY_WITH_TIMEOUT(!client->fetchingData(), networkTimeout);
    QTEST(client->reportProfiles()->rowCount(), "rows");
    QTEST(session.server.requestCount(key("ChargingSessions.GetReportProfiles")), "listRequests");
    QTEST(client->configuration()->reporterName(), "reporterName");
    QTEST(client->reportProfiles()->get(0)->name(), "firstName");
}

// The report settings whose fetch failed are in once the server tells
// them whole; a change that names no configuration leaves them failed.
void TestChargingSessions_::aConfigurationChangedBringsTheSettingsIn_data()
{
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<bool>("whole");
    QTest::newRow("the configuration") << QVariantMap{{key("configuration"), TestChargingSessions::fixtureConfiguration()}}
                                       << true;
    QTest::newRow("no configuration") << QVariantMap() << false;
}

void TestChargingSessions_::aConfigurationChangedBringsTheSettingsIn()
{
    QFETCH(QVariantMap, params);
    QFETCH(bool, whole);

    Session session;
    // Only the configuration fails. The fetch still ends, which is why boundClient() returns a
    // client whose state for this entry is Failed.
    session.server.setReply(key("ChargingSessions.GetConfiguration"), TestServerReply::error(key("Not now")));
    QVERIFY(session.connect());
    auto client = boundClient(session);
    QVERIFY(client);
    QCOMPARE(client->listStates().value(key("configuration")).toInt(), int(ListState::Failed));

    session.server.sendNotification(key("ChargingSessions.ConfigurationChanged"), params);
    QVERIFY(session.fixture.sync());
    QCOMPARE(client->listStates().value(key("configuration")).toInt(), int(whole ? ListState::In : ListState::Failed));
    // The list of failures and the state have to agree: the entry leaves the failures exactly when
    // the state turns to In.
    QCOMPARE(client->loadFailures().contains(key("configuration")), !whole);
    if (whole)
        QCOMPARE(client->configuration()->reporterName(), key("Household"));
}

// Answers belong to the binding that asked for them. After a change of engine, a late reply to the
// old request may neither set values nor end the fetch that the new engine has begun.
void TestChargingSessions_::repliesOfThePreviousEngineAreDropped()
{
    Session session(key("0.1"));
    ChargingSessions client;
    QVERIFY(bindWhileTheConfigurationIsHeld(session, client));
    // Kept so that this very request can be answered later, after the second one has joined it in
    // the list.
    const TestServerRequest first = session.server.heldRequests().at(0);

    Engine other;
    QVERIFY(session.fixture.connectAnother(&other));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(key("^Already have an engine:")));
    client.setEngine(&other);
    // The count includes the request of the first engine, so two means that the new binding has
    // asked for itself.
    QVERIFY(session.server.waitForRequests(key("ChargingSessions.GetConfiguration"), 2, networkTimeout));
    const TestServerRequest second = session.server.heldRequests().at(1);

    // The first server's late answer changes nothing.
    QVariantMap stale = TestChargingSessions::fixtureConfiguration();
    stale.insert(key("reporterName"), key("Stale"));
    session.server.reply(first, TestServerReply::success({{key("configuration"), stale}}));
    QVERIFY(session.fixture.sync());
    QCOMPARE(client.configuration()->reporterName(), QString());
    // If the old reply were counted for the new binding, the fetch would look finished although
    // its own request is still unanswered.
    QVERIFY(client.fetchingData());

    // A change announced meanwhile stays through an error reply.
    session.sessions.changeConfiguration(TestChargingSessions::fixtureConfiguration());
    QTRY_COMPARE_WITH_TIMEOUT(client.configuration()->reporterName(), key("Household"), networkTimeout);
    // The error ends the fetch but must not clear what the announcement brought; the checks below
    // find the name and both recipients in place.
    session.server.reply(second, TestServerReply::error(key("Internal error")));
    QTRY_VERIFY_WITH_TIMEOUT(!client.fetchingData(), networkTimeout);
    QCOMPARE(client.configuration()->reporterName(), key("Household"));
    QCOMPARE(client.configuration()->recipientEmails().count(), 2);
    // Changes are accepted although the fetch failed, because a whole configuration is held. What
    // matters is having one, not how it came in.
    QVERIFY(client.setReporterName(key("Now")) >= 0);
}

// Each table row lists the names in alphabetical order, and the comparison of whole lists checks
// the sorting as well as that nothing else is shown.
void TestChargingSessions_::reportThingsAreCarsOrChargersByName_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("cars") << "electricvehicle" << QStringList{key("Company car"), key("Family car")};
    QTest::newRow("chargers") << "evcharger" << QStringList{key("Carport wallbox"), key("Garage wallbox")};
    QTest::newRow("nothing") << "" << QStringList();
}

void TestChargingSessions_::reportThingsAreCarsOrChargersByName()
{
    QFETCH(QString, interface);
    QFETCH(QStringList, names);

    Session session;
    ReportThingsProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setShownInterface(interface);
    // The things themselves are needed here, so the fixture also fetches them, whereas the other
    // tests only connect and let the client ask for its own data.
    QVERIFY(session.fixture.connectAndFetch());
    // The interface was set before the things, so the proxy has to apply a filter chosen earlier
    // to a model that arrives later.
    proxy.setThings(session.fixture.thingManager()->things());
    QStringList shown;
    for (int row = 0; row < proxy.rowCount(); ++row)
        shown.append(proxy.get(row)->name());
    QCOMPARE(shown, names);
    // The row just past the end gives null. In the table row that shows no things this is row 0,
    // so an empty proxy is covered too.
    QVERIFY(!proxy.get(proxy.rowCount()));
}

// Supplies main() with the application object whose event loop the waits above run on. The class
// with Q_OBJECT stands in a source file, so its generated code has to be included after it.
QTEST_MAIN(TestChargingSessions_)
#include "tst_chargingsessions.moc"
