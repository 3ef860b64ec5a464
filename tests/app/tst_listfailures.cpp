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

#include <QtQuickTest/quicktest.h>
#include <QtTest>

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
    LinkCut,
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestListFailures : public ListsAtBudgetTest
{
    Q_OBJECT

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
        QStringList saidOfNoneSeen;
        QObject frameWatch;
        connect(window(), &QQuickWindow::afterAnimating, &frameWatch, [&]() {
            for (const QString &text : shownTexts(window()->contentItem())) {
                if (saidOfNone.contains(text) && !saidOfNoneSeen.contains(text))
                    saidOfNoneSeen.append(text);
            }
        });

        switch (failure) {
        case Failure::NotAnsweredInTime:
            // The answer that comes after the request's time is not taken.
            break;
        case Failure::Refused:
            release(TestServerReply::error(QStringLiteral("Not now")));
            break;
        case Failure::LinkCut:
            m_heldList = TestServerRequest();
            server().closeConnections();
            break;
        }

        // The page says why, or the session is tried again: a new session
        // asks for the list again where the session fetches it, and the
        // pages of the session that ended are opened anew.
        const auto failureShown = [this, &shown]() -> QQuickItem * {
            QObject *page = find(shown.page);
            return page ? sayingItFailed(itemOf(page)) : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(failureShown() || sessionDown(), TestBounds::allowing(5000));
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
};

QTEST_MAIN(TestListFailures)
#include "tst_listfailures.moc"
