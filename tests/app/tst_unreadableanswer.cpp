// What a person sees when the server's answer with the things cannot be
// read, or would build more than the program holds: the page says so, and
// the home shows once the server answers well.

#include "interfacetest.h"

#include "connection/session/jsonrpcmessagepump.h"
#include "rules/rulemanager.h"

#include "barelists.h"

#include <QQuickItem>
#include <QtTest>

namespace {

const QString light = QStringLiteral("Living room light");

// Far more values than any message of the protocol holds: the session
// refuses to read it.
QByteArray overLimitThings()
{
    const QByteArray values = QByteArray("0,").repeated(JsonRpcMessagePump::MaximumValues) + "0";
    return "{\"things\": [" + values + "]}";
}

} // namespace

class TestUnreadableAnswer : public InterfaceTest
{
    Q_OBJECT

private:
    // The next answer of the method cannot be read; the handshake of the
    // session that follows waits in held until the test answers it.
    void nextAnswerUnreadable(const QString &method, const QByteArray &params, TestServerRequest *held)
    {
        server().setReply(method, server().requestCount(method) + 1, TestServerReply::successWithParamsText(params));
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
        nextAnswerUnreadable(QStringLiteral("Integrations.GetThings"), overLimitThings(), &held);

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

    void aDropAfterWhichTheAnswerCannotBeReadSaysSoAboveThePage_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("shot");
        QTest::addColumn<QString>("said");
        QTest::newRow("things that cannot be read")
                << "Integrations.GetThings" << overLimitThings() << "reconnecting-unreadable-answer"
                << "The server's answer could not be read, so its things cannot be shown. Trying again…";
        // They come once the things are shown: the things were read.
        QTest::newRow("more rules than the program holds")
                << "Rules.GetRules"
                << BareLists::params("ruleDescriptions", BareLists::withIds(RuleManager::RuleBudget.most + 1))
                << "reconnecting-too-many-rules"
                << "The server listed more rules than this program can hold, so its rules cannot be shown. "
                   "Trying again…";
    }

    void aDropAfterWhichTheAnswerCannotBeReadSaysSoAboveThePage()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, params);
        QFETCH(QString, shot);
        QFETCH(QString, said);
        if (page() != QLatin1String("main")) {
            connectToTheServer();
            theHomeShows();
        }
        TestServerRequest held;
        nextAnswerUnreadable(method, params, &held);
        auto *bar = qobject_cast<QQuickItem *>(find(QStringLiteral("reconnectingBar")));
        QVERIFY(bar);

        server().closeConnections();
        QTRY_VERIFY(bar->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(held.id.isValid(), 15000);
        QCOMPARE(page(), QStringLiteral("main"));
        QCOMPARE(find(QStringLiteral("reconnectingText"))->property("text").toString(), said);
        // The bar lies above the page, not over its search field, and so
        // does the picture of the page that stands for it meanwhile.
        auto *search = qobject_cast<QQuickItem *>(find(QStringLiteral("thingSearch")));
        QVERIFY(search);
        const qreal barFoot = bar->mapToScene(QPointF(0, bar->height())).y();
        QVERIFY2(search->mapToScene(QPointF(0, 0)).y() >= barFoot,
                 qPrintable(QStringLiteral("the search field's top at %1, the bar's foot at %2")
                                    .arg(search->mapToScene(QPointF(0, 0)).y()).arg(barFoot)));
        auto *picture = qobject_cast<QQuickItem *>(find(QStringLiteral("sectionsPicture")));
        QVERIFY(picture);
        QVERIFY(picture->mapToScene(QPointF(0, 0)).y() >= barFoot);
        shoot(shot);

        answer(held);
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 15000);
        theHomeShows();
    }
};

QTEST_MAIN(TestUnreadableAnswer)
#include "tst_unreadableanswer.moc"
