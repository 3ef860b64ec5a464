// Plays the server of the things' first fetch and what follows it: the
// thing classes, things, IO connections, plugins and vendors as the
// Integrations replies carry them, then notifications of things added,
// changed and removed, of states and settings changed and of events.
//
// Input: a JSON array (see fuzz::playScript). Objects with "notification"
// are sent as they are; any other is the params of the reply to the oldest
// "Integrations." request still unanswered, in the order the manager sent
// them (GetThingClasses, GetThings, GetIOConnections, GetPlugins,
// GetVendors).

#include "fuzzsession.h"

#include "things/thingmanager.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Session session;
    ThingManager things(&session.client);
    session.connect();
    things.init();
    fuzz::processEvents();
    fuzz::playScript(session, data, size, QStringLiteral("Integrations."));
    return 0;
}
