/*
 * Prints a service as one compact piece of log text, leaving the caller's stream settings as they
 * were.
 */
#include "zeroconfbrowser.h"

#include <QDebug>

QDebug operator<<(QDebug debug, const ZeroconfService &service)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ZeroconfService(" << service.name << ", " << service.type << ", " << service.ip << ":"
                    << service.port << ")";
    return debug;
}
