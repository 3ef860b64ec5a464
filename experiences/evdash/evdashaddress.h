#ifndef EVDASHADDRESS_H
#define EVDASHADDRESS_H

#include "network/serveraddresslookup.h"

// Where the EV dashboard is reached: the server's address on its local
// network, found as for every page that links to the server's own web
// pages. The dashboard's settings page knows it under this name.
class EvDashAddress : public ServerAddressLookup
{
    Q_OBJECT

public:
    using ServerAddressLookup::ServerAddressLookup;
};

#endif // EVDASHADDRESS_H
