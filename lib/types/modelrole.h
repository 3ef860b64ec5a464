#ifndef MODELROLE_H
#define MODELROLE_H

#include <QtCore/qnamespace.h>

// A list states its roles from 0 (see ObjectListModelBase); views, proxies
// and change signals number them from Qt::UserRole on, since below it Qt's
// own roles mean a text to display, an alignment, a check state. A role
// stated from Qt::UserRole on already keeps its number.
constexpr int modelRole(int role)
{
    return role < Qt::UserRole ? Qt::UserRole + role : role;
}

#endif // MODELROLE_H
