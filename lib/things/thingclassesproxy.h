#ifndef THINGCLASSESPROXY_H
#define THINGCLASSESPROXY_H

#include "core/objectlistproxy.h"
#include "types/thingclass.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QUuid>

class Engine;

// The thing classes that a person may add a thing of, sorted by display
// name (locale-aware), optionally grouped by base interface first. Classes
// that the server only creates by itself are never shown. Without an
// engine the proxy shows nothing.
class ThingClassesProxy : public ObjectListProxy<ThingClass>
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(QString filterInterface READ filterInterface WRITE setFilterInterface NOTIFY filterInterfaceChanged)
    Q_PROPERTY(bool includeProvidedInterfaces READ includeProvidedInterfaces WRITE setIncludeProvidedInterfaces
                       NOTIFY includeProvidedInterfacesChanged)
    Q_PROPERTY(bool matchEquivalentInterfaces READ matchEquivalentInterfaces WRITE setMatchEquivalentInterfaces
                       NOTIFY matchEquivalentInterfacesChanged)
    Q_PROPERTY(QString filterDisplayName READ filterDisplayName WRITE setFilterDisplayName
                       NOTIFY filterDisplayNameChanged)
    Q_PROPERTY(QUuid filterVendorId READ filterVendorId WRITE setFilterVendorId NOTIFY filterVendorIdChanged)
    Q_PROPERTY(QString filterVendorName READ filterVendorName WRITE setFilterVendorName
                       NOTIFY filterVendorNameChanged)
    Q_PROPERTY(QList<QUuid> shownThingClassIds READ shownThingClassIds WRITE setShownThingClassIds
                       NOTIFY shownThingClassIdsChanged)
    Q_PROPERTY(QList<QUuid> hiddenThingClassIds READ hiddenThingClassIds WRITE setHiddenThingClassIds
                       NOTIFY hiddenThingClassIdsChanged)
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)
    Q_PROPERTY(bool groupByInterface READ groupByInterface WRITE setGroupByInterface
                       NOTIFY groupByInterfaceChanged)

public:
    explicit ThingClassesProxy(QObject *parent = nullptr);

    Engine *engine() const;
    void setEngine(Engine *engine);

    // Compared exactly with the class's interfaces; with
    // includeProvidedInterfaces also with those it provides.
    QString filterInterface() const;
    void setFilterInterface(const QString &filterInterface);
    bool includeProvidedInterfaces() const;
    void setIncludeProvidedInterfaces(bool includeProvidedInterfaces);
    // With this, filterInterface also matches the names the server takes
    // as the same interface: the charger family goes by "chargers" on newer
    // servers, while its classes still list their own names.
    bool matchEquivalentInterfaces() const;
    void setMatchEquivalentInterfaces(bool matchEquivalentInterfaces);
    QString filterDisplayName() const;
    void setFilterDisplayName(const QString &filterDisplayName);
    QUuid filterVendorId() const;
    void setFilterVendorId(const QUuid &filterVendorId);
    QString filterVendorName() const;
    void setFilterVendorName(const QString &filterVendorName);
    QList<QUuid> shownThingClassIds() const;
    void setShownThingClassIds(const QList<QUuid> &shownThingClassIds);
    QList<QUuid> hiddenThingClassIds() const;
    void setHiddenThingClassIds(const QList<QUuid> &hiddenThingClassIds);
    // Matches the vendor's display name or the class's, ignoring case.
    QString filterString() const;
    void setFilterString(const QString &filterString);
    bool groupByInterface() const;
    void setGroupByInterface(bool groupByInterface);

    Q_INVOKABLE ThingClass *get(int index) const;
    // Clears the vendor, interface and display-name filters quietly: their
    // change signals stay silent.
    Q_INVOKABLE void resetFilter();

signals:
    void engineChanged();
    void filterInterfaceChanged();
    void includeProvidedInterfacesChanged();
    void matchEquivalentInterfacesChanged();
    void filterDisplayNameChanged();
    void filterVendorIdChanged();
    void filterVendorNameChanged();
    void shownThingClassIdsChanged();
    void hiddenThingClassIdsChanged();
    void filterStringChanged();
    void groupByInterfaceChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool matchesInterface(const ThingClass *thingClass) const;
    // The vendor's display name lower-cased; empty, with a warning, when
    // the vendor is unknown (then *known is false).
    QString vendorName(const ThingClass *thingClass, bool *known) const;

    QPointer<Engine> m_engine;
    QMetaObject::Connection m_vendorsChanged;
    QString m_filterInterface;
    bool m_includeProvidedInterfaces = false;
    bool m_matchEquivalentInterfaces = false;
    QString m_filterDisplayName;
    QUuid m_filterVendorId;
    QString m_filterVendorName;
    QList<QUuid> m_shownThingClassIds;
    QList<QUuid> m_hiddenThingClassIds;
    QString m_filterString;
    bool m_groupByInterface = false;
};

#endif // THINGCLASSESPROXY_H
