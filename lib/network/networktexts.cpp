/*
 * Turns the codes, state numbers and names a server or a device reports into translated words for
 * the interface, and checks the addresses typed for a manual connection. The methods keep no state
 * beyond constant tables, so they can be called in any order and depend only on their arguments
 * and the current language. Text codes missing from a table are passed through as they came, while
 * unlisted numbers get a general wording. An empty result means that there is nothing to show.
 */
#include "network/networktexts.h"

#include "network/btwifisetup.h"
#include "network/networkdevice.h"
#include "network/networkmanager.h"
#include "network/wirelessnetworkdevice.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QVariantMap>

NetworkTexts::NetworkTexts(QObject *parent)
    : QObject(parent)
{
}

QString NetworkTexts::kindText(const QString &kind) const
{
    // The table holds the source texts, which QT_TR_NOOP only marks for the translation tools;
    // tr() runs at each call. Storing tr() results here would freeze the language of the first
    // call, as the table is built once.
    static const QHash<QString, const char *> words = {
            {QStringLiteral("ethernet"), QT_TR_NOOP("Ethernet")},  {QStringLiteral("wifi"), QT_TR_NOOP("Wi-Fi")},
            {QStringLiteral("loopback"), QT_TR_NOOP("Loopback")},  {QStringLiteral("bridge"), QT_TR_NOOP("Bridge")},
            {QStringLiteral("vlan"), QT_TR_NOOP("VLAN")},          {QStringLiteral("tun"), QT_TR_NOOP("Tunnel (TUN)")},
            {QStringLiteral("tap"), QT_TR_NOOP("Tunnel (TAP)")},   {QStringLiteral("unknown"), QT_TR_NOOP("Unknown kind")}};
    // A key that is not in the table gives a null pointer, which the next line relies on to fall
    // back to the kind itself: "wifi" becomes "Wi-Fi", while "bond" stays "bond".
    const char *word = words.value(kind);
    return word ? tr(word) : kind;
}

QString NetworkTexts::linkStateText(const QString &state) const
{
    // Keys match as a whole and by case, so "UP" would be shown as "UP". Only "routable" reads as
    // connected: "carrier" has a link without an address, and "degraded" has a local address only.
    static const QHash<QString, const char *> words = {
            {QStringLiteral("up"), QT_TR_NOOP("Up")},
            {QStringLiteral("down"), QT_TR_NOOP("Down")},
            {QStringLiteral("off"), QT_TR_NOOP("Off")},
            {QStringLiteral("no-carrier"), QT_TR_NOOP("No link")},
            {QStringLiteral("dormant"), QT_TR_NOOP("Waiting for the link")},
            {QStringLiteral("degraded-carrier"), QT_TR_NOOP("Link partly up")},
            {QStringLiteral("carrier"), QT_TR_NOOP("Link up, no address")},
            {QStringLiteral("enslaved"), QT_TR_NOOP("Part of a bridge or bond")},
            {QStringLiteral("degraded"), QT_TR_NOOP("Local address only")},
            {QStringLiteral("routable"), QT_TR_NOOP("Connected")},
            {QStringLiteral("unknown"), QT_TR_NOOP("Unknown")}};
    const char *word = words.value(state);
    return word ? tr(word) : state;
}

QString NetworkTexts::managementText(const QString &status) const
{
    static const QHash<QString, const char *> words = {
            {QStringLiteral("pending"), QT_TR_NOOP("Waiting to be set up")},
            {QStringLiteral("initialized"), QT_TR_NOOP("Waiting for its settings")},
            {QStringLiteral("configuring"), QT_TR_NOOP("Being set up")},
            {QStringLiteral("configured"), QT_TR_NOOP("Set up")},
            {QStringLiteral("unmanaged"), QT_TR_NOOP("Not managed")},
            {QStringLiteral("failed"), QT_TR_NOOP("Setting up failed")},
            {QStringLiteral("linger"), QT_TR_NOOP("Going away")},
            {QStringLiteral("unknown"), QT_TR_NOOP("Unknown")}};
    // An empty status needs its own test: the fallback below would return it unchanged and leave a
    // blank in the interface.
    if (status.isEmpty())
        return tr("Unknown");
    const char *word = words.value(status);
    return word ? tr(word) : status;
}

QString NetworkTexts::backendText(const QString &backend) const
{
    if (backend == QLatin1String("networkmanager"))
        return tr("NetworkManager");
    if (backend == QLatin1String("networkd"))
        return tr("systemd-networkd");
    // An empty name and "none" mean the same to the reader. Any other name that is not known here
    // is shown as it is.
    if (backend.isEmpty() || backend == QLatin1String("none"))
        return tr("No network back-end");
    return backend;
}

