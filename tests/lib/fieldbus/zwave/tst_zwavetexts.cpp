// The words the Z-Wave pages show for what the manager reports: no enum key
// reaches the screen, and ids are written with all their digits.

#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenode.h"
#include "fieldbus/zwave/zwavetexts.h"

#include <QMetaEnum>
#include <QtTest>

// Checks the texts of ZWaveTexts by calling its methods directly, with no server, engine or
// window. Most cases come from tables: a _data() slot fills the rows, and the slot of the same
// name runs once for each row and fetches the columns by name and type. One test walks the device
// type enum itself instead of a table, so it also covers keys added later. The slots share no
// state, as each makes its own ZWaveTexts.
class TestZWaveTexts : public QObject
{
    Q_OBJECT

private slots:
    // The values are plain ints so that one column can hold keys of several enums, bit masks, and
    // numbers such as -1 that stand for no key. The kind picks the method to call.
    void enumValuesBecomeWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no error") << "error" << int(ZWaveManager::ZWaveErrorNoError) << "";
        QTest::newRow("in use") << "error" << int(ZWaveManager::ZWaveErrorInUse)
                                << "The controller is busy, or its serial port is in use already.";
        // A number without a key gives an empty error text, just as no error does; the other kinds
        // fall back to words such as "Unknown".
        QTest::newRow("none named") << "error" << -1 << "";
        QTest::newRow("starting") << "network" << int(ZWaveNetwork::ZWaveNetworkStateStarting) << "Starting";
        QTest::newRow("unknown network state") << "network" << -1 << "Unknown";
        QTest::newRow("routing end device") << "type" << int(ZWaveNode::ZWaveNodeTypeRoutingSlave)
                                            << "Routing end device";
        QTest::newRow("type no key") << "type" << -1 << "Unknown";
        // The enum key is spelled "Slabe" and has to be used that way here; the expected words
        // show that the spelling does not reach the text.
        QTest::newRow("always-on role, as the server spells it") << "role" << int(ZWaveNode::ZWaveNodeRoleAlwaysOnSlabe)
                                                                  << "Always-on end device";
        QTest::newRow("unknown role") << "role" << int(ZWaveNode::ZWaveNodeRoleUnknown) << "Unknown";
        QTest::newRow("power switch") << "device" << int(ZWaveNode::ZWaveDeviceTypeOnOffPowerSwitch)
                                      << "On/off power switch";
        QTest::newRow("variant of a category") << "device" << int(ZWaveNode::ZWaveDeviceTypeKeyFob) << "Key fob";
        QTest::newRow("device type of a newer server") << "device" << 0x7F00 << "Unknown device type";
        QTest::newRow("not secured") << "security" << 0 << "Not secured";
        QTest::newRow("S0") << "security" << 0x80 << "S0 (older security)";
        QTest::newRow("S2 authenticated") << "security" << 0x02 << "S2 Authenticated";
        // The security value is a set of bits: 0x87 is 0x80 + 0x04 + 0x02 + 0x01. S0 has the
        // highest bit but is listed last, so the order of the words is not the numeric order of
        // the bits.
        QTest::newRow("several classes, strongest first")
                << "security" << 0x87 << "S2 Access Control, S2 Authenticated, S2 Unauthenticated, S0 (older security)";
        // 0x11 is 0x01 + 0x10. The bit without a name is written out in hex after the known class
        // instead of being dropped.
        QTest::newRow("a class of a newer server")
                << "security" << 0x11 << "S2 Unauthenticated, a security class this app does not know (0x10)";
        QTest::newRow("product id") << "hex16" << 0x2A << "0x002A";
    }

    void enumValuesBecomeWords()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, expected);
        const ZWaveTexts texts;
        // The lambdas hold texts by reference, which works because the table does not outlive this
        // function.
        const QHash<QString, std::function<QString(int)>> of = {
                {"error", [&](int v) { return texts.errorText(v); }},
                {"network", [&](int v) { return texts.networkStateText(v); }},
                {"type", [&](int v) { return texts.nodeTypeText(v); }},
                {"role", [&](int v) { return texts.nodeRoleText(v); }},
                {"device", [&](int v) { return texts.deviceTypeText(v); }},
                {"hex16", [&](int v) { return texts.hex16(v); }},
                {"security", [&](int v) { return texts.securityModeText(v); }}};
        // A kind missing from the table above yields an empty std::function, and calling that
        // throws. A new kind in the rows therefore needs its entry there too.
        QCOMPARE(of.value(kind)(value), expected);
    }

    // A new key in the enum without words would show "Unknown device type"
    // for a type the program knows.
    void everyDeviceTypeHasWords()
    {
        const ZWaveTexts texts;
        const QMetaEnum types = QMetaEnum::fromType<ZWaveNode::ZWaveDeviceType>();
        for (int i = 0; i < types.keyCount(); ++i) {
            const QString words = texts.deviceTypeText(types.value(i));
            QVERIFY2(!words.isEmpty() && !words.contains(QStringLiteral("ZWave")), types.key(i));
            // The key for the unknown type is exempt, since its own words are the fallback the
            // other keys are compared with.
            if (types.value(i) != ZWaveNode::ZWaveDeviceTypeUnknown)
                QVERIFY2(words != texts.deviceTypeText(ZWaveNode::ZWaveDeviceTypeUnknown), types.key(i));
        }
    }

    void aDeviceIsSummedUpInOneLine_data()
    {
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("sleeping");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reachable") << false << true << false << "On/off power switch · reachable · link 80 %";
        // Sleeping is added to the reachability, not put in its place: the line says both
        // "unreachable" and "asleep".
        QTest::newRow("asleep") << false << false << true << "On/off power switch · unreachable · asleep · link 80 %";
        // The device is passed as reachable too, yet only "failed" is shown; the link quality
        // stays in the line.
        QTest::newRow("failed wins") << true << true << false << "On/off power switch · failed · link 80 %";
    }

    void aDeviceIsSummedUpInOneLine()
    {
        QFETCH(bool, failed);
        QFETCH(bool, reachable);
        QFETCH(bool, sleeping);
        QFETCH(QString, expected);
        QCOMPARE(ZWaveTexts().nodeSummary(ZWaveNode::ZWaveDeviceTypeOnOffPowerSwitch, failed, reachable, sleeping, 80),
                 expected);
    }

    void homeIdsHaveEightDigits_data()
    {
        // The largest id does not fit an int, hence quint32. The casts in the rows are needed
        // because QTest insists that a value has exactly the type of its column.
        QTest::addColumn<quint32>("homeId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("small") << quint32(0xABC) << "0x00000ABC";
        QTest::newRow("largest") << quint32(0xFFFFFFFF) << "0xFFFFFFFF";
    }

    void homeIdsHaveEightDigits()
    {
        QFETCH(quint32, homeId);
        QFETCH(QString, expected);
        QCOMPARE(ZWaveTexts().homeIdText(homeId), expected);
    }

    void theControllerIsDescribedByItsRoles()
    {
        const ZWaveTexts texts;
        // "Secondary" stands for the missing primary role; with no other role set, nothing follows
        // it.
        QCOMPARE(texts.controllerText(false, false, false), QStringLiteral("Secondary"));
        QCOMPARE(texts.controllerText(true, true, true), QStringLiteral("Primary · Bridge · static update controller"));
        QCOMPARE(texts.yesNo(true), QStringLiteral("Yes"));
        QCOMPARE(texts.yesNo(false), QStringLiteral("No"));
    }
};

QTEST_GUILESS_MAIN(TestZWaveTexts)
#include "tst_zwavetexts.moc"
