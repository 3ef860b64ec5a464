// Each manager tells that a list of its is loading from the request for it
// until the list is taken in, and not once the request failed, was lost
// with the link or was asked of an engine it left: a page that says a list
// is loading never waits for ever, and never says there is none before the
// server has said so. One table over the managers whose pages show lists
// that a reply fills, against the test server, which holds the answer back.

#include "admin/systemcontroller.h"
#include "admin/zintuconfiguration.h"
#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/evdash/evdashmanager.h"
#include "experiences/rfid/rfidmanager.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zwave/zwavemanager.h"
#include "network/networkmanager.h"
#include "network/wirelessnetworkdevice.h"
#include "network/wirelessnetworkdevices.h"

#include "enginefixture.h"
#include "testnetworkmanager.h"
#include "testsystem.h"

#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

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
    Open open;
    // Whether the object is a manager that the interface hands an engine,
    // and may take it away.
    bool leavesItsEngine = true;
    Offer offer = nullptr;
};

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
            {"air-conditioning zones", QStringLiteral("AirConditioning.GetZones"), "loading",
             made<AirConditioningManager>()},
            {"EV dashboard accounts", QStringLiteral("EvDash.GetUsers"), "loading", made<EvDashManager>()},
            {"RFID tags", QStringLiteral("Rfid.GetTags"), "loading", made<RfidManager>()},
            {"Zigbee adapters", QStringLiteral("Zigbee.GetAdapters"), "loading", made<ZigbeeManager>()},
            {"Zigbee networks", QStringLiteral("Zigbee.GetNetworks"), "loading", made<ZigbeeManager>()},
            {"Z-Wave serial ports", QStringLiteral("ZWave.GetSerialPorts"), "loading", made<ZWaveManager>()},
            {"network devices", QStringLiteral("NetworkManager.GetNetworkDevices"), "devicesLoading",
             made<NetworkManager>(), true, offered<TestNetworkManager>},
            {"Wi-Fi networks of a device", QStringLiteral("NetworkManager.GetWirelessAccessPoints"), "scanning",
             scanningDevice(), false, offered<TestNetworkManager>},
            {"MQTT policies", QStringLiteral("Configuration.GetMqttPolicies"), "loading",
             [](Engine *engine, QObject *) -> QObject * { return engine->zintuConfiguration(); }, false},
            {"listeners", QStringLiteral("Configuration.GetConfigurations"), "loading",
             [](Engine *engine, QObject *) -> QObject * { return engine->zintuConfiguration(); }, false},
            {"repositories", QStringLiteral("System.GetRepositories"), "loading",
             [](Engine *engine, QObject *) -> QObject * { return engine->systemController(); }, false,
             offered<TestSystem>},
    };
    return all;
}

enum class Outcome {
    Answered,
    Refused,
    LostWithTheLink,
    EngineLeft,
};

} // namespace

Q_DECLARE_METATYPE(Outcome)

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

        EngineFixture fixture;
        const std::shared_ptr<void> offer = loading.offer ? loading.offer(&fixture.server) : nullptr;
        fixture.server.holdBack(loading.method);
        QVERIFY(fixture.connectAndFetch());
        QObject owner;
        QPointer<QObject> teller = loading.open(fixture.engine, &owner);
        QVERIFY(teller);
        const QMetaObject *type = teller->metaObject();
        const QMetaProperty tells = type->property(type->indexOfProperty(loading.property));
        QVERIFY(tells.isValid());
        QVERIFY(fixture.server.waitFor([&fixture]() { return !fixture.server.heldRequests().isEmpty(); }));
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
        }
        // A device whose scan is lost goes with its list at the new session.
        QTRY_VERIFY2(!turns.isEmpty() || !teller, "still loading");
        if (outcome != Outcome::LostWithTheLink) {
            QVERIFY(fixture.sync());
            QCOMPARE(turns.count(), 1);
            QVERIFY(!tells.read(teller).toBool());
        }
    }
};

QTEST_GUILESS_MAIN(TestListLoading)
#include "tst_listloading.moc"
