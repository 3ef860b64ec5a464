#ifndef ADDRESSLOOKUPSESSION_H
#define ADDRESSLOOKUPSESSION_H

#include "network/networkinfo.h"
#include "network/networkmanager.h"

#include "enginefixture.h"
#include "testnetworkinfo.h"
#include "testnetworkmanager.h"

#include <QTest>

// A server with the "Network" and "NetworkManager" namespaces, and the
// three objects of a page that finds the server's address: its network
// information, its network manager and the lookup over both (a
// ServerAddressLookup or a page's own kind of it). Tests edit the server's
// values before bind().
template<typename Lookup>
struct AddressLookupSession
{
    AddressLookupSession() : networkInfo(&fixture.server), networkManager(&fixture.server) {}

    // Connects, hands both the engine and waits until both have fetched.
    bool bind()
    {
        if (!fixture.connect())
            return false;
        info.setEngine(fixture.engine);
        manager.setEngine(fixture.engine);
        lookup.setNetworkInfo(&info);
        lookup.setNetworkManager(&manager);
        return QTest::qWaitFor([this]() { return !info.loading() && !manager.loading(); }, 5000) && fixture.sync();
    }

    EngineFixture fixture;
    TestNetworkInfo networkInfo;
    TestNetworkManager networkManager;
    NetworkInfo info;
    NetworkManager manager;
    Lookup lookup;
};

#endif // ADDRESSLOOKUPSESSION_H
