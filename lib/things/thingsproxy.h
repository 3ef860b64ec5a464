#ifndef THINGSPROXY_H
#define THINGSPROXY_H

#include "core/objectlistproxy.h"
#include "things/thing.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>

class Engine;
class Tags;
class Things;

// The things that a page shows: the engine's things, or those of a parent
// proxy, narrowed by any of the filters and sorted by name (then id), by
// base interface first, or by the value of a state. Proxies chain through
// parentProxy, each link narrowing the set further. Filters that read tags
// or the interface catalogue need the engine, also on a chained proxy.
//
// count follows the rows shown: it is announced once for every change of
// their number, whatever caused it (a filter, a state or tag change, rows
// added or removed by the source).
class ThingsProxy : public ObjectListProxy<Thing>
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(ThingsProxy *parentProxy READ parentProxy WRITE setParentProxy NOTIFY parentProxyChanged)

    Q_PROPERTY(QString filterTagId READ filterTagId WRITE setFilterTagId NOTIFY filterTagIdChanged)
    Q_PROPERTY(QString filterTagValue READ filterTagValue WRITE setFilterTagValue NOTIFY filterTagValueChanged)
    Q_PROPERTY(QString filterThingId READ filterThingId WRITE setFilterThingId NOTIFY filterThingIdChanged)
    Q_PROPERTY(QString hideTagId READ hideTagId WRITE setHideTagId NOTIFY hideTagIdChanged)
    Q_PROPERTY(QString hideTagValue READ hideTagValue WRITE setHideTagValue NOTIFY hideTagValueChanged)
    Q_PROPERTY(QStringList shownInterfaces READ shownInterfaces WRITE setShownInterfaces NOTIFY shownInterfacesChanged)
    Q_PROPERTY(QStringList hiddenInterfaces READ hiddenInterfaces WRITE setHiddenInterfaces
                       NOTIFY hiddenInterfacesChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY nameFilterChanged)
    Q_PROPERTY(QString baseInterface READ baseInterface WRITE setBaseInterface NOTIFY baseInterfaceChanged)
    Q_PROPERTY(QStringList shownThingClassIds READ shownThingClassIds WRITE setShownThingClassIds
                       NOTIFY shownThingClassIdsChanged)
    Q_PROPERTY(QStringList hiddenThingClassIds READ hiddenThingClassIds WRITE setHiddenThingClassIds
                       NOTIFY hiddenThingClassIdsChanged)
    Q_PROPERTY(QStringList shownThingIds READ shownThingIds WRITE setShownThingIds NOTIFY shownThingIdsChanged)
    Q_PROPERTY(QStringList hiddenThingIds READ hiddenThingIds WRITE setHiddenThingIds NOTIFY hiddenThingIdsChanged)
    Q_PROPERTY(QString requiredEventName READ requiredEventName WRITE setRequiredEventName
                       NOTIFY requiredEventNameChanged)
    Q_PROPERTY(QString requiredStateName READ requiredStateName WRITE setRequiredStateName
                       NOTIFY requiredStateNameChanged)
    Q_PROPERTY(QString requiredActionName READ requiredActionName WRITE setRequiredActionName
                       NOTIFY requiredActionNameChanged)
    Q_PROPERTY(bool showDigitalInputs READ showDigitalInputs WRITE setShowDigitalInputs NOTIFY showDigitalInputsChanged)
    Q_PROPERTY(bool showDigitalOutputs READ showDigitalOutputs WRITE setShowDigitalOutputs
                       NOTIFY showDigitalOutputsChanged)
    Q_PROPERTY(bool showAnalogInputs READ showAnalogInputs WRITE setShowAnalogInputs NOTIFY showAnalogInputsChanged)
    Q_PROPERTY(bool showAnalogOutputs READ showAnalogOutputs WRITE setShowAnalogOutputs NOTIFY showAnalogOutputsChanged)
    Q_PROPERTY(bool filterBatteryCritical READ filterBatteryCritical WRITE setFilterBatteryCritical
                       NOTIFY filterBatteryCriticalChanged)
    Q_PROPERTY(bool filterDisconnected READ filterDisconnected WRITE setFilterDisconnected
                       NOTIFY filterDisconnectedChanged)
    Q_PROPERTY(bool filterSetupFailed READ filterSetupFailed WRITE setFilterSetupFailed NOTIFY filterSetupFailedChanged)
    Q_PROPERTY(bool filterUpdates READ filterUpdates WRITE setFilterUpdates NOTIFY filterUpdatesChanged)
    Q_PROPERTY(QVariantMap paramsFilter READ paramsFilter WRITE setParamsFilter NOTIFY paramsFilterChanged)
    Q_PROPERTY(QVariantMap stateFilter READ stateFilter WRITE setStateFilter NOTIFY stateFilterChanged)

    Q_PROPERTY(bool groupByInterface READ groupByInterface WRITE setGroupByInterface NOTIFY groupByInterfaceChanged)
    Q_PROPERTY(QString sortStateName READ sortStateName WRITE setSortStateName NOTIFY sortStateNameChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)

