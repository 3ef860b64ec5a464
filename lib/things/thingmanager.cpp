/*
 * Mirrors the server's things, thing classes, vendors, plugins and IO connections and sends the
 * requests that change them. The first fetch is a chain started by init: thing classes, then the
 * things that are read against them, then IO connections and plugins, and last the vendors.
 * Classes and things are taken in through m_fetchIntake over several steps, and notifications pass
 * through its afterIntake before they are handled. A request returns the command id from
 * sendCommand, and its response method usually emits a signal with the same id. Between sessions
 * clear empties the lists and resets the fetch.
 */
#include "things/thingmanager.h"

#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/requestscopes.h"
#include "core/loggablejson.h"
#include "core/objectlistproxy.h"
#include "core/slicedintake.h"
#include "core/wireenum.h"
#include "things/thingclasses.h"
#include "things/thingclassreader.h"
#include "things/thinggroup.h"
#include "things/thingreader.h"
#include "things/things.h"
#include "things/thingsloggingcategories.h"
#include "things/wirefields.h"
#include "types/browseritem.h"
#include "types/browseritems.h"
#include "types/interface.h"
#include "types/ioconnections.h"
#include "types/plugin.h"
#include "types/plugins.h"
#include "types/vendors.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Messages of the default category, built only when they pass the filter.
const QLoggingCategory &defaultLog()
{
    return *QLoggingCategory::defaultCategory();
}

// A missing key, or a value that is no list, gives an empty list, so the callers' loops simply do
// nothing.
QVariantList listOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toList();
}

// A missing or unreadable value gives the null uuid; callers pass it on to their lookups without a
// check of their own.
QUuid uuidOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toUuid();
}

// The new object has no parent. Until upsertIOConnection takes it the caller has to free it, as
// handleIOConnectionAdded does when the list is full.
IOConnection *unpackIOConnection(const QVariantMap &map)
{
    return new IOConnection(uuidOf(map, "id"), uuidOf(map, "inputThingId"), uuidOf(map, "inputStateTypeId"),
                            uuidOf(map, "outputThingId"), uuidOf(map, "outputStateTypeId"),
                            map.value(QStringLiteral("inverted")).toBool());
}

// -1 for a missing or unknown key name, and for any failed request that
// names no error of its own.
Thing::ThingError thingErrorOf(const ReplyOutcome &reply, const QVariantMap &params)
{
    return reply.error<Thing::ThingError>(params, u"thingError");
}

// Writes each field whether or not the map has its key, so an item filled a second time keeps
// nothing from the earlier reply: a missing text becomes empty, a missing flag false.
void fillBrowserItem(BrowserItem *item, const QVariantMap &map)
{
    item->setDisplayName(map.value(QStringLiteral("displayName")).toString());
    item->setDescription(map.value(QStringLiteral("description")).toString());
    item->setIcon(map.value(QStringLiteral("icon")).toString());
    item->setThumbnail(map.value(QStringLiteral("thumbnail")).toString());
    item->setExecutable(map.value(QStringLiteral("executable")).toBool());
    item->setBrowsable(map.value(QStringLiteral("browsable")).toBool());
    item->setDisabled(map.value(QStringLiteral("disabled")).toBool());
    item->setActionTypeIds(map.value(QStringLiteral("actionTypeIds")).toStringList());
    item->setMediaIcon(map.value(QStringLiteral("mediaIcon")).toString());
}

using WireFields::WireForm;
using WireFields::VariantForm;

// This overload and the next let the intake code use one name for both parsed forms of a reply;
// the type of the argument picks the reader. readThing below is split in the same way.
ThingClass *readThingClass(const QVariantMap &map)
{
    return ThingClassReader::unpackThingClass(map);
}

ThingClass *readThingClass(const WireForm::Map &object)
{
    return ThingClassReader::unpackThingClassObject(object);
}

// With a known thing the entry is read into that object, otherwise a new one is made. The class
// list goes along because a thing can be read only against its class; null comes back when that
// fails.
Thing *readThing(ThingManager *thingManager, const QVariantMap &map, Thing *known)
{
    return ThingReader::unpackThing(thingManager, map, thingManager->thingClasses(), known,
                                    ThingReader::StateValues::Typed);
}

Thing *readThing(ThingManager *thingManager, const WireForm::Map &object, Thing *known)
{
    return ThingReader::unpackThingObject(thingManager, object, thingManager->thingClasses(), known,
                                          ThingReader::StateValues::Typed);
}

// Entry index of a list that the lean parser read, for an intake that
// takes the entries in order over several turns of the event loop: the
// parsed reply lives as long as the function. The entries are found once,
// up front: the parser's array finds one by going through those before it.
std::function<void(qsizetype index)> eachOf(const WireObject &reply, const WireForm::List &list,
                                            const std::function<void(const WireForm::Map &entry)> &take)
{
    // Shared, since std::function copies its captures: the copies then use one vector instead of
    // each holding all the elements.
    auto elements = std::make_shared<std::vector<WireForm::Element>>();
    elements->reserve(size_t(list.count()));
    for (const WireForm::Element &element : list)
        elements->push_back(element);
    return [reply, list, elements, take](qsizetype index) { take(WireForm::map(elements->at(size_t(index)))); };
}

} // namespace

// The lists are children of the manager and are emptied rather than replaced between sessions, so
// pointers to them hold as long as the manager. notificationReceived is named by a string here,
// and the compiler does not notice when the method is renamed without it.
ThingManager::ThingManager(JsonRpcClient *jsonRpcClient, QObject *parent)
    : QObject(parent)
    , m_vendors(new Vendors(this))
    , m_plugins(new Plugins(this))
    , m_things(new Things(this))
    , m_thingClasses(new ThingClasses(this))
    , m_ioConnections(new IOConnections(this))
    , m_channel(new CommandChannel(jsonRpcClient, this))
    , m_notifications(this, {QStringLiteral("Integrations")}, "notificationReceived")
    , m_fetchIntake(new SlicedIntake(this))
{
    m_notifications.bind(jsonRpcClient);
}

ThingManager::~ThingManager() = default;

JsonRpcClient *ThingManager::jsonRpcClient() const { return m_channel->client(); }
Vendors *ThingManager::vendors() const { return m_vendors; }
Plugins *ThingManager::plugins() const { return m_plugins; }
Things *ThingManager::things() const { return m_things; }
ThingClasses *ThingManager::thingClasses() const { return m_thingClasses; }
IOConnections *ThingManager::ioConnections() const { return m_ioConnections; }
bool ThingManager::fetchingData() const { return m_fetchingData; }

// Brings the manager back to its state before init. The intake is abandoned first, because its
// steps work on the lists that are emptied below.
void ThingManager::clear()
{
    // What is left of a fetch is of the session before.
    m_fetchIntake->abandon();
    // Only things that were read but not listed yet are deleted here; the listed ones are left to
    // m_things. With 500 read and 200 listed, the last 300 go. m_listedThings never exceeds the
    // size of the list, as sliced requires.
    qDeleteAll(m_fetchedThings.sliced(m_listedThings));
    forgetFetchedThings();
    m_things->clearModel();
    m_thingClasses->clearModel();
    m_vendors->clearModel();
    m_plugins->clearModel();
    m_ioConnections->clearModel();
    // With both sets empty every param counts as secret again, until the classes of the next
    // session have been read.
    m_secretParamTypeIds.clear();
    m_knownParamTypeIds.clear();
    // Without this reset requestVendors would send nothing in the next session, and listsFetched
    // would not be emitted.
    m_vendorsRequested = false;
    m_listFetches.clear();
}

bool ThingManager::listsLoading() const
{
    return m_listFetches.loading();
}

QVariantMap ThingManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap ThingManager::listStates() const
{
    return m_listFetches.states();
}

void ThingManager::fetchAgain()
{
    m_listFetches.fetchAgain();
}

