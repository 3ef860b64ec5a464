#ifndef RFIDREGISTRATION_H
#define RFIDREGISTRATION_H

namespace Zintu {
namespace Rfid {

// Registers the types of the RFID experience: the manager, its tags and
// the proxies of the tag page, in the module "Zintu.Rfid" 1.0. Called
// once per process, before the root document loads.
void registerQmlTypes();

} // namespace Rfid
} // namespace Zintu

#endif // RFIDREGISTRATION_H
