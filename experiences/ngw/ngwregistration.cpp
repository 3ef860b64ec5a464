#include "ngwregistration.h"

#include <QtQml>

namespace Zintu {
namespace Ngw {

void registerQmlTypes()
{
    const char *uri = "Zintu.Ngw";
    Q_UNUSED(uri)
    // The experience's manager and its value types join here as they are built.
}

} // namespace Ngw
} // namespace Zintu