// Starts the chain of the first fetch with one request. The following requests are sent from the
// replies, so losing the link stops the chain without further steps.
void ThingManager::init()
{
    m_fetchStart.start();
    // Announced also when it was true already; the engine starts nothing on it.
    m_fetchingData = true;
    emit fetchingDataChanged();
    sendCommand(QStringLiteral("Integrations.GetThingClasses"), &ThingManager::getThingClassesResponse,
                &ThingManager::getThingClassesObjectResponse, {{ThingClassBudget, {"thingClasses"}}});
}

// Returns the id that the reply method will later receive, or -1 without a client. In that case no
// reply follows, so a caller that keeps a record for the reply must check for a negative id first,
// as sendBrowseRequest does.
int ThingManager::sendCommand(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                              const QList<ReplyLists::List> &lists)
{
    if (!m_channel->client()) {
        qCWarning(dcThingManager()) << "No JSON-RPC session to send" << method << "over";
        return -1;
    }
    return m_channel->send(method, params, replyMethod, ReplyLists(dcThingManager(), lists));
}

// For the two big lists of the first fetch. The reply comes either as a QVariantMap to the first
// method or as a WireObject to the second, so a change to what is done with the entries has to be
// made for both.
int ThingManager::sendCommand(const QString &method, ReplyMethod replyMethod, ObjectReplyMethod objectReplyMethod,
                              const QList<ReplyLists::List> &lists)
{
    if (!m_channel->client()) {
        qCWarning(dcThingManager()) << "No JSON-RPC session to send" << method << "over";
        return -1;
    }
    return m_channel->send(method, QVariantMap(), replyMethod, objectReplyMethod,
                           ReplyLists(dcThingManager(), lists));
}

// True only when the request failed and no connected client is left. The fetch methods then stop
// silently, while an error over a live session goes on to the next checks.
bool ThingManager::lostWithTheLink() const
{
    // An error reply comes over a live session; a lost request is settled
    // once the session is down.
    return m_channel->replyFailed() && !(m_channel->client() && m_channel->client()->connected());
}

// Looks at the reply being delivered right now, so it belongs inside a response method. When it
// returns true the signal has already gone out, and the caller only has to return.
bool ThingManager::unreadable(const char *what)
{
    if (m_channel->reply().kind() != ReplyOutcome::Kind::Malformed)
        return false;
    // Going on with what could be read would show a server without things
    // for the whole session.
    qCWarning(dcThingManager()).noquote() << "The server's answer with the" << what << "could not be read:"
                                          << m_channel->reply().errorText();
    emit fetchUnreadable();
    return true;
}

// Works like unreadable, but for an answer that the server gave and that says no. A true result
// again means that the signal is out and the fetch stops.
bool ThingManager::refusedByTheServer(const char *what)
{
    const ReplyOutcome &reply = m_channel->reply();
    // A sign-in the server no longer takes is the session's to handle.
    if (reply.kind() != ReplyOutcome::Kind::Refused || reply.unauthorized())
        return false;
    qCWarning(dcThingManager()).noquote() << "The server refused to send the" << what << ":" << reply.errorText();
    emit fetchRefused();
    return true;
}

// Adds fetchUnreadable to the channel's check, so a list over its budget ends the fetch visibly.
// Callers that can do without their list, such as the one for IO connections, ask the channel
// directly.
bool ThingManager::admits(const BuildBudget &budget, qsizetype count)
{
    if (m_channel->admits(budget, count, dcThingManager()))
        return true;
    emit fetchUnreadable();
    return false;
}

// Checks the classes and also the sum of the types inside them, since a few classes can carry a
// great many types. The second count is made only when the first has passed, so at most one signal
// is emitted.
template<typename List>
bool ThingManager::admitsThingClasses(const List &thingClasses)
{
    return admits(ThingClassBudget, thingClasses.count())
            && admits(ThingClassTypeBudget, ThingClassReader::typeCount(thingClasses));
}

// Emits without comparing the old value with the new one, so a repeated value is announced as
// well.
void ThingManager::setFetchingData(bool fetchingData)
{
    m_fetchingData = fetchingData;
    emit fetchingDataChanged();
}

// Records each type as known and, when its input is a password, also as secret. isSecretParam
// needs both sets to tell a harmless param from one it has never seen.
void ThingManager::collectSecretParamTypes(const ParamTypes *paramTypes)
{
    if (!paramTypes)
        return;
    for (const ParamType *paramType : paramTypes->items()) {
        m_knownParamTypeIds.insert(paramType->id());
        if (paramType->inputType() == Types::InputTypePassword)
            m_secretParamTypeIds.insert(paramType->id());
    }
}

// Goes through all places where a class describes params: its own, its settings, discovery, both
// kinds of actions, and events. A place left out here would not expose anything, but its params
// would count as unknown and so as secret in the log.
void ThingManager::collectSecretParamTypes(const ThingClass *thingClass)
{
    const auto collect = [this](const ParamTypes *paramTypes) { collectSecretParamTypes(paramTypes); };
    collect(thingClass->paramTypes());
    collect(thingClass->settingsTypes());
    collect(thingClass->discoveryParamTypes());
    // The actions of the thing and those of its browser items have the same shape and share one
    // loop; either list may be null.
    for (const ActionTypes *actionTypes : {thingClass->actionTypes(), thingClass->browserItemActionTypes()}) {
        if (!actionTypes)
            continue;
        for (const ActionType *actionType : actionTypes->items())
            collect(actionType->paramTypes());
    }
    if (thingClass->eventTypes()) {
        for (const EventType *eventType : thingClass->eventTypes()->items())
            collect(eventType->paramTypes());
    }
}

// An unknown type counts as secret. Only a type that was collected and is no password gives false,
// so before the classes arrive the answer is true for every id.
bool ThingManager::isSecretParam(const QUuid &paramTypeId) const
{
    return m_secretParamTypeIds.contains(paramTypeId) || !m_knownParamTypeIds.contains(paramTypeId);
}

// Lets loggableJson ask for each param type id whether its value is secret. allParamsSecret
// overrides the collected ids, for messages about things whose class could not be found.
QByteArray ThingManager::loggable(const QVariant &data, bool allParamsSecret) const
{
    return loggableJson(data, [this, allParamsSecret](const QUuid &paramTypeId) {
        return allParamsSecret || isSecretParam(paramTypeId);
    });
}

// --- First fetch

void ThingManager::getThingClassesResponse(int commandId, const QVariantMap &params)
{
    // The checks run in this order because a dead link is to be passed over without a signal,
    // while an unreadable or refused reply is announced. All of them come before the list is
    // looked at, as a failed reply would read as an empty list.
    Q_UNUSED(commandId)
    // The next connection starts the fetch anew.
    if (lostWithTheLink() || unreadable("thing classes") || refusedByTheServer("thing classes"))
        return;
    // qCDebug builds its message only when the category lets it through:
    // the dump serialises the whole reply.
    qCDebug(dcThingManager()).noquote() << "GetThingClasses response:" << loggable(params);
    const QVariantList thingClasses = listOf(params, "thingClasses");
    if (!admitsThingClasses(thingClasses))
        return;
    // The things are requested from the closing function, once the last class is in; a thing read
    // before its class was listed would be rejected.
    m_fetchIntake->start(
            thingClasses,
            [this](qsizetype, const QVariant &entry) { addFetchedThingClass(readThingClass(entry.toMap())); },
            nullptr, [this]() { requestThings(); });
}

