#ifndef THINGMANAGER_H
#define THINGMANAGER_H

#include "core/buildbudget.h"
#include "core/replylists.h"
#include "core/idhash.h"
#include "connection/session/listfetches.h"
#include "connection/session/notificationregistration.h"
#include "things/thing.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QVariant>

#include <functional>

class BrowserItem;
class BrowserItems;
class CommandChannel;
class Interface;
class IOConnections;
class JsonRpcClient;
class ParamTypes;
class Plugins;
class SlicedIntake;
class ThingClasses;
class ThingGroup;
class Things;
class Vendors;
class WireObject;

// The client of the server's "Integrations" namespace for one session: it
// fetches the server's thing classes, things, IO connections, plugins and
// vendors after each connection, keeps them current from the notifications,
// and runs and browses things. Its five lists live as long as the manager;
// clear() empties them in place.
class ThingManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/thingclasses.h")
    Q_MOC_INCLUDE("things/thinggroup.h")
    Q_MOC_INCLUDE("types/interface.h")
    Q_MOC_INCLUDE("things/things.h")
    Q_MOC_INCLUDE("types/browseritem.h")
    Q_MOC_INCLUDE("types/browseritems.h")
    Q_MOC_INCLUDE("types/ioconnections.h")
    Q_MOC_INCLUDE("types/plugins.h")
    Q_MOC_INCLUDE("types/vendors.h")
    Q_PROPERTY(Vendors *vendors READ vendors CONSTANT)
    Q_PROPERTY(Plugins *plugins READ plugins CONSTANT)
    Q_PROPERTY(Things *things READ things CONSTANT)
    Q_PROPERTY(ThingClasses *thingClasses READ thingClasses CONSTANT)
    Q_PROPERTY(IOConnections *ioConnections READ ioConnections CONSTANT)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // Whether the IO connections or the plugins are on their way, once the
    // things are in.
    Q_PROPERTY(bool listsLoading READ listsLoading NOTIFY listsLoadingChanged)
    // Why the IO connections ("ioConnections") or the plugins ("plugins")
    // could not be loaded; empty while nothing failed.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    // What the server does with the rules that use a thing being removed.
    enum RemovePolicy : int {
        RemovePolicyNone,
        RemovePolicyCascade,
        RemovePolicyUpdate,
    };
    Q_ENUM(RemovePolicy)

    // What one reply of the fetch may make this program build (see
    // BuildBudget), far above what a large home needs: one of 10 000 things
    // over 2 000 classes, or the 29 411 things that fit the session's value
    // limit, loads whole. Bounded are the entries that cost many times the
    // variants the session made of them (bench_replybudget measures both):
    // of heap, a bare thing class takes 3 KB, a bare type 430 to 650 bytes,
    // a bare plugin 620 bytes and a bare vendor 250 bytes, where its
    // variant took 32; a thing of nothing but its id and class takes 2 KB,
    // where its variants took 600 bytes. Beside each limit the most that a
    // reply of bare entries may take. (A param, state or IO connection takes
    // no more than its variants did, and those without an id of their own
    // share one entry; IO connections are bounded all the same, since their
    // list also grows by notification.)
    //
    // A server with every plugin has a few thousand classes (30 MB).
    static constexpr BuildBudget ThingClassBudget{"thing classes", 10000};
    // Those 2 000 classes have 132 000 types, each event and action type
    // and its params counted (260 MB).
    static constexpr BuildBudget ThingClassTypeBudget{"param, state, event and action types of thing classes",
                                                      400000};
    // 100 MB.
    static constexpr BuildBudget ThingBudget{"things", 50000};
    // A server has a few hundred plugins and vendors (6 MB, 43 MB and 2.5 MB).
    static constexpr BuildBudget PluginBudget{"plugins", 10000};
    static constexpr BuildBudget PluginParamTypeBudget{"param types of plugins", 100000};
    static constexpr BuildBudget VendorBudget{"vendors", 10000};
    // Thousands of things wired pairwise.
    static constexpr BuildBudget IOConnectionBudget{"IO connections", 50000};
    // A folder of a media library or a device's menu.
    static constexpr BuildBudget BrowserItemBudget{"browser items", 50000};

    explicit ThingManager(JsonRpcClient *jsonRpcClient, QObject *parent = nullptr);
    ~ThingManager() override;

    JsonRpcClient *jsonRpcClient() const;

    Vendors *vendors() const;
    Plugins *plugins() const;
    Things *things() const;
    ThingClasses *thingClasses() const;
    IOConnections *ioConnections() const;

    // True from construction and from init() until the things have arrived;
    // IO connections, plugins and vendors may still be on their way then.
    bool fetchingData() const;
    bool listsLoading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for the lists whose request failed.
    Q_INVOKABLE void fetchAgain();

    // Whether values of that param type stay out of the log: those of
    // password input, as the fetched thing classes tell, and those of a type
    // no fetched class has (nothing tells that they are harmless).
    bool isSecretParam(const QUuid &paramTypeId) const;

    // Empties the five lists; called by the engine on every connection change.
    void clear();
    // Fetches thing classes, then things (the fetch counts as done here),
    // then IO connections and plugins, then vendors.
    void init();

    // Sends "Integrations.ExecuteAction" and returns its command id; the
    // reply comes as executeActionReply with that id. Each param is a map
    // {"paramTypeId", "value"}.
    Q_INVOKABLE int executeAction(const QUuid &thingId, const QUuid &actionTypeId,
                                  const QVariantList &params = QVariantList());

    // Browsing returns a list that the caller owns; it stays busy until the
    // reply has been merged into it, or the request failed (the rows stay).
    Q_INVOKABLE BrowserItems *browseThing(const QUuid &thingId, const QString &itemId = QString());
    Q_INVOKABLE void refreshBrowserItems(BrowserItems *browserItems);
    // An item that the caller owns, filled when the reply arrives.
    Q_INVOKABLE BrowserItem *browserItem(const QUuid &thingId, const QString &itemId);
    Q_INVOKABLE int executeBrowserItem(const QUuid &thingId, const QString &itemId);
    Q_INVOKABLE int executeBrowserItemAction(const QUuid &thingId, const QString &itemId,
                                             const QUuid &actionTypeId,
                                             const QVariantList &params = QVariantList());

    // Links a state of one thing to a state of another on the server. The
    // replies only go to the log: the link enters and leaves ioConnections
    // with the server's notifications.
    Q_INVOKABLE int connectIO(const QUuid &inputThingId, const QUuid &inputStateTypeId,
                              const QUuid &outputThingId, const QUuid &outputStateTypeId, bool inverted);
    Q_INVOKABLE int disconnectIO(const QUuid &ioConnectionId);

    // Whether the server logs a state, action or event of a thing. The thing's
    // logged type ids change when the server sends the thing again.
    Q_INVOKABLE int setStateLogging(const QUuid &thingId, const QUuid &stateTypeId, bool enabled);
    Q_INVOKABLE int setActionLogging(const QUuid &thingId, const QUuid &actionTypeId, bool enabled);
    Q_INVOKABLE int setEventLogging(const QUuid &thingId, const QUuid &eventTypeId, bool enabled);

    // --- Adding and pairing things
    //
    // Each sends one request and returns its command id; the reply comes as
    // the matching ...Reply signal with that id, before any list changes. A
    // request lost with the link comes back the same way, with error -1.
    // Params are lists of {"paramTypeId", "value"} maps, sent as given.
    Q_INVOKABLE int addThing(const QUuid &thingClassId, const QString &name, const QVariantList &thingParams);
    Q_INVOKABLE int addDiscoveredThing(const QUuid &thingClassId, const QUuid &thingDescriptorId,
                                       const QString &name, const QVariantList &thingParams);
    Q_INVOKABLE int pairThing(const QUuid &thingClassId, const QVariantList &thingParams, const QString &name);
    Q_INVOKABLE int pairDiscoveredThing(const QUuid &thingDescriptorId, const QVariantList &thingParams,
                                        const QString &name);
    Q_INVOKABLE int rePairThing(const QUuid &thingId, const QVariantList &thingParams,
                                const QString &name = QString());
    Q_INVOKABLE int confirmPairing(const QUuid &pairingTransactionId, const QString &secret = QString(),
                                   const QString &username = QString());

    // Whether the address that a sign-in page reached ends the OAuth pairing
    // that signs in at signInAddress: the address the sign-in names as its
    // "redirect_uri" (scheme, host, port and path; the query carries the
    // code), else a secure address on the loopback host or a secure address
    // whose path names "device-complete". The address carries the sign-in's
    // code to the server, so no other page may pass.
    Q_INVOKABLE static bool completesOAuthPairing(const QString &address, const QString &signInAddress);
    // Whether the sign-in address the server gave may be opened in the
    // browser: only a web page (http or https, with a host), never a local
    // file, a program's own scheme or anything else the system would run.
    Q_INVOKABLE static bool opensOAuthSignIn(const QString &address);

    // The error named by a "thingError" key; -1 for a key the enum lacks.
    static Thing::ThingError errorFromString(const QByteArray &thingError);

    // The data as indented JSON, with secret param values and secret keys
    // replaced; with allParamsSecret every param value is. Every dump of a
    // request or reply that may carry thing params goes through here.
    QByteArray loggable(const QVariant &data, bool allParamsSecret = false) const;

    // --- Editing, reconfiguring and removing things
    // None of these changes a list: the thing changes with the server's
    // notifications. Each reply comes as the signal of the same name with
    // the command id; a request lost with the link too, as failed (-1).
    Q_INVOKABLE int editThing(const QUuid &thingId, const QString &name);
    // The server answers with "Integrations.ThingSettingChanged" for each
    // setting it stored, and only then; its reply gives no signal, so a
    // refused setting shows as the stored value staying.
    Q_INVOKABLE int setThingSettings(const QUuid &thingId, const QVariantList &settings);
    Q_INVOKABLE int reconfigureThing(const QUuid &thingId, const QVariantList &thingParams);
    Q_INVOKABLE int reconfigureDiscoveredThing(const QUuid &thingDescriptorId, const QVariantList &paramOverride);
    // Refused with ThingErrorThingInRule and the ids of those rules when
    // rules use the thing and no policy says what becomes of them.
    Q_INVOKABLE int removeThing(const QUuid &thingId, ThingManager::RemovePolicy policy = RemovePolicyNone);
    // Stores a plugin's configuration; the reply comes as
    // savePluginConfigReply. Each entry is a map {"paramTypeId", "value"}.
    int setPluginConfiguration(const QUuid &pluginId, const QVariantList &configuration);

