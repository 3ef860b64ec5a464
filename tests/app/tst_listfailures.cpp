// Every page of the table of lists that a reply fills (listsatbudget.h),
// with the request for its list failing: not answered within a request
// time shortened for the test, refused, or lost with a link cut. The page
// never says what it says of a list without entries, in any frame it
// draws: it says that the list could not be loaded and why, also when it
// is opened later, and asking again shows the list; or, for the things,
// which a session cannot do without, the session is tried again and
// brings them. The table runs in a process of its own, beside the table
// of lists at their budgets.

#include "listsatbudget.h"

#include <QRegularExpression>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <algorithm>

using namespace ListsAtBudget;

namespace {

// The placeholder of a list in the item that says the list could not be
// loaded; null where none does.
QQuickItem *sayingItFailed(QQuickItem *item)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (QByteArray(item->metaObject()->className()).startsWith("ListPlaceholder")
        && !item->property("failure").toString().isEmpty())
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = sayingItFailed(child))
            return found;
    }
    return nullptr;
}

// How a request for a list fails.
enum class Failure {
    // The server keeps it past the request's time.
    NotAnsweredInTime,
    Refused,
    RefusedWithoutReason,
    // Answered with what cannot be read as a reply.
    Unreadable,
    LinkCut,
};

// The forms in which a page says that there is none of something, or that
// all is well: never said while the list they would be drawn from failed.
const QList<QRegularExpression> &formsOfNone()
{
    static const QList<QRegularExpression> forms = {
            QRegularExpression(QStringLiteral("^(No|None|Nothing)\\b")),
            QRegularExpression(QStringLiteral("\\bThere (is|are) no\\b"), QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\b(has|have|keeps|lists|offers|reports|gave) no\\b")),
            QRegularExpression(QStringLiteral("\\b(nothing|nowhere)\\b"), QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\bup to date\\b"), QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("^All .* (is|are) connected")),
            QRegularExpression(QStringLiteral("^0 ")),
    };
    return forms;
}

// The texts among those shown that say that there is none, or all is well.
QStringList sayingNone(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts) {
        const bool saysNone = std::any_of(formsOfNone().cbegin(), formsOfNone().cend(),
                                          [&text](const QRegularExpression &form) { return form.match(text).hasMatch(); });
        if (saysNone && !found.contains(text))
            found.append(text);
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestListFailures : public ListsAtBudgetTest
{
    Q_OBJECT

    // The texts that the item shows as statements of the page: not those
    // of the rows of a list, which describe an entry ("No login").
    QStringList statementsOf(QQuickItem *item) const
    {
        QStringList texts;
        if (!item->isVisible() || item->opacity() <= 0 || item->inherits("QQuickItemView"))
            return texts;
        const QString name = item->objectName();
        for (const ListAtBudget &list : m_lists) {
            for (const ViewOfList &view : list.views) {
                if (!name.isEmpty() && name.startsWith(view.rowPrefix))
                    return texts;
            }
        }
        if (item->inherits("QQuickText"))
            texts.append(item->property("text").toString());
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            texts += statementsOf(child);
        return texts;
    }

private slots:
    void initTestCase() { startWithTheTable(); }
    void init() { returnHome(); }
    void cleanup() { releaseTheHeldList(); }

    void aListThatCouldNotBeLoadedIsNeverSaidToBeEmpty_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("why");
        for (int row = 0; row < m_lists.size(); ++row) {
            const ListAtBudget &list = m_lists.at(row);
            QTest::addRow("%s, not answered in time", list.name)
                    << row << Failure::NotAnsweredInTime << QStringLiteral("The server did not answer in time.");
            QTest::addRow("%s, refused", list.name)
                    << row << Failure::Refused << QStringLiteral("The server refused it: Not now");
            QTest::addRow("%s, refused without a reason", list.name)
                    << row << Failure::RefusedWithoutReason
                    << QStringLiteral("The server refused it without giving a reason.");
            QTest::addRow("%s, unreadable", list.name)
                    << row << Failure::Unreadable << QStringLiteral("The server's answer could not be read.");
            // A new session lists the devices anew, whose networks are not
            // searched for yet.
            if (list.method != QLatin1String("NetworkManager.GetWirelessAccessPoints"))
                QTest::addRow("%s, link cut", list.name)
                        << row << Failure::LinkCut
                        << QStringLiteral("The connection was lost before the server answered.");
        }
    }

    // With the request for the list failing, the page never says what it
    // says of a list without entries, in any frame it draws: it says that
    // the list could not be loaded and why, and asking again shows the
    // list; or, for the things, which the session cannot do without, the
    // session is tried again and brings them.
    void aListThatCouldNotBeLoadedIsNeverSaidToBeEmpty()
    {
        QFETCH(int, list);
        QFETCH(Failure, failure);
        QFETCH(QString, why);
        const ListAtBudget &shown = m_lists.at(list);
        const bool withThePageOpen = shown.method == QLatin1String("Integrations.GetThings");
        constexpr qsizetype entries = 3;

        JsonRpcClient *client = serverEngine()->jsonRpcClient();
        const auto usualTimes = qScopeGuard([client]() {
            client->setRequestTimeouts(JsonRpcMessagePump::DefaultRequestTimeoutMs,
                                       JsonRpcMessagePump::LongRunningRequestTimeoutMs);
        });
        // Short enough for a test to wait, long enough for what is answered.
        if (failure == Failure::NotAnsweredInTime)
            client->setRequestTimeouts(TestBounds::allowing(250), JsonRpcMessagePump::LongRunningRequestTimeoutMs);

        QStringList saidOfNone;
        for (const ViewOfList &view : shown.views)
            saidOfNone += view.saidOfNone;

        const int next = server().requestCount(shown.method) + 1;
        // Asked for again, by the person, by a new session or by a page
        // made anew, the list comes.
        const TestServer::Handler usual = server().handler(shown.method);
        server().setReply(shown.method, TestServerReply::success(answerWith(shown, entries)));
        const auto usualAnswer = qScopeGuard([this, &shown, usual]() {
            server().removeHandlers(shown.method);
            if (usual)
                server().setHandler(shown.method, usual);
        });
        askWithTheAnswerHeld(shown, withThePageOpen, next);
        if (QTest::currentTestFailed())
            return;

        // Whatever the window draws from here: the texts are the list's own,
        // and the page may be made anew meanwhile. Read as each frame is
        // handed to the renderer, on this thread, once the items are
        // polished: what a render thread shows.
        // The page says why, or the session is tried again: a new session
        // asks for the list again where the session fetches it, and the
        // pages of the session that ended are opened anew.
        const auto failureShown = [this, &shown]() -> QQuickItem * {
            QObject *page = find(shown.page);
            return page ? sayingItFailed(itemOf(page)) : nullptr;
        };
        QStringList saidOfNoneSeen;
        QObject frameWatch;
        connect(window(), &QQuickWindow::afterAnimating, &frameWatch, [&]() {
            for (const QString &text : shownTexts(window()->contentItem())) {
                if (saidOfNone.contains(text) && !saidOfNoneSeen.contains(text))
                    saidOfNoneSeen.append(text);
            }
            // While the page says that the list failed, none of its words
            // say that there is none, or that all is well. Looked up
            // without turning the event loop: this is a frame's handler.
            QObject *page = window()->contentItem()->findChild<QObject *>(shown.page);
            QQuickItem *pageItem = page ? itemOf(page) : nullptr;
            if (pageItem && sayingItFailed(pageItem)) {
                for (const QString &text : sayingNone(statementsOf(pageItem))) {
                    if (!shown.trueWhileFailed.contains(text) && !saidOfNoneSeen.contains(text))
                        saidOfNoneSeen.append(text);
                }
            }
        });

        switch (failure) {
        case Failure::NotAnsweredInTime:
            // The answer that comes after the request's time is not taken.
            break;
        case Failure::Refused:
            release(TestServerReply::error(QStringLiteral("Not now")));
            break;
        case Failure::RefusedWithoutReason:
            release(TestServerReply::error(QString()));
            break;
        case Failure::Unreadable:
            release(TestServerReply::successWithParamsText("[1]"));
            break;
        case Failure::LinkCut:
            m_heldList = TestServerRequest();
            server().closeConnections();
            break;
        }

        const auto pageSays = [this, &shown]() {
            QObject *page = find(shown.page);
            return page ? shown.page + QStringLiteral(" says: ") + statementsOf(itemOf(page)).join(QStringLiteral(" | "))
                        : shown.page + QStringLiteral(" is not open");
        };
        QTRY_VERIFY2_WITH_TIMEOUT(failureShown() || sessionDown(), qPrintable(pageSays()), TestBounds::allowing(5000));
        if (sessionDown()) {
            if (QQuickItem *placeholder = failureShown())
                QVERIFY2(placeholder->property("failure").toString().endsWith(why), qPrintable(shown.page));
            bringBackThePage(shown);
            if (QTest::currentTestFailed())
                return;
        }
        if (QQuickItem *placeholder = failureShown()) {
            const QString said = placeholder->property("failure").toString();
            QVERIFY2(said.endsWith(why), qPrintable(said));
            window()->update();
            QQuickTest::qWaitForPolish(window());
            shoot(QStringLiteral("failed-") + shown.views.first().view);
            // A list the session keeps is said to have failed on a page
            // opened later as well.
            if (shown.fetchedBySession) {
                returnHome();
                openPage(shown);
                if (QTest::currentTestFailed())
                    return;
                QTRY_VERIFY2(failureShown(), qPrintable(shown.page));
                placeholder = failureShown();
                QCOMPARE(placeholder->property("failure").toString(), said);
            }
            const int asked = server().requestCount(shown.method);
            QObject *again = find(placeholder->objectName() + QStringLiteral("FetchAgain"));
            QVERIFY2(again && again->property("visible").toBool(), qPrintable(placeholder->objectName()));
            click(again);
            QVERIFY(server().waitForRequests(shown.method, asked + 1, TestBounds::allowing(5000)));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(everyViewShows(shown, entries), qPrintable(shown.page), TestBounds::allowing(10000));
        QVERIFY2(!failureShown(), qPrintable(shown.page));
        QVERIFY2(saidOfNoneSeen.isEmpty(), qPrintable(QStringLiteral("%1 said “%2” of a list it could not load")
                                                             .arg(shown.page, saidOfNoneSeen.join(QStringLiteral("”, “")))));
    }

    // A check for updates says what it found in the packages: with the
    // packages failed, it never says that everything is up to date.
    void aCheckForUpdatesWithThePackagesFailedSaysNoneIsUpToDate()
    {
        const ListAtBudget &updates = listNamed("repositories");
        const QString packages = QStringLiteral("System.GetPackages");
        server().setReply(packages, server().requestCount(packages) + 1,
                          TestServerReply::error(QStringLiteral("Not now")));
        newSession(updates, server().requestCount(updates.method) + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!reconnecting(), TestBounds::allowing(30000));
        openPage(updates);
        QObject *placeholder = nullptr;
        QTRY_VERIFY((placeholder = find(QStringLiteral("packagesPlaceholder")))
                    && placeholder->property("failure").toString().endsWith(QStringLiteral("The server refused it: Not now")));

        QObject *page = find(updates.page);
        const int checks = server().requestCount(QStringLiteral("System.CheckForUpdates"));
        click(find(QStringLiteral("checkForUpdatesButton"), page));
        QVERIFY(server().waitForAnswer(QStringLiteral("System.CheckForUpdates")));
        QCOMPARE(server().requestCount(QStringLiteral("System.CheckForUpdates")), checks + 1);
        QTRY_VERIFY(!page->property("checking").toBool());
        window()->update();
        QQuickTest::qWaitForPolish(window());
        const QStringList saidOfNone = sayingNone(statementsOf(itemOf(page)));
        QVERIFY2(saidOfNone.isEmpty(), qPrintable(saidOfNone.join(QStringLiteral(" | "))));

        // Asked again, the packages come.
        const int asked = server().requestCount(packages);
        click(find(QStringLiteral("packagesPlaceholderFetchAgain"), page));
        QVERIFY(server().waitForRequests(packages, asked + 1, TestBounds::allowing(5000)));
        QTRY_VERIFY(placeholder->property("failure").toString().isEmpty());
    }

    void aPartTheServerDoesNotOfferIsSaidToBeNotOffered_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("nameSpace");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("said");
        QTest::newRow("Zigbee") << "Zigbee networks" << "Zigbee" << "zigbeeNetworksPlaceholder"
                                << "This server offers no Zigbee.";
        QTest::newRow("Z-Wave") << "Z-Wave networks" << "ZWave" << "zwaveNetworksPlaceholder"
                                << "This server offers no Z-Wave.";
        QTest::newRow("Modbus RTU") << "Modbus RTU masters" << "ModbusRtu" << "modbusMastersPlaceholder"
                                    << "This server offers no Modbus RTU.";
        QTest::newRow("server logging") << "server logging categories" << "Debug" << "serverLoggingPlaceholder"
                                        << "This server offers no logging categories to change from here.";
        QTest::newRow("network manager")
                << "wired network devices" << "NetworkManager" << "networkManagerUnavailable"
                << "The network manager of this server is not available, so its network settings cannot be shown or "
                   "changed here.";
    }

    // A part that the server says it does not offer reads as not offered,
    // and nothing more: no failure, and no asking again that can only be
    // refused again.
    void aPartTheServerDoesNotOfferIsSaidToBeNotOffered()
    {
        QFETCH(QString, list);
        QFETCH(QString, nameSpace);
        QFETCH(QString, placeholder);
        QFETCH(QString, said);
        const ListAtBudget &shown = listNamed(list);
        server().setNamespaceOffered(nameSpace, false);
        const auto offeredAgain = qScopeGuard([this, nameSpace]() { server().setNamespaceOffered(nameSpace, true); });
        const int next = server().requestCount(shown.method) + 1;
        openPage(shown);
        QVERIFY(server().waitForRequests(shown.method, next, TestBounds::allowing(5000)));
        QVERIFY(server().waitForAnswer(shown.method));
        QVERIFY(sync());
        QObject *page = nullptr;
        QTRY_VERIFY((page = find(shown.page)));
        QObject *words = nullptr;
        QTRY_VERIFY2((words = find(placeholder, page)) && words->property("visible").toBool()
                             && words->property("text").toString() == said,
                     qPrintable(words ? words->property("text").toString() : placeholder));
        QVERIFY(words->property("notOffered").toBool());
        QVERIFY2(!sayingItFailed(itemOf(page)), qPrintable(sayingItFailed(itemOf(page))
                                                                   ? sayingItFailed(itemOf(page))->property("failure").toString()
                                                                   : QString()));
        QList<QQuickItem *> buttons;
        collectNamed(itemOf(page), QString(), buttons);
        for (QQuickItem *button : std::as_const(buttons)) {
            if (button->objectName().endsWith(QLatin1String("FetchAgain")) || button->objectName() == QLatin1String("fetchAgainButton"))
                QVERIFY2(!button->isVisible(), qPrintable(button->objectName()));
        }
        shoot(QStringLiteral("not-offered-") + nameSpace);
    }

    void onlyTheDevicesNotOfferedAreSaidOnTheirNetworks_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("onCard");
        QTest::addColumn<QString>("networkPage");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("partNotOffered");
        QTest::addColumn<QString>("actsOnDevices");
        QTest::newRow("Zigbee") << "Zigbee networks" << "Zigbee.GetNodes" << "zigbeeNetwork_/dev/ttyACM0"
                                << "zigbeeNodesPlaceholder_/dev/ttyACM0" << "zigbeeNetworkPage" << "zigbeeNoNodesHint"
                                << "This server does not list the devices of its Zigbee networks."
                                << "This server offers no Zigbee." << "zigbeeOpenButton";
        QTest::newRow("Z-Wave") << "Z-Wave networks" << "ZWave.GetNodes" << "zwaveNetwork_/dev/ttyACM0"
                                << "zwaveNodesPlaceholder_/dev/ttyACM0" << "zwaveNetworkPage" << "zwaveNoDevicesHint"
                                << "This server does not list the devices of its Z-Wave networks."
                                << "This server offers no Z-Wave." << "zwaveIncludeButton";
    }

    // A server that offers the networks but does not list their devices
    // offers the part all the same: its networks are listed, and each
    // network's card and page say, in grey and without asking again, that
    // its devices are not listed; never that all of them are connected, and
    // nothing acts on them.
    void onlyTheDevicesNotOfferedAreSaidOnTheirNetworks()
    {
        QFETCH(QString, list);
        QFETCH(QString, method);
        QFETCH(QString, card);
        QFETCH(QString, onCard);
        QFETCH(QString, networkPage);
        QFETCH(QString, hint);
        QFETCH(QString, said);
        QFETCH(QString, partNotOffered);
        QFETCH(QString, actsOnDevices);
        const ListAtBudget &shown = listNamed(list);
        const TestServer::Handler usual = server().handler(method);
        server().setReply(method, TestServerReply::error(QStringLiteral("No such method")));
        const auto usualAnswer = qScopeGuard([this, method, usual]() {
            server().removeHandlers(method);
            if (usual)
                server().setHandler(method, usual);
        });
        const QStringList neverSaid{partNotOffered, QStringLiteral("All devices are connected.")};
        QStringList seen;
        QObject frameWatch;
        connect(window(), &QQuickWindow::afterAnimating, &frameWatch, [&]() {
            for (const QString &text : shownTexts(window()->contentItem())) {
                if (neverSaid.contains(text) && !seen.contains(text))
                    seen.append(text);
            }
        });

        const int next = server().requestCount(method) + 1;
        openPage(shown);
        QVERIFY(server().waitForRequests(method, next, TestBounds::allowing(5000)));
        QVERIFY(server().waitForAnswer(method));
        QObject *page = nullptr;
        QTRY_VERIFY((page = find(shown.page)));
        QTRY_VERIFY(everyViewShows(shown, 1));
        QObject *words = nullptr;
        QTRY_VERIFY2((words = find(onCard, page)) && words->property("visible").toBool()
                             && words->property("text").toString() == said,
                     qPrintable(words ? words->property("text").toString() : onCard));
        QVERIFY(words->property("notOffered").toBool());
        QVERIFY2(!sayingItFailed(itemOf(page)), qPrintable(onCard));
        shoot(QStringLiteral("devices-not-offered-") + QString::fromLatin1(QTest::currentDataTag()));

        click(find(card, page));
        QTRY_VERIFY(topPageIs(networkPage));
        QObject *network = topPage();
        QTRY_VERIFY2((words = find(hint, network)) && words->property("visible").toBool()
                             && words->property("text").toString() == said,
                     qPrintable(words ? words->property("text").toString() : hint));
        QVERIFY(!sayingItFailed(itemOf(network)));
        QVERIFY(!find(actsOnDevices, network)->property("enabled").toBool());
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral(" | "))));
    }

    // A server that keeps no log to give says so on its log page, in grey
    // and without asking again: that is no failure, and never a log without
    // entries.
    void aServerWithoutALogSaysSoOnItsLogPage()
    {
        server().setNamespaceOffered(QStringLiteral("Logging"), false);
        const auto offeredAgain = qScopeGuard([this]() { server().setNamespaceOffered(QStringLiteral("Logging"), true); });
        QStringList seen;
        QObject frameWatch;
        connect(window(), &QQuickWindow::afterAnimating, &frameWatch, [&]() {
            for (const QString &text : shownTexts(window()->contentItem())) {
                if (text == QLatin1String("The server has logged nothing yet.") && !seen.contains(text))
                    seen.append(text);
            }
        });
        const QString method = QStringLiteral("Logging.GetLogEntries");
        const int next = server().requestCount(method) + 1;
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = nullptr;
        QTRY_VERIFY((item = find(QStringLiteral("serverLogItem"))) && item->property("visible").toBool());
        trigger(item);
        QObject *page = nullptr;
        QTRY_VERIFY((page = find(QStringLiteral("serverLogPage"))));
        QVERIFY(server().waitForRequests(method, next, TestBounds::allowing(5000)));
        QObject *words = nullptr;
        QTRY_VERIFY2((words = find(QStringLiteral("serverLogPlaceholder"), page)) && words->property("visible").toBool()
                             && words->property("text").toString() == QLatin1String("This server does not offer its log."),
                     qPrintable(words ? words->property("text").toString() : QStringLiteral("no placeholder")));
        QVERIFY(words->property("notOffered").toBool());
        QVERIFY(words->property("failure").toString().isEmpty());
        QObject *again = find(QStringLiteral("serverLogPlaceholderFetchAgain"), page);
        QVERIFY(again && !again->property("visible").toBool());
        shoot(QStringLiteral("not-offered-Logging"));
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral(" | "))));
    }

private:
    const ListAtBudget &listNamed(const char *name) const { return listNamed(QString::fromLatin1(name)); }
    const ListAtBudget &listNamed(const QString &name) const
    {
        const auto it = std::find_if(m_lists.cbegin(), m_lists.cend(),
                                     [&name](const ListAtBudget &list) { return name == QLatin1String(list.name); });
        Q_ASSERT(it != m_lists.cend());
        return *it;
    }
};

QTEST_MAIN(TestListFailures)
#include "tst_listfailures.moc"
