// The pages whose words, figures and states come from a server's list, beside
// the table of lists at their budgets (the rows are in listwords/, by the
// part of the program their pages belong to). With the request for the list
// failing in every way it can (not answered in time, refused with a reason
// or without, answered in a form that cannot be read, lost with a link
// cut), the page never says that there is none, or that nothing was logged,
// and draws no figure, state or count from the list, in any frame it draws
// while the list is on its way or failed: it says in red that the list
// could not be loaded and why, and asking again brings the list.

#include "listwords/listwordstest.h"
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

// A picture of the page with that placeholder: a network's placeholder
// names its serial port, whose slashes a file name cannot hold.
QString pictureName(const QString &kind, const QString &placeholder)
{
    return kind + QLatin1Char('-') + QString(placeholder).replace(QLatin1Char('/'), QLatin1Char('-'));
}

// Scrolls the view that holds the item to it, for a picture: a long page
// may hold the words below what the window shows.
void bringIntoView(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    for (QQuickItem *view = item ? item->parentItem() : nullptr; view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        auto *content = view->property("contentItem").value<QQuickItem *>();
        const qreal origin = view->property("originY").toReal();
        const qreal top = item->mapToItem(content, QPointF()).y();
        const qreal end = origin + view->property("contentHeight").toReal() - view->height();
        view->setProperty("contentY", qMax(origin, qMin(top - view->height() / 4, end)));
        return;
    }
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestListWords : public ListWordsTest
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
    QString failureSaid(const PageOfList &page, QObject **askAgain = nullptr) const
    {
        QObject *placeholder = placeholderOf(page);
        const QString said = placeholder ? placeholder->property("failure").toString() : QString();
        if (askAgain)
            *askAgain = said.isEmpty() ? nullptr : askAgainOf(page);
        return said;
    }
    // The button that asks again beside the page's placeholder.
    QObject *askAgainOf(const PageOfList &page) const
    {
        QObject *again = find(page.placeholder + QStringLiteral("FetchAgain"));
        return again ? again : find(QStringLiteral("fetchAgainButton"), placeholderOf(page));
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
        QVERIFY2(page.open, page.name);
        page.open(*this);
    }

    // The texts that the items drawing from the page's list show, each after
    // its item's name.
    QStringList figuresShown(const PageOfList &page) const
    {
        QStringList shown;
        for (const QString &figure : page.figures) {
            for (QQuickItem *item : visibleNamed(window()->contentItem(), figure)) {
                for (const QString &text : shownTexts(item)) {
                    if (!text.isEmpty())
                        shown.append(figure + QStringLiteral(": ") + text);
                }
            }
        }
        return shown;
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
        addThingAndExperienceHome(*this);
        startWithEveryPage();
        m_pages = serverListPages() + energyListPages() + fieldbusListPages() + thingAndExperienceListPages();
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

        // Whatever the window draws while the list is on its way or failed,
        // as each frame is handed to the renderer.
        QStringList saidOfNoneSeen;
        QStringList figuresSeen;
        auto frameWatch = std::make_unique<QObject>();
        connect(window(), &QQuickWindow::afterAnimating, frameWatch.get(), [&]() {
            for (const QString &text : shownTexts(window()->contentItem())) {
                if (page.saidOfNone.contains(text) && !saidOfNoneSeen.contains(text))
                    saidOfNoneSeen.append(text);
            }
            for (const QString &figure : figuresShown(page)) {
                if (!figuresSeen.contains(figure))
                    figuresSeen.append(figure);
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
            // The page while its list is on its way.
            bringIntoView(find(page.placeholder));
            shoot(pictureName(QStringLiteral("loading"), page.placeholder));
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
            if (failure == Failure::RefusedWithAReason) {
                bringIntoView(find(page.placeholder));
                shoot(pictureName(QStringLiteral("failed"), page.placeholder));
            }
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
            // The new session may bring the list between two reads: the
            // words are read together with the button that goes with them.
            QObject *again = nullptr;
            said = failureSaid(page, &again);
            if (!said.isEmpty()) {
                QVERIFY2(said.endsWith(why), qPrintable(said));
                QVERIFY2(again && again->property("visible").toBool(), qPrintable(page.placeholder));
            }
        }
        if (!said.isEmpty()) {
            QObject *again = nullptr;
            // After a cut link the new session may have brought the list
            // meanwhile; else nothing but Ask again brings it.
            const bool stillFailed = !failureSaid(page, &again).isEmpty();
            QVERIFY2(stillFailed || failure == Failure::LinkCut, qPrintable(placeholderState(page)));
            if (stillFailed) {
                QVERIFY2(again && again->property("visible").toBool(), qPrintable(page.placeholder));
                const int asked = server().requestCount(page.method);
                click(again);
                QVERIFY(server().waitForRequests(page.method, asked + 1, TestBounds::allowing(5000)));
            }
        }
        QTRY_VERIFY2_WITH_TIMEOUT(listShown(page), qPrintable(placeholderState(page)), TestBounds::allowing(10000));
        QVERIFY2(saidOfNoneSeen.isEmpty(),
                 qPrintable(QStringLiteral("“%1” said of a list it could not load")
                                    .arg(saidOfNoneSeen.join(QStringLiteral("”, “")))));
        QVERIFY2(figuresSeen.isEmpty(),
                 qPrintable(QStringLiteral("drawn from a list it did not have: “%1”")
                                    .arg(figuresSeen.join(QStringLiteral("”, “")))));
        // Once the list is in, the page draws from it: the names above are
        // those of what it draws.
        if (!page.figures.isEmpty())
            QTRY_VERIFY2_WITH_TIMEOUT(!figuresShown(page).isEmpty(), qPrintable(page.figures.join(u',')),
                                      TestBounds::allowing(10000));
    }
};

void ListWordsTest::pickFromServerMenu(const QString &item)
{
    click(find(QStringLiteral("serverMenuButton")));
    QObject *menuItem = nullptr;
    QTRY_VERIFY((menuItem = find(item)) && menuItem->property("visible").toBool());
    trigger(menuItem);
}

void ListWordsTest::scrollToEnd(const QString &list)
{
    QObject *view = find(list);
    QVERIFY2(view, qPrintable(list));
    QVERIFY(QMetaObject::invokeMethod(view, "positionViewAtEnd"));
}

QTEST_MAIN(TestListWords)
#include "tst_listwords.moc"