public slots:
    // A thing of the interface whose members are the things the proxy (a
    // ThingsProxy) shows. The manager is its parent; it is released once the
    // proxy is destroyed. Null without an interface or a proxy of things.
    // The proxy is taken by its base: the thing proxy reads the engine,
    // which the manager may not reach.
    ThingGroup *createGroup(Interface *interface, QAbstractItemModel *things);

signals:
    void fetchingDataChanged();
    void listsLoadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    // The server's answer to a request of the fetch could not be read, or
    // would build more than this program holds: nothing of it was built. The
    // fetch is not over: the session is of no use without what it asked
    // for, and the engine connects again.
    void fetchUnreadable();
    // The server refused a request of the fetch (the thing classes or the
    // things): going on would show a server without things. The fetch is
    // not over, and the engine connects again.
    void fetchRefused();
    // The last reply of the fetch, the vendors, has been taken.
    void listsFetched();
    void thingStateChanged(const QUuid &thingId, const QUuid &stateTypeId, const QVariant &value);
    void thingAdded(Thing *thing);
    // The thing is deleted only once control returns to the event loop.
    void thingRemoved(Thing *thing);
    // Declared for the interface documents; events reach them through
    // Thing::eventTriggered of the thing concerned.
    void eventTriggered(const QUuid &thingId, const QUuid &eventTypeId, const QVariantMap &params);
    void notificationReceived(const QString &thingId, const QString &eventTypeId, const QVariantList &params);

    void executeActionReply(int commandId, Thing::ThingError thingError, const QString &displayMessage);
    void executeBrowserItemReply(int commandId, Thing::ThingError thingError, const QString &displayMessage);
    void executeBrowserItemActionReply(int commandId, Thing::ThingError thingError, const QString &displayMessage);

    void addThingReply(int commandId, Thing::ThingError thingError, const QUuid &thingId,
                       const QString &displayMessage);
    void pairThingReply(int commandId, Thing::ThingError thingError, const QUuid &pairingTransactionId,
                        const QString &setupMethod, const QString &displayMessage, const QString &oAuthUrl);
    void confirmPairingReply(int commandId, Thing::ThingError thingError, const QUuid &thingId,
                             const QString &displayMessage);
    void editThingReply(int commandId, Thing::ThingError thingError);
    // -1 for a request lost with the link.
    void connectIOReply(int commandId, Thing::ThingError thingError);
    void disconnectIOReply(int commandId, Thing::ThingError thingError);
    void reconfigureThingReply(int commandId, Thing::ThingError thingError, const QString &displayMessage);
    void removeThingReply(int commandId, Thing::ThingError thingError, const QStringList &ruleIds);
    void savePluginConfigReply(int commandId, Thing::ThingError thingError);
    // The stored values still come only by notification; this tells whether
    // the server took them, or why not.
    void setThingSettingsReply(int commandId, Thing::ThingError thingError);

