/*
 * Runs a ScriptManager, reached through the engine of an EngineFixture, against a test server.
 * Requests leave through the manager and end in reply signals, while the rows of its Scripts list
 * come from the initial fetch and from server notifications. TestScripts gives the server its
 * default scripts behaviour; single tests replace that with canned, failing or withheld replies to
 * reach states a normal exchange passes through too fast. Most tests first need
 * connectAndFetchScripts(), and they create their signal spies before the step under test, because
 * a spy records only what is emitted after its construction.
 */
#include "scripts/script.h"
#include "scripts/scriptmanager.h"
#include "scripts/scripts.h"

#include "enginefixture.h"
#include "testscripts.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The ids are read once, before main() runs, from the same fixture list that the server side uses,
// so that list must hold at least two scripts. Its order matters too: the tests expect entry 0 in
// row 0 and entry 1 in row 1.
const QUuid heatingId = TestScripts::fixtureScripts().at(0).id;
const QUuid garageId = TestScripts::fixtureScripts().at(1).id;
// Must stay different from the fixture ids, since it stands for a script the list does not hold.
const QUuid unknownId(QStringLiteral("{0d9e8f7a-6b5c-4d3e-8f2a-1b0c9d8e7f6a}"));

// Keeps the order of the list, so that one comparison checks the number of rows, their names and
// their order.
QStringList names(const Scripts *scripts)
{
    QStringList result;
    for (const Script *script : scripts->items())
        result.append(script->name());
    return result;
}

// Has the shape of a script as the server describes it in the list and in ScriptAdded. The id
// stays a QUuid here and becomes text only when the map is sent.
QVariantMap scriptMap(const QUuid &id, const QString &name)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
}

// One request of the manager: sends it and names the reply signal it ends in.
struct Request
{
    std::function<int(ScriptManager *)> send;
    // Holds the text form made by SIGNAL(), because the signals differ in their arguments and a
    // member pointer type could not name them all. QSignalSpy looks the signature up at run time,
    // so a change to a signal has to be repeated here by hand or the spy will record nothing.
    QByteArray replySignal;
};

// Turns the operation column of a data table into a call with fixed arguments. The params columns
// repeat these arguments, so both must change together. An operation that matches no branch ends
// up as a fetch, so a misspelt name is not reported here.
Request request(const QString &operation)
{
    if (operation == QLatin1String("add"))
        return {[](ScriptManager *m) { return m->addScript(QStringLiteral("Lights"), QStringLiteral("Item {}")); },
                SIGNAL(addScriptReply(int, ScriptManager::ScriptError, QUuid, QStringList))};
    if (operation == QLatin1String("rename"))
        return {[](ScriptManager *m) { return m->renameScript(heatingId, QStringLiteral("Heating")); },
                SIGNAL(renameScriptReply(int, ScriptManager::ScriptError))};
    if (operation == QLatin1String("edit"))
        return {[](ScriptManager *m) { return m->editScript(heatingId, QStringLiteral("Item { }")); },
                SIGNAL(editScriptReply(int, ScriptManager::ScriptError, QStringList))};
    if (operation == QLatin1String("remove"))
        return {[](ScriptManager *m) { return m->removeScript(garageId); },
                SIGNAL(removeScriptReply(int, ScriptManager::ScriptError))};
    return {[](ScriptManager *m) { return m->fetchScript(heatingId); },
            SIGNAL(fetchScriptReply(int, ScriptManager::ScriptError, QString))};
}

} // namespace

