/*
 * Converts wire seconds to local date-times; a value that is no number gives the epoch.
 */
#include "overlay/energy/energywire.h"

namespace EnergyWire {

QDateTime dateTimeFromSeconds(const QVariant &seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds.toLongLong());
}

} // namespace EnergyWire
