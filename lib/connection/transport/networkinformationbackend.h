#ifndef NETWORKINFORMATIONBACKEND_H
#define NETWORKINFORMATIONBACKEND_H

// Loads the platform's network-information backend for the whole
// application; start-up calls it once, before any connection exists. When
// the platform's default backend cannot be loaded it tries the other
// available backends in turn. Returns whether a backend is loaded; without
// one the program goes on and treats every bearer as available. Messages go
// to the given category, so that start-up reports them as its own.
class QLoggingCategory;
bool loadNetworkInformationBackend(const QLoggingCategory &category);

#endif // NETWORKINFORMATIONBACKEND_H