void ThingManager::getThingClassesObjectResponse(int commandId, const WireObject &params)
{
    // The same steps as in getThingClassesResponse, for the form of the lean parser.
    Q_UNUSED(commandId)
    qCDebug(dcThingManager()).noquote() << "GetThingClasses response:" << loggable(params.toVariantMap());
    // A missing list reads as an empty one.
    const WireForm::List thingClasses = WireForm::list(params.object(), QStringLiteral("thingClasses"));
    if (!admitsThingClasses(thingClasses))
        return;
    // The function from eachOf holds the parsed reply, so the entries can still be read after this
    // method has returned.
    m_fetchIntake->start(
            thingClasses.count(),
            eachOf(params, thingClasses,
                   [this](const WireForm::Map &entry) { addFetchedThingClass(readThingClass(entry)); }),
            nullptr, [this]() { requestThings(); });
}

// The param types are recorded before the class is listed, so whoever reacts to the new row finds
// its passwords already marked as secret.
void ThingManager::addFetchedThingClass(ThingClass *thingClass)
{
    collectSecretParamTypes(thingClass);
    m_thingClasses->addThingClass(thingClass);
}

// May run only after all classes are listed, since each thing in the reply is resolved through
// thingClasses().
void ThingManager::requestThings()
{
    sendCommand(QStringLiteral("Integrations.GetThings"), &ThingManager::getThingsResponse,
                &ThingManager::getThingsObjectResponse, {{ThingBudget, {"things"}}});
}

void ThingManager::getThingsResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    // Ending the fetch here would start the other managers on a dead link.
    if (lostWithTheLink() || unreadable("things") || refusedByTheServer("things"))
        return;
    const QVariantList thingMaps = listOf(params, "things");
    if (!admits(ThingBudget, thingMaps.count()))
        return;
    // Shared among the copies of the function below, so that an entry let go by one copy is gone
    // for all of them.
    auto entries = std::make_shared<QVariantList>(thingMaps);
    takeInThings(thingMaps.count(), [this, entries](qsizetype index) {
        // Let go once read: the entries' memory goes a slice at a time.
        const QVariant entry = std::exchange((*entries)[index], QVariant());
        readFetchedThing<VariantForm>(entry.toMap());
    });
}

void ThingManager::getThingsObjectResponse(int commandId, const WireObject &params)
{
    Q_UNUSED(commandId)
    const WireForm::List thingMaps = WireForm::list(params.object(), QStringLiteral("things"));
    if (!admits(ThingBudget, thingMaps.count()))
        return;
    takeInThings(thingMaps.count(),
                 eachOf(params, thingMaps, [this](const WireForm::Map &entry) { readFetchedThing<WireForm>(entry); }));
}

// Both forms of the GetThings reply end here; they differ only in the function that reads entry
// number index. The things it makes wait in m_fetchedThings until they are listed.
void ThingManager::takeInThings(qsizetype count, std::function<void(qsizetype index)> read)
{
    // Read a slice at a time while the parsed reply lives, then listed a
    // slice at a time once it has gone: it is almost half the size of the
    // things read from it, and listing them makes more.
    auto due = std::make_shared<qsizetype>(0);
    // The first count steps read, the other count steps list. With 3 entries, steps 0 to 2 read
    // and leave due at 0, so nothing is listed yet; step 3 drops the reply and sets due to 1, and
    // steps 4 and 5 raise it to 2 and 3.
    m_fetchIntake->start(
            2 * count,
            [this, count, read = std::move(read), due](qsizetype step) mutable {
                if (step < count) {
                    read(step);
                    return;
                }
                if (step == count) {
                    // Destroys the function with all it captured, which includes the parsed reply.
                    // No later step may call it, and none does, since step stays at count or
                    // above.
                    read = nullptr;
                    // Read within the reply's own handling, the session
                    // still holds its parsed form too.
                    if (jsonRpcClient())
                        jsonRpcClient()->releaseObjectReply();
                    // The index by id serves only to find an entry that comes twice, which can no
                    // longer happen once reading is over.
                    m_fetchedThingsById.clear();
                }
                *due = step - count + 1;
            },
            // Listed some at a time, not one by one: each listing announces
            // its rows to every view and proxy of the list.
            [this, due]() { listFetchedThings(*due); },
            [this]() {
                // Forgotten before the end is announced: a receiver of fetchingDataChanged may
                // call clear, which then finds nothing left over from this fetch.
                forgetFetchedThings();
                endThingFetch();
            });
}

// W is the form of the reply and brings its own map type and accessors, so the rules about known
// and repeated things stand here once for both parsers.
template<typename W>
void ThingManager::readFetchedThing(const typename W::Map &thingMap)
{
    // A thing may already be listed (a ThingAdded notification came
    // first) or come twice; it is updated then, never listed twice.
    const QUuid thingId = W::uuid(thingMap, QStringLiteral("id"));
    // Looks among the listed things first and then among those read in this fetch but not listed
    // yet, since the first lookup cannot see the latter.
    Thing *known = m_things->getThing(thingId);
    if (!known)
        known = m_fetchedThingsById.value(thingId);
    // The first fetch stores state values with the type their state types
    // name; notifications keep them as they came.
    Thing *thing = readThing(this, thingMap, known);
    // An entry that cannot be read costs only itself; the fetch goes on with the next one.
    if (!thing) {
        qWarning() << "Error unpacking thing" << W::text(thingMap, QStringLiteral("name"));
        return;
    }
    if (!known) {
        // The list keeps the server's order for the listing later, the hash finds a repeated id
        // without a search through the list.
        m_fetchedThings.append(thing);
        m_fetchedThingsById.insert(thingId, thing);
    }
}

// Lists the things from m_listedThings up to upTo, which counts entries of the reply and not
// things. With 5 entries of which one is a repeat, only 4 things exist, and an upTo of 5 is cut to
// 4.
void ThingManager::listFetchedThings(qsizetype upTo)
{
    // An entry that made no new thing (one listed twice, or unreadable)
    // lists none.
    upTo = qMin(upTo, m_fetchedThings.size());
    if (upTo <= m_listedThings)
        return;
    // A copy of the pointers, so addThings does not depend on m_fetchedThings, which a receiver of
    // the new rows may clear.
    const QList<Thing *> listed = m_fetchedThings.mid(m_listedThings, upTo - m_listedThings);
    // First: whoever hears of the rows may end the session, and the fetch.
    m_listedThings = upTo;
    m_things->addThings(listed);
}

// Deletes no thing: what was listed stays with m_things, and clear deletes the rest before it
// calls this.
void ThingManager::forgetFetchedThings()
{
    m_fetchedThings.clear();
    m_fetchedThingsById.clear();
    m_listedThings = 0;
}

// The part of the chain after the things. fetchingData turns false here, so the IO connections,
// plugins and vendors arrive while the rest of the program is already at work.
void ThingManager::endThingFetch()
{
    qDebug() << "Initializing thing manager took" << m_fetchStart.elapsed() << "ms";

    // The engine starts the other managers on this, before the rest of the
    // chain goes out.
    setFetchingData(false);
    // The function returns the command id, by which getIOConnectionsResponse later asks for the
    // matching ending. It is handed over instead of called, so the request can be made again.
    m_listFetches.fetch(QStringLiteral("ioConnections"), tr("The links between things could not be loaded."), [this]() {
        return sendCommand(QStringLiteral("Integrations.GetIOConnections"), QVariantMap(),
                           &ThingManager::getIOConnectionsResponse, {{IOConnectionBudget, {"ioConnections"}}});
    });
    // The plugins are for setting things up; the vendors follow them, or
    // come at once.
    const QString plugins = QStringLiteral("Integrations.GetPlugins");
    // Without the permission the plugins request is left out, and with it the reply that would
    // request the vendors, so they are requested directly. Without a client the condition is
    // false, and sendCommand then returns -1.
    if (jsonRpcClient() && !RequestScopes::covers(jsonRpcClient()->permissions(), plugins)) {
        requestVendors();
        return;
    }
    m_listFetches.fetch(QStringLiteral("plugins"), tr("The plugins could not be loaded."), [this, plugins]() {
        return sendCommand(plugins, QVariantMap(), &ThingManager::getPluginsResponse, {{PluginBudget, {"plugins"}}});
    });
}

