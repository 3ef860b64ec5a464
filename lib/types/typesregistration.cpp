#include "types/typesregistration.h"

#include "types/interface.h"
#include "types/interfaces.h"
#include "types/paramtype.h"
#include "types/paramtypes.h"
#include "types/types.h"
#include "core/textsearchproxy.h"

#include <QtQml>

void registerCatalogueQmlTypes(const char *uri)
{
    // The unit catalogue lives for the whole process, so no engine may take
    // it over.
    qmlRegisterSingletonType<Types>(uri, 1, 0, "Types", [](QQmlEngine *, QJSEngine *) -> QObject * {
        Types *types = Types::instance();
        QQmlEngine::setObjectOwnership(types, QQmlEngine::CppOwnership);
        return types;
    });
    qmlRegisterSingletonType<Interfaces>(uri, 1, 0, "Interfaces", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new Interfaces();
    });
    // Search and a steady order for the lists of every area's pages.
    qmlRegisterType<TextSearchProxy>(uri, 1, 0, "TextSearchProxy");
}

void registerInterfaceQmlTypes(const char *uri)
{
    const QString uncreatable = QStringLiteral("Uncreatable");
    qmlRegisterUncreatableType<ParamTypes>(uri, 1, 0, "ParamTypes", uncreatable);
    qmlRegisterUncreatableType<ParamType>(uri, 1, 0, "ParamType", uncreatable);
    qmlRegisterUncreatableType<Interface>(uri, 1, 0, "Interface", uncreatable);
}
