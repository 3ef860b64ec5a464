#include "enginefixture.h"
#include "growthratio.h"

#include "things/interfacesmodel.h"
#include "things/thingclasses.h"
#include "things/thingclassreader.h"
#include "things/thingdiscovery.h"
#include "things/thingmodel.h"
#include "types/actiontypes.h"
#include "types/browseritems.h"
#include "types/eventtypes.h"
#include "types/ioconnections.h"
#include "types/params.h"
#include "types/paramtypes.h"
#include "types/plugins.h"
#include "types/states.h"
#include "types/statetypes.h"

#include <QAbstractItemModelTester>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Ids numbered by kind and position: cheap to make by the ten thousand, and
// distinct in all their bytes that a hash reads.
QUuid numbered(int kind, int position)
{
    return QUuid(uint(position), ushort(kind), 0x4000, 0x80, 0, 0, 0, uchar(kind), uchar(position >> 16),
                 uchar(position >> 8), uchar(position));
}

enum Kind { ClassKind = 1, StateTypeKind, EventTypeKind, ActionTypeKind, ParamTypeKind, ThingKind, PluginKind,
            VendorKind, ConnectionKind, InputKind, OutputKind, DescriptorKind };

QString name(int position)
{
    return QStringLiteral("entry%1").arg(position);
}

QString wireId(int kind, int position)
{
    return numbered(kind, position).toString();
}

const QUuid classId = numbered(ClassKind, 0);
const QUuid thingId = numbered(ThingKind, 0);

// What the steps of a run take on an idle machine at the rows' largest
// sizes; each wait allows the shared room beside other work
// (TestBounds::allowing), and a step that overruns it is named.

// The test home's first fetch.
constexpr int TestHomeIdleMs = 1000;
// A first fetch whose thing class holds tens of thousands of types.
constexpr int ClassOfManyTypesIdleMs = 2000;
// A first fetch of a thing of 120 000 states and their class: 4.4 s.
constexpr int ThingOfManyStatesIdleMs = 5000;
// An intake under test at its largest size.
constexpr int TakingInIdleMs = 15000;

QVariantList typeMaps(int kind, int count)
{
    QVariantList types;
    types.reserve(count);
    for (int i = 0; i < count; ++i) {
        QVariantMap type{{"id", wireId(kind, i)}, {"name", name(i)}, {"displayName", name(i)}, {"index", i}};
        if (kind == StateTypeKind || kind == ParamTypeKind) {
            type.insert("type", "Int");
            type.insert("defaultValue", 0);
        }
        types.append(type);
    }
    return types;
}

// A class whose list under key holds count types of that kind; the others
// are empty.
QVariantMap classMap(const QString &key, int kind, int count)
{
    QVariantMap map{{"id", classId.toString()}, {"name", "large"}, {"displayName", "Large"},
                    {"vendorId", numbered(VendorKind, 0).toString()}, {"interfaces", QStringList{"connectable"}},
                    {"createMethods", QStringList{"CreateMethodUser", "CreateMethodDiscovery"}},
                    {"setupMethod", "SetupMethodJustAdd"}};
    for (const char *list : {"paramTypes", "settingsTypes", "stateTypes", "eventTypes", "actionTypes"})
        map.insert(list, QVariantList());
    map.insert(key, typeMaps(kind, count));
    return map;
}

// The thing of that class with one entry under key ("states" or "params")
// for each of count types, the value of each its position.
QVariantMap thingMap(const QString &key, int kind, int count)
{
    QVariantList entries;
    entries.reserve(count);
    const QString idKey = kind == StateTypeKind ? QStringLiteral("stateTypeId") : QStringLiteral("paramTypeId");
    for (int i = 0; i < count; ++i)
        entries.append(QVariantMap{{idKey, wireId(kind, i)}, {"value", i}});
    return {{"id", thingId.toString()}, {"thingClassId", classId.toString()}, {"name", "Large thing"},
            {"setupStatus", "ThingSetupStatusComplete"}, {"params", QVariantList()}, {"states", QVariantList()},
            {key, entries}};
}

// A reply whose params are written out beforehand: the intake times what
// the program does with it, not how the test server writes it.
TestServerReply written(const QVariantMap &params)
{
    return TestServerReply::successWithParamsText(QJsonDocument::fromVariant(params).toJson(QJsonDocument::Compact));
}

