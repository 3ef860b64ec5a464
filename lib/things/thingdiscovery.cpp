/*
 * Sends discovery requests to the server and offers the devices in the replies as a list model. A
 * search empties the model in startSearch, then passes through m_listFetches to sendDiscovery,
 * once for each class searched. m_pending holds the command ids that still await a reply: busy()
 * is derived from it, and a reply whose id is not in it is dropped. m_results and m_resultIds must
 * change together, since the ids decide whether a device is listed again.
 */
#include "things/thingdiscovery.h"

#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "things/paramwireform.h"
#include "things/thingclasses.h"
#include "things/thingdescriptor.h"
#include "things/thingmanager.h"
#include "things/thingsloggingcategories.h"
#include "things/valueformatter.h"
#include "types/param.h"
#include "types/params.h"

#include <QLoggingCategory>

ThingDiscovery::ThingDiscovery(QObject *parent)
    : QAbstractListModel(parent)
    , m_binding(this, dcThingManager())
{
}

ThingDiscovery::~ThingDiscovery() = default;

Engine *ThingDiscovery::engine() const
{
    return m_binding.engine();
}

void ThingDiscovery::setEngine(Engine *engine)
{
    // The binding retires the channel of the previous engine: its replies
    // never come, so their ids go here.
    if (!m_binding.setEngine(engine, [this]() {
            forgetPending();
            emit engineChanged();
        }))
        return;
    // Done before engineChanged, so that its handlers already see busy() as false. Rows already
    // listed stay until the next search starts.
    forgetPending();
    emit engineChanged();
}

bool ThingDiscovery::busy() const
{
    return !m_pending.isEmpty();
}

QString ThingDiscovery::displayMessage() const
{
    return m_displayMessage;
}

QVariantMap ThingDiscovery::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap ThingDiscovery::listStates() const
{
    return m_listFetches.states();
}

void ThingDiscovery::fetchAgain()
{
    // Goes around startSearch, so the rows found so far remain and devices already listed are
    // skipped when they come again. The state is compared before and after because busyChanged is
    // due only when an idle discovery becomes busy.
    const bool wasBusy = busy();
    m_listFetches.fetchAgain();
    // Searched again: busy once more.
    if (!wasBusy && busy())
        emit busyChanged();
}

int ThingDiscovery::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so the parent does not matter. This also serves as the getter of the count
    // property.
    Q_UNUSED(parent)
    return int(m_results.count());
}

QVariant ThingDiscovery::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_results.count())
        return QVariant();
    const ThingDescriptor *descriptor = m_results.at(index.row());
    switch (role) {
    case RoleId:
        return descriptor->id();
    case RoleThingId:
        return descriptor->thingId();
    case RoleName:
        return descriptor->name();
    case RoleDescription:
        return descriptor->description();
    }
    // Roles other than the four above, such as Qt::DisplayRole, give an invalid variant.
    return QVariant();
}

QHash<int, QByteArray> ThingDiscovery::roleNames() const
{
    return {
        {RoleId, "id"},
        {RoleThingId, "thingId"},
        {RoleName, "name"},
        {RoleDescription, "description"},
    };
}

ThingDescriptor *ThingDiscovery::get(int index) const
{
    if (index < 0 || index >= m_results.count())
        return nullptr;
    return m_results.at(index);
}

bool ThingDiscovery::startSearch()
{
    // Rows and ids are cleared together: an id left behind would make contains() reject a device
    // that the new search finds again. The descriptors are not deleted, only taken off the list.
    if (!m_results.isEmpty()) {
        beginResetModel();
        m_results.clear();
        m_resultIds.clear();
        endResetModel();
        emit countChanged();
    }
    // Replies to an earlier search would offer devices of another class.
    forgetPending();
    Engine *engine = m_binding.engine();
    if (!engine) {
        qCWarning(dcThingManager()) << "Cannot discover things. No Engine set";
        return false;
    }
    if (!engine->jsonRpcClient()->connected()) {
        qCWarning(dcThingManager()) << "Cannot discover things. Not connected.";
        return false;
    }
    // After true, callers may use the engine without testing it, as discoverThingsByInterface
    // does.
    return true;
}

