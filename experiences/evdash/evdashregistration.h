#ifndef EVDASHREGISTRATION_H
#define EVDASHREGISTRATION_H

namespace Zintu {
namespace EvDash {

// Registers the types of the EV-dash experience: the manager, its accounts
// and the dashboard's address, in the module "Zintu.EvDash" 1.0. Called
// once per process, before the root document loads.
void registerQmlTypes();

} // namespace EvDash
} // namespace Zintu

#endif // EVDASHREGISTRATION_H
