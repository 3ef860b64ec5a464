/*
 * Feeds a vendor list to the base proxy and orders its rows by display name.
 */
#include "things/vendorsproxy.h"

#include "types/vendors.h"

VendorsProxy::VendorsProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    setSortRole(Vendors::RoleDisplayName);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

Vendors *VendorsProxy::vendors() const
{
    return m_vendors;
}

void VendorsProxy::setVendors(Vendors *vendors)
{
    if (m_vendors == vendors)
        return;
    m_vendors = vendors;
    setSourceList(vendors);
    emit vendorsChanged();
    // The constructor only sets how rows compare; this call orders them, once the new source is in
    // place.
    sort(0, Qt::AscendingOrder);
}

Vendor *VendorsProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}
