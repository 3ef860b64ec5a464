#ifndef COREREGISTRATION_H
#define COREREGISTRATION_H

namespace Zintu {
namespace Core {

// Registers the library's types for the interface documents in the module
// "Zintu" 1.0. Called once per process, before the root document loads.
void registerQmlTypes();

} // namespace Core
} // namespace Zintu

#endif // COREREGISTRATION_H
