// Web pages inside the program, against the demo home's web site on
// loopback: the dashboard's web tile loads a page that came with the
// server's dashboard only once the user allows its address, which it names
// by its host first, shows its page, never opens an address that is no web
// page (neither stored nor reached from the page), lets its page go on to
// no other address unasked, says when its page cannot be loaded, and keeps
// the browser as a second way; the sign-in of an OAuth pairing runs inside the
// pairing dialog under the page's host and whether it is encrypted, which
// ends it at the address the sign-in names as its end and sends that
// address to the server, and stays open with the server's reason when the
// server refuses it.

#include "thingwizardtest.h"
#include "testappdatastore.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrlQuery>
#include <QtTest>

namespace {
const QString group = QStringLiteral("dashboard-1");
const QString configKey = QStringLiteral("dashboardConfig");
// A page that sends itself on to an address of another program.
const QString leavingPath = QStringLiteral("/leaving");
// A sign-in that sends itself on to a completion address of another host
// than the end it names.
const QString strayingSignInPath = QStringLiteral("/straying");
// Pages that go on to another service of this machine: by a redirect, and
// by a script of their own.
const QString redirectingPath = QStringLiteral("/redirecting");
const QString sendingOnPath = QStringLiteral("/sending-on");
const QString adminPath = QStringLiteral("/router-admin");
const QString settingsPath = QStringLiteral("/router-settings");
// An address whose user info reads like a host and hides a password.
const QString disguisedUserInfo = QStringLiteral("myrouter.home:s3cret");
} // namespace

class TestWebViews : public ThingWizardTest
{
    Q_OBJECT

public slots:
    // Addresses the program hands the system to open.
    void openUrl(const QUrl &url) { m_opened.append(url); }
    // Addresses of another program, which a page might try to reach.
    void handOn(const QUrl &url) { m_handedOn.append(url); }

private:
    QList<QUrl> m_opened;
    QList<QUrl> m_handedOn;
    QUrl m_unreachable;
    // Another service on this machine, which no tile names.
    TestWebServer m_router;

    QUrl routerPage(const QString &path) const
    {
        QUrl address = m_router.url(path);
        address.setHost(QStringLiteral("localhost"));
        return address;
    }

    QUrl disguised()
    {
        QUrl address = webSite().server().url(QStringLiteral("/disguised"));
        address.setUserInfo(disguisedUserInfo);
        return address;
    }

    DemoWebSite &webSite() { return home().webSite(); }

