/*
 * Plain storage for a vendor's id and names; the setters emit nothing, so fill the object before
 * the interface reads it.
 */
#include "types/vendor.h"

Vendor::Vendor(const QUuid &id, const QString &name, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_name(name)
{
}

QUuid Vendor::id() const { return m_id; }
void Vendor::setId(const QUuid &id) { m_id = id; }

QString Vendor::name() const { return m_name; }
void Vendor::setName(const QString &name) { m_name = name; }

QString Vendor::displayName() const { return m_displayName; }
void Vendor::setDisplayName(const QString &displayName) { m_displayName = displayName; }
