#ifndef AVAHIAPI_H
#define AVAHIAPI_H

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>

// The calls of the mDNS client library that the browser makes, so that a
// test can play the daemon: absent, starting late, restarting.
struct AvahiApi
{
    AvahiClient *(*clientNew)(const AvahiPoll *poll, AvahiClientFlags flags, AvahiClientCallback callback,
                              void *userdata, int *error);
    void (*clientFree)(AvahiClient *client);
    int (*clientErrno)(AvahiClient *client);
    AvahiServiceBrowser *(*browserNew)(AvahiClient *client, AvahiIfIndex interface, AvahiProtocol protocol,
                                       const char *type, const char *domain, AvahiLookupFlags flags,
                                       AvahiServiceBrowserCallback callback, void *userdata);
    int (*browserFree)(AvahiServiceBrowser *browser);
    AvahiServiceResolver *(*resolverNew)(AvahiClient *client, AvahiIfIndex interface, AvahiProtocol protocol,
                                         const char *name, const char *type, const char *domain,
                                         AvahiProtocol addressProtocol, AvahiLookupFlags flags,
                                         AvahiServiceResolverCallback callback, void *userdata);
    int (*resolverFree)(AvahiServiceResolver *resolver);

    // The library itself.
    static const AvahiApi &platform();
};

#endif // AVAHIAPI_H
