#ifndef VENDORSPROXY_H
#define VENDORSPROXY_H

#include "core/objectlistproxy.h"
#include "types/vendor.h"

#include <QPointer>

class Vendors;

// Every vendor, sorted by display name ignoring case; vendors whose names
// differ only in case keep their order. Without a list it shows nothing.
class VendorsProxy : public ObjectListProxy<Vendor>
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/vendors.h")
    Q_PROPERTY(Vendors *vendors READ vendors WRITE setVendors NOTIFY vendorsChanged)

public:
    explicit VendorsProxy(QObject *parent = nullptr);

    Vendors *vendors() const;
    void setVendors(Vendors *vendors);

    Q_INVOKABLE Vendor *get(int index) const;

signals:
    void vendorsChanged();

private:
    QPointer<Vendors> m_vendors;
};

#endif // VENDORSPROXY_H