// One run of a row: its own server and engine, and whatever the row builds.
struct Run
{
    std::unique_ptr<EngineFixture> fixture = std::make_unique<EngineFixture>();
    // The models the row builds or reads, each under a tester once the
    // intake is over; the testers and the models go before the engine.
    QList<QPointer<QAbstractItemModel>> watched;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    std::vector<std::unique_ptr<QObject>> models;
    // What the row prepares for its intake.
    TestServerRequest held;
    TestServerReply reply;
    QByteArray messages;
    QList<QUuid> ids;
    QList<QVariantMap> entries;
    int seen = 0;
    BrowserItems *browserItems = nullptr;
    QObject *model = nullptr;

    ~Run()
    {
        testers.clear();
        models.clear();
        fixture.reset();
    }

    ThingManager *manager() const { return fixture->thingManager(); }
    TestServer &server() const { return fixture->server; }

    template<typename Model>
    Model *own(Model *model)
    {
        models.emplace_back(model);
        watched.append(model);
        return model;
    }

    // A tester goes through every row at each change of rows: under one
    // while the rows come in one by one, any intake would take square time.
    void attachTesters()
    {
        for (QAbstractItemModel *model : std::as_const(watched)) {
            if (model)
                testers.push_back(std::make_unique<QAbstractItemModelTester>(
                        model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }

    // Records that the step named did not end within the shared bound for
    // what takes idleMs on an idle machine; returns false.
    static bool notWithin(const QString &step, int idleMs)
    {
        if (!QTest::currentTestFailed()) {
            const QString message = QStringLiteral("%1 did not end within %2 s")
                                            .arg(step)
                                            .arg(TestBounds::allowing(idleMs) / 1000.0, 0, 'f', 0);
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        }
        return false;
    }

    // The first fetch answers with these lists, written out beforehand. The
    // test server would write their text anew at every fetch, in the
    // test's own thread: for a class of 100 000 types that was two thirds
    // of the time before the things were asked for, and on a busy machine
    // it took that wait past its bound.
    void serveThingClasses(const QVariantList &thingClasses)
    {
        server().setReply(QStringLiteral("Integrations.GetThingClasses"), written({{"thingClasses", thingClasses}}));
    }
    void serveThings(const QVariantList &things)
    {
        server().setReply(QStringLiteral("Integrations.GetThings"), written({{"things", things}}));
    }

    // Connects with the method held back; false, naming the step, when its
    // request did not come. The request follows the replies of the fetch
    // before it, which may be large.
    bool connectHolding(const QString &method, int idleMs = 1000)
    {
        server().holdBack(method);
        fixture->connectTo();
        if (!server().waitForRequest(method, TestBounds::allowing(idleMs)))
            return notWithin(QStringLiteral("Connecting until %1 was asked for").arg(method), idleMs);
        held = server().heldRequests().constLast();
        return true;
    }

    // Connects and runs the first fetch, which is over once the vendors are
    // in; false, naming the step, when it does not end within the shared
    // bound for what takes idleMs on an idle machine.
    bool connectAndFetch(const QString &step, int idleMs)
    {
        fixture->connectTo();
        const bool fetched = QTest::qWaitFor([this]() { return manager()->vendors()->rowCount() > 0; },
                                             TestBounds::allowing(idleMs));
        return fetched || notWithin(step, idleMs);
    }

    // Runs the events until condition() holds, asking it again at every
    // signal of sender; false, naming the step, when it does not hold within
    // the shared bound for what takes idleMs on an idle machine.
    template<typename Sender, typename Signal>
    static bool waitFor(const QString &step, int idleMs, const Sender *sender, Signal signal,
                        const std::function<bool()> &condition)
    {
        if (condition())
            return true;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(sender, signal, &loop, [&loop, &condition]() {
            if (condition())
                loop.quit();
        });
        limit.start(TestBounds::allowing(idleMs));
        loop.exec();
        return condition() || notWithin(step, idleMs);
    }

    bool fetchEnded(const QString &step, int idleMs)
    {
        return waitFor(step, idleMs, manager(), &ThingManager::fetchingDataChanged,
                       [this]() { return !manager()->fetchingData(); });
    }
};

// A list filled from a reply of n entries: how the run gets ready for it,
// the intake itself (timed, from before the reply goes out until the
// program says it has it), and the checks of what came in.
struct Intake
{
    std::function<bool(Run &run, int n)> prepare;
    std::function<bool(Run &run, int n)> takeIn;
    std::function<void(Run &run, int n)> check;
};

// The type lists of a class: the class comes in the thing classes reply,
// then each type is looked up by its id and by its name, as the pages and
// the log texts do per entry they show.
template<typename List, typename Type>
Intake classTypes(const QString &key, int kind, List *(ThingClass::*list)() const,
                  Type *(List::*byId)(const QUuid &) const)
{
    const auto listOf = [list](Run &run) {
        const ThingClass *thingClass = run.manager()->thingClasses()->getThingClass(classId);
        return thingClass ? (thingClass->*list)() : nullptr;
    };
    return {
        [key, kind](Run &run, int n) {
            run.server().home().things.clear();
            for (int i = 0; i < n; ++i)
                run.ids.append(numbered(kind, i));
            run.reply = written({{"thingClasses", QVariantList{classMap(key, kind, n)}}});
            return run.connectHolding("Integrations.GetThingClasses");
        },
        [kind, listOf, byId](Run &run, int n) {
            run.server().reply(run.held, run.reply);
            if (!run.fetchEnded(QStringLiteral("Taking in a class of %1 types").arg(n), TakingInIdleMs))
                return false;
            List *types = listOf(run);
            if (!types)
                return false;
            run.watched.append(types);
            for (int i = 0; i < n; ++i)
                run.seen += ((types->*byId)(run.ids.at(i)) ? 1 : 0) + (types->findByName(name(i)) ? 1 : 0);
            return true;
        },
        [kind, listOf, byId](Run &run, int n) {
            const List *types = listOf(run);
            QVERIFY(types);
            QCOMPARE(types->rowCount(), n);
            QCOMPARE(run.seen, 2 * n);
            QCOMPARE((types->*byId)(numbered(kind, 0))->name(), name(0));
            QCOMPARE(types->findByName(name(n - 1))->id(), numbered(kind, n - 1));
        },
    };
}

// A thing of n states or params whose class has a type for each: the
// thing reader looks up the type of every state, and finds each entry
// among those listed and those it made before.
Intake thingValues(const QString &typesKey, const QString &valuesKey, int kind)
{
    return {
        [typesKey, valuesKey, kind](Run &run, int n) {
            run.serveThingClasses({classMap(typesKey, kind, n)});
            run.reply = written({{"things", QVariantList{thingMap(valuesKey, kind, n)}}});
            // The things are asked for once the class of n types is in.
            return run.connectHolding("Integrations.GetThings", ClassOfManyTypesIdleMs);
        },
        [valuesKey](Run &run, int n) {
            run.server().reply(run.held, run.reply);
            if (!run.fetchEnded(QStringLiteral("Taking in a thing of %1 %2").arg(n).arg(valuesKey), TakingInIdleMs))
                return false;
            if (Thing *thing = run.manager()->things()->getThing(thingId))
                run.watched << thing->states() << thing->params();
            return true;
        },
        [kind](Run &run, int n) {
            const Thing *thing = run.manager()->things()->getThing(thingId);
            QVERIFY(thing);
            if (kind == StateTypeKind) {
                QCOMPARE(thing->states()->rowCount(), n);
                QCOMPARE(thing->state(numbered(kind, 0))->value(), QVariant(0));
                QCOMPARE(thing->state(numbered(kind, n - 1))->value(), QVariant(n - 1));
            } else {
                QCOMPARE(thing->params()->rowCount(), n);
                QCOMPARE(thing->param(numbered(kind, 0))->value(), QVariant(0));
                QCOMPARE(thing->param(numbered(kind, n - 1))->value(), QVariant(n - 1));
            }
        },
    };
}

// A list of the first fetch that the thing manager takes at most 10 000
// entries of from one reply (its budget): filled as the manager fills it,
// entry by entry from the wire form, and then every entry looked up by its
// id, as the set-up pages and proxies do per class or per row.
template<typename List, typename Item>
Intake filledList(int kind, Item *(*read)(const QVariantMap &map, List *list), void (List::*add)(Item *),
                  Item *(List::*byId)(const QUuid &) const, QVariantMap (*entry)(int position))
{
    return {
        [kind, entry](Run &run, int n) {
            run.model = run.own(new List());
            for (int i = 0; i < n; ++i) {
                run.ids.append(numbered(kind, i));
                run.entries.append(entry(i));
            }
            return true;
        },
        [read, add, byId](Run &run, int) {
            auto *items = static_cast<List *>(run.model);
            for (const QVariantMap &map : std::as_const(run.entries))
                (items->*add)(read(map, items));
            for (const QUuid &id : std::as_const(run.ids))
                run.seen += (items->*byId)(id) ? 1 : 0;
            return true;
        },
        [kind, byId](Run &run, int n) {
            const auto *items = static_cast<List *>(run.model);
            QCOMPARE(items->rowCount(), n);
            QCOMPARE(run.seen, n);
            QCOMPARE((items->*byId)(numbered(kind, 0)), items->get(0));
            QCOMPARE((items->*byId)(numbered(kind, n - 1)), items->get(n - 1));
        },
    };
}

// Connection i with the ends numbered end.
QVariantMap ioConnection(int i, int end, bool inverted)
{
    return {{"id", wireId(ConnectionKind, i)}, {"inputThingId", wireId(InputKind, end)},
            {"inputStateTypeId", wireId(StateTypeKind, end)}, {"outputThingId", wireId(OutputKind, end)},
            {"outputStateTypeId", wireId(StateTypeKind, end)}, {"inverted", inverted}};
}

// How often the GetIOConnections reply lists each connection, and how.
enum class Listing {
    Once,
    // The second time inverted: each takes the place of the first.
    TwiceInverted,
    // The second time with the ends that the connection after it had first:
    // each takes the place of the first under other keys, while the next
    // one, further down, still holds them.
    TwiceWithOtherEnds,
};

// The IO connections of the first fetch, each then found by its id and by
// either end, as the connection watchers of a thing's page find them.
Intake ioConnections(Listing listing)
{
    const int shift = listing == Listing::TwiceWithOtherEnds ? 1 : 0;
    return {
        [listing, shift](Run &run, int n) {
            if (!run.connectHolding("Integrations.GetIOConnections"))
                return false;
            run.watched.append(run.manager()->ioConnections());
            QVariantList entries;
            entries.reserve(2 * n);
            for (int i = 0; i < n; ++i) {
                entries.append(ioConnection(i, i, false));
                run.ids << numbered(ConnectionKind, i) << numbered(InputKind, i + shift)
                        << numbered(OutputKind, i + shift) << numbered(StateTypeKind, i + shift);
            }
            for (int i = 0; listing != Listing::Once && i < n; ++i)
                entries.append(ioConnection(i, i + shift, listing == Listing::TwiceInverted));
            run.reply = written({{"ioConnections", entries}});
            return true;
        },
        [](Run &run, int n) {
            run.server().reply(run.held, run.reply);
            const IOConnections *connections = run.manager()->ioConnections();
            if (!Run::waitFor(QStringLiteral("Taking in %1 IO connections").arg(n), TakingInIdleMs, connections,
                              &IOConnections::countChanged, [connections, n]() { return connections->rowCount() == n; }))
                return false;
            // The reply is taken in whole before the count says n: the
            // second listing is in too.
            for (int i = 0; i < n; ++i) {
                const QUuid *ids = run.ids.constData() + 4 * i;
                const IOConnection *connection = connections->getIOConnection(ids[0]);
                run.seen += (connection ? 1 : 0)
                        + (connection && connections->findIOConnectionByInput(ids[1], ids[3]) == connection ? 1 : 0)
                        + (connection && connections->findIOConnectionByOutput(ids[2], ids[3]) == connection ? 1 : 0);
            }
            return true;
        },
        [listing, shift](Run &run, int n) {
            const IOConnections *connections = run.manager()->ioConnections();
            QCOMPARE(connections->rowCount(), n);
            QCOMPARE(run.seen, 3 * n);
            QCOMPARE(connections->getIOConnection(numbered(ConnectionKind, n - 1)), connections->get(n - 1));
            QCOMPARE(connections->findIOConnectionByInput(numbered(InputKind, shift), numbered(StateTypeKind, shift)),
                     connections->get(0));
            QCOMPARE(connections->get(0)->inverted(), listing == Listing::TwiceInverted);
            QCOMPARE(connections->get(n - 1)->inverted(), listing == Listing::TwiceInverted);
            if (shift) {
                QVERIFY(!connections->findIOConnectionByInput(numbered(InputKind, 0), numbered(StateTypeKind, 0)));
                QVERIFY(!connections->findIOConnectionByOutput(numbered(OutputKind, 0), numbered(StateTypeKind, 0)));
            }
        },
    };
}

// State notifications for n states of a thing of 4 n, the last ones: a
// state is found among all of its thing's for each notification.
Intake stateNotifications()
{
    return {
        [](Run &run, int n) {
            run.serveThingClasses({classMap("stateTypes", StateTypeKind, 4 * n)});
            run.serveThings({thingMap("states", StateTypeKind, 4 * n)});
            if (!run.connectAndFetch(QStringLiteral("Connecting and fetching a thing of %1 states").arg(4 * n),
                                     ThingOfManyStatesIdleMs))
                return false;
            for (int i = 3 * n; i < 4 * n; ++i)
                run.messages += TestServer::frame(TestServer::notification(
                        "Integrations.StateChanged",
                        {{"thingId", thingId.toString()}, {"stateTypeId", wireId(StateTypeKind, i)}, {"value", -i}}));
            QObject::connect(run.manager(), &ThingManager::thingStateChanged, [&run]() { ++run.seen; });
            return true;
        },
        [](Run &run, int n) {
            run.server().sendRaw(run.messages);
            return Run::waitFor(QStringLiteral("Taking in %1 state notifications").arg(n), TakingInIdleMs, run.manager(),
                                &ThingManager::thingStateChanged, [&run, n]() { return run.seen == n; });
        },
        [](Run &run, int n) {
            const Thing *thing = run.manager()->things()->getThing(thingId);
            QCOMPARE(thing->state(numbered(StateTypeKind, 3 * n - 1))->value(), QVariant(3 * n - 1));
            QCOMPARE(thing->state(numbered(StateTypeKind, 3 * n))->value(), QVariant(-3 * n));
            QCOMPARE(thing->state(numbered(StateTypeKind, 4 * n - 1))->value(), QVariant(-(4 * n - 1)));
        },
    };
}

QVariantList browserItemMaps(const QString &prefix, int n)
{
    QVariantList items;
    items.reserve(n);
    for (int i = 0; i < n; ++i)
        items.append(QVariantMap{{"id", prefix + QString::number(i)}, {"displayName", name(i)},
                                 {"browsable", true}});
    return items;
}

// The entries of one node of a thing, browsed and then refreshed when the
// server lists n other entries instead: the first ones all go.
Intake browserItems()
{
    return {
        [](Run &run, int n) {
            run.server().setReply("Integrations.BrowseThing", 1, written({{"items", browserItemMaps("first", n)}}));
            run.server().setReply("Integrations.BrowseThing", 2, written({{"items", browserItemMaps("second", n)}}));
            return run.connectAndFetch(QStringLiteral("Connecting and fetching the test home"), TestHomeIdleMs);
        },
        [](Run &run, int n) {
            run.browserItems = run.own(run.manager()->browseThing(thingId));
            const auto idle = [&run]() { return !run.browserItems->busy(); };
            if (!Run::waitFor(QStringLiteral("Browsing %1 entries").arg(n), TakingInIdleMs, run.browserItems,
                              &BrowserItems::busyChanged, idle))
                return false;
            run.manager()->refreshBrowserItems(run.browserItems);
            return Run::waitFor(QStringLiteral("Refreshing %1 entries").arg(n), TakingInIdleMs, run.browserItems,
                                &BrowserItems::busyChanged, idle);
        },
        [](Run &run, int n) {
            QCOMPARE(run.browserItems->rowCount(), n);
            QCOMPARE(run.browserItems->get(0)->id(), QStringLiteral("second0"));
            QCOMPARE(run.browserItems->getBrowserItem(QStringLiteral("second%1").arg(n - 1)),
                     run.browserItems->get(n - 1));
            QVERIFY(!run.browserItems->getBrowserItem(QStringLiteral("first0")));
        },
    };
}

// The things a discovery finds: n descriptors in one reply.
Intake discoveredThings()
{
    return {
        [](Run &run, int n) {
            QVariantList descriptors;
            descriptors.reserve(n);
            for (int i = 0; i < n; ++i)
                descriptors.append(QVariantMap{{"id", wireId(DescriptorKind, i)}, {"thingClassId", classId.toString()},
                                               {"title", name(i)}, {"description", QString()}});
            run.server().setReply("Integrations.DiscoverThings",
                                  written({{"thingDescriptors", descriptors}, {"thingError", "ThingErrorNoError"}}));
            if (!run.connectAndFetch(QStringLiteral("Connecting and fetching the test home"), TestHomeIdleMs))
                return false;
            auto *discovery = run.own(new ThingDiscovery());
            discovery->setEngine(run.fixture->engine);
            QObject::connect(discovery, &ThingDiscovery::discoverThingsReply, [&run]() { ++run.seen; });
            run.model = discovery;
            return true;
        },
        [](Run &run, int n) {
            if (static_cast<ThingDiscovery *>(run.model)->discoverThings(classId) < 0)
            {
                QTest::qFail("The discovery was not sent", __FILE__, __LINE__);
                return false;
            }
            return Run::waitFor(QStringLiteral("Discovering %1 things").arg(n), TakingInIdleMs,
                                static_cast<ThingDiscovery *>(run.model), &ThingDiscovery::discoverThingsReply,
                                [&run]() { return run.seen == 1; });
        },
        [](Run &run, int n) {
            const auto *discovery = static_cast<ThingDiscovery *>(run.model);
            QCOMPARE(discovery->rowCount(), n);
            QCOMPARE(discovery->data(discovery->index(n - 1), ThingDiscovery::RoleName).toString(), name(n - 1));
        },
    };
}

// The interfaces of all classes as one model while the classes come in,
// each class of an interface of its own: the model follows every class
// that the list adds.
Intake interfacesModel()
{
    return {
        [](Run &run, int n) {
            run.server().home().things.clear();
            QVariantList classes;
            classes.reserve(n);
            for (int i = 0; i < n; ++i) {
                QVariantMap thingClass = classMap("stateTypes", StateTypeKind, 0);
                thingClass.insert("id", wireId(ClassKind, i));
                thingClass.insert("interfaces", QStringList{name(i)});
                classes.append(thingClass);
            }
            run.reply = written({{"thingClasses", classes}});
            if (!run.connectHolding("Integrations.GetThingClasses"))
                return false;
            auto *model = run.own(new InterfacesModel());
            model->setEngine(run.fixture->engine);
            run.model = model;
            return true;
        },
        [](Run &run, int n) {
            run.server().reply(run.held, run.reply);
            return run.fetchEnded(QStringLiteral("Taking in %1 classes").arg(n), TakingInIdleMs);
        },
        [](Run &run, int n) {
            const auto *model = static_cast<InterfacesModel *>(run.model);
            QCOMPARE(model->rowCount(), n);
            QCOMPARE(model->get(0), name(0));
            QCOMPARE(model->get(n - 1), name(n - 1));
        },
    };
}

// The types of a thing's class as one model: one row per distinct id, each
// row's name read once, as a view of all of them reads it.
Intake thingModel()
{
    return {
        [](Run &run, int n) {
            run.serveThingClasses({classMap("stateTypes", StateTypeKind, n)});
            run.serveThings({thingMap("states", StateTypeKind, 0)});
            return run.connectAndFetch(QStringLiteral("Connecting and fetching a class of %1 state types").arg(n),
                                       ClassOfManyTypesIdleMs);
        },
        // Cheap next to the reply that brings the types: made ten times
        // over, so that a hundredth of them takes long enough to time.
        [](Run &run, int) {
            for (int model = 0; model < 10; ++model) {
                auto *made = run.own(new ThingModel());
                run.model = made;
                made->setThing(run.manager()->things()->getThing(thingId));
                for (int row = 0; row < made->rowCount(); ++row)
                    run.seen += made->data(made->index(row), ThingModel::RoleName).isValid() ? 1 : 0;
            }
            return true;
        },
        [](Run &run, int n) {
            const auto *model = static_cast<ThingModel *>(run.model);
            QCOMPARE(model->rowCount(), n);
            QCOMPARE(run.seen, 10 * n);
            QCOMPARE(model->data(model->index(n - 1), ThingModel::RoleId).toUuid(), numbered(StateTypeKind, n - 1));
        },
    };
}

} // namespace

Q_DECLARE_METATYPE(Intake)

namespace {

// The processor time of one intake of count entries, in a run of its own;
// -1 once it has recorded a failure.
qint64 timed(const Intake &intake, int count)
{
    Run run;
    if (!intake.prepare(run, count))
        return -1;
    CpuClock clock;
    if (!intake.takeIn(run, count))
        return -1;
    const qint64 nanoseconds = clock.nsecsElapsed();
    run.attachTesters();
    intake.check(run, count);
    return QTest::currentTestFailed() ? -1 : nanoseconds;
}

} // namespace

class TestTypesReplySize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Only the figures: what the program logs of each reply and
        // notification would be most of what is timed.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\ndefault.info=true"));
    }

