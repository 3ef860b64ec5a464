// Setting up a new thing through the wizard of the things page: by hand, with
// a PIN, from a device the server found, and a pairing that the lost link
// ends, driven through the interface against the demo home. The program runs
// here as where the system has no web view: a sign-in opens in the browser
// and its end address is pasted back (tst_webviews signs in inside).

#include "thingwizardtest.h"
#include "testthingsetup.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QtTest>

// Plays a person at the add-thing wizard and checks both ends: what the pages show, and which
// requests reached the test server. One program and one server serve the whole run. Most tests
// enter the wizard through sendByHand, whose openWizard first goes back to the things list, so
// each can start from the page the last one left. The two last tests cut the connection at
// different moments, during a pairing and during an unanswered request, and expect the wizard to
// end on its result step.
class TestAddThing : public ThingWizardTest
{
    Q_OBJECT

    // The document of the system's web view does not load, as where its
    // module is missing.
    class WithoutWebView : public QQmlAbstractUrlInterceptor
    {
    public:
        // Matches on the file name alone, so it works from whatever folder or resource the
        // document is asked for. Every other address passes through unchanged.
        QUrl intercept(const QUrl &url, DataType) override
        {
            return url.fileName() == QLatin1String("PlatformWebView.qml")
                    ? QUrl(QStringLiteral("qrc:/missing/PlatformWebView.qml"))
                    : url;
        }
    } m_withoutWebView;

private slots:
    void initTestCase()
    {
        // The server has to listen before the program starts, because its address is handed over
        // on the command line. The interceptor acts just on addresses resolved after it is added,
        // so it goes in through the callback that start is given.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()},
                      [this](QQmlApplicationEngine *engine) { engine->addUrlInterceptor(&m_withoutWebView); }));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(find(QStringLiteral("thingsList"))->property("count").toInt() > 0);
    }

    // The engine holds a plain pointer to the interceptor, which is a member of this test object.
    // It is taken out here, before the object and its member go away.
    void cleanupTestCase() { engine()->removeUrlInterceptor(&m_withoutWebView); }

    void aThingIsAddedByHand()
    {
        openWizard();
        shoot(QStringLiteral("add-thing-type"));
        // The charger chip finds the chargers, whatever name the server
        // gives their family.
        QObject *chargers = nullptr;
        QTRY_VERIFY((chargers = find(QStringLiteral("typeChip_evcharger"))));
        click(chargers);
        QTRY_VERIFY(find(QStringLiteral("thingClassRow_sampleWallbox")));
        QTRY_VERIFY(!find(QStringLiteral("thingClassRow_sampleMailNotifier")));
        // The second click lifts the chip's filter again. Without it the mail type, which was just
        // seen to be hidden, would have no row for chooseType to click.
        click(chargers);
        chooseType(QStringLiteral("mail"), QStringLiteral("sampleMailNotifier"));
        QTRY_COMPARE(step(), QStringLiteral("params"));
        // The inner editors share the object name textEditor, so each lookup is limited to the
        // editor of one param. A search from the top could return the field of another param.
        QObject *password = find(QStringLiteral("textEditor"), find(QStringLiteral("paramEditor_password")));
        QVERIFY(password);
        QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password
        QVERIFY(find(QStringLiteral("choiceEditor"), find(QStringLiteral("paramEditor_security"))));
        QVERIFY(find(QStringLiteral("valueSlider"), find(QStringLiteral("paramEditor_retries"))));
        // A port is typed, within its limits, not slid across 65536 places.
        QVERIFY(!find(QStringLiteral("valueSlider"), find(QStringLiteral("paramEditor_port"))));
        QObject *port = find(QStringLiteral("textEditor"), find(QStringLiteral("paramEditor_port")));
        QVERIFY(port);
        QCOMPARE(port->property("text").toString(), QStringLiteral("587"));
        // 70000 lies above 65535, the highest port, and -1 below the range, so both must be
        // unacceptable. 465 shows that the check does not simply refuse whatever is set.
        for (const auto &[text, acceptable] : {std::pair{"70000", false}, std::pair{"-1", false}, std::pair{"465", true}}) {
            port->setProperty("text", QString::fromLatin1(text));
            QCOMPARE(port->property("acceptableInput").toBool(), acceptable);
        }
        // Puts the default back, since the request is checked for 587 at the end and 465 would
        // otherwise be sent.
        port->setProperty("text", QStringLiteral("587"));
        set(QStringLiteral("thingNameField"), "text", QStringLiteral("Mail to the family"));
        typeInto(QStringLiteral("paramEditor_server"), QStringLiteral("smtp.example.org"));
        typeInto(QStringLiteral("paramEditor_password"), QStringLiteral("family-mail-pw"));
        shoot(QStringLiteral("add-thing-params"));
        click(find(QStringLiteral("sendThingButton")));

        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(QStringLiteral("thingPage")), TestBounds::pageSettles());
        QCOMPARE(topPage()->property("title").toString(), QStringLiteral("Mail to the family"));
        const TestServerRequest request = server().lastRequest(QStringLiteral("Integrations.AddThing"));
        // A thing entered by hand comes from no discovery, so the request must not name a
        // descriptor. The discovery test below checks the opposite case.
        QVERIFY(!request.params.contains(QStringLiteral("thingDescriptorId")));
        // Gathers the values without their param ids. Turning each into a string lets 587 match
        // whether the port was sent as a number or as text.
        QStringList values;
        for (const QVariant &param : request.params.value(QStringLiteral("thingParams")).toList())
            values.append(param.toMap().value(QStringLiteral("value")).toString());
        QVERIFY(values.contains(QStringLiteral("smtp.example.org")));
        QVERIFY(values.contains(QStringLiteral("family-mail-pw")));
        // The test did not touch the security choice, so this shows that a default left alone is
        // sent along with the typed values.
        QVERIFY(values.contains(QStringLiteral("TLS")));
        QVERIFY(values.contains(QStringLiteral("587")));
    }

    void aThingIsPairedWithAPin()
    {
        // For this class sendByHand also passes the check that the search time reads 5 s, before
        // it leaves the discovery step for the params.
        sendByHand(QStringLiteral("PIN"), QStringLiteral("samplePinSocket"), QStringLiteral("Desk socket"));
        waitForPairing();
        QVERIFY(find(QStringLiteral("pairingMessage"))->property("text").toString().contains(QStringLiteral("PIN")));
        set(QStringLiteral("pairingPin"), "text", TestThingSetup::pin);
        shoot(QStringLiteral("pairing-pin"));
        click(find(QStringLiteral("pairingConfirm")));
        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(QStringLiteral("thingPage")), TestBounds::pageSettles());
        QCOMPARE(topPage()->property("title").toString(), QStringLiteral("Desk socket"));
        // The PIN travels as the secret of the request that confirms the pairing, so it is looked
        // for there and not in the first pairing request.
        QCOMPARE(server().lastRequest(QStringLiteral("Integrations.ConfirmPairing"))
                         .params.value(QStringLiteral("secret")).toString(),
                 TestThingSetup::pin);
    }

    void aBrowserSignInEndsOnlyAtItsOwnAddress()
    {
        sendByHand(QStringLiteral("weather"), QStringLiteral("sampleWeatherService"), QStringLiteral("Weather"));
        waitForPairing();
        QCOMPARE(find(QStringLiteral("pairingOAuthUrl"))->property("text").toString(), home().thingSetup().signInUrl());
        // With the web view's document kept from loading, signing in inside the program must not
        // be offered. That leaves the path with the pasted address, which the rest of this test
        // follows.
        QVERIFY(!find(QStringLiteral("pairingSignIn"))->property("available").toBool());
        QObject *confirm = find(QStringLiteral("pairingConfirm"));
        set(QStringLiteral("pairingOAuthAddress"), "text", QStringLiteral("https://127.0.0.1.example.org/?code=1"));
        // The host of that address starts with the digits of the loopback address but belongs to
        // example.org. A check that compared just the beginning of the text would let it through.
        QTRY_VERIFY(find(QStringLiteral("pairingOAuthRefused"))->property("visible").toBool());
        QVERIFY(!confirm->property("enabled").toBool());
        shoot(QStringLiteral("pairing-oauth"));
        // A secure loopback address, but not the end the sign-in names.
        set(QStringLiteral("pairingOAuthAddress"), "text", TestThingSetup::oAuthDoneUrl);
        QTRY_VERIFY(find(QStringLiteral("pairingOAuthRefused"))->property("visible").toBool());
        QVERIFY(!confirm->property("enabled").toBool());
        // The home's web site completes the sign-in and gives the address a browser would end at.
        // This one the dialog must accept.
        const QString end = home().webSite().signedIn().toString();
        set(QStringLiteral("pairingOAuthAddress"), "text", end);
        QTRY_VERIFY(confirm->property("enabled").toBool());
        click(confirm);
        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(QStringLiteral("thingPage")), TestBounds::pageSettles());
        // The whole pasted address is sent as the secret, not a code cut out of it.
        QCOMPARE(server().lastRequest(QStringLiteral("Integrations.ConfirmPairing"))
                         .params.value(QStringLiteral("secret")).toString(),
                 end);
    }

    void aSignInAddressThatIsNoWebPageIsNotOpened()
    {
        // Must come before sendByHand: the reply is set for the request count plus one. With three
        // pairings so far it answers the fourth, the one that sendByHand is about to cause.
        signInNextAt(QStringLiteral("file:///etc/passwd"));
        sendByHand(QStringLiteral("weather"), QStringLiteral("sampleWeatherService"), QStringLiteral("Weather"));
        waitForPairing();
        QTRY_VERIFY(find(QStringLiteral("pairingOAuthUrlRefused"))->property("visible").toBool());
        // The address is a file and not a web page, so besides the refusal text the button that
        // would hand it to the browser has to be disabled.
        QVERIFY(!find(QStringLiteral("pairingOpenBrowser"))->property("enabled").toBool());
        shoot(QStringLiteral("pairing-oauth-refused"));
        click(find(QStringLiteral("pairingCancel")));
    }

    // The device refused the PIN: the wizard asks again, saying why, and
    // the right PIN then adds the thing.
    void aWrongPinIsAskedForAgain()
    {
        // Taken before the first pairing, because a refused PIN makes the wizard pair anew. With
        // four requests so far, sendByHand causes the fifth and the refusal the sixth, which is
        // the plus two awaited below.
        const int pairings = server().requestCount(QStringLiteral("Integrations.PairThing"));
        sendByHand(QStringLiteral("PIN"), QStringLiteral("samplePinSocket"), QStringLiteral("Wrong socket"));
        waitForPairing();
        QVERIFY(!find(QStringLiteral("pairingProblem"))->property("visible").toBool());
        set(QStringLiteral("pairingPin"), "text", QStringLiteral("0000"));
        click(find(QStringLiteral("pairingConfirm")));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.PairThing"), pairings + 2));
        QObject *dialog = nullptr;
        // The dialog is looked up afresh and must be open again. Waiting for the second pairing
        // request first keeps the dialog of the first attempt from being taken for the new one.
        QTRY_VERIFY((dialog = find(QStringLiteral("pairingDialog"))) && dialog->property("opened").toBool());
        QTRY_VERIFY(find(QStringLiteral("pairingProblem"))->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("pairingProblem"))->property("text").toString(),
                 QStringLiteral("The device refused the credentials. Please try again."));
        QVERIFY(step() != QStringLiteral("result"));
        // The refused PIN must be gone from the field, so that the right one is not added to it.
        QCOMPARE(find(QStringLiteral("pairingPin"))->property("text").toString(), QString());
        shoot(QStringLiteral("pairing-pin-again"));
        set(QStringLiteral("pairingPin"), "text", TestThingSetup::pin);
        click(find(QStringLiteral("pairingConfirm")));
        QTRY_VERIFY(!homeThing(QStringLiteral("Wrong socket")).isEmpty());
        // The wizard makes way for the thing's page before the next test
        // goes back to the list.
        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(QStringLiteral("thingPage")), TestBounds::pageSettles());
    }

    void aDeviceFoundByTheServerIsAdded()
    {
        openWizard();
        chooseType(QStringLiteral("wallbox"), QStringLiteral("sampleWallbox"));
        QTRY_COMPARE(step(), QStringLiteral("discovery"));
        QObject *found = nullptr;
        QTRY_VERIFY((found = find(QStringLiteral("discoveredRow_Wallbox WB-0815"))));
        // The garage wallbox is a thing already.
        QCOMPARE(find(QStringLiteral("discoveredList"))->property("count").toInt(), 1);
        shoot(QStringLiteral("add-thing-discovery"));
        click(found);
        QTRY_COMPARE(step(), QStringLiteral("params"));
        // Name and serial number were not entered here: both come from the device that was picked.
        QCOMPARE(find(QStringLiteral("thingNameField"))->property("text").toString(), QStringLiteral("Wallbox WB-0815"));
        QCOMPARE(find(QStringLiteral("paramEditor_serialNumber"))->property("currentValue").toString(),
                 QStringLiteral("WB-0815"));
        click(find(QStringLiteral("sendThingButton")));
        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(QStringLiteral("thingPage")), TestBounds::pageSettles());
        // For a found device the request names the descriptor, which tells the server which of its
        // discoveries is meant.
        QCOMPARE(server().lastRequest(QStringLiteral("Integrations.AddThing"))
                         .params.value(QStringLiteral("thingDescriptorId")).toString(),
                 QStringLiteral("{d15c0000-0000-4000-8000-000000000001}"));
        QVERIFY(!homeThing(QStringLiteral("Wallbox WB-0815")).isEmpty());
    }

    void aLostLinkEndsAPairingWithItsMessage()
    {
        sendByHand(QStringLiteral("bridge"), QStringLiteral("sampleButtonBridge"), QStringLiteral("Bridge"));
        waitForPairing();
        QVERIFY(find(QStringLiteral("pairingMessage"))->property("text").toString().contains(QStringLiteral("button")));
        shoot(QStringLiteral("pairing-push-button"));
        // Drops the connection while the dialog still waits for the button on the device, so the
        // pairing can no longer be confirmed.
        server().closeConnections();
        QTRY_COMPARE(step(), QStringLiteral("result"));
        QVERIFY(find(QStringLiteral("resultMessage"))->property("text").toString().contains(QStringLiteral("connection")));
        QVERIFY(!find(QStringLiteral("pairingDialog"))->property("opened").toBool());
        // The message stays after the reconnect.
        QObject *bar = find(QStringLiteral("reconnectingBar"));
        QVERIFY(bar);
        // The program reconnects by itself, which may take longer than the usual wait, hence up to
        // 15 seconds. The checks after it show that regaining the link neither closes the wizard
        // nor moves it off its result.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->property("visible").toBool(), 15000);
        QTRY_VERIFY(!find(QStringLiteral("reconnectingVeil"))->property("visible").toBool());
        QVERIFY(topPageIs(QStringLiteral("addThingWizard")));
        QCOMPARE(step(), QStringLiteral("result"));
        QVERIFY(!find(QStringLiteral("tryAgainButton"))->property("visible").toBool());
        shoot(QStringLiteral("add-thing-result"));
        click(find(QStringLiteral("closeWizardButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("thingsPage")));
    }

    void aRequestLostWithTheLinkEndsTheWizard()
    {
        // Held back before the thing is sent, or the reply could arrive first and the waiting step
        // would be missed.
        server().holdBack(QStringLiteral("Integrations.AddThing"));
        sendByHand(QStringLiteral("mail"), QStringLiteral("sampleMailNotifier"), QStringLiteral("Lost mail"));
        QTRY_COMPARE(step(), QStringLiteral("waiting"));
        // The link is cut after the request has reached the server, so the case tested is a
        // request without an answer and not one that was never sent.
        QVERIFY(server().waitForRequest(QStringLiteral("Integrations.AddThing"), 10000));
        server().closeConnections();
        QTRY_COMPARE(step(), QStringLiteral("result"));
        QVERIFY(find(QStringLiteral("resultMessage"))->property("text").toString().contains(QStringLiteral("connection")));
    }
};

// Qt Test runs the private slots in the order of their declaration, between initTestCase and
// cleanupTestCase. The moc file is included below because the class with Q_OBJECT is declared in
// this source file.
QTEST_MAIN(TestAddThing)
#include "tst_addthing.moc"
