// The server's own logging categories: the fetch, the level and type keys,
// the page's proxy, and a manager that outlives or changes its engine.

#include "admin/serverdebugmanager.h"
#include "admin/serverloggingcategories.h"
#include "admin/serverloggingcategoriesproxy.h"

#include "enginefixture.h"
#include "testserverdebug.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One server with the "Debug" namespace and an engine for it.
struct Session
{
    // Declaration order matters here: server is bound to the fixture's own server, and debug is
    // built on the address of server, so fixture must come first. Destruction runs the other way,
    // so debug goes while the server it was given still exists.
    EngineFixture fixture;
    TestServer &server = fixture.server;
    TestServerDebug debug{&server};

    // Reads the fixture's pointer on each call, so a test that deletes the engine and clears that
    // pointer gets null here instead of a stale address.
    Engine *engine() const { return fixture.engine; }
    // The fixture is synced only once connecting and fetching has succeeded; a false result from
    // either step means the session is unusable, and callers check it with QVERIFY.
    bool start() { return fixture.connectAndFetch() && fixture.sync(); }
};

// Reads through the model interface by role, so the same helper serves the list and its proxy. For
// the proxy the result is what is left after filtering, in sorted order.
QStringList names(const QAbstractItemModel *model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->data(model->index(row, 0), ServerLoggingCategories::RoleName).toString();
    return result;
}

// Gives each category the same level and type, so the tests that use it can differ in names and
// their order alone.
QVariantList categoriesNamed(const QStringList &names)
{
    QVariantList list;
    for (const QString &name : names)
        list << TestServerDebug::category(name, "LoggingLevelInfo", "LoggingCategoryTypeSystem");
    return list;
}

} // namespace

