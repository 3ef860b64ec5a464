#include "evdashregistration.h"

#include <QtQml>

namespace Zintu {
namespace EvDash {

void registerQmlTypes()
{
    const char *uri = "Zintu.EvDash";
    Q_UNUSED(uri)
    // The experience's manager and its value types join here as they are built.
}

} // namespace EvDash
} // namespace Zintu
