#ifndef NGWREGISTRATION_H
#define NGWREGISTRATION_H

namespace Zintu {
namespace Ngw {

// Registers the manager of the network-gateway experience, alone, in the
// module "Zintu.Ngw" 1.0. Called once per process, before the root
// document loads.
void registerQmlTypes();

} // namespace Ngw
} // namespace Zintu

#endif // NGWREGISTRATION_H