// QtTest calls init() before and cleanup() after each data row, so a row starts with a fresh
// engine, server and set of scripts and can change them freely.
class TestScriptManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<TestScripts> m_scripts;
    // Watches the list for the whole test and fails it when the model breaks the rules of
    // QAbstractItemModel, for example with a row count that does not fit the announced insertions.
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;

    TestServer &server() { return m_fixture->server; }
    ScriptManager *manager() const { return m_fixture->engine->scriptManager(); }
    Scripts *scripts() const { return manager()->scripts(); }

    // Connects; the engine fetches the scripts once the things are in.
    bool connectAndFetchScripts()
    {
        // Both conditions are needed. fetchingData() is also false before the fetch has begun, so
        // on its own it could end the wait too early; the count alone would not show that the
        // fetch is over. The wait therefore suits only a server that has at least one script.
        return m_fixture->connectAndFetch()
                && QTest::qWaitFor([this]() { return scripts()->count() > 0 && !manager()->fetchingData(); }, 5000);
    }

    // Callers check the list directly afterwards without waiting, so they depend on sync() to
    // return only once the notification has been handled. A failing QVERIFY leaves just this
    // helper: the test is marked as failed, but the caller still runs on.
    void notify(const QString &notification, const QVariantMap &params)
    {
        server().sendNotification(notification, params);
        QVERIFY(m_fixture->sync());
    }

