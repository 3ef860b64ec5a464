// The words the network pages show for what the server's network reports.

#include "network/btwifisetup.h"
#include "network/networkdevice.h"
#include "network/networkmanager.h"
#include "network/networktexts.h"
#include "network/wirelessnetworkdevice.h"

#include <QtTest>

// One table covers the texts for single values: the "kind" column names the NetworkTexts method,
// "value" is its argument and "expected" the words. Texts that take several arguments, the
// addresses and the manual set-up, have tests of their own.
class TestNetworkTexts : public QObject
{
    Q_OBJECT

private slots:
    void valuesBecomeWords_data()
    {
        QTest::addColumn<QString>("kind");
        // A QVariant column lets strings, enum numbers and frequencies share the table. The enums
        // are cast to int because the methods for states and modes take plain numbers.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Wi-Fi interface") << "kind" << QVariant("wifi") << "Wi-Fi";
        // A word that is not known is passed through unchanged, so the page still shows what the
        // server said. Only the empty management status becomes "Unknown", and an empty back-end
        // gets a text of its own.
        QTest::newRow("kind of a newer server, as it came") << "kind" << QVariant("wireguard") << "wireguard";
        QTest::newRow("no carrier") << "link" << QVariant("no-carrier") << "No link";
        QTest::newRow("not managed") << "management" << QVariant("unmanaged") << "Not managed";
        QTest::newRow("set up") << "management" << QVariant("configured") << "Set up";
        QTest::newRow("being set up") << "management" << QVariant("configuring") << "Being set up";
        QTest::newRow("management of a newer server, as it came") << "management" << QVariant("adopted") << "adopted";
        QTest::newRow("no management status") << "management" << QVariant("") << "Unknown";
        QTest::newRow("carrier") << "link" << QVariant("carrier") << "Link up, no address";
        QTest::newRow("routable") << "link" << QVariant("routable") << "Connected";
        QTest::newRow("degraded") << "link" << QVariant("degraded") << "Local address only";
        QTest::newRow("networkd") << "backend" << QVariant("networkd") << "systemd-networkd";
        QTest::newRow("no back-end") << "backend" << QVariant("") << "No network back-end";
        QTest::newRow("connected to the internet")
                << "manager" << QVariant(int(NetworkManager::NetworkManagerStateConnectedGlobal))
                << "Connected to the internet";
        // A number that is no enum key has no text worth passing on, so states give "Unknown"
        // where unknown words come back as they are.
        QTest::newRow("manager state no key") << "manager" << QVariant(-1) << "Unknown";
        QTest::newRow("waiting for a password") << "device" << QVariant(int(NetworkDevice::NetworkDeviceStateNeedAuth))
                                                << "Waiting for a password";
        QTest::newRow("device state no key") << "device" << QVariant(-1) << "Unknown";
        QTest::newRow("access point") << "mode" << QVariant(int(WirelessNetworkDevice::WirelessModeAccessPoint))
                                      << "Access point";
        // The key for no error and an empty name both give an empty text, so a page can tell from
        // the text alone that there is nothing to report.
        QTest::newRow("no error") << "error" << QVariant("NetworkManagerErrorNoError") << "";
        QTest::newRow("none named") << "error" << QVariant("") << "";
        QTest::newRow("wrong password") << "error" << QVariant("NetworkManagerErrorWirelessConnectionFailed")
                                        << "Joining the Wi-Fi network failed. Check the password.";
        // The band follows from the frequency in GHz and is not the number cut off: 5.955 starts
        // with a 5 and is still 6 GHz, while 5.18 is 5 GHz.
        QTest::newRow("2.4 GHz") << "frequency" << QVariant(2.437) << "2.4 GHz";
        QTest::newRow("5 GHz") << "frequency" << QVariant(5.18) << "5 GHz";
        QTest::newRow("6 GHz") << "frequency" << QVariant(5.955) << "6 GHz";
        // The same kind of state reads differently here than for a device: during set-up NeedAuth
        // means "Checking the password…", while the device state above says "Waiting for a
        // password".
        QTest::newRow("set-up asks for the password")
                << "setup" << QVariant(int(BtWiFiSetup::WirelessStatusNeedAuth)) << "Checking the password…";
        QTest::newRow("set-up before any status")
                << "setup" << QVariant(int(BtWiFiSetup::WirelessStatusUnknown)) << "Sending the network to the device…";
        // Zero stands for a frequency that is not known and gives no text, not a band.
        QTest::newRow("no frequency") << "frequency" << QVariant(0.0) << "";
    }