    // Each entry of a reply of n distinct entries costs about what it costs
    // in one of n / 100: it is found by its key in constant time, not by
    // going through those listed before it.
    void eachEntryOfAReplyCostsAboutTheSameAtAnySize_data()
    {
        QTest::addColumn<Intake>("intake");
        QTest::addColumn<int>("entries");

        QTest::newRow("state types of a class")
                << classTypes("stateTypes", StateTypeKind, &ThingClass::stateTypes, &StateTypes::getStateType) << 20000;
        QTest::newRow("event types of a class")
                << classTypes("eventTypes", EventTypeKind, &ThingClass::eventTypes, &EventTypes::getEventType) << 20000;
        QTest::newRow("action types of a class")
                << classTypes("actionTypes", ActionTypeKind, &ThingClass::actionTypes, &ActionTypes::getActionType)
                << 20000;
        QTest::newRow("param types of a class")
                << classTypes("paramTypes", ParamTypeKind, &ThingClass::paramTypes, &ParamTypes::getParamType) << 20000;
        QTest::newRow("states of a thing") << thingValues("stateTypes", "states", StateTypeKind) << 100000;
        QTest::newRow("params of a thing") << thingValues("paramTypes", "params", ParamTypeKind) << 100000;
        QTest::newRow("state notifications of a thing") << stateNotifications() << 30000;
        QTest::newRow("plugins")
                << filledList<Plugins, Plugin>(
                           PluginKind, [](const QVariantMap &map, Plugins *list) {
                               return ThingClassReader::unpackPlugin(map, list);
                           },
                           &Plugins::addPlugin, &Plugins::getPlugin, [](int i) {
                               return QVariantMap{{"id", wireId(PluginKind, i)}, {"name", name(i)},
                                                  {"paramTypes", QVariantList()}};
                           })
                << 50000;
        QTest::newRow("vendors")
                << filledList<Vendors, Vendor>(
                           VendorKind, [](const QVariantMap &map, Vendors *) {
                               return ThingClassReader::unpackVendor(map);
                           },
                           &Vendors::addVendor, &Vendors::getVendor, [](int i) {
                               return QVariantMap{{"id", wireId(VendorKind, i)}, {"name", name(i)},
                                                  {"displayName", name(i)}};
                           })
                << 100000;
        QTest::newRow("IO connections") << ioConnections(Listing::Once) << 20000;
        QTest::newRow("IO connections, each listed twice") << ioConnections(Listing::TwiceInverted) << 20000;
        QTest::newRow("IO connections, each listed again with other ends")
                << ioConnections(Listing::TwiceWithOtherEnds) << 25000;
        QTest::newRow("browser items") << browserItems() << 10000;
        QTest::newRow("discovered things") << discoveredThings() << int(ThingDiscovery::DescriptorBudget.most);
        QTest::newRow("types of a thing as one model") << thingModel() << 40000;
        QTest::newRow("interfaces of the classes as one model") << interfacesModel() << 10000;
    }

