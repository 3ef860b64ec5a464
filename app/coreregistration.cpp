#include "coreregistration.h"

#include <QtQml>

namespace Zintu {
namespace Core {

void registerQmlTypes()
{
    const char *uri = "Zintu";
    Q_UNUSED(uri)
    // Registrations are grouped by area, in the order the documents rely on:
    // a later registration of a name replaces an earlier one.
}

} // namespace Core
} // namespace Zintu
