#ifndef BROWSERITEMS_H
#define BROWSERITEMS_H

#include "types/browseritem.h"
#include "types/objectlist.h"

#include <QSet>
#include <QUuid>

// The result of browsing one node of one thing: the entries below it, kept
// current by the thing manager while the user looks at it.
class BrowserItems : public ObjectList<BrowserItem>
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleDisplayName,
        RoleDescription,
        RoleIcon,
        RoleThumbnail,
        RoleBrowsable,
        RoleExecutable,
        RoleDisabled,
        RoleActionTypeIds,
        RoleMediaIcon
    };
    Q_ENUM(Roles)

    // itemId is empty for the root of the thing.
    BrowserItems(const QUuid &thingId, const QString &itemId, QObject *parent = nullptr);

    QUuid thingId() const;
    QString itemId() const;

    // True while a browse request for this list is outstanding.
    bool busy() const;
    void setBusy(bool busy);

    QList<BrowserItem *> list() const;

    virtual void addBrowserItem(BrowserItem *item);
    Q_INVOKABLE virtual BrowserItem *get(int index) const;
    Q_INVOKABLE virtual BrowserItem *getBrowserItem(const QString &itemId) const;

    // Removes the item's row and deletes it later; an item that is not in
    // the list changes nothing.
    void removeItem(BrowserItem *item);
    // Removes every item that is not in kept, in one pass, and deletes them
    // later.
    void keepOnly(const QSet<const BrowserItem *> &kept);

signals:
    void busyChanged();

private:
    QUuid m_thingId;
    QString m_itemId;
    bool m_busy = false;
    // A browse reply finds each of its entries by id.
    ObjectIndex<BrowserItem, QString> m_byId{this, [](const BrowserItem *i) { return i->id(); }};
};

#endif // BROWSERITEMS_H
