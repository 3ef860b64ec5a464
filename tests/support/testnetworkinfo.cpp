/*
 * Answers the two "Network" requests of a test server from two public wire-form values and
 * announces changes to them. The constructor fills both values from the fixtures and registers
 * handlers that read them at each request, so a test's direct edit shows in the next reply but
 * sends no notification. The change methods store the new value before they notify, so a request
 * that follows the notification gets the same data. The handlers capture this, so the object has
 * to live as long as the server may call them.
 */
#include "testnetworkinfo.h"

#include "testserver.h"

namespace {

// Sent as an error reply, not as a success reply with an error field, and the same for both
// methods.
const QString unknownNamespace = QStringLiteral("No such namespace");

} // namespace

TestNetworkInfo::TestNetworkInfo(TestServer *server)
    : backendInfo(fixtureBackendInfo()),
      interfaces(fixtureInterfaces()),
      m_server(server)
{
    // The flag is read inside the handler, not at registration, so a test can switch the namespace
    // off and on after construction.
    server->setHandler(QStringLiteral("Network.GetBackendInfo"), [this](const TestServerRequest &) {
        if (!supported)
            return TestServerReply::error(unknownNamespace);
        return TestServerReply::success({{QStringLiteral("backendInfo"), backendInfo}});
    });
    server->setHandler(QStringLiteral("Network.GetInterfaces"), [this](const TestServerRequest &) {
        if (!supported)
            return TestServerReply::error(unknownNamespace);
        return TestServerReply::success({{QStringLiteral("interfaces"), interfaces}});
    });
}

QVariantMap TestNetworkInfo::fixtureBackendInfo()
{
    return {{QStringLiteral("backend"), QStringLiteral("networkd")},
            {QStringLiteral("available"), true},
            {QStringLiteral("features"), QStringList{QStringLiteral("interfaces"), QStringLiteral("addresses")}}};
}

QVariantList TestNetworkInfo::fixtureInterfaces()
{
    // Index 1 has to stay with the loopback, because interfaceMap() tells it apart by that index
    // and not by name or kind.
    return {interfaceMap(1, QStringLiteral("lo"), QStringLiteral("loopback"), QStringLiteral("carrier"),
                         {address(QStringLiteral("127.0.0.1"), 8)}, {address(QStringLiteral("::1"), 128)}),
            interfaceMap(2, QStringLiteral("eth0"), QStringLiteral("ethernet"), QStringLiteral("routable"),
                         {address(QStringLiteral("192.168.1.20"), 24)},
                         {address(QStringLiteral("fe80::ba27:ebff:fe00:1"), 64),
                          address(QStringLiteral("2001:db8::20"), 64)}),
            interfaceMap(3, QStringLiteral("wlan0"), QStringLiteral("wifi"), QStringLiteral("routable"),
                         {address(QStringLiteral("192.168.1.30"), 24)},
                         {address(QStringLiteral("fe80::ba27:ebff:fe00:2"), 64)}),
            interfaceMap(4, QStringLiteral("br0"), QStringLiteral("bridge"), QStringLiteral("degraded"),
                         {address(QStringLiteral("10.42.0.1"), 24)}, {address(QStringLiteral("fe80::42:1"), 64)})};
}

QVariantMap TestNetworkInfo::interfaceMap(int index, const QString &name, const QString &kind,
                                          const QString &operationalState, const QVariantList &ipv4Addresses,
                                          const QVariantList &ipv6Addresses)
{
    // The index, in decimal and padded to two digits, ends the MAC address: 2 gives
    // "b8:27:eb:00:00:02". Index 1 gets the zero address and "unmanaged" instead.
    return {{QStringLiteral("index"), index},
            {QStringLiteral("name"), name},
            {QStringLiteral("macAddress"), index == 1 ? QStringLiteral("00:00:00:00:00:00")
                                                      : QStringLiteral("b8:27:eb:00:00:%1").arg(index, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("administrativeState"), QStringLiteral("up")},
            {QStringLiteral("operationalState"), operationalState},
            {QStringLiteral("managementStatus"), index == 1 ? QStringLiteral("unmanaged") : QStringLiteral("configured")},
            {QStringLiteral("ipv4Addresses"), ipv4Addresses},
            {QStringLiteral("ipv6Addresses"), ipv6Addresses}};
}

QVariantMap TestNetworkInfo::address(const QString &address, int prefixLength)
{
    return {{QStringLiteral("address"), address}, {QStringLiteral("prefixLength"), prefixLength}};
}

// Replaces the whole map without merging, so a field left out of newBackendInfo is gone from later
// replies too.
void TestNetworkInfo::changeBackendInfo(const QVariantMap &newBackendInfo)
{
    backendInfo = newBackendInfo;
    m_server->sendNotification(QStringLiteral("Network.BackendInfoChanged"),
                               {{QStringLiteral("backendInfo"), backendInfo}});
}

// The notification carries the full list, not a difference, and goes out even when nothing
// changed. An interface is removed by leaving it out of newInterfaces.
void TestNetworkInfo::changeInterfaces(const QVariantList &newInterfaces)
{
    interfaces = newInterfaces;
    m_server->sendNotification(QStringLiteral("Network.InterfacesChanged"),
                               {{QStringLiteral("interfaces"), interfaces}});
}
