#ifndef TESTNETWORKINFO_H
#define TESTNETWORKINFO_H

#include <QVariantList>
#include <QVariantMap>

class TestServer;

// The server's read-only "Network" namespace on a TestServer. Made on a
// server, it answers
//   "Network.GetBackendInfo"  {"backendInfo": {"backend", "available", "features"}}
//   "Network.GetInterfaces"   {"interfaces": [...]}
// or, while supported is false, both with the error reply of a server that
// does not know the namespace.
//
// The fixture: the back-end "networkd", running, with the features
// "interfaces" and "addresses"; the interfaces "lo" (loopback), "eth0"
// (ethernet), "wlan0" (wifi) and "br0" (bridge), each with IPv4 and IPv6
// addresses.
class TestNetworkInfo
{
public:
    explicit TestNetworkInfo(TestServer *server);

    // The server's answers in the wire form; tests may edit them.
    bool supported = true;
    QVariantMap backendInfo;
    QVariantList interfaces;

    static QVariantMap fixtureBackendInfo();
    static QVariantList fixtureInterfaces();
    static QVariantMap interfaceMap(int index, const QString &name, const QString &kind,
                                    const QString &operationalState, const QVariantList &ipv4Addresses,
                                    const QVariantList &ipv6Addresses);
    static QVariantMap address(const QString &address, int prefixLength);

    // Server-side changes, announced to every connection.
    void changeBackendInfo(const QVariantMap &newBackendInfo);
    void changeInterfaces(const QVariantList &newInterfaces);

private:
    TestServer *m_server;
};

#endif // TESTNETWORKINFO_H
