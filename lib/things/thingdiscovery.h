#ifndef THINGDISCOVERY_H
#define THINGDISCOVERY_H

#include "connection/session/listfetches.h"
#include "core/buildbudget.h"
#include "core/idhash.h"
#include "engine/enginebinding.h"
#include "things/thing.h"

#include <QAbstractListModel>
#include <QList>
#include <QUuid>
#include <QVariantList>

class Engine;
class ThingDescriptor;

// The devices that the server finds for a thing class, for the set-up
// wizard. Each search starts afresh: the results and the requests of the
// earlier ones are forgotten, so a late reply to them adds nothing. The
// results stay children of the discovery, so a descriptor the interface
// still holds outlives a new search.
class ThingDiscovery : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("things/thingdescriptor.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(QString displayMessage READ displayMessage NOTIFY busyChanged)
    // Why the search could not be completed, by a key of each class whose
    // search failed; empty while nothing failed. A failed search is not
    // one that found nothing.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    // What the replies of one search may make this program build (see
    // BuildBudget), far above the devices that one network holds. A thing
    // found costs the interface some 12 us to take in: 10 000 take an
    // eighth of a second.
    static constexpr BuildBudget DescriptorBudget{"discovered things", 10000};

    enum Roles {
        RoleId = Qt::UserRole,
        RoleThingId,
        RoleName,
        RoleDescription,
    };
    Q_ENUM(Roles)

    explicit ThingDiscovery(QObject *parent = nullptr);
    ~ThingDiscovery() override;

    Engine *engine() const;
    // A new engine forgets the requests sent to the previous one.
    void setEngine(Engine *engine);

    // True while a request of the current search has no reply yet.
    bool busy() const;
    QString displayMessage() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Searches again for the classes whose search failed, adding to the
    // results.
    Q_INVOKABLE void fetchAgain();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Starts a search for one class; -1 without an engine or a connection.
    // The results are cleared in any case.
    Q_INVOKABLE int discoverThings(const QUuid &thingClassId, const QVariantList &discoveryParams = QVariantList());
    // Searches for every class that implements or provides the interface,
    // is found reliably by discovery and may be created from a result.
    Q_INVOKABLE QList<int> discoverThingsByInterface(const QString &interfaceName);

    // Null out of range.
    Q_INVOKABLE ThingDescriptor *get(int index) const;

signals:
    void engineChanged();
    void busyChanged();
    void countChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void discoverThingsReply(int commandId, Thing::ThingError thingError, const QString &displayMessage);

private slots:
    int discoverThingsInternal(const QUuid &thingClassId, const QVariantList &discoveryParams = QVariantList());
    int sendDiscovery(const QUuid &thingClassId, const QVariantList &discoveryParams);
    void discoverThingsResponse(int commandId, const QVariantMap &params);

private:
    // Clears the results and forgets the requests of the search so far;
    // false, with a warning, when no search can be sent.
    bool startSearch();
    bool contains(const QUuid &descriptorId) const;
    void forgetPending();
    ThingDescriptor *readDescriptor(const QVariantMap &descriptorMap);

    EngineBinding m_binding;
    QList<int> m_pending;
    QList<ThingDescriptor *> m_results;
    // The ids of the results: a reply lists each device once, and the
    // replies of a search by interface may list one again.
    IdSet m_resultIds;
    QString m_displayMessage;
    ListFetches m_listFetches{[]() {},
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
};

#endif // THINGDISCOVERY_H
