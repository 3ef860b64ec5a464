/*
 * Sends notifications from a test server to a connected engine and checks what its LogManager
 * announces through logEntryReceived. Both tests build a fixture of their own, connect it, and put
 * the spy on the signal before anything is sent, so that no emission is missed. The namespace of
 * the notification decides whether it is handed on, and the signal carries the logEntry value of
 * the params.
 */
#include "logs/logmanager.h"

#include "enginefixture.h"

#include <QSignalSpy>
#include <QtTest>

class TestLogManager : public QObject
{
    Q_OBJECT

private slots:
    void everyLoggingNotificationHandsOnItsEntry_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QVariantMap>("entry");

        const QVariantMap entry{{"source", "core"}, {"timestamp", 1700000000000LL}, {"values", QVariantMap{{"x", 1}}}};
        QTest::newRow("an added entry") << "Logging.LogEntryAdded" << QVariantMap{{"logEntry", entry}} << entry;
        QTest::newRow("any name of the namespace")
                << "Logging.SomethingElse" << QVariantMap{{"logEntry", entry}} << entry;
        QTest::newRow("no entry gives an empty map")
                << "Logging.LogEntryAdded" << QVariantMap{{"other", 1}} << QVariantMap();
        QTest::newRow("no params gives an empty map") << "Logging.LogEntryAdded" << QVariantMap() << QVariantMap();
    }

    void everyLoggingNotificationHandsOnItsEntry()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(QVariantMap, entry);

        EngineFixture session;
        QVERIFY(session.connect());
        QSignalSpy received(session.engine->logManager(), &LogManager::logEntryReceived);

        session.server.sendNotification(notification, params);
        // wait() counts an emission that comes after it was entered, so the notification has to
        // arrive through the event loop.
        QVERIFY(received.wait(TestBounds::pageSettles()));
        QCOMPARE(received.count(), 1);
        // Both sides go through JSON so that a number's C++ type, int or 64-bit, does not decide
        // the comparison.
        QCOMPARE(QJsonDocument::fromVariant(received.first().first()), QJsonDocument::fromVariant(entry));
    }

    void otherNamespacesAreNotHandedOn()
    {
        EngineFixture session;
        QVERIFY(session.connect());
        QSignalSpy received(session.engine->logManager(), &LogManager::logEntryReceived);

        session.server.sendNotification("Integrations.LogEntryAdded", {{"logEntry", QVariantMap{{"x", 1}}}});
        // Sent second as a marker: once it is received, a count of 1 and an x of 2 show that the
        // first was passed over and is not merely late.
        session.server.sendNotification("Logging.LogEntryAdded", {{"logEntry", QVariantMap{{"x", 2}}}});
        QVERIFY(received.wait(TestBounds::pageSettles()));
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toMap().value("x").toInt(), 2);
    }
};

QTEST_MAIN(TestLogManager)
#include "tst_logmanager.moc"