private:
    using ReplyMethod = void (ThingManager::*)(int commandId, const QVariantMap &params);
    // Sends one request over the session, naming the method of this object
    // that receives the reply, and returns the command id; -1 when nothing
    // was sent. lists: those that the reply fills (see CommandChannel::send).
    int sendCommand(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                    const QList<ReplyLists::List> &lists = {});
    using ObjectReplyMethod = void (ThingManager::*)(int commandId, const WireObject &params);
    int sendCommand(const QString &method, ReplyMethod replyMethod, ObjectReplyMethod objectReplyMethod,
                    const QList<ReplyLists::List> &lists);
    // The first fetch's replies as the lean parser read them, when they
    // succeed: they are the largest of all, and a variant map of them costs
    // more than the parse.
    void getThingClassesObjectResponse(int commandId, const WireObject &params);
    void getThingsObjectResponse(int commandId, const WireObject &params);
    // The classes and the things of the first fetch are taken in a slice
    // at a time (see SlicedIntake): a large home's are thousands of heavy
    // objects. The namespace's notifications wait meanwhile, so that each
    // finds the thing or the class it names.
    void addFetchedThingClass(ThingClass *thingClass);
    // read(index) reads entry index of the reply.
    void takeInThings(qsizetype count, std::function<void(qsizetype index)> read);
    template<typename W>
    void readFetchedThing(const typename W::Map &thingMap);
    // Lists the things read, up to that many of them.
    void listFetchedThings(qsizetype upTo);
    void forgetFetchedThings();
    void requestThings();
    void requestVendors();
    void endThingFetch();