// Sends at most one request in a session. The plugins may be fetched more than once, and each of
// their replies would lead here again.
void ThingManager::requestVendors()
{
    if (m_vendorsRequested)
        return;
    m_vendorsRequested = true;
    sendCommand(QStringLiteral("Integrations.GetVendors"), QVariantMap(), &ThingManager::getVendorsResponse,
                {{VendorBudget, {"vendors"}}});
}

void ThingManager::getIOConnectionsResponse(int commandId, const QVariantMap &params)
{
    // Ends as the reply says: taken in, or failed.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    const QVariantList ioConnections = listOf(params, "ioConnections");
    // Asks the channel and not the manager's own admits: too long a list leaves the IO connections
    // out but does not announce the whole fetch as unreadable.
    if (!m_channel->admits(IOConnectionBudget, ioConnections.count(), dcThingManager()))
        return;
    for (const QVariant &entry : ioConnections)
        m_ioConnections->upsertIOConnection(unpackIOConnection(entry.toMap()));
}

void ThingManager::getPluginsResponse(int commandId, const QVariantMap &params)
{
    // Held until the method returns, so the fetch is brought to its end on each of the ways out
    // below.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    if (lostWithTheLink())
        return;
    const QVariantList plugins = listOf(params, "plugins");
    // Two limits as for the classes: the number of plugins and the number of param types in all of
    // them together.
    if (!admits(PluginBudget, plugins.count())
        || !admits(PluginParamTypeBudget, ThingClassReader::pluginParamTypeCount(plugins)))
        return;
    for (const QVariant &entry : plugins) {
        // Created with the plugin list as its parent, unlike the vendors, which come from
        // unpackVendor without one being named.
        Plugin *plugin = ThingClassReader::unpackPlugin(entry.toMap(), m_plugins);
        // A plugin's configuration holds its cloud passwords and keys.
        collectSecretParamTypes(plugin->paramTypes());
        m_plugins->addPlugin(plugin);
    }
    // Also reached when the server answered with an error over a live link: the list is then
    // empty, and the vendors are still requested. A lost link or a list over its budget stops the
    // chain before this point.
    requestVendors();
}

void ThingManager::getVendorsResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    if (lostWithTheLink())
        return;
    const QVariantList vendors = listOf(params, "vendors");
    if (!admits(VendorBudget, vendors.count()))
        return;
    // An error reply over a live link has no vendors, so the loop does nothing and the chain still
    // counts as finished.
    for (const QVariant &entry : vendors)
        m_vendors->addVendor(ThingClassReader::unpackVendor(entry.toMap()));
    // The last step of the chain. It is not reached after a lost link or a list over its budget.
    emit listsFetched();
}

// --- Notifications

void ThingManager::notificationReceived(const QVariantMap &data)
{
    // The message is captured by value because the handler may run after this call has returned
    // and the caller's map is gone.
    m_fetchIntake->afterIntake([this, data]() { handleNotification(data); });
}

// Picks the handler by the full notification name. Handlers that may have to log a message they
// cannot use get the whole message besides its params.
void ThingManager::handleNotification(const QVariantMap &data)
{
    qCDebug(dcThingManager()).noquote() << "ThingManager notifications received:" << loggable(data);
    const QString notification = data.value(QStringLiteral("notification")).toString();
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();

    if (notification == QLatin1String("Integrations.StateChanged"))
        handleStateChanged(params);
    else if (notification == QLatin1String("Integrations.ThingAdded"))
        handleThingAdded(params, data);
    else if (notification == QLatin1String("Integrations.ThingRemoved"))
        handleThingRemoved(params);
    else if (notification == QLatin1String("Integrations.ThingChanged"))
        handleThingChanged(params, data);
    else if (notification == QLatin1String("Integrations.ThingSettingChanged"))
        handleThingSettingChanged(params);
    else if (notification == QLatin1String("Integrations.EventTriggered"))
        handleEventTriggered(params, data);
    else if (notification == QLatin1String("Integrations.IOConnectionAdded"))
        handleIOConnectionAdded(params);
    else if (notification == QLatin1String("Integrations.IOConnectionRemoved"))
        handleIOConnectionRemoved(params);
    else
        qWarning() << "ThingManager unhandled thing notification received" << notification;
}

void ThingManager::handleStateChanged(const QVariantMap &params)
{
    // Changes the State object in place, so whoever holds a pointer to it sees the new value.
    Thing *thing = m_things->getThing(uuidOf(params, "thingId"));
    if (!thing) {
        // During the first fetch the thing may simply not be listed yet.
        if (!m_fetchingData)
            qCWarning(dcThingManager()) << "Thing state change notification received for an unknown thing";
        return;
    }
    const QUuid stateTypeId = uuidOf(params, "stateTypeId");
    State *state = thing->state(stateTypeId);
    if (!state) {
        qCWarning(dcThingManager()) << "Thing" << thing->name() << "has no state" << stateTypeId
                                    << "- state change skipped";
        return;
    }
    const QVariant value = params.value(QStringLiteral("value"));
    state->setValue(value);
    // The presence of a limit counts, also with a null value.
    const auto minValue = params.constFind(QStringLiteral("minValue"));
    // A limit that the message does not mention keeps its present value; only one that is there,
    // even as null, replaces it.
    if (minValue != params.constEnd())
        state->setMinValue(*minValue);
    const auto maxValue = params.constFind(QStringLiteral("maxValue"));
    if (maxValue != params.constEnd())
        state->setMaxValue(*maxValue);
    const auto possibleValues = params.constFind(QStringLiteral("possibleValues"));
    if (possibleValues != params.constEnd())
        state->setPossibleValues(possibleValues->toList());
    // Emitted after the limits and possible values are set, so a receiver that reads the state
    // finds all parts of the change.
    emit thingStateChanged(thing->id(), stateTypeId, value);
}

void ThingManager::handleThingAdded(const QVariantMap &params, const QVariantMap &message)
{
    // The same thing may also come with the reply to AddThing, in either order. Whichever comes
    // first lists it, and the other finds it by id and only updates it.
    const QVariantMap thingMap = params.value(QStringLiteral("thing")).toMap();
    // A thing that is listed already (the fetch or an earlier notification
    // brought it) is updated, so that one id never has two entries.
    Thing *known = m_things->getThing(uuidOf(thingMap, "id"));
    // A notification adds one at a time, and a full list takes no more.
    if (!known && !ThingBudget.admits(m_things->rowCount() + 1, dcThingManager()))
        return;
    // With a known thing this has already written the new data into the listed object, which is
    // why nothing more is done for it below.
    Thing *thing = ThingReader::unpackThing(this, thingMap, m_thingClasses, known);
    if (!thing) {
        // The class is unknown, so which params hold passwords is too.
        qWarning().noquote() << "Cannot parse thing json:" << loggable(message, true);
        return;
    }
    if (known) {
        qCDebug(dcThingManager()) << "Thing" << thing->name() << thing->id() << "is listed already; updated";
        return;
    }
    qCInfo(dcThingManager()) << "A new thing has been added" << thing->name() << thing->id();
    m_things->addThing(thing);
    // Emitted only for a thing that was new to the list, and after it was listed, so a receiver
    // can look it up.
    emit thingAdded(thing);
}

void ThingManager::handleThingRemoved(const QVariantMap &params)
{
    Thing *thing = m_things->getThing(uuidOf(params, "thingId"));
    if (!thing) {
        qWarning() << "Received a ThingRemoved notification for a thing we don't know!";
        return;
    }
    // Taken out of the list first, so that receivers of thingRemoved no longer find it there,
    // while the pointer they get is still good. deleteLater keeps the object alive until control
    // is back in the event loop.
    m_things->removeThing(thing);
    emit thingRemoved(thing);
    thing->deleteLater();
}

