/*
 * Tests JsonRpcClient at the byte level, with FakeProxyConnection standing in for the network.
 * Requests made through the call methods land in the fake's sent list, where they are parsed and
 * compared. Answers are handed straight to processData, which finishes the JsonReply with the
 * matching id or emits a signal for a notification. Since no event loop is needed, effects are
 * checked right after each call. The ids count from zero in each new client, and the hand-written
 * responses depend on that, so the order of the calls in a test decides which reply an answer
 * belongs to.
 */
#include "connection/transport/remoteproxy/jsonreply.h"
#include "connection/transport/remoteproxy/jsonrpcclient.h"
#include "connection/transport/remoteproxy/slipdataprocessor.h"
#include "core/secretredaction.h"

#include "fakeproxyconnection.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

using remoteproxyclient::JsonReply;
using remoteproxyclient::JsonRpcClient;

namespace {

// Input that is not a JSON object gives an empty map, so a request that was not sent or is
// malformed shows up as a failed comparison in the caller. The line feed at the end of a message
// is plain whitespace to the parser.
QVariantMap parsed(const QByteArray &line)
{
    return QJsonDocument::fromJson(line).toVariant().toMap();
}

} // namespace

class TestRemoteProxyJsonRpcClient : public QObject
{
    Q_OBJECT

private slots:
    void theHelloHasNoParamsAndIdsCountFromZero()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);

        JsonReply *hello = client.callHello();
        QCOMPARE(hello->commandId(), 0);
        // The client is the parent of its replies, so they are deleted with it and the tests do
        // not free them.
        QCOMPARE(hello->parent(), &client);
        // Comparing the raw bytes also pins down what parsing would hide: there is no params key
        // at all, the form is compact, and one line feed ends the message.
        QCOMPARE(connection.sent.value(0), QByteArray("{\"id\":0,\"method\":\"RemoteProxy.Hello\"}\n"));

        // The first hello is still unanswered here, so two requests of the same method can be
        // pending at once and are told apart by id alone.
        QCOMPARE(client.callHello()->commandId(), 1);
        QCOMPARE(parsed(connection.sent.value(1)).value("id").toInt(), 1);
    }

    void aClientRegistersItsUuidWithoutBracesAndTheServersWithBraces()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        const QUuid clientUuid = QUuid::createUuid();
        const QUuid serverUuid = QUuid::createUuid();

        client.callRegisterClient(clientUuid, "QJ-energy", serverUuid);

        const QVariantMap request = parsed(connection.sent.value(0));
        QCOMPARE(request.value("method").toString(), "TunnelProxy.RegisterClient");
        const QVariantMap params = request.value("params").toMap();
        // The two ids are written differently on purpose of the protocol under test: the client's
        // without braces, the server's in QUuid's default form with them. Using one format for
        // both would break one of these checks.
        QCOMPARE(params.value("clientUuid").toString(), clientUuid.toString(QUuid::WithoutBraces));
        QCOMPARE(params.value("clientName").toString(), "QJ-energy");
        QCOMPARE(params.value("serverUuid").toString(), serverUuid.toString());
        QVERIFY(params.value("serverUuid").toString().startsWith('{'));
    }

    void serverRoleRequestsGoOutAsSlipFramesToAddressZero_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        // 4000000000 is above the largest int, 2147483647, so the timestamp has to stay unsigned
        // all the way into the JSON.
        QTest::newRow("ping") << "TunnelProxy.Ping" << QVariantMap({{"timestamp", 4000000000u}});
        // 513 is 0x0201, which needs both bytes of the 16-bit address.
        QTest::newRow("disconnect client") << "TunnelProxy.DisconnectClient" << QVariantMap({{"socketAddress", 513}});
    }

    void serverRoleRequestsGoOutAsSlipFramesToAddressZero()
    {
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);

        if (method == "TunnelProxy.Ping")
            client.callPing(params.value("timestamp").toUInt());
        else
            client.callDisconnectClient(quint16(params.value("socketAddress").toUInt()));

        const QByteArray sent = connection.sent.value(0);
        QVERIFY(sent.endsWith(char(0xC0)));
        // Unescaping has to come before parsing, because the escaping covers the whole frame,
        // address bytes included. deserializeData also drops the closing 0xC0, and parseFrame then
        // splits off the two address bytes.
        const SlipDataProcessor::Frame frame = SlipDataProcessor::parseFrame(SlipDataProcessor::deserializeData(sent));
        QCOMPARE(frame.socketAddress, quint16(0));
        QVERIFY(frame.data.endsWith('\n'));
        const QVariantMap request = parsed(frame.data);
        QCOMPARE(request.value("method").toString(), method);
        // The parsed numbers may have another numeric type than those in the table. QVariant
        // compares numbers by value, so the maps still match.
        QCOMPARE(request.value("params").toMap(), params);
    }

    void theServerRegistrationIsPlain()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        const QUuid serverUuid = QUuid::createUuid();
        client.callRegisterServer(serverUuid, "core");
        // The sent bytes are parsed without any unframing. Had the request been put in a SLIP
        // frame, its address bytes and end byte would make this an empty map.
        const QVariantMap params = parsed(connection.sent.value(0)).value("params").toMap();
        QCOMPARE(params, QVariantMap({{"serverName", "core"}, {"serverUuid", serverUuid.toString()}}));
    }

    // Responses to the requests with ids 0 and 1, in whatever chunks the
    // proxy's bytes arrive.
    void responsesAreDeliveredOnceComplete_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        // One entry per reply, in the order they finish: the index of the chunk whose processData
        // call completed it.
        QTest::addColumn<QList<int>>("finishedAfterChunk");

        const QByteArray first = R"({"id":0,"params":{"name":"proxy"},"status":"success"})";
        const QByteArray second = R"({"id":1,"params":{},"status":"success"})";
        QTest::newRow("one per read") << QList<QByteArray>{first + '\n', second + '\n'} << QList<int>{0, 1};
        QTest::newRow("both in one read") << QList<QByteArray>{first + '\n' + second + '\n'} << QList<int>{0, 0};
        // A complete object at the end of a read is delivered at once, without waiting for a line
        // feed that may not come.
        QTest::newRow("without line feeds") << QList<QByteArray>{first, second} << QList<int>{0, 1};
        // The first 20 bytes end in {"n, inside the key "name". Nothing can be delivered after
        // chunk 0, and chunk 1 completes both messages, hence 1, 1.
        QTest::newRow("split inside a string") << QList<QByteArray>{first.left(20), first.mid(20) + '\n' + second + '\n'}
                                               << QList<int>{1, 1};
        // The first chunk ends in "}" although the message goes on.
        const qsizetype innerEnd = first.indexOf('}') + 1;
        // The cut falls after the params object, so a closing brace at the end of a read does not
        // prove that the message is whole. The part has to be kept, and the replies finish with
        // chunks 1 and 2.
        QTest::newRow("first chunk ends in a brace")
                << QList<QByteArray>{first.left(innerEnd), first.mid(innerEnd) + '\n', second + '\n'} << QList<int>{1, 2};
        // The ten bytes {"id":1,"p stay buffered when the first message is delivered and are
        // joined with the next read.
        QTest::newRow("second begins in the first read")
                << QList<QByteArray>{first + '\n' + second.left(10), second.mid(10) + '\n'} << QList<int>{0, 1};
    }

    void responsesAreDeliveredOnceComplete()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<int>, finishedAfterChunk);
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        JsonReply *hello = client.callHello();
        JsonReply *registration = client.callRegisterClient(QUuid::createUuid(), "c", QUuid::createUuid());
        QList<int> finishedIds;
        int chunk = -1;
        QList<int> finishedAt;
        for (JsonReply *reply : {hello, registration}) {
            // The reply is captured by value because the loop variable changes, while chunk is
            // captured by reference so that the slot sees the index current at the time of the
            // signal.
            connect(reply, &JsonReply::finished, this, [&, reply]() {
                finishedIds.append(reply->commandId());
                finishedAt.append(chunk);
            });
        }

        // The loop uses the outer chunk variable, which the slots read while processData is
        // running. A local counter here would leave them recording -1.
        for (chunk = 0; chunk < chunks.size(); ++chunk)
            client.processData(chunks.at(chunk));

        QCOMPARE(finishedIds, QList<int>({0, 1}));
        QCOMPARE(finishedAt, finishedAfterChunk);
        QCOMPARE(hello->response().value("params").toMap().value("name").toString(), "proxy");
        // Nothing may stay behind in the buffer, not even a line feed, or it would be put in front
        // of whatever arrives next.
        QCOMPARE(client.takeBufferedData(), QByteArray());
    }

    void anInvalidMessageIsDroppedAndTheNextOneStillArrives()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        JsonReply *hello = client.callHello();
        QSignalSpy finished(hello, &JsonReply::finished);

        // The expected warning has to be announced before the call that causes it. QtTest fails
        // the test if it does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid JSON data recived"));
        // The trailing comma makes the first line invalid JSON. Its line feed still marks where it
        // ends, so the second line can be read by itself and finish the reply.
        client.processData("{\"id\":0,}\n{\"id\":0,\"status\":\"success\"}\n");

        QCOMPARE(finished.count(), 1);
        QCOMPARE(hello->response().value("status").toString(), "success");
    }

    void twoMessagesWithoutALineFeedBetweenThemAreOneInvalidMessage()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        QSignalSpy finished(client.callHello(), &JsonReply::finished);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid JSON data recived"));
        // Line feeds separate messages, so both objects are tried as one document and fail
        // together. The answer for id 0 is lost with them, and the buffer is emptied so that the
        // remains do not spoil later input.
        client.processData(R"({"id":0,"status":"success"}{"id":1,"status":"success"})");

        QCOMPARE(finished.count(), 0);
        QCOMPARE(client.takeBufferedData(), QByteArray());
    }

    void theTrafficLogShowsMessagesWithTheirSecretsMasked_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        const QByteArray reply = R"({"id":0,"params":{"name":"proxy","token":"secret-token-1"},"status":"success"})" "\n";
        QTest::newRow("whole") << QByteArrayList{reply};
        // The first 50 bytes end in "secret-t. A log of the raw chunks would show that piece,
        // since no complete token is there to be masked yet.
        QTest::newRow("cut inside the secret") << QByteArrayList{reply.left(50), reply.mid(50)};
    }

    void theTrafficLogShowsMessagesWithTheirSecretsMasked()
    {
        QFETCH(QByteArrayList, chunks);
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        JsonReply *hello = client.callHello();

        // A message handler is a plain function pointer, so the lambda cannot capture and needs a
        // static list. The list outlives a table row and is therefore cleared for each one.
        static QStringList messages;
        messages.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("RemoteProxyClientJsonRpcTraffic.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); });
        for (const QByteArray &chunk : std::as_const(chunks))
            client.processData(chunk);
        // The handler and the filter rules are global, so they are put back before the checks. A
        // failing check returns from the function at once and would otherwise leave the capturing
        // handler installed.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        // The reply itself keeps the secret; only the log masks it.
        QCOMPARE(hello->response().value("params").toMap().value("token").toString(), "secret-token-1");
        const QString log = messages.join(QLatin1Char('\n'));
        // The request went out before logging was switched on, so the method name has to come from
        // the log of the response.
        QVERIFY2(log.contains(QLatin1String("RemoteProxy.Hello")), qPrintable(log));
        // The space after the colon shows that the log holds a reformatted message, as the
        // received bytes have none there.
        QVERIFY2(log.contains(QLatin1String(R"("name": "proxy")")), qPrintable(log));
        QVERIFY2(log.contains(SecretRedaction::mark()), qPrintable(log));
        // Searching for the start of the token also catches a piece of it from a cut chunk.
        QVERIFY2(!log.contains(QLatin1String("secret-")), qPrintable(log));
    }

    void anErrorResponseIsStillDelivered()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        JsonReply *hello = client.callHello();
        QSignalSpy finished(hello, &JsonReply::finished);

        // An error status causes a warning but still finishes the reply, so the caller is not left
        // waiting and can read the reason from the response.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Api error happend \"busy\""));
        client.processData(R"({"error":"busy","id":0,"status":"error"})" "\n");

        QCOMPARE(finished.count(), 1);
        QCOMPARE(hello->response().value("error").toString(), "busy");
    }

    void aNotificationIsNeverTakenForAPendingResponse()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        JsonReply *hello = client.callHello();
        QSignalSpy finished(hello, &JsonReply::finished);
        QSignalSpy established(&client, &JsonRpcClient::tunnelEstablished);

        // The notification has no id, and an absent id converted to a number gives 0, which is the
        // id of the pending hello. It must reach the signal and leave the reply open.
        client.processData(R"({"notification":"RemoteProxy.TunnelEstablished","params":{"name":"n","uuid":"u"}})" "\n");

        QCOMPARE(finished.count(), 0);
        QCOMPARE(established.count(), 1);
        QCOMPARE(established.at(0), QVariantList({"n", "u"}));
    }

    void aMessageWithoutIdOrNotificationIsIgnored()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        JsonReply *hello = client.callHello();
        QSignalSpy finished(hello, &JsonReply::finished);

        // Neither line may finish the hello: the first names no request, and the second names id
        // 7, which was not given out.
        client.processData(R"({"status":"success"})" "\n" R"({"id":7,"status":"success"})" "\n");

        QCOMPARE(finished.count(), 0);
    }

    void onlyAnIntegerIdInRangeNamesARequest_data()
    {
        QTest::addColumn<QByteArray>("id");
        // Each row is a value that a careless conversion to int turns into 0, the id of the
        // pending hello: the text "0", false, 0.4 cut down to 0, and 4294967296, which is 2^32 and
        // leaves 0 in its low 32 bits.
        QTest::newRow("a string") << QByteArray("\"0\"");
        QTest::newRow("false") << QByteArray("false");
        QTest::newRow("a fraction") << QByteArray("0.4");
        QTest::newRow("above int") << QByteArray("4294967296");
    }

    void onlyAnIntegerIdInRangeNamesARequest()
    {
        QFETCH(QByteArray, id);
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        JsonReply *hello = client.callHello();
        QSignalSpy finished(hello, &JsonReply::finished);

        QTest::ignoreMessage(QtWarningMsg, "Dropping a message without a valid id");
        client.processData("{\"id\":" + id + ",\"status\":\"error\",\"error\":\"forged\"}\n");
        QCOMPARE(finished.count(), 0);

        // The rejected message must leave the request pending, so that the real answer with id 0
        // can still finish it.
        client.processData(R"({"id":0,"status":"success","params":{"server":"proxy"}})" "\n");
        QCOMPARE(finished.count(), 1);
        QCOMPARE(hello->response().value("status").toString(), "success");
    }

    void serverRoleNotificationsBecomeSignals()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        QSignalSpy connected(&client, &JsonRpcClient::tunnelProxyClientConnected);
        QSignalSpy disconnected(&client, &JsonRpcClient::tunnelProxyClientDisonnected);
        const QUuid clientUuid = QUuid::createUuid();

        client.processData(QJsonDocument::fromVariant(QVariantMap{
                {"notification", "TunnelProxy.ClientConnected"},
                {"params", QVariantMap{{"clientName", "phone"}, {"clientUuid", clientUuid.toString()},
                                       {"clientPeerAddress", "192.0.2.7"}, {"socketAddress", 65537}}}})
                .toJson(QJsonDocument::Compact) + '\n');
        client.processData(R"({"notification":"TunnelProxy.ClientDisconnected","params":{"socketAddress":3}})" "\n");
        // Notification names are matched with their case, so this one gives no second disconnected
        // signal.
        client.processData(R"({"notification":"tunnelproxy.clientdisconnected","params":{"socketAddress":4}})" "\n");

        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toString(), "phone");
        QCOMPARE(connected.at(0).at(1).toUuid(), clientUuid);
        QCOMPARE(connected.at(0).at(2).toString(), "192.0.2.7");
        // 65537 is 65536 + 1, and the 16-bit address keeps the 1.
        QCOMPARE(connected.at(0).at(3).value<quint16>(), quint16(1));
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.at(0).at(0).value<quint16>(), quint16(3));
    }

    void bytesBehindAFinishedResponseCanBeTakenByItsReceiver()
    {
        FakeProxyConnection connection;
        JsonRpcClient client(&connection);
        JsonReply *hello = client.callHello();
        QByteArray rest;
        // The slot runs while processData is still working. The finished message must have left
        // the buffer before the signal, and processData must not go on with bytes the slot has
        // taken.
        connect(hello, &JsonReply::finished, this, [&]() { rest = client.takeBufferedData(); });

        // The second line also has id 0 but belongs to the receiver, so it has to come out byte
        // for byte, line feed included.
        client.processData("{\"id\":0,\"status\":\"success\"}\n{\"id\":0,\"server\":1}\n");

        QCOMPARE(rest, QByteArray("{\"id\":0,\"server\":1}\n"));
        QCOMPARE(client.takeBufferedData(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestRemoteProxyJsonRpcClient)
#include "tst_remoteproxyjsonrpcclient.moc"
