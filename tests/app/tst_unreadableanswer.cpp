// What a person sees when the server's answer with the things cannot be
// read: the page says so, and the home shows once the server answers well.

#include "interfacetest.h"

#include "connection/session/jsonrpcmessagepump.h"

#include <QQuickItem>
#include <QtTest>

namespace {

const QString light = QStringLiteral("Living room light");

// Far more values than any message of the protocol holds: the session
// refuses to read it.
TestServerReply overLimitThings()
{
    const QByteArray values = QByteArray("0,").repeated(JsonRpcMessagePump::MaximumValues) + "0";
    return TestServerReply::successWithParamsText("{\"things\": [" + values + "]}");
}

} // namespace

class TestUnreadableAnswer : public InterfaceTest
{
    Q_OBJECT

private:
    // The next answer with the things cannot be read; the handshake of the
    // session that follows waits in held until the test answers it.
    void nextThingsUnreadable(TestServerRequest *held)
    {
        const QString things = QStringLiteral("Integrations.GetThings");
        server().setReply(things, server().requestCount(things) + 1, overLimitThings());
        const QString hello = QStringLiteral("JSONRPC.Hello");
        server().setHandler(hello, server().requestCount(hello) + 2, [held](const TestServerRequest &request) {
            *held = request;
            return TestServerReply::none();
        });
    }

    void answer(const TestServerRequest &held)
    {
        server().reply(held, server().defaultReply(held));
    }

    void connectToTheServer()
    {
        set(QStringLiteral("addressField"), "text", server().url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
    }

    // The demo home's things show: one of them opens.
    void theHomeShows()
    {
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), 15000);
        openThing(light);
        backToThings();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start());
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void aFirstConnectionWhoseThingsCannotBeReadSaysSoAndShowsTheHomeOnceTheyCan()
    {
        if (page() == QLatin1String("main"))
            leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        TestServerRequest held;
        nextThingsUnreadable(&held);

        connectToTheServer();
        QTRY_COMPARE(page(), QStringLiteral("connecting"));
        QTRY_VERIFY_WITH_TIMEOUT(held.id.isValid(), 15000);
        QObject *text = find(QStringLiteral("connectionStatusText"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(),
                 QStringLiteral("The server's answer could not be read, so its things cannot be shown."));
        QVERIFY(find(QStringLiteral("tryNowButton"))->property("visible").toBool());
        shoot(QStringLiteral("unreadable-answer"));

        answer(held);
        theHomeShows();
    }

    void aDropAfterWhichTheThingsCannotBeReadSaysSoAboveThePage()
    {
        if (page() != QLatin1String("main")) {
            connectToTheServer();
            theHomeShows();
        }
        TestServerRequest held;
        nextThingsUnreadable(&held);
        auto *bar = qobject_cast<QQuickItem *>(find(QStringLiteral("reconnectingBar")));
        QVERIFY(bar);

        server().closeConnections();
        QTRY_VERIFY(bar->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(held.id.isValid(), 15000);
        QCOMPARE(page(), QStringLiteral("main"));
        QCOMPARE(find(QStringLiteral("reconnectingText"))->property("text").toString(),
                 QStringLiteral("The server's answer could not be read, so its things cannot be shown. "
                                "Trying again…"));
        shoot(QStringLiteral("reconnecting-unreadable-answer"));

        answer(held);
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 15000);
        theHomeShows();
    }
};

QTEST_MAIN(TestUnreadableAnswer)
#include "tst_unreadableanswer.moc"