void ThingManager::handleThingChanged(const QVariantMap &params, const QVariantMap &message)
{
    const QVariantMap thingMap = params.value(QStringLiteral("thing")).toMap();
    const QUuid thingId = uuidOf(thingMap, "id");
    qCDebug(dcThingManager()).noquote() << "Thing changed notification" << thingId.toString() << loggable(params);
    Thing *thing = m_things->getThing(thingId);
    if (!thing) {
        qWarning() << "Received a thing changed notification for a thing we don't know";
        return;
    }
    // Reads the data into the listed object instead of replacing it, so pointers held by pages
    // stay good. thingAdded is not emitted.
    if (!ThingReader::unpackThing(this, thingMap, m_thingClasses, thing))
        qWarning().noquote() << "Error parsing thing changed notification" << loggable(message, true);
}

void ThingManager::handleThingSettingChanged(const QVariantMap &params)
{
    const QUuid thingId = uuidOf(params, "thingId");
    const QUuid paramTypeId = uuidOf(params, "paramTypeId");
    Thing *thing = m_things->getThing(thingId);
    if (!thing) {
        qWarning() << "Thing settings changed notification for a thing we don't know" << thingId.toString();
        return;
    }
    // Only a setting the thing already has is changed; an id not among its settings is logged and
    // does not create a new one.
    Param *setting = thing->settings() ? thing->settings()->getParam(paramTypeId) : nullptr;
    if (!setting) {
        qWarning() << "Thing" << thing->name() << thing->id().toString() << "does not have a setting of id"
                   << paramTypeId;
        return;
    }
    // This is where a setting stored through setThingSettings reaches the local thing.
    setting->setValue(params.value(QStringLiteral("value")));
}

void ThingManager::handleEventTriggered(const QVariantMap &params, const QVariantMap &message)
{
    const QVariantMap event = params.value(QStringLiteral("event")).toMap();
    const QUuid thingId = uuidOf(event, "thingId");
    const QUuid eventTypeId = uuidOf(event, "eventTypeId");
    Thing *thing = m_things->getThing(thingId);
    if (!thing) {
        // During the first fetch an event can belong to a thing that is not listed yet, so it is
        // dropped without a warning.
        if (!m_fetchingData)
            qCWarning(dcThingManager()).noquote() << "received an event from a thing we don't know..."
                                                  << thingId.toString() << loggable(message);
        return;
    }
    qCDebug(dcThingManager()).noquote() << "Event received" << thingId.toString() << eventTypeId.toString()
                                            << loggable(event);
    // Passed on through the signal of the thing itself. Nothing is stored, so whoever is not
    // connected at this moment misses the event.
    emit thing->eventTriggered(eventTypeId, listOf(event, "params"));
}

void ThingManager::handleIOConnectionAdded(const QVariantMap &params)
{
    IOConnection *ioConnection = unpackIOConnection(params.value(QStringLiteral("ioConnection")).toMap());
    // A notification adds one at a time, and a full list takes no more.
    if (!m_ioConnections->getIOConnection(ioConnection->id())
        && !IOConnectionBudget.admits(m_ioConnections->rowCount() + 1, dcThingManager())) {
        // Nobody has taken the object over yet, so it has to be freed on this way out.
        delete ioConnection;
        return;
    }
    m_ioConnections->upsertIOConnection(ioConnection);
}

void ThingManager::handleIOConnectionRemoved(const QVariantMap &params)
{
    const QUuid ioConnectionId = uuidOf(params, "ioConnectionId");
    // Checked beforehand only to log an id that is not listed; the list is left as it is then.
    if (!m_ioConnections->getIOConnection(ioConnectionId)) {
        qWarning() << "Received an IO connection removed event for an IO connection we don't know.";
        return;
    }
    m_ioConnections->removeIOConnection(ioConnectionId);
}

// --- Actions and browsing

int ThingManager::executeAction(const QUuid &thingId, const QUuid &actionTypeId, const QVariantList &params)
{
    QVariantMap request;
    request.insert(QStringLiteral("thingId"), thingId.toString());
    request.insert(QStringLiteral("actionTypeId"), actionTypeId.toString());
    // Without params the key is left out altogether instead of being sent with an empty list.
    if (!params.isEmpty())
        request.insert(QStringLiteral("params"), params);
    qCDebug(dcThingManager()) << "Executing action" << thingId << actionTypeId;
    // The id returned here comes back in executeActionReply; ThingGroup relies on this to match
    // the replies to its members.
    return sendCommand(QStringLiteral("Integrations.ExecuteAction"), request, &ThingManager::executeActionResponse);
}

void ThingManager::executeActionResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcThingManager()).noquote() << "Execute Action response" << loggable(params);
    // Emitted for a failed request as well, with the error that thingErrorOf finds, so a caller
    // waiting for this id is not left without an answer.
    emit executeActionReply(commandId, thingErrorOf(m_channel->reply(), params),
                            params.value(QStringLiteral("displayMessage")).toString());
}

BrowserItems *ThingManager::browseThing(const QUuid &thingId, const QString &itemId)
{
    // Handed out at once, still empty, and filled when the reply comes. It has no parent, and the
    // caller may delete it meanwhile; browseThingResponse then drops the result.
    auto *browserItems = new BrowserItems(thingId, itemId);
    sendBrowseRequest(browserItems);
    return browserItems;
}

// Sends the same request again for an existing model. Its rows stay visible until the reply comes,
// which then updates them instead of starting from an empty list.
void ThingManager::refreshBrowserItems(BrowserItems *browserItems)
{
    if (!browserItems) {
        qCWarning(dcThingManager()) << "No browser items to refresh";
        return;
    }
    sendBrowseRequest(browserItems);
}

int ThingManager::sendBrowseRequest(BrowserItems *browserItems)
{
    const QVariantMap request{
        {QStringLiteral("thingId"), browserItems->thingId().toString()},
        {QStringLiteral("itemId"), browserItems->itemId()},
    };
    const int commandId = sendCommand(QStringLiteral("Integrations.BrowseThing"), request,
                                      &ThingManager::browseThingResponse, {{BrowserItemBudget, {"items"}}});
    // The model becomes busy only when a request is really under way; otherwise no reply would
    // come to end that state.
    if (commandId < 0)
        return commandId;
    browserItems->setBusy(true);
    m_pendingBrowseRequests.insert(commandId, browserItems);
    return commandId;
}

void ThingManager::browseThingResponse(int commandId, const QVariantMap &params)
{
    const auto pending = m_pendingBrowseRequests.find(commandId);
    if (pending == m_pendingBrowseRequests.end()) {
        qWarning() << "Received a browsing reply for an id we don't know.";
        return;
    }
    // Copied out before the entry is erased, since the iterator is of no use afterwards. Each
    // request is forgotten at its first reply, also when the model no longer exists.
    const QPointer<BrowserItems> browserItems = pending.value();
    m_pendingBrowseRequests.erase(pending);
    if (!browserItems) {
        qDebug() << "BrowserItems model seems to have disappeared. Discarding browsing result.";
        return;
    }

    // A failed browse, also one lost with the link, says nothing about the
    // content: the rows stay. A reply without "thingError" that lists items
    // counts as done.
    const ReplyOutcome &reply = m_channel->reply();
    // The absence of the key is told apart from an empty list: without the key the browse counts
    // as failed, while an empty list is a good answer that removes all rows.
    const auto items = params.constFind(QStringLiteral("items"));
    const bool admitted = items == params.constEnd()
            || m_channel->admits(BrowserItemBudget, items->toList().size(), dcThingManager());
    if (!admitted || items == params.constEnd() || reply.refused(params, u"thingError")) {
        qCWarning(dcThingManager()) << "Browsing" << browserItems->thingId() << browserItems->itemId() << "failed:"
                                    << reply.errorKeyName(params, u"thingError") << reply.errorText();
        // Needed on this way out too, or the model would look as if it were loading for ever.
        browserItems->setBusy(false);
        return;
    }

    // What the reply no longer lists goes.
    const QVariantList entries = items->toList();
    // Collects the items that the reply names. With rows a, b, c and a reply of b and d, b is
    // refilled, d is added, and keepOnly then removes a and c.
    QSet<const BrowserItem *> listed;
    listed.reserve(entries.count());
    for (const QVariant &entry : entries) {
        const QVariantMap itemMap = entry.toMap();
        const QString itemId = itemMap.value(QStringLiteral("id")).toString();
        // An item already there is filled again rather than replaced, so views keep their row for
        // it. An id that comes twice in one reply finds the item made for the first and adds no
        // second row.
        BrowserItem *item = browserItems->getBrowserItem(itemId);
        if (!item) {
            item = new BrowserItem(itemId);
            browserItems->addBrowserItem(item);
        }
        fillBrowserItem(item, itemMap);
        listed.insert(item);
    }
    // Only after the loop, when the set is complete; earlier it would remove rows that the reply
    // lists further down.
    browserItems->keepOnly(listed);
    browserItems->setBusy(false);
}