    static void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> *found)
    {
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *child : children) {
            if (child->objectName() == name)
                found->append(child);
            collect(child, name, found);
        }
    }

    // The web tile's content for that address, once the grid has laid it
    // out; null while there is none. A tile made and not yet given its size
    // takes no tap.
    QQuickItem *webTile(const QUrl &address)
    {
        auto *grid = qobject_cast<QQuickItem *>(find(QStringLiteral("dashboardGrid")));
        if (!grid)
            return nullptr;
        QList<QQuickItem *> tiles;
        collect(grid, QStringLiteral("webTileContent"), &tiles);
        for (QQuickItem *tile : std::as_const(tiles)) {
            const QObject *item = tile->property("tile").value<QObject *>();
            if (item && item->property("url").toUrl() == address)
                return tile->width() > 0 && tile->height() > 0 ? tile : nullptr;
        }
        return nullptr;
    }

    QString detailOf(QObject *tile)
    {
        QObject *detail = find(QStringLiteral("tileDetail"), tile);
        return detail ? detail->property("text").toString() : QString();
    }

    static QString loadState(QObject *view) { return view->property("loadState").toString(); }

    QString headingOf(QObject *tile) { return find(QStringLiteral("tileHeading"), tile)->property("text").toString(); }
    QString addressOf(QObject *tile) { return find(QStringLiteral("tileAddress"), tile)->property("text").toString(); }

    // The tile of a page that came with the server's dashboard, once the
    // user allowed its address with a tap.
    QQuickItem *allowedWebTile(const QUrl &address)
    {
        QQuickItem *tile = nullptr;
        if (!QTest::qWaitFor([&]() { return (tile = webTile(address)); }, TestBounds::pageSettles()))
            return nullptr;
        if (!tile->property("inTile").toBool())
            tap(tile);
        return QTest::qWaitFor([&]() { return tile->property("inTile").toBool(); },
                TestBounds::pageSettles()) ? tile : nullptr;
    }

    // Taps the sign-in page's button, which fills the middle of the page,
    // until the web site sees the sign-in: the page takes clicks once it
    // has been drawn, which follows its load.
    void signIn()
    {
        QObject *view = find(QStringLiteral("pairingSignIn"));
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(loadState(view), QStringLiteral("loaded"), 30000);
        const int signIns = webSite().server().requestCount(DemoWebSite::signInPath());
        for (int attempt = 0; attempt < 10; ++attempt) {
            tap(view);
            if (webSite().server().waitForRequests(DemoWebSite::signInPath(), signIns + 1, 2000))
                return;
        }
        QFAIL("The sign-in page took no click");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        // An address where nothing answers.
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            m_unreachable = QUrl(QStringLiteral("http://127.0.0.1:%1/weather").arg(closed.serverPort()));
        }
        webSite().server().setRedirect(
                strayingSignInPath,
                QUrl(QStringLiteral("https://127.0.0.2:%1/x/device-complete?code=stolen").arg(webSite().server().url().port())));
        QVERIFY(m_router.listen());
        const QByteArray routerPageHtml = "<html><head><link rel=\"icon\" href=\"/favicon.png\"></head>"
                                          "<body><p>Router</p><img src=\"/logo.png\"></body></html>";
        m_router.setPage(adminPath, routerPageHtml);
        m_router.setPage(settingsPath, routerPageHtml);
        webSite().server().setRedirect(redirectingPath, routerPage(adminPath));
        webSite().server().setPage(sendingOnPath,
                                   "<html><body><p>Sending on</p><script>location.href = '"
                                           + routerPage(settingsPath).toEncoded() + "';</script></body></html>");
        webSite().server().setPage(leavingPath,
                                   "<html><body><p>Leaving</p>"
                                   "<script>location.href = 'zintu://notification?zintuData=x';</script>"
                                   "</body></html>");
        const QJsonArray tiles{
                QJsonObject{{"type", "webview"}, {"url", webSite().weatherPage().toString()}, {"columnSpan", 2}, {"rowSpan", 2}},
                QJsonObject{{"type", "webview"}, {"url", "file:///etc/passwd"}},
                QJsonObject{{"type", "webview"}, {"url", webSite().server().url(leavingPath).toString()}, {"interactive", true}},
                QJsonObject{{"type", "webview"}, {"url", m_unreachable.toString()}},
                QJsonObject{{"type", "webview"}, {"url", webSite().server().url(redirectingPath).toString()}},
                QJsonObject{{"type", "webview"}, {"url", webSite().server().url(sendingOnPath).toString()}},
                QJsonObject{{"type", "webview"}, {"url", disguised().toString()}},
        };
        home().appData().setValue(group, configKey, QString::fromUtf8(QJsonDocument(tiles).toJson(QJsonDocument::Compact)));
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("zintu"), this, "handOn");
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), 20000);
        resize(1280, 800);
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("zintu"));
    }

    // Each function opens the dashboard or the dialog it needs from the
    // things list.
    void init() { returnHome(); }

    // A page the server's dashboard names may be a service on this device
    // or in the home network: nothing is fetched before the user allows the
    // address, which the tile names; once allowed, it loads at every start.
    void theWebTileShowsItsPageOnceAllowed()
    {
        showDashboard();
        QQuickItem *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tile = webTile(webSite().weatherPage())), TestBounds::pageSettles());
        QObject *view = find(QStringLiteral("webTilePage"), tile);
        QVERIFY(view);
        QVERIFY(view->property("available").toBool());
        QTRY_COMPARE(detailOf(tile), QStringLiteral("From the server's dashboard; not loaded yet. Tap to load this page."));
        QCOMPARE(headingOf(tile), QStringLiteral("127.0.0.1"));
        QCOMPARE(addressOf(tile), webSite().weatherPage().toString());
        QCOMPARE(webSite().server().requestCount(QStringLiteral("/weather")), 0);
        QCOMPARE(view->property("currentAddress").toUrl(), QUrl());
        QVERIFY(!find(QStringLiteral("webTileBrowserButton"), tile)->property("visible").toBool());
        shoot(QStringLiteral("dashboard-web-tile-asks"));

        tap(tile);
        QTRY_COMPARE_WITH_TIMEOUT(loadState(view), QStringLiteral("loaded"), 30000);
        QVERIFY(view->property("visible").toBool());
        QCOMPARE(view->property("currentAddress").toUrl(), webSite().weatherPage());
        QCOMPARE(webSite().server().requestCount(QStringLiteral("/weather")), 1);
        QCOMPARE(detailOf(tile), QString());
        shoot(QStringLiteral("dashboard-web-tile"));
        resize(400, 760);
        QTRY_VERIFY(webTile(webSite().weatherPage()));
        shoot(QStringLiteral("dashboard-web-tile-narrow"));
        resize(1280, 800);
    }

    // The page's address, also from the tile's button: the browser is the
    // second way to the page.
    void theBrowserOpensTheTilesPage()
    {
        showDashboard();
        QQuickItem *tile = allowedWebTile(webSite().weatherPage());
        QVERIFY(tile);
        QObject *button = find(QStringLiteral("webTileBrowserButton"), tile);
        QVERIFY(button);
        QVERIFY(button->property("visible").toBool());
        m_opened.clear();
        click(button);
        QTRY_COMPARE(m_opened, QList<QUrl>{webSite().weatherPage()});
    }

    void anAddressThatIsNoWebPageIsNeverLoaded()
    {
        showDashboard();
        QQuickItem *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tile = webTile(QUrl(QStringLiteral("file:///etc/passwd")))), TestBounds::pageSettles());
        QObject *view = find(QStringLiteral("webTilePage"), tile);
        QVERIFY(view);
        QCOMPARE(detailOf(tile), QStringLiteral("Not a web address; this tile does not open it."));
        QVERIFY(!view->property("visible").toBool());
        QCOMPARE(view->property("currentAddress").toUrl(), QUrl());
        QVERIFY(!find(QStringLiteral("webTileBrowserButton"), tile)->property("visible").toBool());
        // The tap is handled before it returns.
        m_opened.clear();
        tap(tile);
        QVERIFY(m_opened.isEmpty());
    }

    // A page that goes on to an address of another program is stopped
    // there, and the tile says so.
    void aPageIsNotFollowedToAnAddressThatIsNoWebPage()
    {
        showDashboard();
        const QUrl leaving = webSite().server().url(leavingPath);
        QQuickItem *tile = allowedWebTile(leaving);
        QVERIFY(tile);
        QObject *view = find(QStringLiteral("webTilePage"), tile);
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(loadState(view), QStringLiteral("refused"), 30000);
        QCOMPARE(webSite().server().requestCount(leavingPath), 1);
        QVERIFY(!view->property("visible").toBool());
        QCOMPARE(detailOf(tile), QStringLiteral("Not opened: the page went on to an address that is no web page."));
        QVERIFY(m_handedOn.isEmpty());
    }

    // The tile asks about the host that answers, named first and alone, and
    // shows the rest of the address without its user info.
    void theTileNamesTheHostThatWouldAnswer()
    {
        showDashboard();
        QQuickItem *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tile = webTile(disguised())), TestBounds::pageSettles());
        QTRY_COMPARE(detailOf(tile), QStringLiteral("From the server's dashboard; not loaded yet. Tap to load this page."));
        QCOMPARE(headingOf(tile), QStringLiteral("127.0.0.1"));
        QCOMPARE(addressOf(tile), webSite().server().url(QStringLiteral("/disguised")).toString());
        QVERIFY(!addressOf(tile).contains(QStringLiteral("s3cret")));
        QVERIFY(!headingOf(tile).contains(QStringLiteral("myrouter")));
        shoot(QStringLiteral("dashboard-web-tile-names-host"));
    }

    // A page allowed in a tile that goes on to another address, another
    // service of this machine here, fetches nothing of it: the tile names
    // that address and loads it only once a tap allows it too.
    void anAllowedPageGoesNowhereElseUnasked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("target");
        QTest::newRow("a redirect") << redirectingPath << adminPath;
        QTest::newRow("the page's own script") << sendingOnPath << settingsPath;
    }

    void anAllowedPageGoesNowhereElseUnasked()
    {
        QFETCH(QString, path);
        QFETCH(QString, target);
        showDashboard();
        const QUrl allowed = webSite().server().url(path);
        const int routerRequests = m_router.requests().size();
        QQuickItem *tile = allowedWebTile(allowed);
        QVERIFY(tile);
        QObject *view = find(QStringLiteral("webTilePage"), tile);
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(loadState(view), QStringLiteral("held"), 30000);
        QCOMPARE(webSite().server().requestCount(path), 1);
        // Nothing of the other service: neither its page nor its image or icon.
        QCOMPARE(m_router.requests().size(), routerRequests);
        QVERIFY(!view->property("visible").toBool());
        QCOMPARE(headingOf(tile), QStringLiteral("localhost"));
        QCOMPARE(addressOf(tile), routerPage(target).toString());
        QCOMPARE(detailOf(tile), QStringLiteral("The page went on to this address, which is not allowed yet. Tap to load it."));
        if (path == redirectingPath)
            shoot(QStringLiteral("dashboard-web-tile-held"));

        tap(tile);
        QTRY_COMPARE_WITH_TIMEOUT(loadState(view), QStringLiteral("loaded"), 30000);
        QVERIFY(m_router.requestCount(target) > 0);
        QVERIFY(view->property("visible").toBool());
        QCOMPARE(detailOf(tile), QString());
    }

    void aPageThatCannotBeLoadedIsSaidInWords()
    {
        showDashboard();
        QQuickItem *tile = allowedWebTile(m_unreachable);
        QVERIFY(tile);
        QObject *view = find(QStringLiteral("webTilePage"), tile);
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(loadState(view), QStringLiteral("failed"), 30000);
        QVERIFY(!view->property("visible").toBool());
        QCOMPARE(detailOf(tile), QStringLiteral("The page could not be loaded. Tap to try again."));
        QVERIFY(find(QStringLiteral("webTileBrowserButton"), tile)->property("visible").toBool());
        shoot(QStringLiteral("dashboard-web-tiles-refused"));
    }

    void theSignInRunsInThePairingDialog()
    {
        tap(find(QStringLiteral("thingsTab")));
        QTRY_VERIFY(find(QStringLiteral("thingsList")));
        const int authorizations = webSite().server().requestCount(QStringLiteral("/authorize"));
        sendByHand(QStringLiteral("weather"), QStringLiteral("sampleWeatherService"), QStringLiteral("Weather"));
        waitForPairing();
        QObject *view = find(QStringLiteral("pairingSignIn"));
        QVERIFY(view);
        QVERIFY(view->property("available").toBool());
        QVERIFY(view->property("visible").toBool());
        // The browser's way is not offered beside it.
        QVERIFY(!find(QStringLiteral("pairingOAuthAddress"))->property("visible").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(loadState(view), QStringLiteral("loaded"), 30000);
        QCOMPARE(view->property("currentAddress").toUrl(), webSite().signInPage());
        QCOMPARE(webSite().server().requestCount(QStringLiteral("/authorize")), authorizations + 1);
        // The page's host is shown above it, with a warning: it is plain http.
        QObject *address = find(QStringLiteral("pairingSignInAddress"));
        QVERIFY(address);
        QVERIFY(address->property("visible").toBool());
        QCOMPARE(address->property("text").toString(),
                 QStringLiteral("Sign-in page at 127.0.0.1, not encrypted: what you type here can be read on the network."));
        shoot(QStringLiteral("pairing-oauth-sign-in"));
        resize(400, 760);
        shoot(QStringLiteral("pairing-oauth-sign-in-narrow"));
        resize(1280, 800);

        signIn();
        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(QStringLiteral("thingPage")), 20000);
        QCOMPARE(topPage()->property("title").toString(), QStringLiteral("Weather"));
        // The address the sign-in ended on, with its code, went to the
        // server; the web view never loaded it.
        QCOMPARE(server().lastRequest(QStringLiteral("Integrations.ConfirmPairing"))
                         .params.value(QStringLiteral("secret")).toString(),
                 webSite().signedIn().toString());
    }

    void aRefusedSignInKeepsTheDialogOpenWithTheReason()
    {
        const QString reason = QStringLiteral("The weather service did not accept the sign-in.");
        const int confirmations = server().requestCount(QStringLiteral("Integrations.ConfirmPairing"));
        server().setReply(QStringLiteral("Integrations.ConfirmPairing"), confirmations + 1,
                          TestServerReply::success({{"thingError", "ThingErrorAuthenticationFailure"},
                                                    {"displayMessage", reason}}));
        const int authorizations = webSite().server().requestCount(QStringLiteral("/authorize"));
        sendByHand(QStringLiteral("weather"), QStringLiteral("sampleWeatherService"), QStringLiteral("Weather again"));
        waitForPairing();
        QObject *dialog = find(QStringLiteral("pairingDialog"));
        QVERIFY(dialog);
        QSignalSpy closed(dialog, SIGNAL(closed()));
        signIn();
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ConfirmPairing"), confirmations + 1));

        // Still open, with the server's words, at a new sign-in.
        QObject *problem = find(QStringLiteral("pairingProblem"));
        QVERIFY(problem);
        QTRY_VERIFY(problem->property("visible").toBool());
        QVERIFY(problem->property("text").toString().contains(reason));
        QVERIFY(webSite().server().waitForRequests(QStringLiteral("/authorize"), authorizations + 2));
        QObject *view = find(QStringLiteral("pairingSignIn"));
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(loadState(view), QStringLiteral("loaded"), 30000);
        QVERIFY(dialog->property("opened").toBool());
        QCOMPARE(closed.count(), 0);
        QVERIFY(homeThing(QStringLiteral("Weather again")).isEmpty());
        shoot(QStringLiteral("pairing-oauth-refused-reason"));

        signIn();
        QTRY_VERIFY_WITH_TIMEOUT(!homeThing(QStringLiteral("Weather again")).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(QStringLiteral("thingPage")), 20000);
    }

    // A sign-in page that goes on to a completion address of another host
    // than the end the sign-in names does not end it: the address, which
    // would carry the code, never reaches the server.
    void aSignInEndsOnlyWhereItSaysItEnds()
    {
        const int confirmations = server().requestCount(QStringLiteral("Integrations.ConfirmPairing"));
        QUrl signIn = webSite().server().url(strayingSignInPath);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("redirect_uri"),
                           QUrl(webSite().signedIn().toString(QUrl::RemoveQuery)).toString(QUrl::FullyEncoded));
        signIn.setQuery(query);
        signInNextAt(signIn.toString());
        sendByHand(QStringLiteral("weather"), QStringLiteral("sampleWeatherService"), QStringLiteral("Weather"));
        waitForPairing();
        QObject *view = find(QStringLiteral("pairingSignIn"));
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(loadState(view), QStringLiteral("failed"), 30000);
        QCOMPARE(webSite().server().requestCount(strayingSignInPath), 1);
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("Integrations.ConfirmPairing")), confirmations);
        click(find(QStringLiteral("pairingCancel")));
    }

    // A sign-in address that is no web page is not loaded in the dialog.
    void aSignInAddressThatIsNoWebPageIsNotLoaded()
    {
        signInNextAt(QStringLiteral("file:///etc/passwd"));
        sendByHand(QStringLiteral("weather"), QStringLiteral("sampleWeatherService"), QStringLiteral("Weather"));
        waitForPairing();
        QTRY_VERIFY(find(QStringLiteral("pairingOAuthUrlRefused"))->property("visible").toBool());
        QObject *view = find(QStringLiteral("pairingSignIn"));
        QVERIFY(view);
        QVERIFY(!view->property("visible").toBool());
        QCOMPARE(view->property("currentAddress").toUrl(), QUrl());
        click(find(QStringLiteral("pairingCancel")));
    }
};

QTEST_MAIN(TestWebViews)
#include "tst_webviews.moc"
