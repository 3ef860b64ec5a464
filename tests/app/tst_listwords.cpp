// The pages whose words come from a server's list, beside the table of
// lists at their budgets: the favourites, the groups, the rules, the
// scenes, a thing's rules, the scripts, a thing's IO links, the plugins and
// a plugin's settings, the server's log, the energy page's root meter and
// power balance, a search for devices, and the chargers' settings. With the
// request for the list failing in every way it can (not answered in time,
// refused with a reason or without, answered in a form that cannot be read,
// lost with a link cut), the page never says that there is none, or that
// nothing was logged, in any frame it draws: it says in red that the list
// could not be loaded and why, and asking again brings the list.

#include "everypagetest.h"
#include "showntexts.h"
#include "testbounds.h"

#include "connection/session/jsonrpcclient.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "engine/engine.h"
#include "rules/rulemanager.h"
#include "types/rule.h"
#include "types/rules.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// How a request for a list fails.
enum class Failure {
    // The server keeps it past the request's time.
    NotAnsweredInTime,
    RefusedWithAReason,
    RefusedWithoutAReason,
    Unreadable,
    LinkCut,
};


// A page that says something drawn from a list: the request whose answer
// fills the list, how a person opens the page, the placeholder that speaks
// of the list there, and what it says of a list without entries.
struct PageOfList
{
    const char *name = "";
    QString method;
    // Whether the session asks for the list, rather than the page.
    bool fetchedBySession = false;
    QString placeholder;
    QStringList saidOfNone;
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestListWords : public EveryPageTest
{
    Q_OBJECT

private:
    QList<PageOfList> m_pages;
    // The request held back by a row that cuts the link.
    TestServerRequest m_held;

    Engine *serverEngine() const { return hostView()->property("engine").value<Engine *>(); }

    bool reconnecting() const
    {
        const QObject *bar = find(QStringLiteral("reconnectingBar"));
        return bar && bar->property("visible").toBool();
    }
    // Whether the session is down and tried again.
    bool sessionDown() const { return !serverEngine()->jsonRpcClient()->connected() || reconnecting(); }

    // The placeholder of the page's list, shown.
    QObject *placeholderOf(const PageOfList &page) const
    {
        QObject *placeholder = find(page.placeholder);
        return placeholder && placeholder->property("visible").toBool() ? placeholder : nullptr;
    }
    QString failureSaid(const PageOfList &page) const
    {
        QObject *placeholder = placeholderOf(page);
        return placeholder ? placeholder->property("failure").toString() : QString();
    }
    // Whether the page speaks of its list as the server has it: not
    // failed, not loading.
    bool listShown(const PageOfList &page) const
    {
        QObject *placeholder = find(page.placeholder);
        return placeholder && placeholder->property("failure").toString().isEmpty()
                && !placeholder->property("loading").toBool();
    }

    // What the page's placeholder says, for a failure's message.
    QString placeholderState(const PageOfList &page) const
    {
        QObject *placeholder = find(page.placeholder);
        if (!placeholder)
            return page.placeholder + QStringLiteral(": none");
        return QStringLiteral("%1: visible %2, loading %3, failure “%4”, text “%5”")
                .arg(page.placeholder)
                .arg(placeholder->property("visible").toBool())
                .arg(placeholder->property("loading").toBool())
                .arg(placeholder->property("failure").toString(), placeholder->property("text").toString());
    }

    void openPage(const PageOfList &page)
    {
        const QString name = QString::fromLatin1(page.name);
        if (name == QLatin1String("favourites")) {
            showSection(QStringLiteral("favoritesTab"));
        } else if (name == QLatin1String("groups")) {
            showSection(QStringLiteral("groupsTab"));
        } else if (name == QLatin1String("rules")) {
            showSection(QStringLiteral("rulesTab"));
        } else if (name == QLatin1String("scenes")) {
            showSection(QStringLiteral("rulesTab"));
            QObject *button = nullptr;
            QTRY_VERIFY((button = find(QStringLiteral("scenesButton"))) && button->property("visible").toBool());
            click(button);
            QTRY_VERIFY(find(QStringLiteral("scenesPlaceholder")));
        } else if (name == QLatin1String("a thing's rules")) {
            openThing(QStringLiteral("Bathroom thermostat"));
            QTRY_VERIFY(!thingsStack()->property("busy").toBool());
            QObject *list = find(QStringLiteral("thingModelList"));
            QVERIFY(list);
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
            QTRY_VERIFY(find(QStringLiteral("thingRulesPlaceholder")));
        } else if (name == QLatin1String("scripts")) {
            QVERIFY(openServerSettingsEntry(QStringLiteral("scripts"), QStringLiteral("scriptsPage")));
        } else if (name == QLatin1String("plugins")) {
            QVERIFY(openServerSettingsEntry(QStringLiteral("plugins"), QStringLiteral("pluginsPage")));
        } else if (name == QLatin1String("a plugin's settings")) {
            QVERIFY(openServerSettingsEntry(QStringLiteral("plugins"), QStringLiteral("pluginsPage")));
            QObject *row = nullptr;
            QTRY_VERIFY((row = find(QStringLiteral("pluginRow_Sample charging"))));
            click(row);
            QTRY_VERIFY(topPageIs(QStringLiteral("pluginSettingsPage")));
        } else if (name == QLatin1String("the server's log")) {
            click(find(QStringLiteral("serverMenuButton")));
            QObject *item = nullptr;
            QTRY_VERIFY((item = find(QStringLiteral("serverLogItem"))) && item->property("visible").toBool());
            trigger(item);
            QTRY_VERIFY(find(QStringLiteral("serverLogPage")));
        } else if (name == QLatin1String("root meter") || name == QLatin1String("power balance")) {
            showSection(QStringLiteral("energyTab"));
            QObject *now = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((now = find(QStringLiteral("energyNowPage"))), TestBounds::allowing(5000));
            // The energy page asks once for its engine: it asks anew as a
            // page reloaded does.
            QVERIFY(QMetaObject::invokeMethod(now, "reload"));
        } else if (name == QLatin1String("IO links")) {
            openThing(QStringLiteral("Bathroom thermostat"));
            QTRY_VERIFY(!thingsStack()->property("busy").toBool());
            QObject *list = find(QStringLiteral("thingModelList"));
            QVERIFY(list);
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
            QTRY_VERIFY(find(QStringLiteral("ioLinksPlaceholder")));
        } else if (name == QLatin1String("a search for devices")) {
            // A type found by searching: its search starts at once.
            QObject *button = nullptr;
            QTRY_VERIFY((button = find(QStringLiteral("addThingButton"))) && button->property("enabled").toBool());
            click(button);
            QTRY_VERIFY(topPageIs(QStringLiteral("addThingWizard")));
            QTRY_VERIFY(!thingsStack()->property("busy").toBool());
            set(QStringLiteral("thingClassSearch"), "text", QStringLiteral("wallbox"));
            QObject *row = nullptr;
            QTRY_VERIFY((row = find(QStringLiteral("thingClassRow_sampleWallbox"))));
            click(row);
        } else if (name == QLatin1String("chargers' settings")) {
            showSection(QStringLiteral("chargersTab"));
        } else {
            QFAIL(page.name);
        }
    }

    // Answers every request for the list as the failure does, until the
    // returned guard goes: requests held back are kept in m_held.
    std::function<void()> failEveryRequest(const QString &method, Failure failure)
    {
        const TestServer::Handler usual = server().handler(method);
        server().removeHandlers(method);
        server().setHandler(method, [this, failure](const TestServerRequest &request) {
            switch (failure) {
            case Failure::RefusedWithAReason:
                return TestServerReply::error(QStringLiteral("Not now"));
            case Failure::RefusedWithoutAReason:
                return TestServerReply::error(QString());
            case Failure::Unreadable:
                return TestServerReply::successWithParamsText("[]");
            case Failure::NotAnsweredInTime:
            case Failure::LinkCut:
                m_held = request;
                break;
            }
            return TestServerReply::none();
        });
        return [this, method, usual]() {
            server().removeHandlers(method);
            if (usual)
                server().setHandler(method, usual);
        };
    }

private slots:
    void initTestCase()
    {
        startWithEveryPage();
        m_pages = {
            {"favourites", QStringLiteral("Tags.GetTags"), true, QStringLiteral("noFavorites"),
             {QStringLiteral("No favourites yet. A thing's menu in the list of things (a long press or a right click) "
                             "makes it one.")}},
            {"groups", QStringLiteral("Tags.GetTags"), true, QStringLiteral("noGroups"),
             {QStringLiteral("No groups yet. Make one with the button below, or from a thing's menu in the list of "
                             "things.")}},
            {"rules", QStringLiteral("Rules.GetRules"), true, QStringLiteral("rulesPlaceholder"),
             {QStringLiteral("This server has no rules yet.")}},
            {"scenes", QStringLiteral("Rules.GetRules"), true, QStringLiteral("scenesPlaceholder"),
             {QStringLiteral("No rule of this server can be run by hand.")}},
            {"a thing's rules", QStringLiteral("Rules.GetRules"), true, QStringLiteral("thingRulesPlaceholder"),
             {QStringLiteral("No rule involves this thing.")}},
            {"scripts", QStringLiteral("Scripts.GetScripts"), true, QStringLiteral("scriptsPlaceholder"),
             {QStringLiteral("This server has no scripts yet.")}},
            {"plugins", QStringLiteral("Integrations.GetPlugins"), true, QStringLiteral("pluginsPlaceholder"),
             {QStringLiteral("No plugin of this server has settings.")}},
            {"IO links", QStringLiteral("Integrations.GetIOConnections"), true, QStringLiteral("ioLinksPlaceholder"),
             {QStringLiteral("Not linked")}},
            {"a plugin's settings", QStringLiteral("Integrations.GetPluginConfiguration"), false,
             QStringLiteral("noPluginParams"), {QStringLiteral("No settings to show.")}},
            {"the server's log", QStringLiteral("Logging.GetLogEntries"), false, QStringLiteral("serverLogPlaceholder"),
             {QStringLiteral("The server has logged nothing yet.")}},
            {"root meter", QStringLiteral("Energy.GetRootMeter"), false, QStringLiteral("rootMeterPlaceholder"),
             {QStringLiteral("None chosen")}},
            {"power balance", QStringLiteral("Energy.GetPowerBalance"), false, QStringLiteral("powerBalancePlaceholder"),
             {QStringLiteral("No power flows")}},
            {"a search for devices", QStringLiteral("Integrations.DiscoverThings"), false,
             QStringLiteral("discoveryFailure"), {QStringLiteral("No new device was found.")}},
            {"chargers' settings", QStringLiteral("ZintuEnergy.GetChargingConfigurations"), true,
             QStringLiteral("chargersPlaceholder"),
             {QStringLiteral("The server keeps no charging configuration for this charger."),
              QStringLiteral("This server has no EV chargers."), QStringLiteral("No car assigned")}},
        };
    }

    void init() { returnHome(); }

    void cleanup()
    {
        // A request held back by a test that ended first gets its answer.
        if (m_held.id.isValid())
            server().reply(m_held, server().defaultReply(m_held));
        m_held = TestServerRequest();
    }

    void aListThatCouldNotBeLoadedIsNeverSaidToBeEmpty_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("why");
        for (int row = 0; row < m_pages.size(); ++row) {
            const char *name = m_pages.at(row).name;
            QTest::addRow("%s, not answered in time", name)
                    << row << Failure::NotAnsweredInTime << QStringLiteral("The server did not answer in time.");
            QTest::addRow("%s, refused with a reason", name)
                    << row << Failure::RefusedWithAReason << QStringLiteral("The server refused it: Not now");
            QTest::addRow("%s, refused without a reason", name)
                    << row << Failure::RefusedWithoutAReason
                    << QStringLiteral("The server refused it without giving a reason.");
            QTest::addRow("%s, unreadable", name)
                    << row << Failure::Unreadable << QStringLiteral("The server's answer could not be read.");
            QTest::addRow("%s, link cut", name)
                    << row << Failure::LinkCut << QStringLiteral("The connection was lost before the server answered.");
        }
    }

