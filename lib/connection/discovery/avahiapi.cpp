/*
 * Fills the call table with the library's own functions. The entries are positional, so they must
 * follow the order of AvahiApi's fields.
 */
#include "avahiapi.h"

const AvahiApi &AvahiApi::platform()
{
    static const AvahiApi api = {avahi_client_new,           avahi_client_free,          avahi_client_errno,
                                 avahi_service_browser_new,  avahi_service_browser_free, avahi_service_resolver_new,
                                 avahi_service_resolver_free};
    return api;
}
