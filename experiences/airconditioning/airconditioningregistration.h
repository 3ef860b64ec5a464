#ifndef AIRCONDITIONINGREGISTRATION_H
#define AIRCONDITIONINGREGISTRATION_H

namespace Zintu {
namespace AirConditioning {

// Registers the types of the air-conditioning experience: zones, setpoints and week schedules in the module "Zintu.AirConditioning" 1.0. Called once
// per process, before the root document loads.
void registerQmlTypes();

} // namespace AirConditioning
} // namespace Zintu

#endif // AIRCONDITIONINGREGISTRATION_H