    void valuesBecomeWords()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        const NetworkTexts texts;
        // Each entry converts the QVariant to the argument type of its method. A new word in the
        // "kind" column needs an entry here: value() returns an empty function for a missing key,
        // and calling that throws. The lambdas hold texts by reference, so it has to outlive the
        // table.
        const QHash<QString, std::function<QString(const QVariant &)>> of = {
                {"kind", [&](const QVariant &v) { return texts.kindText(v.toString()); }},
                {"link", [&](const QVariant &v) { return texts.linkStateText(v.toString()); }},
                {"backend", [&](const QVariant &v) { return texts.backendText(v.toString()); }},
                {"management", [&](const QVariant &v) { return texts.managementText(v.toString()); }},
                {"manager", [&](const QVariant &v) { return texts.managerStateText(v.toInt()); }},
                {"device", [&](const QVariant &v) { return texts.deviceStateText(v.toInt()); }},
                {"mode", [&](const QVariant &v) { return texts.wirelessModeText(v.toInt()); }},
                {"error", [&](const QVariant &v) { return texts.errorText(v.toString()); }},
                {"frequency", [&](const QVariant &v) { return texts.frequencyText(v.toDouble()); }},
                {"setup", [&](const QVariant &v) { return texts.setupJoinText(v.toInt()); }}};
        QCOMPARE(of.value(kind)(value), expected);
    }

    void addressesAreWrittenWithTheirPrefix()
    {
        const NetworkTexts texts;
        const QVariantList ipv4{QVariantMap{{"address", "192.168.1.20"}, {"prefixLength", 24}},
                                QVariantMap{{"address", "10.0.0.2"}, {"prefixLength", 8}}};
        const QVariantList ipv6{QVariantMap{{"address", "fe80::1"}, {"prefixLength", 64}}};
        QCOMPARE(texts.addressesText(ipv4), QStringLiteral("192.168.1.20/24\n10.0.0.2/8"));
        // The two forms treat nothing differently. The text, one address per line, says "None",
        // while the list below stays empty. The list also puts the IPv4 addresses before the IPv6
        // ones.
        QCOMPARE(texts.addressesText({}), QStringLiteral("None"));
        QCOMPARE(texts.addressList(ipv4, ipv6), (QStringList{"192.168.1.20/24", "10.0.0.2/8", "fe80::1/64"}));
        QCOMPARE(texts.addressList({}, {}), QStringList());
    }

    // A manual address says what it still lacks: what is required and
    // empty first, then each entry that is no address. The name server may
    // stay empty.
    void aManualAddressSaysWhatItLacks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("nameServer");
        QTest::addColumn<QString>("missing");
        QTest::newRow("complete") << "192.168.1.50" << "192.168.1.1" << "" << "";
        QTest::newRow("with a name server") << "192.168.1.50" << "192.168.1.1" << "9.9.9.9" << "";
        QTest::newRow("no gateway") << "192.168.1.50" << "" << "" << "Still missing: a gateway.";
        // Two missing entries are joined with "and" in one sentence. An empty entry is only called
        // missing, not also invalid.
        QTest::newRow("nothing") << "" << "" << "" << "Still missing: an address and a gateway.";
        // Three numbers are not enough, although some address parsers accept such short forms. All
        // four have to be there.
        QTest::newRow("half a gateway") << "192.168.1.50" << "192.168.1" << "" << "The gateway is not a valid address.";
        // Each number of an IPv4 address ends at 255, so 300 makes the whole address invalid.
        QTest::newRow("a number too large") << "192.168.1.300" << "192.168.1.1" << ""
                                            << "The address is not valid.";
        // Some parsers read a leading zero as octal, which would turn 050 into 40. Here such an
        // address is refused, so it can't end up meaning another one.
        QTest::newRow("a leading zero") << "192.168.1.050" << "192.168.1.1" << ""
                                        << "The address is not valid.";
        // Both sentences appear, separated by a space, with the missing entry first. The name
        // server may be empty, but once something is typed it has to be an address.
        QTest::newRow("missing and wrong") << "" << "192.168.1.1" << "10.0"
                                           << "Still missing: an address. The name server is not a valid address.";
        // The entry is not trimmed, unlike ServerAddressLookup::usableAddress(), which accepts
        // blanks around an address.
        QTest::newRow("spaces around") << " 192.168.1.50" << "192.168.1.1" << "" << "The address is not valid.";
    }

    void aManualAddressSaysWhatItLacks()
    {
        QFETCH(QString, address);
        QFETCH(QString, gateway);
        QFETCH(QString, nameServer);
        QFETCH(QString, missing);
        QCOMPARE(NetworkTexts().manualAddressMissingText(address, gateway, nameServer), missing);
    }
};

// The texts need no window, so the test runs with a core application and no display.
QTEST_GUILESS_MAIN(TestNetworkTexts)
#include "tst_networktexts.moc"
