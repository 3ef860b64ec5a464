#ifndef INTERFACESPROXY_H
#define INTERFACESPROXY_H

#include "core/objectlistproxy.h"
#include "types/interface.h"

#include <QPointer>
#include <QStringList>

class Engine;
class Things;
class ThingsProxy;

// The engine's interface catalogue narrowed to the interfaces that some
// thing of the given lists supports and that have events, actions or
// states, as asked; with none of the three asked for, it has no rows. The
// thing lists are read at each filtering, not followed: the proxy filters
// again when one of its own properties is written or the catalogue is
// rebuilt. count is announced after each of these.
class InterfacesProxy : public ObjectListProxy<Interface>
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("things/things.h")
    Q_MOC_INCLUDE("things/thingsproxy.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(QStringList shownInterfaces READ shownInterfaces WRITE setShownInterfaces
                       NOTIFY shownInterfacesChanged)
    Q_PROPERTY(Things *thingsFilter READ thingsFilter WRITE setThingsFilter NOTIFY thingsFilterChanged)
    Q_PROPERTY(ThingsProxy *thingsProxyFilter READ thingsProxyFilter WRITE setThingsProxyFilter
                       NOTIFY thingsProxyFilterChanged)
    Q_PROPERTY(bool showEvents READ showEvents WRITE setShowEvents NOTIFY showEventsChanged)
    Q_PROPERTY(bool showActions READ showActions WRITE setShowActions NOTIFY showActionsChanged)
    Q_PROPERTY(bool showStates READ showStates WRITE setShowStates NOTIFY showStatesChanged)

public:
    explicit InterfacesProxy(QObject *parent = nullptr);

    Engine *engine() const;
    void setEngine(Engine *engine);
    QStringList shownInterfaces() const;
    void setShownInterfaces(const QStringList &shownInterfaces);
    Things *thingsFilter() const;
    void setThingsFilter(Things *thingsFilter);
    ThingsProxy *thingsProxyFilter() const;
    void setThingsProxyFilter(ThingsProxy *thingsProxyFilter);
    bool showEvents() const;
    void setShowEvents(bool showEvents);
    bool showActions() const;
    void setShowActions(bool showActions);
    bool showStates() const;
    void setShowStates(bool showStates);

    // The interface shown at that row; null out of range.
    Q_INVOKABLE Interface *get(int index) const;
    // The shown interface of that name (exact); null when it is hidden or
    // unknown.
    Q_INVOKABLE Interface *getInterface(const QString &name) const;

signals:
    void engineChanged();
    void shownInterfacesChanged();
    void thingsFilterChanged();
    void thingsProxyFilterChanged();
    void showEventsChanged();
    void showActionsChanged();
    void showStatesChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void setFlag(bool &member, bool value, void (InterfacesProxy::*changed)());
    // Filters again and announces count once, unless it was announced since
    // that many announcements (by default: from now on).
    void refilterAndAnnounce(int announcementsBefore = -1);
    void announceCount(int announcementsBefore);
    template<typename List>
    bool supports(const List *things, const QString &interfaceName) const;

    QPointer<Engine> m_engine;
    QStringList m_shownInterfaces;
    QPointer<Things> m_thingsFilter;
    QPointer<ThingsProxy> m_thingsProxyFilter;
    bool m_showEvents = false;
    bool m_showActions = false;
    bool m_showStates = false;
    int m_countAnnouncements = 0;
    int m_announcementsBeforeRebuild = 0;
};

#endif // INTERFACESPROXY_H
