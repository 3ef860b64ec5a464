#ifndef SERVERLOGGINGCATEGORIES_H
#define SERVERLOGGINGCATEGORIES_H

#include "admin/serverloggingcategory.h"
#include "types/objectlist.h"

#include <QVariantList>

// The server's logging categories in the server's order. The list owns them
// and announces a category's new level as a data change of its row.
class ServerLoggingCategories : public ObjectList<ServerLoggingCategory>
{
    Q_OBJECT

public:
    enum Roles {
        RoleName = Qt::UserRole,
        RoleLevel,
        RoleType,
        RoleDisplayName
    };
    Q_ENUM(Roles)

    explicit ServerLoggingCategories(QObject *parent = nullptr);

    Q_INVOKABLE ServerLoggingCategory *get(int index) const;

    // Replaces the whole list, within one model reset, by the server's
    // descriptions.
    void createFromVariantList(const QVariantList &list);
};

#endif // SERVERLOGGINGCATEGORIES_H
