#ifndef ZEROCONFSERVICEBOOK_H
#define ZEROCONFSERVICEBOOK_H

#include "connection/discovery/zeroconfbrowser.h"

#include <QByteArrayList>
#include <QHash>

// What a browser of the mDNS daemon remembers of the services it follows, by
// a key of interface, protocol, name, type and domain: a service is added at
// its first resolution and updated at every later one, and its removal
// carries the address, port and TXT record last resolved (the daemon's
// removal names the service only).
class ZeroconfServiceBook
{
public:
    enum class Change { Added, Updated };

    // A TXT record as the map that the discovery reads: each "key=value"
    // entry split at its first "=", so a value may hold "="; "key=" and a
    // bare "key" give an empty value. A later entry of the same key wins.
    static QMap<QByteArray, QByteArray> txtMap(const QByteArrayList &entries);

    Change resolved(const QString &key, const ZeroconfService &service);
    // The service as last resolved, named as the removal names it; only the
    // name and type when it was never resolved.
    ZeroconfService removed(const QString &key, const QString &name, const QString &type);
    bool contains(const QString &key) const;
    // Every service resolved so far, forgotten here: the daemon that
    // announced them is gone.
    QList<ZeroconfService> takeAll();
    void clear();

private:
    QHash<QString, ZeroconfService> m_services;
};

#endif // ZEROCONFSERVICEBOOK_H
