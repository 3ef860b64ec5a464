/*
 * Offers the vendors as list rows with id, name and display name, and finds one by id through an
 * index instead of a scan.
 */
#include "types/vendors.h"

Vendors::Vendors(QObject *parent)
    : ObjectList({
          {RoleId, "id", [](const Vendor *v) { return QVariant(v->id()); }},
          {RoleName, "name", [](const Vendor *v) { return QVariant(v->name()); }},
          {RoleDisplayName, "displayName", [](const Vendor *v) { return QVariant(v->displayName()); }},
      }, parent)
{
}

Vendor *Vendors::getVendor(const QUuid &vendorId) const
{
    return m_byId.value(vendorId);
}

// Set the vendor's id before adding it: the index is keyed by id, and Vendor has no signal for a
// changed id.
void Vendors::addVendor(Vendor *vendor)
{
    appendItem(vendor);
}

void Vendors::clearModel()
{
    clearItems(Disposal::DeleteLater);
}