public:
    explicit ThingsProxy(QObject *parent = nullptr);
    ~ThingsProxy() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    ThingsProxy *parentProxy() const;
    void setParentProxy(ThingsProxy *parentProxy);

    QString filterTagId() const { return m_filterTagId; }
    void setFilterTagId(const QString &filterTagId);
    QString filterTagValue() const { return m_filterTagValue; }
    void setFilterTagValue(const QString &filterTagValue);
    QString filterThingId() const { return m_filterThingId; }
    void setFilterThingId(const QString &filterThingId);
    QString hideTagId() const { return m_hideTagId; }
    void setHideTagId(const QString &hideTagId);
    QString hideTagValue() const { return m_hideTagValue; }
    void setHideTagValue(const QString &hideTagValue);
    QStringList shownInterfaces() const { return m_shownInterfaces; }
    void setShownInterfaces(const QStringList &shownInterfaces);
    QStringList hiddenInterfaces() const { return m_hiddenInterfaces; }
    void setHiddenInterfaces(const QStringList &hiddenInterfaces);
    QString nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString &nameFilter);
    // The kind under which a list groups a thing (ThingClass::baseInterface,
    // "uncategorized" included): a category's tile counts and its page lists
    // by it, so that both agree with the list's sections.
    QString baseInterface() const { return m_baseInterface; }
    void setBaseInterface(const QString &baseInterface);

    // Given and read as texts, kept as uuids: a text that is no uuid stands
    // for the null uuid, and a list is read back in the braced form.
    QStringList shownThingClassIds() const;
    void setShownThingClassIds(const QStringList &shownThingClassIds);
    QStringList hiddenThingClassIds() const;
    void setHiddenThingClassIds(const QStringList &hiddenThingClassIds);
    QStringList shownThingIds() const;
    void setShownThingIds(const QStringList &shownThingIds);
    QStringList hiddenThingIds() const;
    void setHiddenThingIds(const QStringList &hiddenThingIds);

    QString requiredEventName() const { return m_requiredEventName; }
    void setRequiredEventName(const QString &requiredEventName);
    QString requiredStateName() const { return m_requiredStateName; }
    void setRequiredStateName(const QString &requiredStateName);
    QString requiredActionName() const { return m_requiredActionName; }
    void setRequiredActionName(const QString &requiredActionName);

    bool showDigitalInputs() const { return m_showDigitalInputs; }
    void setShowDigitalInputs(bool showDigitalInputs);
    bool showDigitalOutputs() const { return m_showDigitalOutputs; }
    void setShowDigitalOutputs(bool showDigitalOutputs);
    bool showAnalogInputs() const { return m_showAnalogInputs; }
    void setShowAnalogInputs(bool showAnalogInputs);
    bool showAnalogOutputs() const { return m_showAnalogOutputs; }
    void setShowAnalogOutputs(bool showAnalogOutputs);

    bool filterBatteryCritical() const { return m_filterBatteryCritical; }
    void setFilterBatteryCritical(bool filterBatteryCritical);
    bool filterDisconnected() const { return m_filterDisconnected; }
    void setFilterDisconnected(bool filterDisconnected);
    bool filterSetupFailed() const { return m_filterSetupFailed; }
    void setFilterSetupFailed(bool filterSetupFailed);
    bool filterUpdates() const { return m_filterUpdates; }
    void setFilterUpdates(bool filterUpdates);

    // Values are compared as variants: the text "1" is not the number 1.
    QVariantMap paramsFilter() const { return m_paramsFilter; }
    void setParamsFilter(const QVariantMap &paramsFilter);
    QVariantMap stateFilter() const { return m_stateFilter; }
    void setStateFilter(const QVariantMap &stateFilter);

    bool groupByInterface() const { return m_groupByInterface; }
    // Announces the count on every change, also when it stays.
    void setGroupByInterface(bool groupByInterface);
    QString sortStateName() const { return m_sortStateName; }
    void setSortStateName(const QString &sortStateName);
    // Sorts and announces the order on every call, also an unchanged one.
    void setSortOrder(Qt::SortOrder sortOrder);

    // The thing shown at that row; null out of range.
    Q_INVOKABLE Thing *get(int index) const;
    // The thing with that id among all things of the chain's list, whether
    // this proxy shows it or not; null when there is none.
    Q_INVOKABLE Thing *getThing(const QUuid &thingId) const;
    // The row that shows the thing; -1 when it is filtered out or unknown.
    Q_INVOKABLE int indexOf(Thing *thing) const;

