/*
 * Turns the server's descriptions into the rows of a list model: each entry becomes a category
 * parented to the list, its level signal is tied to that row's level role, and then it is
 * appended.
 */
#include "admin/serverloggingcategories.h"

ServerLoggingCategories::ServerLoggingCategories(QObject *parent)
    : ObjectList({
          {RoleName, "name", [](const ServerLoggingCategory *c) { return QVariant(c->name()); }},
          {RoleLevel, "level", [](const ServerLoggingCategory *c) { return QVariant(int(c->level())); }},
          {RoleType, "type", [](const ServerLoggingCategory *c) { return QVariant(int(c->type())); }},
          {RoleDisplayName, "displayName", [](const ServerLoggingCategory *c) { return QVariant(c->displayName()); }},
      }, parent)
{
}

ServerLoggingCategory *ServerLoggingCategories::get(int index) const
{
    return ObjectList::get(index);
}

void ServerLoggingCategories::createFromVariantList(const QVariantList &list)
{
    rebuildItems(Disposal::DeleteLater, [this, &list]() {
        for (const QVariant &entry : list) {
            auto *category = new ServerLoggingCategory(entry.toMap(), this);
            // The level is the one property with a change signal, so no other role is announced.
            connect(category, &ServerLoggingCategory::levelChanged, this,
                    [this, category]() { announceItemChange(category, {RoleLevel}); });
            appendItem(category);
        }
    });
}