void ThingDiscovery::forgetPending()
{
    // Cleared even with nothing pending, because failures of finished requests may still be held
    // there.
    m_listFetches.clear();
    if (m_pending.isEmpty())
        return;
    m_pending.clear();
    emit busyChanged();
}

int ThingDiscovery::discoverThings(const QUuid &thingClassId, const QVariantList &discoveryParams)
{
    if (!startSearch())
        return -1;
    const int commandId = discoverThingsInternal(thingClassId, discoveryParams);
    // The message has no signal of its own: busyChanged announces it too, so it is emitted even if
    // no request was sent.
    m_displayMessage.clear();
    emit busyChanged();
    return commandId;
}

QList<int> ThingDiscovery::discoverThingsByInterface(const QString &interfaceName)
{
    QList<int> commandIds;
    if (!startSearch())
        return commandIds;
    const ThingClasses *thingClasses = m_binding.engine()->thingManager()->thingClasses();
    // Each matching class gets its own request and its own id in m_pending. With three classes the
    // search stays busy until the third reply.
    for (const ThingClass *thingClass : thingClasses->thingClasses()) {
        if (!thingClass->interfaces().contains(interfaceName)
                && !thingClass->providedInterfaces().contains(interfaceName))
            continue;
        // A weak discovery finds devices that may not be of this class.
        if (thingClass->discoveryType() != ThingClass::DiscoveryTypePrecise)
            continue;
        if (!thingClass->createMethods().contains(QStringLiteral("CreateMethodDiscovery")))
            continue;
        const int commandId = discoverThingsInternal(thingClass->id());
        // A negative id means that nothing was sent for this class, so callers get only ids that
        // can be answered.
        if (commandId >= 0)
            commandIds.append(commandId);
    }
    m_displayMessage.clear();
    emit busyChanged();
    return commandIds;
}

int ThingDiscovery::discoverThingsInternal(const QUuid &thingClassId, const QVariantList &discoveryParams)
{
    // The key is made from the class id, so each class has its own state and failure. The lambda
    // copies its arguments because fetchAgain may run it long after this call has returned.
    return m_listFetches.fetch(QStringLiteral("search") + thingClassId.toString(),
                               tr("The search for devices could not be completed."),
                               [this, thingClassId, discoveryParams]() {
                                   return sendDiscovery(thingClassId, discoveryParams);
                               });
}

int ThingDiscovery::sendDiscovery(const QUuid &thingClassId, const QVariantList &discoveryParams)
{
    // The class is looked up for the log line only; an id not found here is still sent.
    const ThingClass *thingClass = m_binding.engine()->thingManager()->thingClasses()->getThingClass(thingClassId);
    qCInfo(dcThingManager()) << "Starting thing discovery for thing class"
                             << (thingClass ? thingClass->name() : QString()) << thingClassId;
    QVariantMap request{{QStringLiteral("thingClassId"), thingClassId.toString()}};
    if (!discoveryParams.isEmpty())
        request.insert(QStringLiteral("discoveryParams"), discoveryParams);
    qCDebug(dcThingManager()).noquote() << "Discovery request:"
                                        << m_binding.engine()->thingManager()->loggable(request);
    const int commandId = m_binding.send(QStringLiteral("Integrations.DiscoverThings"), request,
                                         &ThingDiscovery::discoverThingsResponse,
                                         {{DescriptorBudget, {"thingDescriptors"}}});
    // An id that was never sent gets no reply, and keeping it would leave busy() true.
    if (commandId >= 0)
        m_pending.append(commandId);
    return commandId;
}

bool ThingDiscovery::contains(const QUuid &descriptorId) const
{
    return m_resultIds.contains(descriptorId);
}

