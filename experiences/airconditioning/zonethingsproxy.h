#ifndef ZONETHINGSPROXY_H
#define ZONETHINGSPROXY_H

#include "things/thingsbynameproxy.h"

#include <QList>
#include <QUuid>

// The server's things that may still be assigned to a role of a zone: all
// but those already there, sorted by name. The pages choose from it.
class ZoneThingsProxy : public ThingsByNameProxy
{
    Q_OBJECT
    Q_PROPERTY(QList<QUuid> excludedThingIds READ excludedThingIds WRITE setExcludedThingIds
                       NOTIFY excludedThingIdsChanged)

public:
    explicit ZoneThingsProxy(QObject *parent = nullptr);

    QList<QUuid> excludedThingIds() const;
    void setExcludedThingIds(const QList<QUuid> &excludedThingIds);

signals:
    void excludedThingIdsChanged();

protected:
    bool offers(const Thing *thing) const override;

private:
    QList<QUuid> m_excludedThingIds;
};

#endif // ZONETHINGSPROXY_H
