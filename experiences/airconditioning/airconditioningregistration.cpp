#include "airconditioningregistration.h"

#include <QtQml>

namespace Zintu {
namespace AirConditioning {

void registerQmlTypes()
{
    const char *uri = "Zintu.AirConditioning";
    Q_UNUSED(uri)
    // The experience's manager and its value types join here as they are built.
}

} // namespace AirConditioning
} // namespace Zintu