    void eachEntryOfAReplyCostsAboutTheSameAtAnySize()
    {
        QFETCH(Intake, intake);
        QFETCH(int, entries);
        verifyEachEntryCostsAboutTheSame(entries, [&intake](int count) { return timed(intake, count); });
    }

    // A reply's own reading costs most of what a reply of connections
    // costs, and the list of connections has a budget: at the largest reply
    // it takes, a walk through the rows for each connection listed again
    // adds only a few times over per entry. Beside a reply of the same size
    // that lists each once, the walk is tens of times over; listing each a
    // second time costs about twice.
    void aReplyListingEachConnectionAgainCostsAboutTwiceOneListingEachOnce_data()
    {
        QTest::addColumn<Intake>("again");
        QTest::newRow("each listed twice") << ioConnections(Listing::TwiceInverted);
        QTest::newRow("each listed again with other ends") << ioConnections(Listing::TwiceWithOtherEnds);
    }

    void aReplyListingEachConnectionAgainCostsAboutTwiceOneListingEachOnce()
    {
        QFETCH(Intake, again);
        // Half the budget of the list: the reply lists each twice.
        static constexpr int Connections = 25000;
        static constexpr double Bound = 5;
        const Intake once = ioConnections(Listing::Once);
        qint64 onceTaken = std::numeric_limits<qint64>::max();
        qint64 againTaken = std::numeric_limits<qint64>::max();
        double ratio = 0;
        // The best of up to three each, while it seems too slow: a busy
        // neighbour slows a run, a walk through the rows slows them all.
        for (int attempt = 0; attempt < 3 && !QTest::currentTestFailed(); ++attempt) {
            onceTaken = std::min(onceTaken, timed(once, Connections));
            againTaken = std::min(againTaken, timed(again, Connections));
            ratio = double(againTaken) / double(std::max<qint64>(onceTaken, 1));
            if (ratio < Bound || ratio >= 3 * Bound)
                break;
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(onceTaken >= 0 && againTaken >= 0, "The connections were not taken in");
        const QString figures = QStringLiteral("%1 connections listed again took %2 ms of processor time, %3 times "
                                               "the %4 ms of those listed once")
                                        .arg(Connections)
                                        .arg(double(againTaken) / 1e6, 0, 'f', 1)
                                        .arg(ratio, 0, 'f', 1)
                                        .arg(double(onceTaken) / 1e6, 0, 'f', 1);
        qInfo("%s", qPrintable(figures));
        if (ratio >= Bound)
            QFAIL(qPrintable(figures));
    }

    // The list itself, without a reply around it: most of what a reply of
    // connections costs is reading it, so that a walk through the rows for
    // each connection listed again shows only a few times over there. Here
    // each further connection costs the same at any size, with the
    // connections listed again as a reply lists them: inverted, and with
    // the ends of the one after it, which still holds them.
    void eachConnectionListedAgainCostsAboutTheSameAtAnySize_data()
    {
        QTest::addColumn<bool>("otherEnds");
        QTest::newRow("inverted") << false;
        QTest::newRow("with the ends of the next") << true;
    }

    void eachConnectionListedAgainCostsAboutTheSameAtAnySize()
    {
        QFETCH(bool, otherEnds);
        const auto connection = [](int i, int end, bool inverted) {
            return new IOConnection(numbered(ConnectionKind, i), numbered(InputKind, end),
                                    numbered(StateTypeKind, end), numbered(OutputKind, end),
                                    numbered(StateTypeKind, end), inverted);
        };
        verifyEachEntryCostsAboutTheSame(30000, [&](int entries) -> qint64 {
            IOConnections list;
            for (int i = 0; i < entries; ++i)
                list.upsertIOConnection(connection(i, i, false));
            const int shift = otherEnds ? 1 : 0;
            CpuClock clock;
            for (int i = 0; i < entries; ++i)
                list.upsertIOConnection(connection(i, i + shift, !otherEnds));
            const qint64 nanoseconds = clock.nsecsElapsed();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
            // Each end is found at the first connection that holds it now:
            // the one listed again, above the one that held it first.
            int found = 0;
            for (int i = 0; i < entries; ++i) {
                const IOConnection *listed = list.getIOConnection(numbered(ConnectionKind, i));
                const QUuid state = numbered(StateTypeKind, i + shift);
                found += listed && listed->inverted() == !otherEnds
                        && list.findIOConnectionByInput(numbered(InputKind, i + shift), state) == listed
                        && list.findIOConnectionByOutput(numbered(OutputKind, i + shift), state) == listed;
            }
            if (list.rowCount() != entries || found != entries) {
                const QString message =
                        QStringLiteral("%1 of %2 connections found at their ends").arg(found).arg(entries);
                QTest::qFail(qPrintable(message), __FILE__, __LINE__);
                return -1;
            }
            return nanoseconds;
        });
    }
};

QTEST_MAIN(TestTypesReplySize)
#include "tst_typesreplysize.moc"