private slots:
    void notificationReceived(const QVariantMap &data);

    // Reply slots get every request of theirs back once: as its reply, or
    // as a failure with empty params when the link drops first.
    void getThingClassesResponse(int commandId, const QVariantMap &params);
    void getThingsResponse(int commandId, const QVariantMap &params);
    void getIOConnectionsResponse(int commandId, const QVariantMap &params);
    void getPluginsResponse(int commandId, const QVariantMap &params);
    void getVendorsResponse(int commandId, const QVariantMap &params);

    void executeActionResponse(int commandId, const QVariantMap &params);
    void browseThingResponse(int commandId, const QVariantMap &params);
    void browserItemResponse(int commandId, const QVariantMap &params);
    void executeBrowserItemResponse(int commandId, const QVariantMap &params);
    void executeBrowserItemActionResponse(int commandId, const QVariantMap &params);

    void connectIOResponse(int commandId, const QVariantMap &params);
    void disconnectIOResponse(int commandId, const QVariantMap &params);
    void setStateLoggingResponse(int commandId, const QVariantMap &params);
    void setActionLoggingResponse(int commandId, const QVariantMap &params);
    void setEventLoggingResponse(int commandId, const QVariantMap &params);

    void addThingResponse(int commandId, const QVariantMap &params);
    void pairThingResponse(int commandId, const QVariantMap &params);
    void confirmPairingResponse(int commandId, const QVariantMap &params);
    void editThingResponse(int commandId, const QVariantMap &params);
    void setThingSettingsResponse(int commandId, const QVariantMap &params);
    void reconfigureThingResponse(int commandId, const QVariantMap &params);
    void removeThingResponse(int commandId, const QVariantMap &params);
    void setPluginConfigResponse(int commandId, const QVariantMap &params);