QString NetworkTexts::managerStateText(int state) const
{
    switch (state) {
    case NetworkManager::NetworkManagerStateAsleep:
        return tr("Asleep: networking is off");
    case NetworkManager::NetworkManagerStateDisconnected:
        return tr("Disconnected");
    case NetworkManager::NetworkManagerStateDisconnecting:
        return tr("Disconnecting");
    case NetworkManager::NetworkManagerStateConnecting:
        return tr("Connecting");
    case NetworkManager::NetworkManagerStateConnectedLocal:
        return tr("Connected to the local network only");
    case NetworkManager::NetworkManagerStateConnectedSite:
        return tr("Connected to the site, without internet");
    case NetworkManager::NetworkManagerStateConnectedGlobal:
        return tr("Connected to the internet");
    }
    // Reached by the unknown state, 0, by the -1 that stands for a state name the enum lacks, and
    // by numbers between the listed ones, such as 45; nothing is rounded to a neighbour.
    return tr("Unknown");
}

// Takes a plain int so that a number outside the enum can be passed too; it then falls out of the
// switch to "Unknown".
QString NetworkTexts::deviceStateText(int state) const
{
    switch (state) {
    case NetworkDevice::NetworkDeviceStateUnmanaged:
        return tr("Not managed");
    case NetworkDevice::NetworkDeviceStateUnavailable:
        return tr("Unavailable");
    case NetworkDevice::NetworkDeviceStateDisconnected:
        return tr("Disconnected");
    case NetworkDevice::NetworkDeviceStatePrepare:
        return tr("Preparing");
    case NetworkDevice::NetworkDeviceStateConfig:
        return tr("Configuring");
    case NetworkDevice::NetworkDeviceStateNeedAuth:
        return tr("Waiting for a password");
    case NetworkDevice::NetworkDeviceStateIpConfig:
        return tr("Getting an address");
    case NetworkDevice::NetworkDeviceStateIpCheck:
        return tr("Checking the connection");
    case NetworkDevice::NetworkDeviceStateSecondaries:
        return tr("Waiting for further connections");
    case NetworkDevice::NetworkDeviceStateActivated:
        return tr("Connected");
    case NetworkDevice::NetworkDeviceStateDeactivating:
        return tr("Disconnecting");
    case NetworkDevice::NetworkDeviceStateFailed:
        return tr("Failed");
    }
    return tr("Unknown");
}

QString NetworkTexts::wirelessModeText(int mode) const
{
    switch (mode) {
    case WirelessNetworkDevice::WirelessModeAdhoc:
        return tr("Ad hoc");
    case WirelessNetworkDevice::WirelessModeInfrastructure:
        return tr("Client");
    case WirelessNetworkDevice::WirelessModeAccessPoint:
        return tr("Access point");
    }
    return tr("Unknown mode");
}

QString NetworkTexts::errorText(const QString &status) const
{
    static const QHash<QString, const char *> words = {
            {QStringLiteral("NetworkManagerErrorUnknownError"), QT_TR_NOOP("An unknown error happened.")},
            {QStringLiteral("NetworkManagerErrorWirelessNotAvailable"), QT_TR_NOOP("The server has no Wi-Fi.")},
            {QStringLiteral("NetworkManagerErrorAccessPointNotFound"), QT_TR_NOOP("The Wi-Fi network was not found.")},
            {QStringLiteral("NetworkManagerErrorNetworkInterfaceNotFound"),
             QT_TR_NOOP("The network interface was not found.")},
            {QStringLiteral("NetworkManagerErrorInvalidNetworkDeviceType"),
             QT_TR_NOOP("This interface cannot do that.")},
            {QStringLiteral("NetworkManagerErrorWirelessNetworkingDisabled"), QT_TR_NOOP("Wi-Fi is switched off.")},
            {QStringLiteral("NetworkManagerErrorWirelessConnectionFailed"),
             QT_TR_NOOP("Joining the Wi-Fi network failed. Check the password.")},
            {QStringLiteral("NetworkManagerErrorNetworkingDisabled"), QT_TR_NOOP("Networking is switched off.")},
            {QStringLiteral("NetworkManagerErrorNetworkManagerNotAvailable"),
             QT_TR_NOOP("The server's network manager is not available.")},
            {QStringLiteral("NetworkManagerErrorInvalidConfiguration"), QT_TR_NOOP("The settings are not valid.")},
            {QStringLiteral("NetworkManagerErrorUnsupportedFeature"),
             QT_TR_NOOP("The server does not support this.")}};
    // Success has no entry in the table, so without this test its code name would be shown to the
    // user as if it were an error.
    if (status == QLatin1String("NetworkManagerErrorNoError"))
        return QString();
    // No words where the reply names no error: the request tracker tells a
    // lost request, or gives the server's own reason.
    if (status.isEmpty())
        return QString();
    const char *word = words.value(status);
    // A newer server's error is shown as it came: it still tells a reader more
    // than a guess would.
    return word ? tr(word) : status;
}

