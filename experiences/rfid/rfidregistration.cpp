#include "rfidregistration.h"

#include <QtQml>

namespace Zintu {
namespace Rfid {

void registerQmlTypes()
{
    const char *uri = "Zintu.Rfid";
    Q_UNUSED(uri)
    // The experience's manager and its value types join here as they are built.
}

} // namespace Rfid
} // namespace Zintu
