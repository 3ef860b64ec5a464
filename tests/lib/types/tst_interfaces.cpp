/*
 * Checks the catalogue that Interfaces builds: its size per protocol version, the mapping between
 * charger names, the inherited types, and what survives a rebuild. FakeSession plays the version
 * source, which Interfaces asks for the version and whose signals make it rebuild. A test sets
 * protocolVersion before setVersionSource or sends a handshake afterwards, because changing the
 * field alone tells nobody. A rebuild replaces the entries, so pointers into the catalogue must be
 * fetched again after it.
 */
#include "types/interfaces.h"
#include "types/thingclass.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <QVersionNumber>
#include <QtTest>

namespace {

// Stands in for the session: the protocol version of its last handshake.
class FakeSession : public ProtocolVersionSource
{
public:
    QString protocolVersion;

    // An empty version meets no minimum. Versions compare number by number, so 10.0 is above 9.9;
    // as plain text it would come before it.
    bool ensureServerVersion(const QString &minimumVersion) const override
    {
        return !protocolVersion.isEmpty()
                && QVersionNumber::fromString(protocolVersion) >= QVersionNumber::fromString(minimumVersion);
    }

    // The version is stored before the signal goes out, because a directly connected listener asks
    // ensureServerVersion while the signal is still being delivered. The other way round it would
    // see the previous version.
    void handshake(const QString &version)
    {
        protocolVersion = version;
        emit handshakeReceived();
    }
};

// Keeps order and repeats, which the inheritance checks rely on. It fits a list whose items()
// yields pointers to objects with a name(), so states, events and actions share it.
template<typename TypeList>
QStringList names(const TypeList *types)
{
    QStringList result;
    for (const auto *type : types->items())
        result.append(type->name());
    return result;
}

} // namespace

class TestInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void catalogueFollowsTheProtocolVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("charger");

        // The border is 10.0: 78 entries below it, 81 from there on, and an empty version counts
        // as old. The supported names number 28 either way; what changes is position 17, from
        // evcharger to chargers.
        QTest::newRow("no handshake yet") << "" << 78 << "evcharger";
        QTest::newRow("9.9") << "9.9" << 78 << "evcharger";
        QTest::newRow("10.0") << "10.0" << 81 << "chargers";
        QTest::newRow("10.2") << "10.2" << 81 << "chargers";
    }

    void catalogueFollowsTheProtocolVersion()
    {
        QFETCH(QString, version);
        QFETCH(int, count);
        QFETCH(QString, charger);

        FakeSession session;
        Interfaces interfaces;
        // Attached before the handshake so that it watches the model's signals during the rebuild.
        // A broken model rule then ends the run at once.
        QAbstractItemModelTester tester(&interfaces, QAbstractItemModelTester::FailureReportingMode::Fatal);
        interfaces.setVersionSource(&session);
        // Created after setVersionSource, so a signal from attaching the source is not counted and
        // the one expected below belongs to the handshake. That signal comes even when the version
        // is empty and the size stays at 78.
        QSignalSpy changed(&interfaces, &Interfaces::interfacesChanged);
        session.handshake(version);

        QCOMPARE(changed.count(), 1);
        QCOMPARE(interfaces.rowCount(), count);
        QCOMPARE(interfaces.property("count").toInt(), count);
        QCOMPARE(bool(interfaces.findByName("chargers")), count == 81);
        QCOMPARE(bool(interfaces.findByName("evchargerac")), count == 81);
        const QStringList supported = interfaces.supportedInterfaces();
        QCOMPARE(supported.count(), 28);
        QCOMPARE(supported.at(17), charger);
        QCOMPARE(supported.at(18), QStringLiteral("electricvehicle"));
        QCOMPARE(supported.at(19), QStringLiteral("smartmeter"));
    }

    void theCountBindingHearsOfRebuilds()
    {
        // A QML binding on count refreshes through the notify signal. Without it, a binding would
        // go on showing 78 after a change to 81.
        const QMetaProperty count = Interfaces::staticMetaObject.property(Interfaces::staticMetaObject.indexOfProperty("count"));
        QVERIFY(count.hasNotifySignal());
        QCOMPARE(count.notifySignal().name(), QByteArray("interfacesChanged"));
    }

    void everyConnectionChangeRebuildsAndKeepsTheLastHandshake()
    {
        FakeSession session;
        Interfaces interfaces;
        interfaces.setVersionSource(&session);
        session.handshake("10.0");
        QSignalSpy changed(&interfaces, &Interfaces::interfacesChanged);
        // Both values of connectedChanged cause a rebuild. The session keeps its 10.0 through the
        // disconnect, so the catalogue stays at 81 entries and does not fall back to 78.
        emit session.connectedChanged(true);
        emit session.connectedChanged(false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(interfaces.rowCount(), 81);

        // The same source again changes nothing; none at all is the old variant.
        interfaces.setVersionSource(&session);
        QCOMPARE(changed.count(), 2);
        // Removing the source counts as a change and must also cut the connection to it: the
        // handshake sent afterwards leaves the signal count at three.
        interfaces.setVersionSource(nullptr);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(interfaces.rowCount(), 78);
        emit session.handshakeReceived();
        QCOMPARE(changed.count(), 3);
    }

    void chargerNamesMap_data()
    {
        QTest::addColumn<bool>("support");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QStringList>("equivalent");

        const QStringList family = {"chargers", "evcharger", "evchargerac", "evchargerdc"};
        // Three mappings are told apart. The preferred name differs from the input in one row,
        // where chargers becomes evcharger for lack of support. The main name folds the family
        // into chargers, or into evcharger without support. The equivalent names are the four of
        // the family, or evcharger alone. So evchargerac without support remains its own preferred
        // name, yet has evcharger as its main name.
        QTest::newRow("chargers with support") << true << "chargers" << "chargers" << "chargers" << family;
        QTest::newRow("chargers without") << false << "chargers" << "evcharger" << "evcharger" << QStringList{"evcharger"};
        QTest::newRow("evcharger with support") << true << "evcharger" << "evcharger" << "chargers" << family;
        QTest::newRow("evcharger without") << false << "evcharger" << "evcharger" << "evcharger" << QStringList{"evcharger"};
        QTest::newRow("evchargerac with support") << true << "evchargerac" << "evchargerac" << "chargers" << family;
        QTest::newRow("evchargerac without") << false << "evchargerac" << "evchargerac" << "evcharger" << QStringList{"evcharger"};
        QTest::newRow("light") << true << "light" << "light" << "light" << QStringList{"light"};
        QTest::newRow("capitalised family name is no member") << true << "EVCharger" << "EVCharger" << "EVCharger" << QStringList{"EVCharger"};
    }

    void chargerNamesMap()
    {
        QFETCH(bool, support);
        QFETCH(QString, name);
        QFETCH(QString, preferred);
        QFETCH(QString, main);
        QFETCH(QStringList, equivalent);

        FakeSession session;
        // Set before the source is attached, so no handshake is needed: setVersionSource makes the
        // catalogue take the version into account by itself.
        session.protocolVersion = support ? "10.0" : "9.0";
        Interfaces interfaces;
        interfaces.setVersionSource(&session);
        QCOMPARE(interfaces.supportsChargerBaseInterface(), support);
        QCOMPARE(interfaces.preferredInterfaceName(name), preferred);
        QCOMPARE(interfaces.mainInterfaceName(name), main);
        QCOMPARE(interfaces.equivalentInterfaceNames(name), equivalent);
    }

    void namesMatchAcrossTheChargerFamily_data()
    {
        QTest::addColumn<bool>("support");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("match");

        // Two charger names match whether or not the server knows the larger family. Outside the
        // family the names must be equal, case included.
        QTest::newRow("dc and plain, with support") << true << "evchargerdc" << "evcharger" << true;
        QTest::newRow("dc and plain, without") << false << "evchargerdc" << "evcharger" << true;
        QTest::newRow("ac and dc, with support") << true << "evchargerac" << "evchargerdc" << true;
        QTest::newRow("case matters") << true << "Light" << "light" << false;
        QTest::newRow("same name") << false << "light" << "light" << true;
        QTest::newRow("different names") << false << "light" << "evcharger" << false;
    }

    void namesMatchAcrossTheChargerFamily()
    {
        QFETCH(bool, support);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, match);

        FakeSession session;
        session.protocolVersion = support ? "10.0" : "";
        Interfaces interfaces;
        interfaces.setVersionSource(&session);
        QCOMPARE(interfaces.interfaceNamesMatch(left, right), match);
    }

    void thingClassesSupportInterfacesTheyProvide()
    {
        FakeSession session;
        session.protocolVersion = "10.0";
        Interfaces interfaces;
        interfaces.setVersionSource(&session);
        // Both lists of the class count. The name power comes from its interfaces and evcharger
        // from the provided ones, and evcharger answers to chargers through the family mapping.
        ThingClass wallbox;
        wallbox.setInterfaces({"power"});
        wallbox.setProvidedInterfaces({"evcharger"});
        QVERIFY(interfaces.thingClassSupportsInterface(&wallbox, "chargers"));
        QVERIFY(interfaces.thingClassSupportsInterface(&wallbox, "power"));
        QVERIFY(!interfaces.thingClassSupportsInterface(&wallbox, "light"));
        QVERIFY(!interfaces.thingClassSupportsInterface(nullptr, "power"));
        QVERIFY(interfaces.interfaceListContains({"evchargerdc"}, "chargers"));
        QVERIFY(!interfaces.interfaceListContains({"evchargerdc"}, "light"));
    }

    void inheritanceRepeatsWhatTheBasesShare_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("actions");

        // Inherited entries are written out base by base without removing repeats, and an
        // interface's own come last. In the colorlight row the fourth to seventh names are the
        // whole list of colortemperaturelight, and color follows at the end.
        QTest::newRow("colortemperaturelight") << "colortemperaturelight"
                << QStringList{"power", "power", "brightness", "colorTemperature"}
                << QStringList{"power", "power", "brightness", "colorTemperature"}
                << QStringList{"power", "power", "brightness", "colorTemperature"};
        QTest::newRow("colorlight") << "colorlight"
                << QStringList{"power", "power", "brightness", "power", "power", "brightness", "colorTemperature", "color"}
                << QStringList{"power", "power", "brightness", "power", "power", "brightness", "colorTemperature", "color"}
                << QStringList{"power", "power", "brightness", "power", "power", "brightness", "colorTemperature", "color"};
        QTest::newRow("powerswitch") << "powerswitch" << QStringList{"power"} << QStringList{"pressed", "power"}
                                     << QStringList{"power"};
        QTest::newRow("irrigation") << "irrigation" << QStringList{"power"} << QStringList{"power"} << QStringList{"power"};
        QTest::newRow("extendedawning") << "extendedawning" << QStringList{"moving"} << QStringList{"moving"}
                                        << QStringList{"open", "close", "stop", "open", "close", "stop"};
        // The name currentPower appears among states and events but not among actions: a state
        // that cannot be set still has a change event. The weather row shows the same for seven
        // states, with no action at all.
        QTest::newRow("evchargerac") << "evchargerac" << QStringList{"power", "currentPower"}
                                     << QStringList{"power", "currentPower"} << QStringList{"power"};
        QTest::newRow("fingerprintreader") << "fingerprintreader" << QStringList{"users", "users"}
                << QStringList{"accessGranted", "accessDenied", "users", "accessGranted", "users", "accessGranted"}
                << QStringList{"addUser", "removeUser", "addUser", "removeUser"};
        QTest::newRow("weather") << "weather"
                << QStringList{"weatherCondition", "weatherDescription", "temperature", "humidity", "pressure", "windSpeed", "windDirection"}
                << QStringList{"weatherCondition", "weatherDescription", "temperature", "humidity", "pressure", "windSpeed", "windDirection"}
                << QStringList{};
        QTest::newRow("volumecontroller") << "volumecontroller" << QStringList{"mute", "volume"}
                                          << QStringList{"mute", "volume"}
                                          << QStringList{"mute", "volume", "increaseVolume", "decreaseVolume"};
    }

    void inheritanceRepeatsWhatTheBasesShare()
    {
        QFETCH(QString, interface);
        QFETCH(QStringList, states);
        QFETCH(QStringList, events);
        QFETCH(QStringList, actions);

        FakeSession session;
        session.protocolVersion = "10.0";
        Interfaces interfaces;
        interfaces.setVersionSource(&session);
        const Interface *found = interfaces.findByName(interface);
        // An unknown name gives null, so this ends the row before the pointer is used.
        QVERIFY(found);
        // Comparing whole lists checks order and repeats too; a set would hide a power entry that
        // is missing or one too many.
        QCOMPARE(names(found->stateTypes()), states);
        QCOMPARE(names(found->eventTypes()), events);
        QCOMPARE(names(found->actionTypes()), actions);
    }

    void aNameSearchFindsTheInheritedEntryFirst()
    {
        // No source is attached here, and the catalogue is filled all the same, in its older
        // variant.
        Interfaces interfaces;
        const Interface *userAccess = interfaces.findByName("useraccesscontrol");
        QCOMPARE(names(userAccess->eventTypes()), (QStringList{"accessGranted", "accessDenied", "users", "accessGranted"}));
        // The inherited accessGranted has no parameter, while the one at position 3 has user. A
        // search by name stops at the first, so the later one is reached by position.
        QCOMPARE(userAccess->eventTypes()->findByName("accessGranted")->paramTypes()->rowCount(), 0);
        QCOMPARE(userAccess->eventTypes()->get(3)->paramTypes()->get(0)->name(), QStringLiteral("user"));
    }

    void entriesDescribeTheirValues()
    {
        Interfaces interfaces;
        const Interface *dimmable = interfaces.findByName("dimmablelight");
        const StateType *brightness = dimmable->stateTypes()->findByName("brightness");
        QCOMPARE(brightness->type(), QStringLiteral("int"));
        QCOMPARE(brightness->minValue(), QVariant(0));
        QCOMPARE(brightness->maxValue(), QVariant(100));
        // State, action and event are all named brightness, but each has a sentence of its own, so
        // a display name must be taken from the right list.
        QCOMPARE(brightness->displayName(), QStringLiteral("Light's brightness is"));
        const ActionType *setBrightness = dimmable->actionTypes()->findByName("brightness");
        const EventType *brightnessChanged = dimmable->eventTypes()->findByName("brightness");
        QCOMPARE(setBrightness->displayName(), QStringLiteral("Set lights brightness"));
        QCOMPARE(brightnessChanged->displayName(), QStringLiteral("A light's brightness has changed"));
        // The event and the action of a writable state share one parameter list.
        QCOMPARE(brightnessChanged->paramTypes(), setBrightness->paramTypes());
        const ParamType *param = setBrightness->paramTypes()->get(0);
        QCOMPARE(param->name(), QStringLiteral("brightness"));
        QCOMPARE(param->type(), QStringLiteral("int"));
        QCOMPARE(param->maxValue(), QVariant(100));
        // This parameter has a null id, so code that fills it in has to go by the name.
        QVERIFY(param->id().isNull());

        QCOMPARE(interfaces.findByName("colorlight")->stateTypes()->findByName("color")->type(), QStringLiteral("QColor"));
        const ParamType *to = interfaces.findByName("extendednavigationpad")->actionTypes()->get(0)->paramTypes()->get(0);
        QCOMPARE(to->allowedValues().count(), 9);
        QCOMPARE(to->allowedValues().last(), QVariant("home"));
    }

    void theBuiltInTypesAreCompleteAndOnce()
    {
        // Every own type is one object, however often interfaces inherit it.
        FakeSession session;
        session.protocolVersion = "10.0";
        Interfaces interfaces;
        interfaces.setVersionSource(&session);
        // Sets of pointers count objects and not names. Were a type copied for each interface that
        // inherits it, the copies would raise the totals below.
        QSet<const QObject *> states;
        QSet<const QObject *> events;
        QSet<const QObject *> actions;
        for (const Interface *interface : interfaces.items()) {
            for (const StateType *t : interface->stateTypes()->stateTypes())
                states.insert(t);
            for (const EventType *t : interface->eventTypes()->eventTypes())
                events.insert(t);
            for (const ActionType *t : interface->actionTypes()->actionTypes())
                actions.insert(t);
        }
        // The expected totals are 69 states, 80 events and 45 actions. The events are written as
        // one per state plus 11 more, the actions as 18 plus 27, but just the sums are checked.
        // Adding or removing a built-in type means adjusting them.
        QCOMPARE(states.count(), 69);
        QCOMPARE(events.count(), 69 + 11);
        QCOMPARE(actions.count(), 18 + 27);
    }

    void rebuildsGiveNewIdsUnderTheSameNames()
    {
        FakeSession session;
        Interfaces interfaces;
        interfaces.setVersionSource(&session);
        // Copied by value, since the type it is read from does not have to outlive the rebuild.
        const QUuid before = interfaces.findByName("light")->stateTypes()->get(0)->id();
        emit session.connectedChanged(true);
        const StateType *after = interfaces.findByName("light")->stateTypes()->get(0);
        QCOMPARE(after->name(), QStringLiteral("power"));
        // An id remembered from an earlier catalogue finds nothing in the new one, so whoever
        // keeps a reference across rebuilds should keep the name.
        QVERIFY(after->id() != before);
    }

    void aThingClassOfAnInterfaceOutlivesRebuilds()
    {
        FakeSession session;
        session.protocolVersion = "10.0";
        Interfaces interfaces;
        interfaces.setVersionSource(&session);
        // The caller owns the class that createThingClass returns. It has its own copies of the
        // types, and these keep the ids they had in the catalogue at that moment, which is why
        // colorId is read before the rebuilds.
        std::unique_ptr<ThingClass> groupClass(interfaces.findByName("colorlight")->createThingClass());
        const QUuid colorId = interfaces.findByName("colorlight")->stateTypes()->findByName("color")->id();
        QCOMPARE(groupClass->name(), QStringLiteral("colorlight"));
        QCOMPARE(groupClass->displayName(), QStringLiteral("Color lights"));
        QCOMPARE(groupClass->paramTypes()->rowCount(), 0);
        QCOMPARE(groupClass->settingsTypes()->rowCount(), 0);

        // A class pointed straight at the catalogue's list, as a careless holder would.
        ThingClass careless;
        // The catalogue still owns this list. Once a rebuild destroys it, the getter must return
        // null and not a dangling pointer.
        careless.setStateTypes(interfaces.findByName("light")->stateTypes());

        // Two rebuilds, first at the same version and then down to 9.0, so the entries are
        // replaced both by equal ones and by the older variant.
        session.handshake("10.0");
        session.handshake("9.0");

        QVERIFY(!careless.stateTypes());
        QCOMPARE(names(groupClass->stateTypes()),
                 (QStringList{"power", "power", "brightness", "power", "power", "brightness", "colorTemperature", "color"}));
        const StateType *color = groupClass->stateTypes()->findByName("color");
        QCOMPARE(color->id(), colorId);
        QCOMPARE(color->type(), QStringLiteral("QColor"));
        const ActionType *setColor = groupClass->actionTypes()->findByName("color");
        QCOMPARE(setColor->paramTypes()->get(0)->name(), QStringLiteral("color"));
        QCOMPARE(groupClass->eventTypes()->findByName("color")->paramTypes()->get(0)->type(), QStringLiteral("QColor"));
        // The parent shows that the copied action belongs to the list of the class, so it lives
        // exactly as long as that list and not as long as the catalogue.
        QCOMPARE(setColor->parent(), groupClass->actionTypes());
    }

    void lookupsOutsideTheCatalogueFindNothing()
    {
        Interfaces interfaces;
        // Valid rows run from 0 to rowCount() - 1, and the first number on either side gives null.
        // Names must match in case, so Light finds nothing although light exists.
        QVERIFY(!interfaces.get(-1));
        QVERIFY(!interfaces.get(interfaces.rowCount()));
        QVERIFY(!interfaces.findByName(""));
        QVERIFY(!interfaces.findByName("Light"));
        QCOMPARE(interfaces.roleNames(),
                 (QHash<int, QByteArray>{{Qt::UserRole, "name"}, {Qt::UserRole + 1, "displayName"}}));
        // key() finds the role number from its name, so this check holds even if the numbers move.
        // The catalogue starts with accesscontrol, which makes row 0 a fixed point.
        QCOMPARE(interfaces.data(interfaces.index(0), interfaces.roleNames().key("name")), QVariant("accesscontrol"));
        QCOMPARE(interfaces.data(interfaces.index(0), interfaces.roleNames().key("displayName")),
                 QVariant("Access control systems"));
        // The first number past the two roles gives an invalid QVariant, which Qt views take as no
        // data.
        QVERIFY(!interfaces.data(interfaces.index(0), Qt::UserRole + 2).isValid());
    }
};

// The model is tested without a view, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestInterfaces)
#include "tst_interfaces.moc"