// Qt Test runs each private slot as a test of its own and takes the rows for it from the slot of
// the same name ending in _data. startManager() sits in a plain private section so that it is not
// run as a test.
class TestServerDebugManager : public QObject
{
    Q_OBJECT

private:
    // Brings a manager to the state after its first completed fetch. Returns false when the
    // session does not start or the fetch is still pending after five seconds, so callers wrap it
    // in QVERIFY. They declare the session before the manager, which makes the manager go first at
    // the end of the test.
    bool startManager(Session &session, ServerDebugManager &manager)
    {
        if (!session.start())
            return false;
        manager.setEngine(session.engine());
        // qWaitFor keeps the event loop running, which the reply needs to arrive. It looks only at
        // fetchingData(), so it relies on setEngine() having raised that flag before returning.
        return QTest::qWaitFor([&manager]() { return !manager.fetchingData(); }, 5000);
    }

private slots:
    void aNewManagerAwaitsNothing()
    {
        ServerDebugManager manager;
        QVERIFY(!manager.engine());
        QVERIFY(!manager.fetchingData());
        QCOMPARE(manager.categories()->parent(), &manager);
        QCOMPARE(manager.categories()->rowCount(), 0);
        // The expected warning has to be registered before the call that prints it. Qt Test also
        // fails the test if the message does not come, so this checks the warning as well as the
        // -1.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot send \"Debug.GetLoggingCategories\""));
        QCOMPARE(manager.getLoggingCategories(), -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot send \"Debug.SetLoggingCategoryLevel\""));
        QCOMPARE(manager.setLoggingLevel("JsonRpc", 1), -1);
    }

    void givenAnEngineItFetchesTheCategoriesInTheServersOrder()
    {
        Session session;
        QVERIFY(session.start());
        ServerDebugManager manager;
        // The tester checks the model's signals and indexes on each change from here on. It
        // belongs to the test object, so it is not destroyed with the local manager.
        new QAbstractItemModelTester(manager.categories(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     this);
        // The spies are set up before setEngine(), because the engine change and the start of the
        // fetch are signalled during that call and would otherwise be missed.
        QSignalSpy fetching(&manager, &ServerDebugManager::fetchingDataChanged);
        QSignalSpy count(manager.categories(), &ServerLoggingCategories::countChanged);
        QSignalSpy engineChanged(&manager, &ServerDebugManager::engineChanged);

        manager.setEngine(session.engine());
        QCOMPARE(engineChanged.count(), 1);
        // Checked without running the event loop: the flag must already be up when setEngine()
        // returns, or a page would briefly take the empty list for the final one.
        QVERIFY(manager.fetchingData());
        QTRY_VERIFY(!manager.fetchingData());
        // Two changes make one fetch, up at the start and down at the end. The count goes from 0
        // to 6 in a single signal, not one for each category.
        QCOMPARE(fetching.count(), 2);
        QCOMPARE(count.count(), 1);
        QCOMPARE(manager.categories()->count(), 6);
        // The list keeps the order of the reply. Sorted by name, ChargingScripts would come second
        // instead of last; sorting is left to the proxy.
        QCOMPARE(names(manager.categories()),
                 (QStringList{"Application", "JsonRpc", "Mqtt", "IntegrationZigbee", "IntegrationEnergyMeter",
                              "ChargingScripts"}));
        ServerLoggingCategory *zigbee = manager.categories()->get(3);
        QCOMPARE(zigbee->type(), ServerLoggingCategory::TypePlugin);
        QCOMPARE(zigbee->level(), ServerLoggingCategory::LevelDebug);
        // The list is the QObject parent of its entries, so a category pointer taken from get() is
        // not the caller's to delete and does not outlast the list.
        QCOMPARE(zigbee->parent(), manager.categories());
        QCOMPARE(manager.categories()->get(5)->type(), ServerLoggingCategory::TypeCustom);
        QCOMPARE(manager.categories()->data(manager.categories()->index(1), ServerLoggingCategories::RoleLevel).toInt(),
                 int(ServerLoggingCategory::LevelWarning));
        // Pins both the numbers and the names of the roles. QML delegates reach a role by its
        // name, so renaming one here would break them without any compile error.
        QCOMPARE(manager.categories()->roleNames(),
                 (QHash<int, QByteArray>{{Qt::UserRole, "name"}, {Qt::UserRole + 1, "level"},
                                         {Qt::UserRole + 2, "type"}, {Qt::UserRole + 3, "displayName"}}));
        // Attaching the manager also subscribes to the "Debug" namespace. The last status request
        // is the one that counts, since each carries the whole list of namespaces.
        QVERIFY(session.server.lastRequest("JSONRPC.SetNotificationStatus")
                        .params.value("namespaces").toStringList().contains("Debug"));
    }

    // The rows fix the fallbacks too: a level that is not recognised reads as critical and a type
    // that is not recognised as system. An invalid QVariant stands for a key the server left out.
    void levelAndTypeKeysAreReadExactly_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<int>("expectedLevel");
        QTest::addColumn<int>("expectedType");

        QTest::newRow("critical, system") << QVariant("LoggingLevelCritical") << QVariant("LoggingCategoryTypeSystem")
                                          << int(ServerLoggingCategory::LevelCritical)
                                          << int(ServerLoggingCategory::TypeSystem);
        QTest::newRow("warning, plugin") << QVariant("LoggingLevelWarning") << QVariant("LoggingCategoryTypePlugin")
                                         << int(ServerLoggingCategory::LevelWarning)
                                         << int(ServerLoggingCategory::TypePlugin);
        QTest::newRow("info, custom") << QVariant("LoggingLevelInfo") << QVariant("LoggingCategoryTypeCustom")
                                      << int(ServerLoggingCategory::LevelInfo)
                                      << int(ServerLoggingCategory::TypeCustom);
        // Level and type are judged separately: the unknown type falls back to system while the
        // valid debug level beside it is kept.
        QTest::newRow("debug, unknown type") << QVariant("LoggingLevelDebug") << QVariant("LoggingCategoryTypeOther")
                                             << int(ServerLoggingCategory::LevelDebug)
                                             << int(ServerLoggingCategory::TypeSystem);
        // Matching is case-sensitive. With a lenient comparison this row would give debug and
        // plugin instead of the two fallbacks.
        QTest::newRow("keys in another case") << QVariant("loggingleveldebug") << QVariant("LoggingCategoryTypeplugin")
                                              << int(ServerLoggingCategory::LevelCritical)
                                              << int(ServerLoggingCategory::TypeSystem);
        QTest::newRow("our own enum names are no keys") << QVariant("LevelDebug") << QVariant("TypePlugin")
                                                        << int(ServerLoggingCategory::LevelCritical)
                                                        << int(ServerLoggingCategory::TypeSystem);
        QTest::newRow("missing") << QVariant() << QVariant() << int(ServerLoggingCategory::LevelCritical)
                                 << int(ServerLoggingCategory::TypeSystem);
    }

    void levelAndTypeKeysAreReadExactly()
    {
        QFETCH(QVariant, level);
        QFETCH(QVariant, type);
        QFETCH(int, expectedLevel);
        QFETCH(int, expectedType);

        QVariantMap map{{"name", "Category"}};
        // An invalid value is left out of the map altogether, so the constructor meets a missing
        // key and not a key with an empty value.
        if (level.isValid())
            map.insert("level", level);
        if (type.isValid())
            map.insert("type", type);
        const ServerLoggingCategory category(map);
        QCOMPARE(category.name(), QStringLiteral("Category"));
        QCOMPARE(int(category.level()), expectedLevel);
        QCOMPARE(int(category.type()), expectedType);
        // The static converters must agree with the constructor on the same input. For the
        // "missing" row they are handed the string of an invalid variant and have to reach the
        // same fallbacks.
        QCOMPARE(int(ServerLoggingCategory::convertStringToLevel(level.toString())), expectedLevel);
        QCOMPARE(int(ServerLoggingCategory::convertStringToType(type.toString())), expectedType);
    }

    // The numbers are the level values as an interface passes them, 0 to 3. An invalid key marks a
    // number outside that range, for which no level is to be sent.
    void settingALevelSendsItsKey_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QVariant>("key");

        QTest::newRow("critical") << 0 << QVariant("LoggingLevelCritical");
        QTest::newRow("warning") << 1 << QVariant("LoggingLevelWarning");
        QTest::newRow("info") << 2 << QVariant("LoggingLevelInfo");
        QTest::newRow("debug") << 3 << QVariant("LoggingLevelDebug");
        QTest::newRow("above the four: no level") << 7 << QVariant();
        QTest::newRow("below the four: no level") << -1 << QVariant();
    }

    void settingALevelSendsItsKey()
    {
        QFETCH(int, level);
        QFETCH(QVariant, key);
        Session session;
        ServerDebugManager manager;
        QVERIFY(startManager(session, manager));

        const int commandId = manager.setLoggingLevel("Mqtt", level);
        // A level out of range does not stop the request: even 7 and -1 give a real command id,
        // and what differs is the parameters that go out.
        QVERIFY(commandId > 0);
        QVERIFY(session.server.waitForRequest("Debug.SetLoggingCategoryLevel"));
        const TestServerRequest request = session.server.lastRequest("Debug.SetLoggingCategoryLevel");
        QCOMPARE(request.commandId(), commandId);
        QCOMPARE(request.params.value("name").toString(), QStringLiteral("Mqtt"));
        QCOMPARE(request.params.value("level"), key);
        // value() gives an invalid variant both for an absent key and for one stored as invalid,
        // so the comparison before this cannot tell them apart. contains() proves that the
        // parameter is really absent for 7 and -1.
        QCOMPARE(request.params.contains("level"), key.isValid());
        QVERIFY(session.fixture.sync());
        // Shown as the server had it until the next fetch.
        QCOMPARE(manager.categories()->get(2)->level(), ServerLoggingCategory::LevelCritical);
        // The rows without a level end here, as the server was given nothing it could have stored.
        // The others go on to check the stored key and read it back.
        if (!key.isValid())
            return;
        QCOMPARE(session.debug.level("Mqtt"), key.toString());
        // Waits for the model's reset, which marks the new list being in place. The spy must exist
        // before the request so that the reset cannot slip by. With level 3, row 2 still reads
        // critical before it and debug after it.
        QSignalSpy reset(manager.categories(), &QAbstractItemModel::modelReset);
        manager.getLoggingCategories();
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(int(manager.categories()->get(2)->level()), level);
    }

    void aSecondFetchReplacesTheList()
    {
        Session session;
        ServerDebugManager manager;
        QVERIFY(startManager(session, manager));
        new QAbstractItemModelTester(manager.categories(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     this);
        // A QPointer turns null when its object is destroyed, which lets the end of the test show
        // that the replaced categories are freed and do not pile up with each fetch.
        QPointer<ServerLoggingCategory> old = manager.categories()->get(0);
        // Changes what the server will answer next; the manager's own list stays at six entries
        // until it asks again.
        session.debug.loggingCategories = categoriesNamed({"Only"});
        QSignalSpy reset(manager.categories(), &QAbstractItemModel::modelReset);
        QSignalSpy count(manager.categories(), &ServerLoggingCategories::countChanged);

        manager.getLoggingCategories();
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(names(manager.categories()), QStringList{"Only"});
        QCOMPARE(count.count(), 1);
        // Retried with the event loop running, so the old entries may also be deleted later than
        // the reset. Code holding a category pointer across a fetch must expect it to vanish.
        QTRY_VERIFY(!old);
    }

    // Works on the list alone, without server or manager, and fills it from the same kind of
    // variant list that a reply carries.
    void aLevelChangeOfAListedCategoryIsADataChangeOfItsRow()
    {
        ServerLoggingCategories categories;
        QAbstractItemModelTester tester(&categories, QAbstractItemModelTester::FailureReportingMode::QtTest);
        categories.createFromVariantList(categoriesNamed({"A", "B"}));
        QSignalSpy dataChanged(&categories, &QAbstractItemModel::dataChanged);
        QSignalSpy levelChanged(categories.get(1), &ServerLoggingCategory::levelChanged);
        categories.get(1)->setLevel(ServerLoggingCategory::LevelDebug);
        // Setting the level it already has must be silent. The two calls together give one
        // levelChanged and one dataChanged.
        categories.get(1)->setLevel(ServerLoggingCategory::LevelDebug);
        QCOMPARE(levelChanged.count(), 1);
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.at(0).at(0).toModelIndex().row(), 1);
        // The third argument of dataChanged holds the roles. Naming just the level role spares
        // views from reading the name and type of that row again.
        QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>{ServerLoggingCategories::RoleLevel});
        // Three ways of asking for too much: the first role past the last known one, and row 2 of
        // a list with rows 0 and 1, through data() and through get(). The answers are an invalid
        // variant or null, not a crash.
        QVERIFY(!categories.data(categories.index(0), ServerLoggingCategories::RoleDisplayName + 1).isValid());
        QVERIFY(!categories.data(categories.index(2), ServerLoggingCategories::RoleName).isValid());
        QVERIFY(!categories.get(2));
    }

    void debugNotificationsChangeNothing()
    {
        Session session;
        ServerDebugManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy anything(manager.categories(), &QAbstractItemModel::modelReset);
        QSignalSpy fetching(&manager, &ServerDebugManager::fetchingDataChanged);
        session.server.sendNotification("Debug.LoggingCategoryChanged", {{"name", "Mqtt"}});
        // The notification is sent first and sync() runs after it, so the zero counts below are
        // taken once it had its chance to act. Without that wait they would hold trivially.
        QVERIFY(session.fixture.sync());
        QCOMPARE(anything.count(), 0);
        QCOMPARE(fetching.count(), 0);
        QCOMPARE(manager.categories()->count(), 6);
    }

    // The expected names are in the proxy's sorted order, not in the order the test puts them into
    // the list, so each row checks filter and sort together.
    void theProxyFiltersByName_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("no filter") << "" << QStringList{"Alpha", "Beta", "beta", "gamma[1]"};
        QTest::newRow("a part, ignoring case") << "ETA" << QStringList{"Beta", "beta"};
        QTest::newRow("an expression") << "^(al|ga)" << QStringList{"Alpha", "gamma[1]"};
        // The bracket is never closed, so this is no valid expression. Searched as plain text,
        // "a[1" is found inside "gamma[1]", which keeps the list useful while someone is still
        // typing.
        QTest::newRow("an invalid expression as plain text") << "a[1" << QStringList{"gamma[1]"};
        QTest::newRow("nothing matches") << "zeta" << QStringList();
    }

    void theProxyFiltersByName()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);

        ServerLoggingCategories categories;
        ServerLoggingCategoriesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setCategories(&categories);
        // The list is filled after the proxy was attached, so the proxy has to pick the rows up
        // from the source's signals. The spies come later still, so that they count the filter
        // change alone.
        categories.createFromVariantList(categoriesNamed({"gamma[1]", "beta", "Alpha", "Beta"}));
        QSignalSpy count(&proxy, &ServerLoggingCategoriesProxy::countChanged);
        QSignalSpy filterChanged(&proxy, &ServerLoggingCategoriesProxy::filterRegularExpressionChanged);

        // The interface writes the property.
        QVERIFY(proxy.setProperty("filterRegularExpression", filter));
        // An empty filter equals the initial one and must not be signalled as a change.
        QCOMPARE(filterChanged.count(), filter.isEmpty() ? 0 : 1);
        QCOMPARE(proxy.property("filterRegularExpression").toString(), filter);
        QCOMPARE(names(&proxy), shown);
        QCOMPARE(proxy.count(), shown.count());
        // The count is signalled only when it really changes. "ETA" takes it from 4 to 2 in one
        // signal, while the empty filter leaves it at 4 and gives none.
        QCOMPARE(count.count(), shown.count() == 4 ? 0 : 1);
        // get() counts in proxy rows: for "ETA" row 0 is "Beta", which is the last row of the
        // source list.
        if (!shown.isEmpty())
            QCOMPARE(proxy.get(0)->name(), shown.first());
        QVERIFY(!proxy.get(shown.count()));
    }

    // By character code "C" would come before "a", so the first row needs a comparison that
    // ignores case. Names equal in that comparison are then ordered with capitals first, which
    // gives "MQTT", "Mqtt", "mqtt" a fixed order whatever order they arrive in.
    void theProxySortsIgnoringCaseWithUpperCaseFirst_data()
    {
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("sorted");

        QTest::newRow("case ignored") << QStringList{"b", "C", "a"} << QStringList{"a", "b", "C"};
        QTest::newRow("upper case first on a tie") << QStringList{"mqtt", "Mqtt", "MQTT"}
                                                   << QStringList{"MQTT", "Mqtt", "mqtt"};
        // Ignoring case, "jsonrpc" is the beginning of "JsonRpcTraffic" and the shorter name wins.
        // The capital J must not pull the longer one forward, as case decides only between
        // otherwise equal names.
        QTest::newRow("prefix first") << QStringList{"JsonRpcTraffic", "jsonrpc"}
                                      << QStringList{"jsonrpc", "JsonRpcTraffic"};
    }

    void theProxySortsIgnoringCaseWithUpperCaseFirst()
    {
        QFETCH(QStringList, categories);
        QFETCH(QStringList, sorted);

        ServerLoggingCategories list;
        list.createFromVariantList(categoriesNamed(categories));
        ServerLoggingCategoriesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy categoriesChanged(&proxy, &ServerLoggingCategoriesProxy::categoriesChanged);
        proxy.setCategories(&list);
        // Setting the same list again must change nothing, so both calls together signal once.
        proxy.setCategories(&list);
        QCOMPARE(categoriesChanged.count(), 1);
        QCOMPARE(names(&proxy), sorted);
    }

    void theProxyFollowsANewFetch()
    {
        ServerLoggingCategories list;
        ServerLoggingCategoriesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(proxy.count(), 0);
        proxy.setCategories(&list);
        // The filter is set while the list is still empty and must be applied to rows that arrive
        // later: of "b", "a2" and "a1" two pass, and the count goes from 0 to 2 in one signal.
        proxy.setFilterRegularExpression("a");
        QSignalSpy count(&proxy, &ServerLoggingCategoriesProxy::countChanged);
        list.createFromVariantList(categoriesNamed({"b", "a2", "a1"}));
        QCOMPARE(count.count(), 1);
        QCOMPARE(names(&proxy), (QStringList{"a1", "a2"}));
        proxy.setCategories(nullptr);
        QCOMPARE(proxy.count(), 0);
    }

    // Holds back both servers' answers and releases them by hand, which fixes the order: the
    // answer to the abandoned request comes while the new one is still pending.
    void anotherEngineFetchesAgainAndTheOldOnesLateReplyIsDropped()
    {
        Session first;
        Session second;
        second.debug.loggingCategories = categoriesNamed({"Second"});
        QList<TestServerRequest> held;
        first.server.setHandler("Debug.GetLoggingCategories", [&held](const TestServerRequest &request) {
            held.append(request);
            return TestServerReply::none();
        });
        // The second engine lets the second server's answer wait too, so that
        // the first server's answer comes first.
        QList<TestServerRequest> heldSecond;
        second.server.setHandler("Debug.GetLoggingCategories", [&heldSecond](const TestServerRequest &request) {
            heldSecond.append(request);
            return TestServerReply::none();
        });
        QVERIFY(first.start());
        QVERIFY(second.start());

        ServerDebugManager manager;
        new QAbstractItemModelTester(manager.categories(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     this);
        manager.setEngine(first.engine());
        // The engine is switched only after the first server holds the request. Otherwise there
        // might be no late reply at all and the test would prove nothing.
        QTRY_COMPARE(held.count(), 1);
        manager.setEngine(second.engine());
        QTRY_COMPARE(heldSecond.count(), 1);
        QVERIFY(manager.fetchingData());
        // Both clients numbered the request alike: only the channel tells them apart.
        QCOMPARE(heldSecond.first().commandId(), held.first().commandId());

        first.server.reply(held.first(),
                           TestServerReply::success({{"loggingCategories", categoriesNamed({"First"})}}));
        // Gives the first engine the chance to process the late reply. The list must then still be
        // empty and the fetch still running, since this reply may neither fill the list nor end
        // the wait for the second server.
        QVERIFY(first.fixture.sync());
        QCOMPARE(manager.categories()->count(), 0);
        QVERIFY(manager.fetchingData());

        second.server.reply(heldSecond.first(),
                            TestServerReply::success({{"loggingCategories", second.debug.loggingCategories}}));
        QTRY_VERIFY(!manager.fetchingData());
        QCOMPARE(names(manager.categories()), QStringList{"Second"});
        // The engine left behind drops its "Debug" subscription. That request travels after
        // setEngine() has returned, hence the retry.
        QTRY_VERIFY(!first.server.lastRequest("JSONRPC.SetNotificationStatus")
                             .params.value("namespaces").toStringList().contains("Debug"));
    }

    void aFailedFetchKeepsTheListAndEndsTheFetch_data()
    {
        QTest::addColumn<bool>("dropTheLink");

        QTest::newRow("an error reply") << false;
        QTest::newRow("the link closes while it is pending") << true;
    }

    void aFailedFetchKeepsTheListAndEndsTheFetch()
    {
        QFETCH(bool, dropTheLink);
        Session session;
        ServerDebugManager manager;
        QVERIFY(startManager(session, manager));
        bool asked = false;
        // The first fetch was already answered in startManager(), so this handler meets the second
        // one. It records that it was asked, then either refuses or stays silent until the link is
        // closed.
        session.server.setHandler("Debug.GetLoggingCategories", 2, [&](const TestServerRequest &) {
            asked = true;
            return dropTheLink ? TestServerReply::none() : TestServerReply::error("Not now");
        });

        // A new engine of the same server: the page visits again.
        manager.setEngine(nullptr);
        // It is the same engine as before; detaching and attaching it again is enough to start
        // another fetch.
        manager.setEngine(session.engine());
        QVERIFY(manager.fetchingData());
        QTRY_VERIFY(asked);
        // The link is closed only once the server has been asked, so that the request is truly
        // pending at that moment. The fetch must end here too, or the page would wait for an
        // answer that cannot come.
        if (dropTheLink)
            session.server.closeConnections();
        QTRY_VERIFY(!manager.fetchingData());
        QCOMPARE(manager.categories()->count(), 6);
    }

    void noEngineMeansNothingToAwait()
    {
        Session session;
        ServerDebugManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy engineChanged(&manager, &ServerDebugManager::engineChanged);
        // Detaching is an ordinary change of engine: one signal and no fetch running. The six
        // categories stay listed, so losing the engine does not blank the page.
        manager.setEngine(nullptr);
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager.fetchingData());
        QCOMPARE(manager.categories()->count(), 6);
        QTRY_VERIFY(!session.server.lastRequest("JSONRPC.SetNotificationStatus")
                             .params.value("namespaces").toStringList().contains("Debug"));
    }

    void aDestroyedEngineIsLetGo()
    {
        Session session;
        // Installed before startManager(), yet that call needs its fetch to be answered: the 2
        // lets the first request through as usual and leaves the second without a reply.
        session.server.setHandler("Debug.GetLoggingCategories", 2,
                                  [](const TestServerRequest &) { return TestServerReply::none(); });
        // Held by a pointer so that the test can end the manager itself, at a point where its
        // engine is already gone.
        auto manager = std::make_unique<ServerDebugManager>();
        QVERIFY(startManager(session, *manager));
        manager->getLoggingCategories();
        manager->setEngine(nullptr);
        manager->setEngine(session.engine());
        QVERIFY(manager->fetchingData());
        QSignalSpy engineChanged(manager.get(), &ServerDebugManager::engineChanged);

        // The engine dies while the manager still points at it and a fetch is pending. The manager
        // has to notice by itself: nobody calls setEngine(), yet the change is signalled once, the
        // pointer is cleared and the fetch ends.
        delete session.fixture.engine;
        // Clearing the fixture's pointer keeps it from holding the address of a deleted object
        // when the session is torn down.
        session.fixture.engine = nullptr;
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager->engine());
        QVERIFY(!manager->fetchingData());
        QCOMPARE(manager->categories()->count(), 6);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot send"));
        QCOMPARE(manager->getLoggingCategories(), -1);
        // Its end touches no engine.
        manager.reset();
    }
};

// Runs with a QCoreApplication, which gives the event loop that the waits need without a display.
// The moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestServerDebugManager)
#include "tst_serverdebugmanager.moc"