signals:
    void engineChanged();
    void parentProxyChanged();
    void filterTagIdChanged();
    void filterTagValueChanged();
    void filterThingIdChanged();
    void hideTagIdChanged();
    void hideTagValueChanged();
    void shownInterfacesChanged();
    void hiddenInterfacesChanged();
    void nameFilterChanged();
    void baseInterfaceChanged();
    void shownThingClassIdsChanged();
    void hiddenThingClassIdsChanged();
    void shownThingIdsChanged();
    void hiddenThingIdsChanged();
    void requiredEventNameChanged();
    void requiredStateNameChanged();
    void requiredActionNameChanged();
    void showDigitalInputsChanged();
    void showDigitalOutputsChanged();
    void showAnalogInputsChanged();
    void showAnalogOutputsChanged();
    void filterBatteryCriticalChanged();
    void filterDisconnectedChanged();
    void filterSetupFailedChanged();
    void filterUpdatesChanged();
    void paramsFilterChanged();
    void stateFilterChanged();
    void groupByInterfaceChanged();
    void sortStateNameChanged();
    void sortOrderChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private slots:
    void invalidateFilterInternal();

private:
    template<typename T>
    void setFilter(T &member, const T &value, void (ThingsProxy::*changed)());
    void setIdFilter(QList<QUuid> &member, const QStringList &value, void (ThingsProxy::*changed)());

    // Reads the engine's things, or the parent proxy once there is one.
    void useThings(Things *things);
    void useParentProxy(ThingsProxy *parentProxy);
    void followSource(QAbstractItemModel *source);
    // Follows the parent proxy once both it and the engine are there.
    void wireParentProxy();
    void onSourceDataChanged();

    Thing *thingAt(int sourceRow) const;
    bool passesTagFilters(const Thing *thing) const;
    bool passesKindFilters(const Thing *thing) const;
    bool passesStatusFilters(const Thing *thing) const;
    bool passesValueFilters(const Thing *thing) const;
    bool lessByState(int leftRow, int rightRow) const;

    QPointer<Engine> m_engine;
    QPointer<Tags> m_tags;
    QPointer<ThingsProxy> m_parentProxy;
    QPointer<Things> m_things;
    bool m_parentProxyWired = false;
    QMetaObject::Connection m_tagsCountChanged;
    QMetaObject::Connection m_engineDestroyed;
    QMetaObject::Connection m_parentProxyDestroyed;
    QMetaObject::Connection m_sourceDataChanged;

    QString m_filterTagId;
    QString m_filterTagValue;
    QString m_filterThingId;
    QUuid m_filterThingUuid;
    QString m_hideTagId;
    QString m_hideTagValue;
    QStringList m_shownInterfaces;
    QStringList m_hiddenInterfaces;
    QString m_nameFilter;
    QString m_nameFilterKey;
    QString m_baseInterface;
    QList<QUuid> m_shownThingClassIds;
    QList<QUuid> m_hiddenThingClassIds;
    QList<QUuid> m_shownThingIds;
    QList<QUuid> m_hiddenThingIds;
    QString m_requiredEventName;
    QString m_requiredStateName;
    QString m_requiredActionName;
    bool m_showDigitalInputs = false;
    bool m_showDigitalOutputs = false;
    bool m_showAnalogInputs = false;
    bool m_showAnalogOutputs = false;
    bool m_filterBatteryCritical = false;
    bool m_filterDisconnected = false;
    bool m_filterSetupFailed = false;
    bool m_filterUpdates = false;
    QVariantMap m_paramsFilter;
    QVariantMap m_stateFilter;
    bool m_groupByInterface = false;
    QString m_sortStateName;
};

#endif // THINGSPROXY_H