QString NetworkTexts::addressesText(const QVariantList &addresses) const
{
    // The list goes in as the first family whatever it holds, since addressList formats both
    // families alike; the second is left empty.
    const QStringList lines = addressList(addresses, {});
    return lines.isEmpty() ? tr("None") : lines.join(QLatin1Char('\n'));
}

QStringList NetworkTexts::addressList(const QVariantList &ipv4, const QVariantList &ipv6) const
{
    QStringList texts;
    // Walks both lists through pointers, which avoids copying them, and puts the IPv4 texts before
    // the IPv6 ones.
    for (const QVariantList *family : {&ipv4, &ipv6}) {
        for (const QVariant &entry : *family) {
            const QVariantMap address = entry.toMap();
            // Each entry gives one text, its address and prefix length joined by a slash. Missing
            // keys are not skipped: an entry with neither yields "/0".
            texts.append(QStringLiteral("%1/%2").arg(address.value(QStringLiteral("address")).toString())
                                 .arg(address.value(QStringLiteral("prefixLength")).toInt()));
        }
    }
    return texts;
}

// Several steps share one text, so the words change less often than the status does.
QString NetworkTexts::setupJoinText(int wirelessStatus) const
{
    switch (wirelessStatus) {
    case BtWiFiSetup::WirelessStatusPrepare:
    case BtWiFiSetup::WirelessStatusConfig:
        return tr("Joining the network…");
    case BtWiFiSetup::WirelessStatusNeedAuth:
        return tr("Checking the password…");
    case BtWiFiSetup::WirelessStatusIpConfig:
    case BtWiFiSetup::WirelessStatusIpCheck:
    case BtWiFiSetup::WirelessStatusSecondaries:
        return tr("Getting an address…");
    case BtWiFiSetup::WirelessStatusActivated:
        return tr("Joined; asking the device for its address…");
    }
    // Shown for every status not listed above, so also before the device reports its first step of
    // joining. A caller that wants other words for such a status has to test for it first.
    return tr("Sending the network to the device…");
}

// Expects GHz and names the band, not the exact frequency: 2.437 gives "2.4 GHz", 5.18 gives "5
// GHz", and 5.925 is the first value to give "6 GHz". A value in MHz, such as 2437, would land in
// the last band.
QString NetworkTexts::frequencyText(double frequency) const
{
    // Zero or less is no frequency, so no band is named; the next test would otherwise call it 2.4
    // GHz.
    if (frequency <= 0)
        return QString();
    if (frequency < 3)
        return tr("2.4 GHz");
    return frequency < 5.925 ? tr("5 GHz") : tr("6 GHz");
}

bool NetworkTexts::isIpv4Address(const QString &text)
{
    // Four numbers from 0 to 255 parted by dots: "255" passes by the first alternative, "256" by
    // none, and "07" fails because a leading zero is not accepted. The anchors are needed, as
    // hasMatch() would otherwise find a valid part inside a longer text. The expression is
    // compiled once and kept.
    static const QRegularExpression ipv4(QStringLiteral(
            "^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$"));
    return ipv4.match(text).hasMatch();
}

// Gathers one sentence for each problem and returns them as one line, empty when there is none.
// Each field is checked by itself, for its form. With no address, "abc" as the gateway and no name
// server, the result is "Still missing: an address. The gateway is not a valid address."
QString NetworkTexts::manualAddressMissingText(const QString &address, const QString &gateway,
                                               const QString &nameServer) const
{
    QStringList sentences;
    const bool noAddress = address.isEmpty();
    const bool noGateway = gateway.isEmpty();
    // Tested first so that two missing fields share one sentence instead of giving two.
    if (noAddress && noGateway)
        sentences.append(tr("Still missing: an address and a gateway."));
    else if (noAddress)
        sentences.append(tr("Still missing: an address."));
    else if (noGateway)
        sentences.append(tr("Still missing: a gateway."));
    // An empty text is no valid address either, so without the first condition a missing address
    // would be reported twice.
    if (!noAddress && !isIpv4Address(address))
        sentences.append(tr("The address is not valid."));
    if (!noGateway && !isIpv4Address(gateway))
        sentences.append(tr("The gateway is not a valid address."));
    // The name server may be left out: when empty it is neither missing nor wrong, and only a
    // filled-in one is checked.
    if (!nameServer.isEmpty() && !isIpv4Address(nameServer))
        sentences.append(tr("The name server is not a valid address."));
    return sentences.join(QLatin1Char(' '));
}
