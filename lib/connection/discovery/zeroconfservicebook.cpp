/*
 * Keeps the last resolved state of each service by key, so that a removal can still report the
 * address and port it had.
 */
#include "connection/discovery/zeroconfservicebook.h"

QMap<QByteArray, QByteArray> ZeroconfServiceBook::txtMap(const QByteArrayList &entries)
{
    QMap<QByteArray, QByteArray> map;
    for (const QByteArray &entry : entries) {
        const qsizetype separator = entry.indexOf('=');
        if (separator < 0)
            map.insert(entry, QByteArray());
        else
            map.insert(entry.left(separator), entry.mid(separator + 1));
    }
    return map;
}

ZeroconfServiceBook::Change ZeroconfServiceBook::resolved(const QString &key, const ZeroconfService &service)
{
    // Asked before the insert, which would make every key look known and every service an update.
    const bool known = m_services.contains(key);
    m_services.insert(key, service);
    return known ? Change::Updated : Change::Added;
}

ZeroconfService ZeroconfServiceBook::removed(const QString &key, const QString &name, const QString &type)
{
    // For an unknown key this takes a default-constructed service, so the caller gets a null
    // address and port 0 with the name and type.
    ZeroconfService service = m_services.take(key);
    service.name = name;
    service.type = type;
    return service;
}

bool ZeroconfServiceBook::contains(const QString &key) const
{
    return m_services.contains(key);
}

QList<ZeroconfService> ZeroconfServiceBook::takeAll()
{
    QList<ZeroconfService> services = m_services.values();
    m_services.clear();
    return services;
}

void ZeroconfServiceBook::clear()
{
    m_services.clear();
}
