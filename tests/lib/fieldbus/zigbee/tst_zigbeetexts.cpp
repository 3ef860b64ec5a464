// The words the Zigbee pages show for what the manager reports: no enum key
// and no bare number reaches the screen.

#include "fieldbus/zigbee/zigbeecluster.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodeendpoint.h"
#include "fieldbus/zigbee/zigbeetexts.h"

#include <QtTest>

// Each slot ending in _data fills the rows for the slot of the same name, which Qt Test then runs
// once per row. The ZigbeeTexts under test is built without arguments in each test, so no manager,
// network or server is needed and no state passes from one row to the next.
class TestZigbeeTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name once, before the other tests.
    void initTestCase()
    {
        // Pins the process-wide default locale, so that times and numbers formatted through it
        // come out the same on machines with other regional settings.
        QLocale::setDefault(QLocale::c());
    }

    // The kind chooses the method to call and the value is what it gets. Values travel as plain
    // int, so a row can also hold a number that no enum key has, such as -1 or 99.
    void enumValuesBecomeWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");

        // No error gives an empty text, not a word such as "None", and so does -1 further down. A
        // network state or relationship without a key is different: it gives "Unknown".
        QTest::newRow("no error") << "error" << int(ZigbeeManager::ZigbeeErrorNoError) << "";
        QTest::newRow("adapter in use") << "error" << int(ZigbeeManager::ZigbeeErrorAdapterAlreadyInUse)
                                        << "Another network already uses this adapter.";
        QTest::newRow("time-out") << "error" << int(ZigbeeManager::ZigbeeErrorTimeoutError)
                                  << "The device did not answer in time.";
        QTest::newRow("none named") << "error" << -1 << "";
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
        // The number is padded to four upper-case hex digits: 10 becomes "0x000A", while 0xBEEF
        // already fills the width.
        QTest::newRow("short address") << "hex16" << 0xA << "0x000A";
        QTest::newRow("full address") << "hex16" << 0xBEEF << "0xBEEF";
    }

    void enumValuesBecomeWords()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, expected);
        const ZigbeeTexts texts;
        // A kind missing from this table yields an empty std::function, and calling that throws,
        // so a new kind in the rows needs its entry here too. The lambdas hold texts by reference,
        // which works because it outlives the table.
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

    // Two values mean that a node was never seen: an invalid QDateTime and the epoch itself, zero
    // milliseconds. Both must give the word and not a date in 1970.
    void aNodeNeverSeenSaysSo()
    {
        const ZigbeeTexts texts;
        QCOMPARE(texts.lastSeenText(QDateTime()), QStringLiteral("never"));
        QCOMPARE(texts.lastSeenText(QDateTime::fromMSecsSinceEpoch(0)), QStringLiteral("never"));
        const QString seen = texts.lastSeenText(QDateTime(QDate(2026, 5, 1), QTime(8, 30)));
        // Matches "8:30" as well as "08:30", so the test does not depend on whether the hour is
        // padded.
        QVERIFY(seen.contains(QStringLiteral("8:30")));
        // Whose clock: the zone is named.
        QVERIFY2(seen.endsWith(QLatin1Char(')')), qPrintable(seen));
    }

    // The ids cover three outcomes: a cluster with its own words, the word "Unknown", and the
    // fallback that shows the id in hex.
    void clustersAreNamedInWords_data()
    {
        QTest::addColumn<int>("clusterId");
        QTest::addColumn<QString>("expected");

        QTest::newRow("on/off") << 0x0006 << "On/Off";
        QTest::newRow("level control") << 0x0008 << "Level control";
        QTest::newRow("a key spelt oddly") << 0x0202 << "Fan control";
        QTest::newRow("the key without Id") << 0x0102 << "Window covering";
        QTest::newRow("firmware") << 0x0019 << "Firmware update";
        // 0xFC00 has words of its own, but its direct successor 0xFC01, further down, falls back
        // to the hex form. The words therefore belong to that one id and not to the range above
        // it.
        QTest::newRow("maker's own") << 0xFC00 << "Maker-specific";
        QTest::newRow("unknown") << 0xFFFF << "Unknown";
        QTest::newRow("not in the library") << 0xFC01 << "Cluster 0xFC01";
        // Checks the padding of the fallback: the leading zero of 0x0B01 must stay.
        QTest::newRow("a small id not in the library") << 0x0B01 << "Cluster 0x0B01";
    }

    void clustersAreNamedInWords()
    {
        QFETCH(int, clusterId);
        QFETCH(QString, expected);
        QCOMPARE(ZigbeeTexts().clusterText(clusterId), expected);
    }

    // Walks the enum through its meta object, so a cluster id added to the enum without words
    // fails here with its key as the message. "Cluster 0x" is how the fallback begins, and
    // "Zigbee" in a text would suggest that a raw enum key came through.
    void everyClusterOfTheLibraryHasWords()
    {
        const ZigbeeTexts texts;
        const QMetaEnum ids = QMetaEnum::fromType<ZigbeeCluster::ZigbeeClusterId>();
        for (int i = 0; i < ids.keyCount(); ++i) {
            const QString text = texts.clusterText(ids.value(i));
            QVERIFY2(!text.startsWith(QStringLiteral("Cluster 0x")), ids.key(i));
            QVERIFY2(!text.contains(QStringLiteral("Zigbee")), ids.key(i));
        }
    }

    // Inputs become server clusters and outputs client clusters. The first row shows the
    // difference: 0x0019 is an output of the light and is absent from the expected text.
    void anEndpointIsNamedWithTheClustersItServes_data()
    {
        QTest::addColumn<QList<int>>("inputs");
        QTest::addColumn<QList<int>>("outputs");
        QTest::addColumn<QString>("expected");

        QTest::newRow("a light") << QList<int>{0x0006, 0x0008} << QList<int>{0x0019}
                                 << "Endpoint 3 — On/Off, Level control";
        QTest::newRow("one cluster") << QList<int>{0x0402} << QList<int>{}
                                     << "Endpoint 3 — Temperature measurement";
        // A remote serves nothing a binding could reach.
        QTest::newRow("only clusters it uses") << QList<int>{} << QList<int>{0x0006} << "Endpoint 3";
        QTest::newRow("nothing") << QList<int>{} << QList<int>{} << "Endpoint 3";
    }

    void anEndpointIsNamedWithTheClustersItServes()
    {
        QFETCH(QList<int>, inputs);
        QFETCH(QList<int>, outputs);
        QFETCH(QString, expected);

        // Turns the plain ids of a row into cluster objects of one direction. The cast to ushort
        // loses nothing, as the ids in the rows fit into 16 bits.
        const auto clusters = [](const QList<int> &ids, ZigbeeCluster::ZigbeeClusterDirection direction) {
            QList<ZigbeeCluster *> list;
            for (int id : ids)
                list << new ZigbeeCluster(ushort(id), direction);
            return list;
        };
        // The 3 is the endpoint id that the expected texts repeat.
        const ZigbeeNodeEndpoint endpoint(3, clusters(inputs, ZigbeeCluster::ZigbeeClusterDirectionServer),
                                          clusters(outputs, ZigbeeCluster::ZigbeeClusterDirectionClient));
        QCOMPARE(ZigbeeTexts().endpointText(&endpoint), expected);
        // A missing endpoint gives an empty string, so a caller may pass a null pointer.
        QCOMPARE(ZigbeeTexts().endpointText(nullptr), QString());
    }

    void everyChannelCanBeChosen()
    {
        const QVariantList choices = ZigbeeTexts().channelChoices();
        // Two combined choices come first, then one for each channel from 11 to 26, which makes 26
        // - 11 + 1 = 16.
        QCOMPARE(choices.count(), 2 + 16);
        QCOMPARE(choices.first().toMap().value("value").toInt(), int(ZigbeeManager::ZigbeeChannelAll));
        QCOMPARE(choices.at(1).toMap().value("value").toInt(), int(ZigbeeManager::ZigbeeChannelPrimaryLightLink));
        // Index 2 is the first single channel, so the last one, channel 26, sits at index 17.
        QCOMPARE(choices.at(2).toMap().value("text").toString(), QStringLiteral("Channel 11"));
        QCOMPARE(choices.at(2).toMap().value("value").toInt(), int(ZigbeeManager::ZigbeeChannel11));
        QCOMPARE(choices.last().toMap().value("value").toInt(), int(ZigbeeManager::ZigbeeChannel26));
    }
};

// Runs on a QCoreApplication, so the test needs no display. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestZigbeeTexts)
#include "tst_zigbeetexts.moc"
