/*
 * Makes NgwManager a type that QML documents can create themselves.
 */
#include "ngwregistration.h"

#include "experiences/ngw/ngwmanager.h"

#include <QtQml>

namespace Zintu {
namespace Ngw {

void registerQmlTypes()
{
    qmlRegisterType<NgwManager>("Zintu.Ngw", 1, 0, "NgwManager");
}

} // namespace Ngw
} // namespace Zintu
