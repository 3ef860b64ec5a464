#ifndef VENDORS_H
#define VENDORS_H

#include "core/idhash.h"
#include "types/objectlist.h"
#include "types/vendor.h"

// The server's vendors. Clearing deletes them later.
class Vendors : public ObjectList<Vendor>
{
    Q_OBJECT

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleName,
        RoleDisplayName
    };
    Q_ENUM(Roles)

    explicit Vendors(QObject *parent = nullptr);

    Q_INVOKABLE Vendor *getVendor(const QUuid &vendorId) const;

    void addVendor(Vendor *vendor);
    void clearModel();

private:
    // Looked up per thing class that a set-up page lists.
    ObjectIndex<Vendor, HashedUuid> m_byId{this, [](const Vendor *v) { return HashedUuid(v->id()); }};
};

#endif // VENDORS_H