ThingDescriptor *ThingDiscovery::readDescriptor(const QVariantMap &descriptorMap)
{
    // The server's title becomes the name. The discovery is the parent, which keeps the descriptor
    // alive after the list is cleared.
    auto *descriptor = new ThingDescriptor(descriptorMap.value(QStringLiteral("id")).toUuid(),
                                           descriptorMap.value(QStringLiteral("thingClassId")).toUuid(),
                                           descriptorMap.value(QStringLiteral("thingId")).toUuid(),
                                           descriptorMap.value(QStringLiteral("title")).toString(),
                                           descriptorMap.value(QStringLiteral("description")).toString(), this);
    // The key params wins whenever it is present, even with an empty list; deviceParams is read
    // only without it.
    const QString paramsKey = descriptorMap.contains(QStringLiteral("params")) ? QStringLiteral("params")
                                                                               : QStringLiteral("deviceParams");
    for (const QVariant &entry : descriptorMap.value(paramsKey).toList()) {
        auto *param = new Param(descriptor->params());
        ParamWireForm::unpackParam(entry.toMap(), param);
        descriptor->params()->addParam(param);
    }
    return descriptor;
}

void ThingDiscovery::discoverThingsResponse(int commandId, const QVariantMap &params)
{
    // A reply to a search given up, or to another engine, has nowhere to go.
    if (!m_pending.contains(commandId)) {
        qCDebug(dcThingManager()) << "Ignoring the discovery reply" << commandId << "of an earlier search";
        return;
    }
    qCInfo(dcThingManager()) << "Discovery response received for command" << commandId;
    // Settled further down by exactly one of refuse and endAsDelivered.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    ThingManager *thingManager = m_binding.engine()->thingManager();
    qCDebug(dcThingManager()).noquote() << "Discovery response data:" << thingManager->loggable(params);

    // A failed discovery lists nothing, whatever its params carry.
    const QVariantList listed = params.value(QStringLiteral("thingDescriptors")).toList();
    // The replies of one search add up: the results of a search over several
    // classes stay within the budget together.
    const bool admitted = m_binding.admits(DescriptorBudget, m_results.count() + listed.size());
    const ReplyOutcome &reply = m_binding.reply();
    // A reply is taken whole or not at all. With 9990 results and 20 more listed, 10010 is over
    // the budget of 10000, and none of the 20 is added.
    const QVariantList descriptors = admitted && reply.succeeded() ? listed : QVariantList();
    for (const QVariant &entry : descriptors) {
        const QVariantMap descriptorMap = entry.toMap();
        if (contains(descriptorMap.value(QStringLiteral("id")).toUuid()))
            continue;
        // The new row is the count before appending: with four results it is row 4.
        // beginInsertRows must come before the list changes.
        const int row = int(m_results.count());
        beginInsertRows(QModelIndex(), row, row);
        // The descriptor has all its params before the row is announced, so views never see it
        // half filled.
        ThingDescriptor *descriptor = readDescriptor(descriptorMap);
        qCInfo(dcThingManager()) << "Found thing. Descriptor:" << descriptor->name() << descriptor->id();
        m_results.append(descriptor);
        m_resultIds.insert(descriptor->id());
        endInsertRows();
        emit countChanged();
    }

    m_displayMessage = params.value(QStringLiteral("displayMessage")).toString();
    const auto thingError = reply.error<Thing::ThingError>(params, u"thingError");
    // A search the server answered with an error of its own failed, as a
    // refused or lost one did: said so, never as nothing found.
    if (reply.succeeded() && reply.refused(params, u"thingError")) {
        fetched.refuse(ValueFormatter().thingErrorText(thingError, m_displayMessage));
    } else {
        // Reached by good replies and also by those that did not succeed as such; only an error
        // inside a delivered reply needs the text made above.
        fetched.endAsDelivered();
    }
    // The id is still pending here, so handlers see busy() as true. A handler may start a new
    // search, which empties m_pending; removeAll then finds nothing to remove.
    emit discoverThingsReply(commandId, thingError, m_displayMessage);

    m_pending.removeAll(commandId);
    if (m_pending.isEmpty())
        emit busyChanged();
}
