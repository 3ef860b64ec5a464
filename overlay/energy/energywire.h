#ifndef ENERGYWIRE_H
#define ENERGYWIRE_H

#include <QDateTime>
#include <QVariant>

// Small readers shared by the energy overlay's wire handling.
namespace EnergyWire {

// Whole seconds since 1970-01-01T00:00:00 UTC as a local date-time; absent
// reads as 0 seconds.
QDateTime dateTimeFromSeconds(const QVariant &seconds);

} // namespace EnergyWire

#endif // ENERGYWIRE_H
