#ifndef NETWORKINFORMATIONSTARTUP_H
#define NETWORKINFORMATIONSTARTUP_H

// Brings up the platform's default network-information backend before any
// connection exists; the reachability monitor of every connection reads it.
// Returns whether a backend is loaded. The one place where start-up hands
// over to the connection layer.
bool loadNetworkInformation();

#endif // NETWORKINFORMATIONSTARTUP_H
