// The words the Zigbee pages show for what the manager reports: no enum key
// and no bare number reaches the screen.

#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeetexts.h"

#include <QtTest>

class TestZigbeeTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
    }

    void enumValuesBecomeWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no error") << "error" << int(ZigbeeManager::ZigbeeErrorNoError) << "";
        QTest::newRow("adapter in use") << "error" << int(ZigbeeManager::ZigbeeErrorAdapterAlreadyInUse)
                                        << "Another network already uses this adapter.";
        QTest::newRow("time-out") << "error" << int(ZigbeeManager::ZigbeeErrorTimeoutError)
                                  << "The device did not answer in time.";
        QTest::newRow("lost request") << "error" << -1 << "The server gave no answer. Please try again.";
        QTest::newRow("online") << "network" << int(ZigbeeNetwork::ZigbeeNetworkStateOnline) << "Online";
        QTest::newRow("unknown network state") << "network" << -1 << "Unknown";
        QTest::newRow("coordinator") << "type" << int(ZigbeeNode::ZigbeeNodeTypeCoordinator) << "Coordinator";
        QTest::newRow("end device") << "type" << int(ZigbeeNode::ZigbeeNodeTypeEndDevice) << "End device";
        QTest::newRow("handled") << "state" << int(ZigbeeNode::ZigbeeNodeStateHandled) << "In use";
        QTest::newRow("former child") << "relationship" << int(ZigbeeNode::ZigbeeNodeRelationshipPreviousChild)
                                      << "Former child";
        QTest::newRow("unknown relationship") << "relationship" << 99 << "Unknown";
        QTest::newRow("route being checked") << "route" << int(ZigbeeNode::ZigbeeNodeRouteStatusValidationUnderway)
                                             << "Being checked";
        QTest::newRow("short address") << "hex16" << 0xA << "0x000A";
        QTest::newRow("full address") << "hex16" << 0xBEEF << "0xBEEF";
    }

    void enumValuesBecomeWords()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, expected);
        const ZigbeeTexts texts;
        const QHash<QString, std::function<QString(int)>> of = {
                {"error", [&](int v) { return texts.errorText(v); }},
                {"network", [&](int v) { return texts.networkStateText(v); }},
                {"type", [&](int v) { return texts.nodeTypeText(v); }},
                {"state", [&](int v) { return texts.nodeStateText(v); }},
                {"relationship", [&](int v) { return texts.relationshipText(v); }},
                {"route", [&](int v) { return texts.routeStatusText(v); }},
                {"hex16", [&](int v) { return texts.hex16(v); }}};
        QCOMPARE(of.value(kind)(value), expected);
    }

    void aNodeNeverSeenSaysSo()
    {
        const ZigbeeTexts texts;
        QCOMPARE(texts.lastSeenText(QDateTime()), QStringLiteral("never"));
        QCOMPARE(texts.lastSeenText(QDateTime::fromMSecsSinceEpoch(0)), QStringLiteral("never"));
        const QString seen = texts.lastSeenText(QDateTime(QDate(2026, 5, 1), QTime(8, 30)));
        QVERIFY(seen.contains(QStringLiteral("8:30")));
        // Whose clock: the zone is named.
        QVERIFY2(seen.endsWith(QLatin1Char(')')), qPrintable(seen));
    }

    void everyChannelCanBeChosen()
    {
        const QVariantList choices = ZigbeeTexts().channelChoices();
        QCOMPARE(choices.count(), 2 + 16);
        QCOMPARE(choices.first().toMap().value("value").toInt(), int(ZigbeeManager::ZigbeeChannelAll));
        QCOMPARE(choices.at(1).toMap().value("value").toInt(), int(ZigbeeManager::ZigbeeChannelPrimaryLightLink));
        QCOMPARE(choices.at(2).toMap().value("text").toString(), QStringLiteral("Channel 11"));
        QCOMPARE(choices.at(2).toMap().value("value").toInt(), int(ZigbeeManager::ZigbeeChannel11));
        QCOMPARE(choices.last().toMap().value("value").toInt(), int(ZigbeeManager::ZigbeeChannel26));
    }
};

QTEST_GUILESS_MAIN(TestZigbeeTexts)
#include "tst_zigbeetexts.moc"
