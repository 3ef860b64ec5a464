#ifndef ZONETHINGSPROXY_H
#define ZONETHINGSPROXY_H

#include "things/thingsbynameproxy.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

// The server's things that may still be assigned to a role of a zone: all
// but those already there and, once role names one of the zone's thing
// lists ("thermostats", "windowSensors"…), only those whose class
// implements an interface that serves that role; sorted by name. The pages
// choose from it.
class ZoneThingsProxy : public ThingsByNameProxy
{
    Q_OBJECT
    Q_PROPERTY(QList<QUuid> excludedThingIds READ excludedThingIds WRITE setExcludedThingIds
                       NOTIFY excludedThingIdsChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY roleChanged)

public:
    explicit ZoneThingsProxy(QObject *parent = nullptr);

    QList<QUuid> excludedThingIds() const;
    void setExcludedThingIds(const QList<QUuid> &excludedThingIds);

    QString role() const;
    void setRole(const QString &role);

    // The interfaces of which a thing needs one to serve that role; empty
    // for a role this program does not know, which every thing may take.
    static QStringList fittingInterfaces(const QString &role);

signals:
    void excludedThingIdsChanged();
    void roleChanged();

protected:
    bool showsThing(const Thing *thing) const override;

private:
    QList<QUuid> m_excludedThingIds;
    QString m_role;
};

#endif // ZONETHINGSPROXY_H