private slots:
    void init()
    {
        // The fixture comes first because the other two are built on it: TestScripts takes the
        // address of its server, and the model tester takes the list of its engine. That list
        // exists before any connection, so the tester sees the first insertion as well.
        m_fixture = std::make_unique<EngineFixture>();
        m_scripts = std::make_unique<TestScripts>(&m_fixture->server);
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
                scripts(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // The tester has to let go of the list before the fixture destroys the engine that the
        // list belongs to.
        m_modelTester.reset();
        m_fixture.reset();
        m_scripts.reset();
    }

    // --- The list

    void theEngineFetchesTheScriptsInServerOrder()
    {
        QVERIFY(connectAndFetchScripts());
        QCOMPARE(names(scripts()), (QStringList{"Heating schedule", "Garage door reminder"}));
        QCOMPARE(scripts()->get(0)->id(), heatingId);
        QCOMPARE(scripts()->data(scripts()->index(1), Scripts::RoleId).toUuid(), garageId);
        QCOMPARE(scripts()->data(scripts()->index(1), Scripts::RoleName).toString(),
                 QStringLiteral("Garage door reminder"));
        // The request must leave out its params altogether, which is not the same as sending an
        // empty map.
        QCOMPARE(server().lastRequest(QStringLiteral("Scripts.GetScripts")).hasParams, false);
    }

    void initEmptiesTheListAndFetchesItAgain()
    {
        QVERIFY(connectAndFetchScripts());
        // A QPointer turns null when its object is deleted, which is how the end of the test sees
        // that the old Script did not leak.
        QPointer<Script> before = scripts()->get(0);
        // With no answer to the second fetch the manager stays in the middle of it, so the empty
        // list and the fetching flag can be checked without a race.
        server().setReply(QStringLiteral("Scripts.GetScripts"), TestServerReply::none());
        QSignalSpy fetching(manager(), &ScriptManager::fetchingDataChanged);
        QSignalSpy reset(scripts(), &QAbstractItemModel::modelReset);

        // The checks below run without the event loop in between, so init() has to empty the list
        // and raise the flag before it returns. The list must go in one model reset, not row by
        // row.
        manager()->init();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(scripts()->count(), 0);
        QVERIFY(manager()->fetchingData());
        QCOMPARE(fetching.count(), 1);

        // Two requests in all: the engine sent the first one on connecting, and init() sent the
        // second.
        QVERIFY(server().waitForRequests(QStringLiteral("Scripts.GetScripts"), 2));
        // The answer names one script only. That shows the rows are built from the new reply,
        // since a leftover of the old list would appear as a second name.
        server().reply(server().lastRequest(QStringLiteral("Scripts.GetScripts")), TestServerReply::success(
                {{QStringLiteral("scripts"), QVariantList{scriptMap(garageId, QStringLiteral("Garage door reminder"))}}}));
        QTRY_VERIFY(!manager()->fetchingData());
        QCOMPARE(fetching.count(), 2);
        QCOMPARE(names(scripts()), QStringList{"Garage door reminder"});
        // Waits instead of checking at once, so the old object may also be deleted later from the
        // event loop.
        QTRY_VERIFY(before.isNull());
    }

    // A script the server announced before the list came keeps its row, a
    // script the list names twice is one row with the later name, and the
    // others come as one insertion in the server's order.
    void theListIsOneInsertionWithEachScriptOnce()
    {
        // Has to be set before connecting, as the engine sends this request by itself during the
        // connection. The reply then waits until the test hands it over, which leaves room for the
        // notification to come first.
        server().holdBack(QStringLiteral("Scripts.GetScripts"));
        QVERIFY(m_fixture->connectAndFetch());
        QVERIFY(server().waitForRequest(QStringLiteral("Scripts.GetScripts")));
        notify(QStringLiteral("Scripts.ScriptAdded"), {{QStringLiteral("script"), scriptMap(heatingId, "Heating")}});
        // Created after the notification, so the row inserted for the announced script is not
        // counted.
        QSignalSpy inserted(scripts(), &QAbstractItemModel::rowsInserted);

        QVariantList list;
        QStringList expected{"Heating schedule"};
        // Builds 30 scripts, with the announced one listed between Script 10 and Script 11. The
        // expected names keep it in row 0 all the same, so Script n is expected in row n.
        for (int n = 1; n <= 30; ++n) {
            const QString name = QStringLiteral("Script %1").arg(n);
            // The number is padded with zeros to the 12 digits that the last group of a uuid
            // needs: 5 becomes 000000000005. A shorter group would not parse and would give a null
            // id.
            list.append(scriptMap(QUuid(QStringLiteral("{00000000-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0'))),
                                  name));
            if (n == 10)
                list.append(scriptMap(heatingId, "Heating schedule"));
            expected.append(n == 5 ? QStringLiteral("Script 5 renamed") : name);
        }
        // Index 4 is Script 5, since the announced script enters the list only at index 10. This
        // second entry for the same id brings the list to 32 entries, from which 31 rows must
        // result.
        list.append(scriptMap(list.at(4).toMap().value("id").toUuid(), "Script 5 renamed"));
        server().reply(server().heldRequests().constFirst(), TestServerReply::success({{"scripts", list}}));
        QTRY_VERIFY(!manager()->fetchingData());

        QCOMPARE(names(scripts()), expected);
        // One signal covers all 30 new rows. An insertion per script would still give the right
        // names but would be counted 30 times here.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(scripts()->getScript(heatingId), scripts()->get(0));
        QCOMPARE(scripts()->getScript(list.at(4).toMap().value("id").toUuid()), scripts()->get(5));
    }

    void aFailedFetchStillEnds_data()
    {
        QTest::addColumn<bool>("linkLost");
        QTest::newRow("error reply") << false;
        QTest::newRow("link lost") << true;
    }

    void aFailedFetchStillEnds()
    {
        QFETCH(bool, linkLost);
        // An error reply ends the fetch by itself. For the lost link the server must stay silent,
        // or the reply could end the fetch before the link goes.
        server().setReply(QStringLiteral("Scripts.GetScripts"),
                          linkLost ? TestServerReply::none() : TestServerReply::error(QStringLiteral("Forbidden")));
        // Watching from before the connection catches both changes, the flag going up and coming
        // down. A manager that never began to fetch would also end with the flag down, but with a
        // count of 0.
        QSignalSpy fetching(manager(), &ScriptManager::fetchingDataChanged);
        QVERIFY(m_fixture->connectAndFetch());
        QVERIFY(server().waitForRequest(QStringLiteral("Scripts.GetScripts")));
        if (linkLost) {
            // Checked in this case only: with an error reply the fetch may already be over at this
            // point.
            QVERIFY(manager()->fetchingData());
            // No reconnection, which would fetch again.
            server().close();
        }
        QTRY_VERIFY(!manager()->fetchingData());
        QCOMPARE(fetching.count(), 2);
        QCOMPARE(scripts()->count(), 0);
    }

    // --- Requests

    void requestsOnTheWireAndTheirReplies_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<int>("status");
        // The reply signal's arguments after the id and the status.
        QTest::addColumn<QVariantList>("results");

        const QString heating = heatingId.toString(QUuid::WithoutBraces);
        const QString garage = garageId.toString(QUuid::WithoutBraces);
        // A fresh id in each run can reach the reply signal only by way of the server's reply.
        const QUuid newId = QUuid::createUuid();
        const QVariantMap ok = {{QStringLiteral("scriptError"), QStringLiteral("ScriptErrorNoError")}};
        // The errors travel as a list of strings that must arrive unchanged and in order,
        // including the quote characters and the brace.
        const QVariantMap invalid = {{QStringLiteral("scriptError"), QStringLiteral("ScriptErrorInvalidScript")},
                                     {QStringLiteral("errors"), QStringList{"3: Expected token `}'", "4: oops"}}};

        QTest::newRow("add")
                << "add" << "Scripts.AddScript"
                << QVariantMap{{"name", "Lights"}, {"content", "Item {}"}}
                << QVariantMap{{"scriptError", "ScriptErrorNoError"}, {"script", scriptMap(newId, "Lights")},
                               {"errors", QStringList()}}
                << 0 << QVariantList{newId, QStringList()};
        // The reply holds no script, so the signal must carry a null id, next to the errors.
        QTest::newRow("add refused with errors")
                << "add" << "Scripts.AddScript" << QVariantMap{{"name", "Lights"}, {"content", "Item {}"}} << invalid
                << 2 << QVariantList{QUuid(), invalid.value("errors")};
        // Renaming and editing share one method on the wire and differ in the key they send: name
        // here, content below. Params are compared as a whole, so sending the other key as well
        // would fail.
        QTest::newRow("rename") << "rename" << "Scripts.EditScript"
                                << QVariantMap{{"id", heating}, {"name", "Heating"}} << ok << 0 << QVariantList();
        // The reply has no errors key, yet the signal has that argument, so an empty list is
        // expected in it. For a rename the results column itself is empty, as its signal ends
        // after the status.
        QTest::newRow("edit") << "edit" << "Scripts.EditScript" << QVariantMap{{"id", heating}, {"content", "Item { }"}}
                              << ok << 0 << QVariantList{QStringList()};
        QTest::newRow("edit refused with errors")
                << "edit" << "Scripts.EditScript" << QVariantMap{{"id", heating}, {"content", "Item { }"}} << invalid
                << 2 << QVariantList{invalid.value("errors")};
        QTest::newRow("remove") << "remove" << "Scripts.RemoveScript" << QVariantMap{{"id", garage}} << ok << 0
                                << QVariantList();
        QTest::newRow("remove of an unknown script")
                << "remove" << "Scripts.RemoveScript" << QVariantMap{{"id", garage}}
                << QVariantMap{{"scriptError", "ScriptErrorScriptNotFound"}} << 1 << QVariantList();
        QTest::newRow("fetch") << "fetch" << "Scripts.GetScriptContent" << QVariantMap{{"id", heating}}
                               << QVariantMap{{"scriptError", "ScriptErrorNoError"}, {"content", "Item {}"}} << 0
                               << QVariantList{"Item {}"};
        QTest::newRow("fetch, hardware failure")
                << "fetch" << "Scripts.GetScriptContent" << QVariantMap{{"id", heating}}
                << QVariantMap{{"scriptError", "ScriptErrorHardwareFailure"}} << 3 << QVariantList{QString()};
        // Without a scriptError the status is -1 and not 0, so a reply that reports no result does
        // not pass for a success. The content is still handed on.
        QTest::newRow("fetch, scriptError missing")
                << "fetch" << "Scripts.GetScriptContent" << QVariantMap{{"id", heating}}
                << QVariantMap{{"content", "Item {}"}} << -1 << QVariantList{"Item {}"};
        QTest::newRow("rename, scriptError unknown")
                << "rename" << "Scripts.EditScript" << QVariantMap{{"id", heating}, {"name", "Heating"}}
                << QVariantMap{{"scriptError", "ScriptErrorNoMemory"}} << -1 << QVariantList();
        // The comparison of error names is case-sensitive: the right word in lower case counts as
        // unknown and gives -1.
        QTest::newRow("remove, scriptError of another case")
                << "remove" << "Scripts.RemoveScript" << QVariantMap{{"id", garage}}
                << QVariantMap{{"scriptError", "scripterrornoerror"}} << -1 << QVariantList();
    }

    void requestsOnTheWireAndTheirReplies()
    {
        QFETCH(QString, operation);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(QVariantMap, reply);
        QFETCH(int, status);
        QFETCH(QVariantList, results);
        QVERIFY(connectAndFetchScripts());
        // Set after the first fetch so that only the request under test gets the canned reply. It
        // takes the place of the default behaviour, which is why no notification changes the list
        // afterwards.
        server().setReply(method, TestServerReply::success(reply));
        const Request sent = request(operation);
        QSignalSpy replies(manager(), sent.replySignal.constData());
        QSignalSpy rowsChanged(scripts(), &QAbstractItemModel::dataChanged);

        // The returned id is what a caller uses to match the later reply to its request. Valid ids
        // start at 0, because a refused request returns -1.
        const int commandId = sent.send(manager());
        QVERIFY(commandId >= 0);
        QTRY_COMPARE(replies.count(), 1);

        const TestServerRequest received = server().lastRequest(method);
        // Uuids go out as uuid text, without braces.
        QCOMPARE(received.params, params);
        QCOMPARE(replies.at(0).at(0).toInt(), commandId);
        QCOMPARE(replies.at(0).at(1).value<ScriptManager::ScriptError>(), ScriptManager::ScriptError(status));
        // Skips the id and the status, which are checked above; what remains depends on the signal
        // and may be nothing.
        QCOMPARE(replies.at(0).mid(2), results);
        // Replies leave the list to the notifications.
        QCOMPARE(names(scripts()), (QStringList{"Heating schedule", "Garage door reminder"}));
        QCOMPARE(rowsChanged.count(), 0);
    }

    void theServersChangesReachTheListThroughItsNotifications()
    {
        // No canned replies here: TestScripts carries out the requests and announces the results,
        // so the whole way from request to changed row is covered.
        QVERIFY(connectAndFetchScripts());
        QSignalSpy added(manager(), &ScriptManager::addScriptReply);
        manager()->addScript(QStringLiteral("Lights"), QStringLiteral("Item {}"));
        QTRY_COMPARE(added.count(), 1);
        // The reply and the notification are separate messages, so having the reply does not yet
        // mean that the row is there.
        QTRY_COMPARE(names(scripts()),
                     (QStringList{"Heating schedule", "Garage door reminder", "Lights"}));
        // Argument 2 is the id of the new script. The reply and the notification must speak of the
        // same one.
        QCOMPARE(scripts()->get(2)->id(), added.at(0).at(2).toUuid());

        manager()->renameScript(heatingId, QStringLiteral("Heating"));
        QTRY_COMPARE(scripts()->get(0)->name(), QStringLiteral("Heating"));
        manager()->removeScript(garageId);
        QTRY_COMPARE(names(scripts()), (QStringList{"Heating", "Lights"}));
        // Looks at the server's own copy, to show that the rename took place there and not just in
        // the list.
        QCOMPARE(m_scripts->script(heatingId).name, QStringLiteral("Heating"));
    }

    void contentTheServerRejectsComesBackWithItsErrors()
    {
        QVERIFY(connectAndFetchScripts());
        QSignalSpy edited(manager(), &ScriptManager::editScriptReply);
        manager()->editScript(heatingId, QStringLiteral("Item {\n    Timer {\n}"));
        QTRY_COMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(1).value<ScriptManager::ScriptError>(), ScriptManager::ScriptErrorInvalidScript);
        QCOMPARE(edited.at(0).at(2).toStringList(), QStringList{"3: Unbalanced braces"});
        // A rejected edit must leave the server's stored content as it was.
        QCOMPARE(m_scripts->script(heatingId).content, TestScripts::fixtureScripts().at(0).content);
    }

    void aRequestLostWithTheLinkAnswersWithMinusOne_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("method");
        QTest::newRow("add") << "add" << "Scripts.AddScript";
        QTest::newRow("rename") << "rename" << "Scripts.EditScript";
        QTest::newRow("edit") << "edit" << "Scripts.EditScript";
        QTest::newRow("remove") << "remove" << "Scripts.RemoveScript";
        QTest::newRow("fetch") << "fetch" << "Scripts.GetScriptContent";
    }

    void aRequestLostWithTheLinkAnswersWithMinusOne()
    {
        QFETCH(QString, operation);
        QFETCH(QString, method);
        QVERIFY(connectAndFetchScripts());
        server().setReply(method, TestServerReply::none());
        const Request sent = request(operation);
        QSignalSpy replies(manager(), sent.replySignal.constData());

        const int commandId = sent.send(manager());
        // The request must have reached the server before the link is cut, otherwise the test
        // would not cover a request that is waiting for its reply.
        QVERIFY(server().waitForRequest(method));
        // Must be registered before the link is closed. It also acts as a check, since QtTest
        // fails a test whose expected message does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was lost with the connection")));
        server().closeConnections();
        // Exactly one reply is expected, so a caller that waits for its id is released even though
        // the server never answered.
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.at(0).at(0).toInt(), commandId);
        QCOMPARE(replies.at(0).at(1).value<ScriptManager::ScriptError>(), ScriptManager::ScriptError(-1));
    }

    void withoutAClientRequestsAreRefused()
    {
        // A manager of its own, without the fixture's connection. The local name hides the
        // manager() helper inside this test.
        ScriptManager manager(nullptr);
        for (const char *operation : {"add", "rename", "edit", "remove", "fetch"}) {
            // Each registration covers one message, so it is repeated for each operation. All five
            // must warn and return -1 at once, without crashing on the missing client.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not sending Scripts\\.")));
            QCOMPARE(request(QLatin1String(operation)).send(&manager), -1);
        }
    }

    // --- Notifications

    void anAddedScriptIsAppended()
    {
        QVERIFY(connectAndFetchScripts());
        const QUuid id = QUuid::createUuid();
        notify(QStringLiteral("Scripts.ScriptAdded"), {{QStringLiteral("script"), scriptMap(id, "Lights")}});
        QCOMPARE(names(scripts()), (QStringList{"Heating schedule", "Garage door reminder", "Lights"}));
        QCOMPARE(scripts()->getScript(id), scripts()->get(2));
        // The list is the QObject parent of the Script, so the object is deleted with the list at
        // the latest.
        QCOMPARE(scripts()->get(2)->parent(), scripts());
    }

    void anAddedScriptThatIsListedAlreadyKeepsItsRow()
    {
        QVERIFY(connectAndFetchScripts());
        // Kept to show at the end that the same object is still in the row. Replacing it would
        // leave holders of the old pointer with a deleted object.
        Script *heating = scripts()->get(0);
        QSignalSpy inserted(scripts(), &QAbstractItemModel::rowsInserted);
        notify(QStringLiteral("Scripts.ScriptAdded"), {{QStringLiteral("script"), scriptMap(heatingId, "Heating")}});
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(names(scripts()), (QStringList{"Heating", "Garage door reminder"}));
        QCOMPARE(scripts()->get(0), heating);
    }

    void aRemovedScriptLeavesTheList_data()
    {
        QTest::addColumn<QUuid>("id");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("listed") << garageId << QStringList{"Heating schedule"};
        QTest::newRow("unknown") << unknownId << QStringList{"Heating schedule", "Garage door reminder"};
    }

    void aRemovedScriptLeavesTheList()
    {
        QFETCH(QUuid, id);
        QFETCH(QStringList, remaining);
        QVERIFY(connectAndFetchScripts());
        // Fetched before the removal, because afterwards the list can no longer find the script by
        // its id.
        QPointer<Script> garage = scripts()->getScript(garageId);
        notify(QStringLiteral("Scripts.ScriptRemoved"), {{QStringLiteral("id"), id}});
        QCOMPARE(names(scripts()), remaining);
        // A single remaining name marks the row in which garageId was removed. In the other row
        // the script is still listed and must stay alive.
        if (remaining.count() == 1)
            QTRY_VERIFY(garage.isNull());
    }

    void aRenameIsADataChangeOfTheNameRoleOnly()
    {
        QVERIFY(connectAndFetchScripts());
        Script *garage = scripts()->get(1);
        QSignalSpy nameChanged(garage, &Script::nameChanged);
        QSignalSpy dataChanged(scripts(), &QAbstractItemModel::dataChanged);

        // This notification names its script with the key scriptId, whereas ScriptRemoved uses id.
        // Mixing them up would leave the change without a target.
        notify(QStringLiteral("Scripts.ScriptChanged"),
               {{QStringLiteral("scriptId"), garageId}, {QStringLiteral("name"), QStringLiteral("Garage")}});
        QCOMPARE(garage->name(), QStringLiteral("Garage"));
        QCOMPARE(nameChanged.count(), 1);
        QCOMPARE(dataChanged.count(), 1);
        // Arguments 0 and 1 are the first and last changed index, and both lie in row 1, so the
        // views need not refresh other rows. Argument 2 limits the change to the name role.
        QCOMPARE(dataChanged.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(dataChanged.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>{Scripts::RoleName});

        // The same name again, and a script that is not listed: nothing.
        notify(QStringLiteral("Scripts.ScriptChanged"),
               {{QStringLiteral("scriptId"), garageId}, {QStringLiteral("name"), QStringLiteral("Garage")}});
        notify(QStringLiteral("Scripts.ScriptChanged"),
               {{QStringLiteral("scriptId"), unknownId}, {QStringLiteral("name"), QStringLiteral("Other")}});
        QCOMPARE(nameChanged.count(), 1);
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(names(scripts()), (QStringList{"Heating schedule", "Garage"}));
    }

    void aScriptsLogMessageIsPassedOn()
    {
        QVERIFY(connectAndFetchScripts());
        QSignalSpy messages(manager(), &ScriptManager::scriptMessage);
        // The type is passed on as the server's own word, not as an enum, and the text with its
        // markup characters unchanged. Escaping it for display is left to the receiver.
        m_scripts->sendLogMessage(heatingId, QStringLiteral("ScriptMessageTypeWarning"), QStringLiteral("<b>hot</b>"));
        // The message is not sent through notify(), so there is no sync() and the test has to wait
        // for it.
        QTRY_COMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toUuid(), heatingId);
        QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("ScriptMessageTypeWarning"));
        QCOMPARE(messages.at(0).at(2).toString(), QStringLiteral("<b>hot</b>"));
    }

    void anUnknownNotificationIsOnlyLogged()
    {
        QVERIFY(connectAndFetchScripts());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unhandled notification.*Scripts\\.ScriptPaused")));
        notify(QStringLiteral("Scripts.ScriptPaused"), {{QStringLiteral("id"), heatingId}});
        QCOMPARE(scripts()->count(), 2);
    }
};

// The tests need an event loop but no GUI, so a QCoreApplication is enough. The moc file is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestScriptManager)
#include "tst_scriptmanager.moc"
