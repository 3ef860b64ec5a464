// Each manager tells that a list of its is loading from the request for it
// until the list is taken in, and not once the request failed, was lost
// with the link or was asked of an engine it left: a page that says a list
// is loading never waits for ever, and never says there is none before the
// server has said so. A request that failed leaves the list's words for why
// (refused, not answered in time, unreadable, lost with the link) until the
// list is asked for again and comes. One table over the managers whose pages
// show lists that a reply fills, against the test server, which holds the
// answer back.

#include "admin/systemcontroller.h"
#include "admin/usermanager.h"
#include "admin/zintuconfiguration.h"
#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/evdash/evdashmanager.h"
#include "experiences/ngw/ngwmanager.h"
#include "experiences/rfid/rfidmanager.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zwave/zwavemanager.h"
#include "network/networkinfo.h"
#include "network/networkmanager.h"
#include "overlay/energy/chargingsessions.h"
#include "network/wirelessnetworkdevice.h"
#include "network/wirelessnetworkdevices.h"

#include "enginefixture.h"
#include "testnetworkmanager.h"
#include "testsystem.h"

#include <QList>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Where a list is read, and the object that tells whether it is loading:
// made under owner where the interface makes it, the engine's own
// otherwise.
using Open = std::function<QObject *(Engine *engine, QObject *owner)>;
// What the server needs to offer the list, kept as long as the server.
using Offer = std::function<std::shared_ptr<void>(TestServer *server)>;

struct LoadingList
{
    const char *name;
    QString method;
    const char *property;
    // The list's key among the object's loadFailures.
    QString key;
    Open open;
    // Whether the object is a manager that the interface hands an engine,
    // and may take it away.
    bool leavesItsEngine = true;
    Offer offer = nullptr;
    // What the server answers once the list is asked for again, where its
    // usual answer is not the list.
    QVariantMap answer = {};
    // Whether a refusal says that the server has no such list: a server
    // without the network information refuses its questions.
    bool refusalIsAnAnswer = false;
    // Whether the object starts anew with every link: what the link that
    // went owed is asked for by the next.
    bool followsTheLink = false;
};

// The server lists the experience at that version.
Offer experience(const QString &name, const QString &version)
{
    return [name, version](TestServer *server) -> std::shared_ptr<void> {
        server->setExperience(name, version);
        return nullptr;
    };
}

template<typename Fixture>
std::shared_ptr<void> offered(TestServer *server)
{
    return std::make_shared<Fixture>(server);
}

template<typename Manager>
Open made()
{
    return [](Engine *engine, QObject *owner) -> QObject * {
        auto *manager = new Manager(owner);
        manager->setEngine(engine);
        return manager;
    };
}

// The first Wi-Fi device the manager lists, asked to scan.
Open scanningDevice()
{
    return [](Engine *engine, QObject *owner) -> QObject * {
        auto *manager = new NetworkManager(owner);
        manager->setEngine(engine);
        WirelessNetworkDevices *devices = manager->wirelessNetworkDevices();
        if (!QTest::qWaitFor([devices]() { return devices->rowCount() > 0; }, TestBounds::linkAnswers()))
            return nullptr;
        auto *device = qobject_cast<WirelessNetworkDevice *>(devices->get(0));
        manager->refreshWifis(device->interface());
        return device;
    };
}

const QList<LoadingList> &lists()
{
    static const QList<LoadingList> all{
            {"air-conditioning zones", QStringLiteral("AirConditioning.GetZones"), "loading", QStringLiteral("zones"),
             made<AirConditioningManager>()},
            {"EV dashboard accounts", QStringLiteral("EvDash.GetUsers"), "loading", QStringLiteral("users"), made<EvDashManager>()},
            {"RFID tags", QStringLiteral("Rfid.GetTags"), "loading", QStringLiteral("tags"), made<RfidManager>()},
            {"Zigbee adapters", QStringLiteral("Zigbee.GetAdapters"), "loading", QStringLiteral("adapters"), made<ZigbeeManager>()},
            {"Zigbee networks", QStringLiteral("Zigbee.GetNetworks"), "loading", QStringLiteral("networks"), made<ZigbeeManager>()},
            {"Z-Wave serial ports", QStringLiteral("ZWave.GetSerialPorts"), "loading", QStringLiteral("serialPorts"), made<ZWaveManager>()},
            {"network devices", QStringLiteral("NetworkManager.GetNetworkDevices"), "devicesLoading", QStringLiteral("devices"),
             made<NetworkManager>(), true, offered<TestNetworkManager>},
            {"Wi-Fi networks of a device", QStringLiteral("NetworkManager.GetWirelessAccessPoints"), "scanning", QStringLiteral("accessPoints"),
             scanningDevice(), false, offered<TestNetworkManager>},
            {"MQTT policies", QStringLiteral("Configuration.GetMqttPolicies"), "loading", QStringLiteral("mqttPolicies"),
             [](Engine *engine, QObject *) -> QObject * { return engine->zintuConfiguration(); }, false},
            {"listeners", QStringLiteral("Configuration.GetConfigurations"), "loading", QStringLiteral("configurations"),
             [](Engine *engine, QObject *) -> QObject * { return engine->zintuConfiguration(); }, false},
            {"repositories", QStringLiteral("System.GetRepositories"), "loading", QStringLiteral("repositories"),
             [](Engine *engine, QObject *) -> QObject * { return engine->systemController(); }, false,
             offered<TestSystem>},
            {"accounts", QStringLiteral("Users.GetUsers"), "loading", QStringLiteral("users"), made<UserManager>()},
            {"report profiles", QStringLiteral("ChargingSessions.GetReportProfiles"), "fetchingData",
             QStringLiteral("reportProfiles"), made<ChargingSessions>(), true,
             experience(QStringLiteral("ChargingSessions"), QStringLiteral("0.2")),
             {{QStringLiteral("reportProfiles"), QVariantList()}}},
            // Without an engine it waits for one.
            {"gateway LAN configuration", QStringLiteral("Ngw.GetLanConfiguration"), "loading",
             QStringLiteral("configuration"), made<NgwManager>(), false},
            {"network interfaces", QStringLiteral("Network.GetBackendInfo"), "loading", QStringLiteral("interfaces"),
             made<NetworkInfo>(), true, nullptr, {}, true, true},
    };
    return all;
}