    // With the request for its list failing, the page never says what it
    // says of a list without entries, in any frame it draws while the
    // failure stands: it says in red that the list could not be loaded and
    // why, and asking again brings the list; or, where the link was cut
    // and the session asks for the list itself, the new session brings it.
    void aListThatCouldNotBeLoadedIsNeverSaidToBeEmpty()
    {
        QFETCH(int, row);
        QFETCH(Failure, failure);
        QFETCH(QString, why);
        const PageOfList &page = m_pages.at(row);

        JsonRpcClient *client = serverEngine()->jsonRpcClient();
        const auto usualTimes = qScopeGuard([client]() {
            client->setRequestTimeouts(JsonRpcMessagePump::DefaultRequestTimeoutMs,
                                       JsonRpcMessagePump::LongRunningRequestTimeoutMs);
        });
        // Short enough for a test to wait, long enough for what is answered.
        if (failure == Failure::NotAnsweredInTime)
            client->setRequestTimeouts(TestBounds::allowing(250), JsonRpcMessagePump::LongRunningRequestTimeoutMs);

        m_held = TestServerRequest();
        const int next = server().requestCount(page.method) + 1;
        std::function<void()> answerAsUsual = failEveryRequest(page.method, failure);
        const auto usualAnswers = qScopeGuard([&answerAsUsual]() {
            if (answerAsUsual)
                answerAsUsual();
        });
        const auto restoreAnswers = [&answerAsUsual]() {
            if (answerAsUsual)
                std::exchange(answerAsUsual, {})();
        };

        // Whatever the window draws while the failure stands, as each frame
        // is handed to the renderer.
        QStringList saidOfNoneSeen;
        auto frameWatch = std::make_unique<QObject>();
        connect(window(), &QQuickWindow::afterAnimating, frameWatch.get(), [&]() {
            for (const QString &text : shownTexts(window()->contentItem())) {
                if (page.saidOfNone.contains(text) && !saidOfNoneSeen.contains(text))
                    saidOfNoneSeen.append(text);
            }
        });

        // The session's going down, as it happens: it starts over within a
        // moment, before a check of its state after a picture might see it.
        bool linkWentDown = false;
        const QMetaObject::Connection downWatch =
                connect(client, &JsonRpcClient::connectedChanged, this, [&linkWentDown](bool connected) {
                    linkWentDown = linkWentDown || !connected;
                });
        const auto stopWatching = qScopeGuard([downWatch]() { disconnect(downWatch); });
        if (page.fetchedBySession) {
            // A new session asks for the list.
            server().closeConnections();
            QTRY_VERIFY_WITH_TIMEOUT(linkWentDown, TestBounds::pageSettles());
            QVERIFY(server().waitForRequests(page.method, next, TestBounds::allowing(30000)));
            QTRY_VERIFY_WITH_TIMEOUT(!sessionDown(), TestBounds::allowing(30000));
            openPage(page);
        } else {
            openPage(page);
            QVERIFY(server().waitForRequests(page.method, next, TestBounds::allowing(30000)));
        }
        if (QTest::currentTestFailed())
            return;

        if (failure == Failure::LinkCut) {
            QTRY_VERIFY(m_held.id.isValid());
            m_held = TestServerRequest();
            restoreAnswers();
            linkWentDown = false;
            server().closeConnections();
        }

        QTRY_VERIFY_WITH_TIMEOUT(!failureSaid(page).isEmpty() || sessionDown(), TestBounds::allowing(5000));
        QString said = failureSaid(page);
        if (!said.isEmpty()) {
            QVERIFY2(said.endsWith(why), qPrintable(said));
            // One picture a page, of the page itself saying the server's
            // reason: after a cut link the page may be on its way out.
            if (failure == Failure::RefusedWithAReason)
                shoot(QStringLiteral("failed-") + page.placeholder);
        }
        // What comes once the list is asked for again, by the person or by
        // a new session, may be a list without entries.
        frameWatch.reset();
        restoreAnswers();
        if (failure == Failure::LinkCut) {
            // The session starts over; a page it closed is opened anew, and
            // a list of the page's own that went with the link is said lost.
            QTRY_VERIFY_WITH_TIMEOUT(linkWentDown, TestBounds::pageSettles());
            QTRY_VERIFY_WITH_TIMEOUT(!sessionDown(), TestBounds::allowing(30000));
            if (!find(page.placeholder)) {
                returnHome();
                openPage(page);
                if (QTest::currentTestFailed())
                    return;
            }
            said = failureSaid(page);
            if (!said.isEmpty())
                QVERIFY2(said.endsWith(why), qPrintable(said));
        }
        if (!said.isEmpty()) {
            QObject *placeholder = placeholderOf(page);
            QObject *again = find(page.placeholder + QStringLiteral("FetchAgain"));
            if (!again)
                again = find(QStringLiteral("fetchAgainButton"), placeholder);
            QVERIFY2(again && again->property("visible").toBool(), qPrintable(page.placeholder));
            const int asked = server().requestCount(page.method);
            click(again);
            QVERIFY(server().waitForRequests(page.method, asked + 1, TestBounds::allowing(5000)));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(listShown(page), qPrintable(placeholderState(page)), TestBounds::allowing(10000));
        QVERIFY2(saidOfNoneSeen.isEmpty(),
                 qPrintable(QStringLiteral("“%1” said of a list it could not load")
                                    .arg(saidOfNoneSeen.join(QStringLiteral("”, “")))));
    }

    // A rule whose details did not come is its name alone: its editor says
    // that it could not be loaded whole and saves nothing over the
    // server's rule; asked again, the details come and the editor shows
    // them.
    void aRuleNotLoadedWholeIsNotOfferedForSaving()
    {
        const QString method = QStringLiteral("Rules.GetRuleDetails");
        const TestServer::Handler usual = server().handler(method);
        server().removeHandlers(method);
        server().setHandler(method, [](const TestServerRequest &) {
            return TestServerReply::error(QStringLiteral("Not now"));
        });
        const auto usualAnswers = qScopeGuard([this, method, usual]() {
            server().removeHandlers(method);
            if (usual)
                server().setHandler(method, usual);
        });
        const int next = server().requestCount(method) + 1;
        server().closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(sessionDown(), TestBounds::pageSettles());
        QVERIFY(server().waitForRequests(method, next, TestBounds::allowing(30000)));
        QTRY_VERIFY_WITH_TIMEOUT(!sessionDown(), TestBounds::allowing(30000));
        RuleManager *rules = serverEngine()->ruleManager();
        QTRY_VERIFY(!rules->fetchingData());
        QVERIFY(rules->rules()->rowCount() > 0);
        const Rule *rule = rules->rules()->get(0);
        const QString key = rules->detailsKey(rule->id());
        QVERIFY2(rules->loadFailures().value(key).toString().endsWith(QStringLiteral("The server refused it: Not now")),
                 qPrintable(rules->loadFailures().value(key).toString()));

        showSection(QStringLiteral("rulesTab"));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("ruleRow_") + rule->name())));
        click(row);
        QObject *placeholder = nullptr;
        QTRY_VERIFY((placeholder = find(QStringLiteral("ruleDetailsPlaceholder")))
                    && placeholder->property("visible").toBool());
        QVERIFY(placeholder->property("failure").toString().startsWith(QStringLiteral("This rule could not be loaded whole.")));
        // Changed, it still cannot go over the server's rule.
        set(QStringLiteral("ruleNameField"), "text", rule->name() + QStringLiteral(" changed"));
        QVERIFY(!find(QStringLiteral("saveRuleButton"))->property("enabled").toBool());
        shoot(QStringLiteral("rule-not-loaded-whole"));

        server().removeHandlers(method);
        if (usual)
            server().setHandler(method, usual);
        const int asked = server().requestCount(method);
        click(find(QStringLiteral("ruleDetailsPlaceholderFetchAgain")));
        QVERIFY(server().waitForRequests(method, asked + 1, TestBounds::allowing(5000)));
        QTRY_VERIFY(!placeholder->property("visible").toBool());
        QVERIFY(rules->loadFailures().value(key).toString().isEmpty());
        // The editor now edits the rule as the server holds it.
        QTRY_COMPARE(find(QStringLiteral("ruleNameField"))->property("text").toString(), rule->name());
    }
};

QTEST_MAIN(TestListWords)
#include "tst_listwords.moc"