BrowserItem *ThingManager::browserItem(const QUuid &thingId, const QString &itemId)
{
    const QVariantMap request{
        {QStringLiteral("thingId"), thingId.toString()},
        {QStringLiteral("itemId"), itemId},
    };
    const int commandId = sendCommand(QStringLiteral("Integrations.GetBrowserItem"), request,
                                      &ThingManager::browserItemResponse);
    // Returned in any case, with nothing but its id at first. When no request could be sent it is
    // not recorded and stays that way.
    auto *item = new BrowserItem(itemId);
    if (commandId >= 0)
        m_pendingBrowserItemRequests.insert(commandId, item);
    return item;
}

void ThingManager::browserItemResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "Browser item details response:" << loggable(params);
    const auto pending = m_pendingBrowserItemRequests.find(commandId);
    if (pending == m_pendingBrowserItemRequests.end()) {
        qWarning() << "Received a browser item details reply for an id we don't know.";
        return;
    }
    // The receiver of the item may have deleted it since, which the guarded pointer shows below.
    const QPointer<BrowserItem> item = pending.value();
    m_pendingBrowserItemRequests.erase(pending);
    if (!item) {
        qDebug() << "BrowserItem seems to have disappeared. Discarding browser item details result.";
        return;
    }
    // A failed request, answered with an error or lost with the link, brings
    // no item: the item keeps what it had.
    if (m_channel->replyFailed()) {
        qCWarning(dcThingManager()) << "Browser item" << item->id() << "details request failed";
        return;
    }
    // Fills the very object that browserItem returned, so whoever holds it sees the details
    // appear.
    fillBrowserItem(item, params.value(QStringLiteral("item")).toMap());
}

int ThingManager::executeBrowserItem(const QUuid &thingId, const QString &itemId)
{
    // The thing id goes in as a QUuid here, while executeAction turns it into text with
    // toString(), which adds braces.
    const QVariantMap request{
        {QStringLiteral("thingId"), thingId},
        {QStringLiteral("itemId"), itemId},
    };
    return sendCommand(QStringLiteral("Integrations.ExecuteBrowserItem"), request,
                       &ThingManager::executeBrowserItemResponse);
}

void ThingManager::executeBrowserItemResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "Execute Browser Item finished" << loggable(params);
    // Carries the id that executeBrowserItem returned, and is emitted for a failed request too.
    emit executeBrowserItemReply(commandId, thingErrorOf(m_channel->reply(), params),
                                 params.value(QStringLiteral("displayMessage")).toString());
}

int ThingManager::executeBrowserItemAction(const QUuid &thingId, const QString &itemId, const QUuid &actionTypeId,
                                           const QVariantList &params)
{
    // The params are always part of this request, even when empty, unlike in executeAction.
    const QVariantMap request{
        {QStringLiteral("thingId"), thingId},
        {QStringLiteral("itemId"), itemId},
        {QStringLiteral("actionTypeId"), actionTypeId},
        {QStringLiteral("params"), params},
    };
    // Goes through loggable, because an action param can be a password.
    qCDebug(defaultLog).noquote() << "params:" << loggable(params);
    return sendCommand(QStringLiteral("Integrations.ExecuteBrowserItemAction"), request,
                       &ThingManager::executeBrowserItemActionResponse);
}

void ThingManager::executeBrowserItemActionResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "Execute Browser Item Action finished" << loggable(params);
    // Has a signal of its own, so the result of an item's action is not mistaken for that of
    // executing the item itself.
    emit executeBrowserItemActionReply(commandId, thingErrorOf(m_channel->reply(), params),
                                       params.value(QStringLiteral("displayMessage")).toString());
}

// --- IO connections and logging switches

int ThingManager::connectIO(const QUuid &inputThingId, const QUuid &inputStateTypeId, const QUuid &outputThingId,
                            const QUuid &outputStateTypeId, bool inverted)
{
    const QVariantMap request{
        {QStringLiteral("inputThingId"), inputThingId},
        {QStringLiteral("inputStateTypeId"), inputStateTypeId},
        {QStringLiteral("outputThingId"), outputThingId},
        {QStringLiteral("outputStateTypeId"), outputStateTypeId},
        {QStringLiteral("inverted"), inverted},
    };
    // Adds nothing to m_ioConnections. The new connection is listed when the server announces it
    // and handleIOConnectionAdded runs.
    return sendCommand(QStringLiteral("Integrations.ConnectIO"), request, &ThingManager::connectIOResponse);
}

void ThingManager::connectIOResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "ConnectIO response" << commandId << loggable(params);
    // Tells only whether the request succeeded; the connection itself is not part of the signal.
    emit connectIOReply(commandId, thingErrorOf(m_channel->reply(), params));
}

int ThingManager::disconnectIO(const QUuid &ioConnectionId)
{
    const QVariantMap request{{QStringLiteral("ioConnectionId"), ioConnectionId}};
    // The connection stays listed until the notification about its removal arrives, so a refused
    // request leaves the list correct.
    return sendCommand(QStringLiteral("Integrations.DisconnectIO"), request, &ThingManager::disconnectIOResponse);
}

void ThingManager::disconnectIOResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "DisconnectIO response" << commandId << loggable(params);
    emit disconnectIOReply(commandId, thingErrorOf(m_channel->reply(), params));
}

// The three logging switches differ in the method, the key for the type id and the reply method;
// the rest of the request is built here once. typeIdKey must be a Latin-1 string that ends in a
// null character, such as "stateTypeId".
int ThingManager::sendLoggingSwitch(const QString &method, const QUuid &thingId, const char *typeIdKey,
                                    const QUuid &typeId, bool enabled, ReplyMethod replyMethod)
{
    const QVariantMap request{
        {QStringLiteral("thingId"), thingId},
        {QLatin1String(typeIdKey), typeId},
        {QStringLiteral("enabled"), enabled},
    };
    return sendCommand(method, request, replyMethod);
}

// The returned id has no signal to match it with, as the response only writes to the log. The same
// holds for the action and event switches below.
int ThingManager::setStateLogging(const QUuid &thingId, const QUuid &stateTypeId, bool enabled)
{
    return sendLoggingSwitch(QStringLiteral("Integrations.SetStateLogging"), thingId, "stateTypeId", stateTypeId,
                             enabled, &ThingManager::setStateLoggingResponse);
}

int ThingManager::setActionLogging(const QUuid &thingId, const QUuid &actionTypeId, bool enabled)
{
    return sendLoggingSwitch(QStringLiteral("Integrations.SetActionLogging"), thingId, "actionTypeId", actionTypeId,
                             enabled, &ThingManager::setActionLoggingResponse);
}