enum class Outcome {
    Answered,
    Refused,
    LostWithTheLink,
    EngineLeft,
    TimedOut,
    Unreadable,
};

QVariantMap failuresOf(QObject *teller)
{
    return teller ? teller->property("loadFailures").toMap() : QVariantMap();
}

// A list's teller opened on an engine whose request for the list the
// server holds back.
struct HeldBackList
{
    EngineFixture fixture;
    std::shared_ptr<void> offer;
    QObject owner;
    QPointer<QObject> teller;

    // False unless the teller is open and the server holds its request.
    bool open(const LoadingList &loading)
    {
        offer = loading.offer ? loading.offer(&fixture.server) : nullptr;
        fixture.server.holdBack(loading.method);
        if (!fixture.connectAndFetch())
            return false;
        teller = loading.open(fixture.engine, &owner);
        return teller && fixture.server.waitFor([this]() { return !fixture.server.heldRequests().isEmpty(); });
    }
};

} // namespace

Q_DECLARE_METATYPE(Outcome)

// Calls check at every turn of a property, as it is announced.
class TurnWatch : public QObject
{
    Q_OBJECT

public:
    TurnWatch(QObject *teller, const QMetaProperty &property, std::function<void()> check)
        : m_check(std::move(check))
    {
        QObject::connect(teller, property.notifySignal(), this,
                         metaObject()->method(metaObject()->indexOfSlot("turned()")));
    }

public slots:
    void turned() { m_check(); }

private:
    std::function<void()> m_check;
};

