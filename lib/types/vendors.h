#ifndef VENDORS_H
#define VENDORS_H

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
};

#endif // VENDORS_H