int ThingManager::setEventLogging(const QUuid &thingId, const QUuid &eventTypeId, bool enabled)
{
    return sendLoggingSwitch(QStringLiteral("Integrations.SetEventLogging"), thingId, "eventTypeId", eventTypeId,
                             enabled, &ThingManager::setEventLoggingResponse);
}

void ThingManager::setStateLoggingResponse(int commandId, const QVariantMap &params)
{
    // A refusal shows up here in the debug log and nowhere else.
    Q_UNUSED(commandId)
    qCDebug(dcThingManager()).noquote() << "Set state logging response" << loggable(params);
}

void ThingManager::setActionLoggingResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcThingManager()).noquote() << "Set action logging response" << loggable(params);
}

void ThingManager::setEventLoggingResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcThingManager()).noquote() << "Set event logging response" << loggable(params);
}

// --- Editing, reconfiguring and removing things

int ThingManager::editThing(const QUuid &thingId, const QString &name)
{
    const QVariantMap request{
        {QStringLiteral("thingId"), thingId.toString()},
        {QStringLiteral("name"), name},
    };
    // The listed thing keeps its old name for now; a new one reaches it through
    // handleThingChanged.
    return sendCommand(QStringLiteral("Integrations.EditThing"), request, &ThingManager::editThingResponse);
}

void ThingManager::editThingResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "Edit thing response" << loggable(params);
    // Reports the outcome only, and does not touch the thing.
    emit editThingReply(commandId, thingErrorOf(m_channel->reply(), params));
}

int ThingManager::setThingSettings(const QUuid &thingId, const QVariantList &settings)
{
    const QVariantMap request{
        {QStringLiteral("thingId"), thingId},
        {QStringLiteral("settings"), settings},
    };
    // The local settings stay as they are until the server confirms each one by notification, so a
    // refused value never shows as stored.
    return sendCommand(QStringLiteral("Integrations.SetThingSettings"), request,
                       &ThingManager::setThingSettingsResponse);
}

void ThingManager::setThingSettingsResponse(int commandId, const QVariantMap &params)
{
    // The settings that the server stored come by notification.
    const Thing::ThingError thingError = thingErrorOf(m_channel->reply(), params);
    // A refusal is logged with both the name of the error and its text, and the signal below goes
    // out in either case.
    if (thingError != Thing::ThingErrorNoError)
        qCWarning(dcThingManager()) << "The server did not store the settings of request" << commandId
                                    << m_channel->reply().errorKeyName(params, u"thingError")
                                    << m_channel->reply().errorText();
    emit setThingSettingsReply(commandId, thingError);
}

// Changes the params of a thing named by its id. The variant below takes a discovered device
// instead, and both end in reconfigureThingReply, where only the command id tells them apart.
int ThingManager::reconfigureThing(const QUuid &thingId, const QVariantList &thingParams)
{
    const QVariantMap request{
        {QStringLiteral("thingId"), thingId.toString()},
        {QStringLiteral("thingParams"), thingParams},
    };
    return sendCommand(QStringLiteral("Integrations.ReconfigureThing"), request,
                       &ThingManager::reconfigureThingResponse);
}

int ThingManager::reconfigureDiscoveredThing(const QUuid &thingDescriptorId, const QVariantList &paramOverride)
{
    // The request names the descriptor alone and no thing id, so the server has to find the thing
    // from the descriptor.
    QVariantMap request{{QStringLiteral("thingDescriptorId"), thingDescriptorId}};
    // Sent only when there is something to override; without the key the discovered params are
    // left as they are in this request.
    if (!paramOverride.isEmpty())
        request.insert(QStringLiteral("thingParams"), paramOverride);
    return sendCommand(QStringLiteral("Integrations.ReconfigureThing"), request,
                       &ThingManager::reconfigureThingResponse);
}

void ThingManager::reconfigureThingResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "Reconfigure device response" << loggable(params);
    emit reconfigureThingReply(commandId, thingErrorOf(m_channel->reply(), params),
                               params.value(QStringLiteral("displayMessage")).toString());
}

int ThingManager::removeThing(const QUuid &thingId, RemovePolicy policy)
{
    QVariantMap request{{QStringLiteral("thingId"), thingId.toString()}};
    // RemovePolicyNone stands for no choice made, so the key is left out; any other policy is sent
    // under its wire name.
    if (policy != RemovePolicyNone)
        request.insert(QStringLiteral("removePolicy"), WireEnum::toKey(policy));
    qCDebug(defaultLog) << "JsonRpc: remove thing" << thingId.toString();
    return sendCommand(QStringLiteral("Integrations.RemoveThing"), request, &ThingManager::removeThingResponse);
}

void ThingManager::removeThingResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "Thing removed response" << loggable(params);
    // The rule ids of the reply are passed on so that the caller can ask what to do with them and
    // send the request again with a policy. The thing itself leaves the list in
    // handleThingRemoved, not here.
    emit removeThingReply(commandId, thingErrorOf(m_channel->reply(), params),
                          params.value(QStringLiteral("ruleIds")).toStringList());
}

int ThingManager::setPluginConfiguration(const QUuid &pluginId, const QVariantList &configuration)
{
    const QVariantMap request{
        {QStringLiteral("pluginId"), pluginId},
        {QStringLiteral("configuration"), configuration},
    };
    // The plugin in m_plugins is not changed, neither here nor in the response; the caller learns
    // of success through savePluginConfigReply.
    return sendCommand(QStringLiteral("Integrations.SetPluginConfiguration"), request,
                       &ThingManager::setPluginConfigResponse);
}

void ThingManager::setPluginConfigResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "set plugin config response" << loggable(params);
    emit savePluginConfigReply(commandId, thingErrorOf(m_channel->reply(), params));
}

// --- Groups

ThingGroup *ThingManager::createGroup(Interface *interface, QAbstractItemModel *things)
{
    // A class template cannot carry Q_OBJECT, so qobject_cast does not work for this type. A null
    // model gives null as well and is caught by the check below.
    auto *members = dynamic_cast<ObjectListProxy<Thing> *>(things);
    if (!interface || !members) {
        qCWarning(dcThingManager()) << "A group needs an interface and a list of things";
        return nullptr;
    }
    auto *group = new ThingGroup(this, interface->createThingClass(), members, this);
    // A group exists only in this program and no server message would ever set its status, so it
    // is marked as complete right away.
    group->setSetupStatus(Thing::ThingSetupStatusComplete, QString());
    // The manager keeps it until its proxy goes, whatever the page's script
    // does with the reference.
    QQmlEngine::setObjectOwnership(group, QQmlEngine::CppOwnership);
    return group;
}

// --- Adding and pairing things

Thing::ThingError ThingManager::errorFromString(const QByteArray &thingError)
{
    return WireEnum::fromKey<Thing::ThingError>(QString::fromUtf8(thingError));
}

// Decides whether an address reached during the sign-in is the one that ends it. With a
// redirect_uri in the sign-in address the match with that is the only test; the looser rule at the
// end is for sign-ins that name none.
bool ThingManager::completesOAuthPairing(const QString &address, const QString &signInAddress)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    // A page on the way may send itself on to any address whose path names
    // "device-complete"; where the sign-in says where it ends, only that
    // address gets the code.
    const QString named = QUrlQuery(QUrl(signInAddress, QUrl::StrictMode))
                                  .queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    // A redirect_uri that is there but cannot be used, for instance one without a host, makes the
    // answer false and does not fall back to the looser rule.
    if (!named.isEmpty()) {
        const QUrl end(named, QUrl::StrictMode);
        const bool web = end.scheme() == QLatin1String("https") || end.scheme() == QLatin1String("http");
        // Fills in the usual port, so an https address without a port equals one that names 443,
        // and an http address one that names 80.
        const auto portOf = [](const QUrl &u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
        // An empty path and "/" mean the same page and must compare as equal.
        const auto path = [](const QUrl &u) { return u.path().isEmpty() ? QStringLiteral("/") : u.path(); };
        // Query and fragment are not compared: the address reached carries the sign-in's result
        // there, which the redirect_uri cannot contain.
        return end.isValid() && web && !end.host().isEmpty() && url.scheme() == end.scheme()
                && url.host() == end.host() && portOf(url) == portOf(end) && path(url) == path(end);
    }
    // Without a redirect_uri nothing vouches for the address, so plain http is turned down here,
    // although it is accepted above when the sign-in itself names it.
    if (url.scheme() != QLatin1String("https"))
        return false;
    return url.host() == QLatin1String("127.0.0.1") || url.path().contains(QLatin1String("device-complete"));
}