private:
    void handleNotification(const QVariantMap &data);
    void handleStateChanged(const QVariantMap &params);
    void handleThingAdded(const QVariantMap &params, const QVariantMap &message);
    void handleThingRemoved(const QVariantMap &params);
    void handleThingChanged(const QVariantMap &params, const QVariantMap &message);
    void handleThingSettingChanged(const QVariantMap &params);
    void handleEventTriggered(const QVariantMap &params, const QVariantMap &message);
    void handleIOConnectionAdded(const QVariantMap &params);
    void handleIOConnectionRemoved(const QVariantMap &params);

    int sendBrowseRequest(BrowserItems *browserItems);
    int sendLoggingSwitch(const QString &method, const QUuid &thingId, const char *typeIdKey,
                          const QUuid &typeId, bool enabled, ReplyMethod replyMethod);
    // Whether the reply being handled is a request lost with the link.
    bool lostWithTheLink() const;
    // For a reply of the first fetch: whether it could not be read, which
    // is then told with fetchUnreadable().
    bool unreadable(const char *what);
    // For a reply of the first fetch: whether the server refused it (on a
    // live session, for a reason other than the session's sign-in), which
    // is then told with fetchRefused().
    bool refusedByTheServer(const char *what);
    // For a reply of the fetch: whether count entries fit the budget; when
    // not, the reply is refused as one that could not be read.
    bool admits(const BuildBudget &budget, qsizetype count);
    // The same for the classes and the types they would make, in either
    // form of the list.
    template<typename List>
    bool admitsThingClasses(const List &thingClasses);
    void setFetchingData(bool fetchingData);
    // Remembers the param types whose values must stay out of the log.
    void collectSecretParamTypes(const ThingClass *thingClass);
    void collectSecretParamTypes(const ParamTypes *paramTypes);

    Vendors *m_vendors = nullptr;
    Plugins *m_plugins = nullptr;
    Things *m_things = nullptr;
    ThingClasses *m_thingClasses = nullptr;
    IOConnections *m_ioConnections = nullptr;
    bool m_fetchingData = true;
    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    QHash<int, QPointer<BrowserItems>> m_pendingBrowseRequests;
    QHash<int, QPointer<BrowserItem>> m_pendingBrowserItemRequests;
    QElapsedTimer m_fetchStart;
    SlicedIntake *m_fetchIntake;
    // The new things of the fetch's reply in its order, as they are read;
    // the first m_listedThings of them are listed.
    QList<Thing *> m_fetchedThings;
    IdHash<Thing *> m_fetchedThingsById;
    qsizetype m_listedThings = 0;
    IdSet m_secretParamTypeIds;
    IdSet m_knownParamTypeIds;
    // Whether this session asked for the vendors: once, after the plugins
    // of the fetch, not again after plugins asked for anew.
    bool m_vendorsRequested = false;
    ListFetches m_listFetches{[this]() { emit listsLoadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
};

#endif // THINGMANAGER_H