class TestListLoading : public QObject
{
    Q_OBJECT

private slots:
    void aListIsLoadingUntilItsRequestEnds_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<Outcome>("outcome");
        for (int row = 0; row < lists().size(); ++row) {
            const LoadingList &list = lists().at(row);
            QTest::addRow("%s, answered", list.name) << row << Outcome::Answered;
            QTest::addRow("%s, refused", list.name) << row << Outcome::Refused;
            QTest::addRow("%s, lost with the link", list.name) << row << Outcome::LostWithTheLink;
            if (list.leavesItsEngine)
                QTest::addRow("%s, asked of an engine left", list.name) << row << Outcome::EngineLeft;
        }
    }

    void aListIsLoadingUntilItsRequestEnds()
    {
        QFETCH(int, list);
        QFETCH(Outcome, outcome);
        const LoadingList &loading = lists().at(list);

        HeldBackList opened;
        QVERIFY(opened.open(loading));
        EngineFixture &fixture = opened.fixture;
        QPointer<QObject> &teller = opened.teller;
        const QMetaObject *type = teller->metaObject();
        const QMetaProperty tells = type->property(type->indexOfProperty(loading.property));
        QVERIFY(tells.isValid());
        QVERIFY2(tells.read(teller).toBool(), "not loading while the answer is held back");
        // It announces only its turns: the first is the end of the loading.
        QSignalSpy turns(teller, tells.notifySignal());

        const TestServerRequest held = fixture.server.heldRequests().constFirst();
        switch (outcome) {
        case Outcome::Answered:
            fixture.server.reply(held, fixture.server.defaultReply(held));
            break;
        case Outcome::Refused:
            fixture.server.reply(held, TestServerReply::error(QStringLiteral("Not now")));
            break;
        case Outcome::LostWithTheLink:
            // A new session may ask again, and wait again.
            fixture.server.closeConnections();
            break;
        case Outcome::EngineLeft:
            teller->setProperty("engine", QVariant::fromValue<Engine *>(nullptr));
            break;
        case Outcome::TimedOut:
        case Outcome::Unreadable:
            break;
        }
        // A device whose scan is lost goes with its list at the new session.
        QTRY_VERIFY2(!turns.isEmpty() || !teller, "still loading");
        if (outcome != Outcome::LostWithTheLink) {
            QVERIFY(fixture.sync());
            QCOMPARE(turns.count(), 1);
            QVERIFY(!tells.read(teller).toBool());
        }
    }

    void aListThatFailedSaysWhyUntilItIsAskedAgain_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("why");
        for (int row = 0; row < lists().size(); ++row) {
            const LoadingList &list = lists().at(row);
            if (!list.refusalIsAnAnswer)
                QTest::addRow("%s, refused", list.name)
                        << row << Outcome::Refused << QStringLiteral("The server refused it: Not now");
            QTest::addRow("%s, not answered in time", list.name)
                    << row << Outcome::TimedOut << QStringLiteral("The server did not answer in time.");
            QTest::addRow("%s, unreadable", list.name)
                    << row << Outcome::Unreadable << QStringLiteral("The server's answer could not be read.");
            // The devices go with their scans at a new session.
            if (list.leavesItsEngine)
                QTest::addRow("%s, lost with the link", list.name)
                        << row << Outcome::LostWithTheLink
                        << QStringLiteral("The connection was lost before the server answered.");
        }
    }

    void aListThatFailedSaysWhyUntilItIsAskedAgain()
    {
        QFETCH(int, list);
        QFETCH(Outcome, outcome);
        QFETCH(QString, why);
        const LoadingList &loading = lists().at(list);

        HeldBackList opened;
        EngineFixture &fixture = opened.fixture;
        // Short enough for a test to wait, long enough for what is answered.
        if (outcome == Outcome::TimedOut)
            fixture.engine->jsonRpcClient()->setRequestTimeouts(TestBounds::allowing(250), TestBounds::allowing(250));
        QVERIFY(opened.open(loading));
        QPointer<QObject> &teller = opened.teller;
        QVERIFY(failuresOf(teller).isEmpty());
        const TestServerRequest held = fixture.server.heldRequests().constFirst();
        const int askedBefore = fixture.server.requestCount(loading.method);
        // Once it failed, the list is answered as the server has it.
        fixture.server.removeHandlers(loading.method);
        if (!loading.answer.isEmpty())
            fixture.server.setReply(loading.method, TestServerReply::success(loading.answer));

        // The words come before the loading ends: a page never reads the
        // list as in and empty meanwhile.
        const QMetaProperty tells = teller->metaObject()->property(teller->metaObject()->indexOfProperty(loading.property));
        bool saidWhyBeforeItEnded = true;
        const TurnWatch watch(teller, tells, [&]() {
            if (teller && !tells.read(teller).toBool() && !failuresOf(teller).contains(loading.key))
                saidWhyBeforeItEnded = false;
        });
        switch (outcome) {
        case Outcome::Refused:
            fixture.server.reply(held, TestServerReply::error(QStringLiteral("Not now")));
            break;
        case Outcome::Unreadable:
            fixture.server.reply(held, TestServerReply::successWithParamsText("[]"));
            break;
        case Outcome::LostWithTheLink:
            fixture.server.closeConnections();
            break;
        case Outcome::TimedOut:
        case Outcome::Answered:
        case Outcome::EngineLeft:
            break;
        }
        const bool askedByTheNextLink = outcome == Outcome::LostWithTheLink && loading.followsTheLink;
        if (!askedByTheNextLink) {
            QTRY_VERIFY_WITH_TIMEOUT(failuresOf(teller).contains(loading.key), TestBounds::allowing(2500));
            QVERIFY(saidWhyBeforeItEnded);
            const QString said = failuresOf(teller).value(loading.key).toString();
            QVERIFY2(said.endsWith(why), qPrintable(said));
            QVERIFY(!tells.read(teller).toBool());
        }

        if (outcome == Outcome::LostWithTheLink)
            QTRY_VERIFY_WITH_TIMEOUT(fixture.engine->jsonRpcClient()->connected(), TestBounds::linkReturns());
        if (askedByTheNextLink)
            QVERIFY(fixture.server.waitForRequests(loading.method, askedBefore + 1));
        // A list the new session asked for again has come by itself.
        if (failuresOf(teller).contains(loading.key)) {
            const int asked = fixture.server.requestCount(loading.method);
            QVERIFY(QMetaObject::invokeMethod(teller, "fetchAgain"));
            QVERIFY(fixture.server.waitForRequests(loading.method, asked + 1));
        }
        QVERIFY(fixture.sync());
        QTRY_VERIFY(!tells.read(teller).toBool());
        QVERIFY2(failuresOf(teller).isEmpty(), qPrintable(failuresOf(teller).value(loading.key).toString()));
    }
};

QTEST_GUILESS_MAIN(TestListLoading)
#include "tst_listloading.moc"