bool ThingManager::opensOAuthSignIn(const QString &address)
{
    // Only a web address with a host passes; a file path, a script or an address with another
    // scheme is not opened as a sign-in page.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
            && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

int ThingManager::addThing(const QUuid &thingClassId, const QString &name, const QVariantList &thingParams)
{
    const QVariantMap request{
        {QStringLiteral("thingClassId"), thingClassId.toString()},
        {QStringLiteral("name"), name},
        {QStringLiteral("thingParams"), thingParams},
    };
    // The params of a new thing can hold passwords, so the request is logged through loggable, as
    // in the other requests for adding and pairing.
    qCDebug(dcThingManager()).noquote() << "Adding thing" << loggable(request);
    return sendCommand(QStringLiteral("Integrations.AddThing"), request, &ThingManager::addThingResponse);
}

int ThingManager::addDiscoveredThing(const QUuid &thingClassId, const QUuid &thingDescriptorId,
                                     const QString &name, const QVariantList &thingParams)
{
    // The server reads the class id in either form; this is the form it
    // has always been sent in, beside a braced descriptor id.
    const QVariantMap request{
        {QStringLiteral("name"), name},
        {QStringLiteral("thingClassId"), thingClassId},
        {QStringLiteral("thingDescriptorId"), thingDescriptorId.toString()},
        {QStringLiteral("thingParams"), thingParams},
    };
    qCDebug(dcThingManager()).noquote() << "Adding discovered thing" << loggable(request);
    // Shares its response method with addThing, so both kinds of adding report through
    // addThingReply.
    return sendCommand(QStringLiteral("Integrations.AddThing"), request, &ThingManager::addThingResponse);
}

// The first of two steps. The reply brings a pairing transaction id, which the caller hands to
// confirmPairing together with what the user entered.
int ThingManager::pairThing(const QUuid &thingClassId, const QVariantList &thingParams, const QString &name)
{
    const QVariantMap request{
        {QStringLiteral("thingClassId"), thingClassId.toString()},
        {QStringLiteral("thingParams"), thingParams},
        {QStringLiteral("name"), name},
    };
    qCDebug(dcThingManager()).noquote() << "Pairing thing" << loggable(request);
    return sendCommand(QStringLiteral("Integrations.PairThing"), request, &ThingManager::pairThingResponse);
}

int ThingManager::pairDiscoveredThing(const QUuid &thingDescriptorId, const QVariantList &thingParams,
                                      const QString &name)
{
    // The descriptor stands in for the class here: no thing class id is sent along.
    const QVariantMap request{
        {QStringLiteral("thingDescriptorId"), thingDescriptorId.toString()},
        {QStringLiteral("thingParams"), thingParams},
        {QStringLiteral("name"), name},
    };
    qCDebug(dcThingManager()).noquote() << "Pairing discovered thing" << loggable(request);
    return sendCommand(QStringLiteral("Integrations.PairThing"), request, &ThingManager::pairThingResponse);
}

// Pairs an existing thing again. It sends the id of the thing where pairThing sends a class, and
// the reply takes the same way through pairThingResponse.
int ThingManager::rePairThing(const QUuid &thingId, const QVariantList &thingParams, const QString &name)
{
    QVariantMap request{
        {QStringLiteral("thingId"), thingId.toString()},
        {QStringLiteral("thingParams"), thingParams},
    };
    // Without a name the server keeps the thing's own.
    if (!name.isEmpty())
        request.insert(QStringLiteral("name"), name);
    qCDebug(defaultLog) << "JsonRpc: pair thing (reconfigure)" << thingId;
    return sendCommand(QStringLiteral("Integrations.PairThing"), request, &ThingManager::pairThingResponse);
}

int ThingManager::confirmPairing(const QUuid &pairingTransactionId, const QString &secret, const QString &username)
{
    // The server expects "secret" also for a push button, where it is empty.
    QVariantMap request{
        {QStringLiteral("pairingTransactionId"), pairingTransactionId.toString()},
        {QStringLiteral("secret"), secret},
    };
    // An empty user name is left out, unlike an empty secret.
    if (!username.isEmpty())
        request.insert(QStringLiteral("username"), username);
    // Names the transaction only; the secret and the user name stay out of the log.
    qCDebug(defaultLog) << "JsonRpc: confirm pairing" << pairingTransactionId.toString();
    return sendCommand(QStringLiteral("Integrations.ConfirmPairing"), request,
                       &ThingManager::confirmPairingResponse);
}

void ThingManager::addThingResponse(int commandId, const QVariantMap &params)
{
    const Thing::ThingError error = thingErrorOf(m_channel->reply(), params);
    qCDebug(defaultLog) << "Error from string:" << error << params.value(QStringLiteral("thingError")).toString();
    // Goes out before the thing is listed below, so a receiver cannot count on finding the thing
    // id in m_things yet. On failure the id is usually missing and arrives as the null uuid.
    emit addThingReply(commandId, error, uuidOf(params, "thingId"),
                       params.value(QStringLiteral("displayMessage")).toString());

    if (error != Thing::ThingErrorNoError) {
        qWarning() << "Failed to add thing:" << m_channel->reply().errorKeyName(params, u"thingError");
        return;
    }
    const auto thingMap = params.constFind(QStringLiteral("thing"));
    // A reply may bring only the id; the thing then enters the list through the notification.
    if (thingMap == params.constEnd())
        return;
    // The "Integrations.ThingAdded" notification may have listed the thing
    // already, or come later: either way the id keeps one entry.
    const QVariantMap map = thingMap->toMap();
    Thing *known = m_things->getThing(uuidOf(map, "id"));
    Thing *thing = ThingReader::unpackThing(this, map, m_thingClasses, known);
    if (!thing) {
        qWarning() << "Couldn't parse json in addThingResponse";
        return;
    }
    // The notification was faster: it has listed the thing and emitted thingAdded, which must not
    // happen a second time.
    if (known)
        return;
    qCInfo(dcThingManager()) << "Thing successfully added" << thing->name() << thing->id().toString();
    m_things->addThing(thing);
    emit thingAdded(thing);
}

void ThingManager::pairThingResponse(int commandId, const QVariantMap &params)
{
    // Passes on all that the next step needs: the transaction id for confirmPairing, the setup
    // method, the message to show, and the sign-in address where there is one.
    emit pairThingReply(commandId, thingErrorOf(m_channel->reply(), params), uuidOf(params, "pairingTransactionId"),
                        params.value(QStringLiteral("setupMethod")).toString(),
                        params.value(QStringLiteral("displayMessage")).toString(),
                        params.value(QStringLiteral("oAuthUrl")).toString());
}

void ThingManager::confirmPairingResponse(int commandId, const QVariantMap &params)
{
    qCDebug(defaultLog).noquote() << "ConfirmPairingResponse" << loggable(params);
    // Adds no thing to the list; the signal has just its id, and the thing itself comes with the
    // ThingAdded notification.
    emit confirmPairingReply(commandId, thingErrorOf(m_channel->reply(), params), uuidOf(params, "thingId"),
                             params.value(QStringLiteral("displayMessage")).toString());
}
