#ifndef DISPLAYABLENAME_H
#define DISPLAYABLENAME_H

#include <QString>

// A name that a peer announces (a server's name from its handshake or from
// discovery, a Bluetooth device's name), as it may be shown: without
// control characters, without the marks that turn the direction of the text,
// and without invisible zero-width characters. With them a name could show
// as another one ("Home" and "Ho\u200Bme"), or reverse the text around it.
QString displayableName(const QString &name);

#endif // DISPLAYABLENAME_H
