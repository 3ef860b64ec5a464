/*
 * Turns calls from the interface into JSON-RPC requests, and the server's replies and
 * notifications into signals and listed zones. Each request goes out through m_binding together
 * with the response method that handles its reply. The fetched list and the notifications meet in
 * m_zonesIntake, which takes in the list slice by slice and holds notifications back until it is
 * done. m_unconfirmedThings remembers the thing lists of requests under way, so that quick edits
 * in a row build on one another. Changing the engine resets all of this before anything is asked
 * of the new server.
 */
#include "experiences/airconditioning/airconditioningmanager.h"

#include "experiences/airconditioning/airconditioningloggingcategories.h"
#include "experiences/airconditioning/temperatureweekschedule.h"
#include "experiences/airconditioning/zoneinfos.h"
#include "experiences/airconditioning/zonewireform.h"

#include "connection/session/jsonrpcclient.h"
#include "core/loggablejson.h"
#include "core/slicedintake.h"
#include "core/wireenum.h"
#include "engine/engine.h"

#include <QSet>
#include <QVersionNumber>

namespace {

// Used both to register for the notifications and to look up the version among the client's
// experiences, so it has to be spelled as the server spells it.
const QString experienceName = QStringLiteral("AirConditioning");
const QVersionNumber firstVersionWithValves(1, 1);

// Wraps each id in a QVariant of its own, keeping order and duplicates. A QList of QUuid put into
// a QVariant as a whole would be a single value of that type, not a QVariantList. No ids give an
// empty list.
QVariantList uuidList(const QList<QUuid> &uuids)
{
    QVariantList result;
    result.reserve(uuids.count());
    for (const QUuid &uuid : uuids)
        result.append(uuid);
    return result;
}

} // namespace

// The binding gets the notification handler by name, as text: renaming notificationReceived()
// needs the same change here, and the compiler would not notice. The zone list and the intake are
// children of this object and are deleted with it.
AirConditioningManager::AirConditioningManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcAirConditioningExperience(), {experienceName}, "notificationReceived"),
      m_zoneInfos(new ZoneInfos(this)),
      m_zonesIntake(new SlicedIntake(this))
{
    // The interface passes a mode to setZoneSetpointOverride().
    qRegisterMetaType<ZoneInfo::SetpointOverrideMode>();
}

AirConditioningManager::~AirConditioningManager() = default;

Engine *AirConditioningManager::engine() const
{
    return m_binding.engine();
}

void AirConditioningManager::setEngine(Engine *engine)
{
    // Setting the same engine again neither clears nor fetches anything; fetchAgain() is there for
    // that.
    if (engine == m_binding.engine())
        return;
    // Has to come before the binding changes: client() reads through the binding and would
    // afterwards return the new engine's client, leaving the old one connected.
    if (JsonRpcClient *previous = client())
        disconnect(previous, nullptr, this, nullptr);
    // What was unconfirmed on the previous server says nothing about this one,
    // and the rest of its zones are not taken in.
    m_unconfirmedThings.clear();
    m_listFetches.clear();
    m_zonesIntake->abandon();
    // The callback repeats the three resets above for the binding to run later. It leaves the
    // listed zones as they are.
    m_binding.setEngine(engine, [this]() {
        m_unconfirmedThings.clear();
        m_listFetches.clear();
        m_zonesIntake->abandon();
    });
    // Emitted once the binding holds the new engine, so that a slot reading engine() or
    // valvesSupported() gets the new answer. With a null engine the method ends after these
    // signals, and the zones last shown stay listed.
    emit engineChanged();
    emit valvesSupportedChanged();
    if (!engine)
        return;

    // The zones of one server only; those of the previous one go.
    m_zoneInfos->clear();
    JsonRpcClient *jsonRpcClient = engine->jsonRpcClient();
    // valvesSupported() is worked out from the client's experiences and not stored, so the
    // interface has to be told when to read it again: after a handshake and after a change of
    // connection.
    connect(jsonRpcClient, &JsonRpcClient::handshakeReceived, this, &AirConditioningManager::valvesSupportedChanged);
    connect(jsonRpcClient, &JsonRpcClient::currentConnectionChanged, this,
            &AirConditioningManager::valvesSupportedChanged);
    // Comes before the request for the zones. The other way round, a change made between the
    // server's list and the registration would not be notified.
    m_binding.registerNotifications();
    // The function returns the command id, by which getZonesResponse() finds this fetch again.
    // fetchAgain() brings no request of its own and relies on the one given here.
    m_listFetches.fetch(QStringLiteral("zones"), tr("The zones could not be loaded."), [this]() {
        return m_binding.send(QStringLiteral("AirConditioning.GetZones"), QVariantMap(),
                              &AirConditioningManager::getZonesResponse, {{ZoneBudget, {"zones"}}});
    });
}

ZoneInfos *AirConditioningManager::zoneInfos() const
{
    return m_zoneInfos;
}

bool AirConditioningManager::loading() const
{
    return m_listFetches.loading();
}

QVariantMap AirConditioningManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap AirConditioningManager::listStates() const
{
    return m_listFetches.states();
}

void AirConditioningManager::fetchAgain()
{
    m_listFetches.fetchAgain();
}

bool AirConditioningManager::valvesSupported() const
{
    const JsonRpcClient *jsonRpcClient = client();
    if (!jsonRpcClient)
        return false;
    // A server without this experience has no entry, which gives an empty text, then a null
    // version number and so false.
    const QString version = jsonRpcClient->experiences().value(experienceName).toString();
    // The segments are compared as numbers, one by one: "1.0" is below 1.1, while "1.1" and "1.10"
    // are not, the latter because 10 is more than 1. A text that does not start with a number
    // gives a null version.
    const QVersionNumber number = QVersionNumber::fromString(version);
    return !number.isNull() && number >= firstVersionWithValves;
}

// Takes no notifications, unlike setZoneThings(). The new zone is listed when the server notifies
// it; the reply only brings its id.
int AirConditioningManager::addZone(const QString &name, const QList<QUuid> &thermostats, const QList<QUuid> &valves,
                                    const QList<QUuid> &windowSensors, const QList<QUuid> &indoorSensors,
                                    const QList<QUuid> &outdoorSensors)
{
    QVariantMap params = thingParams(thermostats, valves, windowSensors, indoorSensors, outdoorSensors);
    params.insert(QStringLiteral("name"), name);
    return m_binding.send(QStringLiteral("AirConditioning.AddZone"), params, &AirConditioningManager::addZoneResponse);
}

int AirConditioningManager::removeZone(const QUuid &zoneId)
{
    return m_binding.send(QStringLiteral("AirConditioning.RemoveZone"), {{QStringLiteral("zoneId"), zoneId}},
                          &AirConditioningManager::removeZoneResponse);
}

int AirConditioningManager::setZoneName(const QUuid &zoneId, const QString &name)
{
    return m_binding.send(QStringLiteral("AirConditioning.SetZoneName"),
                          {{QStringLiteral("zoneId"), zoneId}, {QStringLiteral("name"), name}},
                          &AirConditioningManager::setZoneNameResponse);
}

int AirConditioningManager::setZoneStandbySetpoint(const QUuid &zoneId, double standbySetpoint)
{
    return m_binding.send(QStringLiteral("AirConditioning.SetZoneStandbySetpoint"),
                          {{QStringLiteral("zoneId"), zoneId}, {QStringLiteral("standbySetpoint"), standbySetpoint}},
                          &AirConditioningManager::setZoneStandbySetpointResponse);
}

// The mode is sent as the name of its enum key, not as a number, so renaming a key changes what
// the server receives. The minutes go along whatever the mode is.
int AirConditioningManager::setZoneSetpointOverride(const QUuid &zoneId, double setpointOverride,
                                                    ZoneInfo::SetpointOverrideMode mode, uint minutes)
{
    return m_binding.send(QStringLiteral("AirConditioning.SetZoneSetpointOverride"),
                          {{QStringLiteral("zoneId"), zoneId},
                           {QStringLiteral("setpointOverride"), setpointOverride},
                           {QStringLiteral("mode"), WireEnum::toKey(mode)},
                           {QStringLiteral("minutes"), minutes}},
                          &AirConditioningManager::setZoneSetpointOverrideResponse);
}

int AirConditioningManager::setZoneWeekSchedule(const QUuid &zoneId, TemperatureWeekSchedule *weekSchedule)
{
    if (!weekSchedule) {
        qCWarning(dcAirConditioningExperience()) << "No week schedule given for zone" << zoneId << ". Not sending";
        return -1;
    }
    QString reason;
    // The packing gets the listed zone too, to check the week against the days that zone could not
    // read in full. When it returns no days, reason says why, and nothing is sent.
    const std::optional<QVariantList> days =
            ZoneWireForm::packWeekSchedule(weekSchedule, m_zoneInfos->getZoneInfo(zoneId), &reason);
    if (!days) {
        qCWarning(dcAirConditioningExperience()).noquote()
                << "Not setting the week schedule of zone" << zoneId.toString() << "as" << reason;
        return -1;
    }
    return m_binding.send(QStringLiteral("AirConditioning.SetZoneWeekSchedule"),
                          {{QStringLiteral("zoneId"), zoneId}, {QStringLiteral("weekSchedule"), *days}},
                          &AirConditioningManager::setZoneWeekScheduleResponse);
}

int AirConditioningManager::setZoneThings(const QUuid &zoneId, const QList<QUuid> &thermostats,
                                          const QList<QUuid> &valves, const QList<QUuid> &windowSensors,
                                          const QList<QUuid> &indoorSensors, const QList<QUuid> &outdoorSensors,
                                          const QList<QUuid> &notificationIds)
{
    // The lists shared with addZone() come from thingParams(); the zone's id and the notifications
    // are added here because only this request has them.
    QVariantMap params = thingParams(thermostats, valves, windowSensors, indoorSensors, outdoorSensors);
    params.insert(QStringLiteral("zoneId"), zoneId);
    params.insert(QStringLiteral("notifications"), uuidList(notificationIds));
    const int commandId = m_binding.send(QStringLiteral("AirConditioning.SetZoneThings"), params,
                                         &AirConditioningManager::setZoneThingsResponse);
    // Remembered only when something was sent: with a negative id there is no reply that could
    // later confirm or discard the entry. The entry needs the command id, as
    // setZoneThingsResponse() has nothing else to find it by.
    if (commandId >= 0) {
        m_unconfirmedThings.add(commandId, zoneId,
                                ZoneThingLists(thermostats, valves, windowSensors, indoorSensors, outdoorSensors,
                                               notificationIds));
    }
    return commandId;
}

// From here to removeZoneNotification() the methods differ only in the list they name and in
// whether they add or remove; editZoneThings() does the work.
int AirConditioningManager::addZoneThermostat(const QUuid &zoneId, const QUuid &thermostat)
{
    return editZoneThings(zoneId, ZoneThingLists::Thermostats, thermostat, true);
}

int AirConditioningManager::removeZoneThermostat(const QUuid &zoneId, const QUuid &thermostat)
{
    return editZoneThings(zoneId, ZoneThingLists::Thermostats, thermostat, false);
}

int AirConditioningManager::addZoneValve(const QUuid &zoneId, const QUuid &valve)
{
    return editZoneThings(zoneId, ZoneThingLists::Valves, valve, true);
}

int AirConditioningManager::removeZoneValve(const QUuid &zoneId, const QUuid &valve)
{
    return editZoneThings(zoneId, ZoneThingLists::Valves, valve, false);
}

int AirConditioningManager::addZoneWindowSensor(const QUuid &zoneId, const QUuid &windowSensor)
{
    return editZoneThings(zoneId, ZoneThingLists::WindowSensors, windowSensor, true);
}

int AirConditioningManager::removeZoneWindowSensor(const QUuid &zoneId, const QUuid &windowSensor)
{
    return editZoneThings(zoneId, ZoneThingLists::WindowSensors, windowSensor, false);
}

int AirConditioningManager::addZoneIndoorSensor(const QUuid &zoneId, const QUuid &indoorSensor)
{
    return editZoneThings(zoneId, ZoneThingLists::IndoorSensors, indoorSensor, true);
}

int AirConditioningManager::removeZoneIndoorSensor(const QUuid &zoneId, const QUuid &indoorSensor)
{
    return editZoneThings(zoneId, ZoneThingLists::IndoorSensors, indoorSensor, false);
}

int AirConditioningManager::addZoneOutdoorSensor(const QUuid &zoneId, const QUuid &outdoorSensor)
{
    return editZoneThings(zoneId, ZoneThingLists::OutdoorSensors, outdoorSensor, true);
}

int AirConditioningManager::removeZoneOutdoorSensor(const QUuid &zoneId, const QUuid &outdoorSensor)
{
    return editZoneThings(zoneId, ZoneThingLists::OutdoorSensors, outdoorSensor, false);
}

int AirConditioningManager::addZoneNotification(const QUuid &zoneId, const QUuid &notification)
{
    return editZoneThings(zoneId, ZoneThingLists::Notifications, notification, true);
}

int AirConditioningManager::removeZoneNotification(const QUuid &zoneId, const QUuid &notification)
{
    return editZoneThings(zoneId, ZoneThingLists::Notifications, notification, false);
}

// Given a listed zone, it changes that object in place, so pointers to it stay good. Without one,
// the caller has to take over the new object, as addOrUpdateZone() does by handing it to the zone
// list.
ZoneInfo *AirConditioningManager::unpack(const QVariantMap &zoneMap, ZoneInfo *zone)
{
    return ZoneWireForm::unpackZone(zoneMap, zone);
}

// The data is captured by copy because it may be applied after this call has returned. Suppose a
// zone is removed while its slice is still to come: applied at once, the removal would find
// nothing, and the later slice would list a zone that no longer exists.
void AirConditioningManager::notificationReceived(const QVariantMap &data)
{
    // The server sent it after the list being taken in: it applies to the
    // whole list.
    m_zonesIntake->afterIntake([this, data]() { applyNotification(data); });
}

void AirConditioningManager::applyNotification(const QVariantMap &data)
{
    const QString notification = data.value(QStringLiteral("notification")).toString();
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();

    if (notification == QLatin1String("AirConditioning.ZoneAdded")) {
        // A zone may already have come with the fetched list when its notification is applied. It
        // is then updated and not listed a second time.
        addOrUpdateZone(params.value(QStringLiteral("zone")).toMap());
    } else if (notification == QLatin1String("AirConditioning.ZoneRemoved")) {
        const QUuid zoneId = params.value(QStringLiteral("zoneId")).toUuid();
        // The remembered requests go with the zone, as there is nothing left for them to be edits
        // of.
        m_unconfirmedThings.zoneRemoved(zoneId);
        m_zoneInfos->removeZoneInfo(zoneId);
    } else if (notification == QLatin1String("AirConditioning.ZoneChanged")) {
        const QVariantMap zoneMap = params.value(QStringLiteral("zone")).toMap();
        qCDebug(dcAirConditioningExperience()).noquote() << "Zone changed:" << loggableJson(zoneMap);
        const QUuid zoneId = zoneMap.value(QStringLiteral("id")).toUuid();
        ZoneInfo *zone = m_zoneInfos->getZoneInfo(zoneId);
        // An unknown zone is not added from a change. It can be unknown because the list was full
        // when it was added.
        if (!zone) {
            qCWarning(dcAirConditioningExperience())
                    << "Received a zone changed notification for a zone we don't know" << zoneId;
            return;
        }
        // Unpacking comes first: ZoneThingLists::of() has to read the lists the server has just
        // sent, as those are what the unconfirmed requests are held against.
        unpack(zoneMap, zone);
        m_unconfirmedThings.changeNotified(zoneId, ZoneThingLists::of(zone));
    } else {
        qCDebug(dcAirConditioningExperience()).noquote() << "Unhandled notification received" << loggableJson(data);
    }
}

void AirConditioningManager::addZoneResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcAirConditioningExperience()).noquote() << "Add zone response" << loggableJson(params);
    // A failed request passes on a null id, whatever its params hold.
    const QUuid zoneId = m_binding.replyFailed()
            ? QUuid()
            : params.value(QStringLiteral("zone")).toMap().value(QStringLiteral("id")).toUuid();
    emit addZoneReply(commandId, errorOf(params), zoneId);
}

void AirConditioningManager::removeZoneResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcAirConditioningExperience()).noquote() << "remove zone response" << commandId << loggableJson(params);
    emit removeZoneReply(commandId, errorOf(params));
}

void AirConditioningManager::getZonesResponse(int commandId, const QVariantMap &params)
{
    // Only end(), called after the last slice, tells that the zones are in. The return on a failed
    // reply leaves without calling it.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcAirConditioningExperience()).noquote() << "get zones response:" << loggableJson(params);
    const QVariantList zones = params.value(QStringLiteral("zones")).toList();
    // Has to be settled before any zone is dropped: a reply without "zones" reads as an empty
    // list, and dropZonesNotIn() would take that to mean that every zone is gone. As it is, a
    // failed fetch leaves the zones shown untouched.
    if (!m_binding.admits(ZoneBudget, zones.size()) || m_binding.replyFailed()) {
        qCWarning(dcAirConditioningExperience()) << "The server did not list its zones";
        return;
    }
    // Dropping first also makes room under the budget. With 5000 zones listed and ten of them
    // replaced by others, the ten new ones would be refused if the old ones were still there.
    dropZonesNotIn(zones);
    // The zones are loading until the last slice is in; an intake abandoned
    // for another list or engine lets the request go with it.
    m_zonesIntake->start(
            zones, [this](qsizetype, const QVariant &zone) { addOrUpdateZone(zone.toMap()); }, nullptr,
            [fetched]() { fetched.end(); });
}

// Zones that are still listed keep their objects and are updated by the intake that follows, so
// the interface does not lose what it shows of them.
void AirConditioningManager::dropZonesNotIn(const QVariantList &zones)
{
    // The usual case for a first fetch: with nothing listed, there is no need to collect the ids.
    if (m_zoneInfos->rowCount() == 0)
        return;
    // A set keeps each lookup short. Searching the reply anew for each row could take 25 million
    // comparisons with 5000 zones on both sides.
    QSet<QUuid> listed;
    listed.reserve(zones.size());
    for (const QVariant &zone : zones)
        listed.insert(zone.toMap().value(QStringLiteral("id")).toUuid());
    // Collected first and removed afterwards, because a removal moves the later rows up: taking
    // out row 0 during the walk would put row 1 in its place, and the walk would go on at the new
    // row 1 and skip it.
    QList<QUuid> gone;
    for (int row = 0; row < m_zoneInfos->rowCount(); ++row) {
        const QUuid zoneId = m_zoneInfos->get(row)->id();
        if (!listed.contains(zoneId))
            gone.append(zoneId);
    }
    for (const QUuid &zoneId : std::as_const(gone)) {
        m_unconfirmedThings.zoneRemoved(zoneId);
        m_zoneInfos->removeZoneInfo(zoneId);
    }
}

void AirConditioningManager::setZoneNameResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcAirConditioningExperience()).noquote() << "set zone name response" << commandId << loggableJson(params);
    emit setZoneNameReply(commandId, errorOf(params));
}

void AirConditioningManager::setZoneStandbySetpointResponse(int commandId, const QVariantMap &params)
{
    emit setZoneStandbySetpointReply(commandId, errorOf(params));
}

void AirConditioningManager::setZoneSetpointOverrideResponse(int commandId, const QVariantMap &params)
{
    emit setZoneSetpointOverrideReply(commandId, errorOf(params));
}

void AirConditioningManager::setZoneWeekScheduleResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcAirConditioningExperience()).noquote()
            << "set zone week schedule response" << commandId << loggableJson(params);
    emit setZoneWeekScheduleReply(commandId, errorOf(params));
}

void AirConditioningManager::setZoneThingsResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcAirConditioningExperience()).noquote()
            << "set zone things response" << commandId << loggableJson(params);
    // The unconfirmed lists are settled before the signal, so that a slot that edits the zone
    // again at once starts from the right ones. Anything but NoError counts as failed, including
    // the -1 of a request lost with the link.
    const AirConditioningError error = errorOf(params);
    if (error == AirConditioningErrorNoError)
        m_unconfirmedThings.replySucceeded(commandId);
    else
        m_unconfirmedThings.replyFailed(commandId);
    emit setZoneThingsReply(commandId, error);
}

// Builds the part that addZone() and setZoneThings() have in common. Empty lists are sent as such
// under their keys; only "valves" can be absent.
QVariantMap AirConditioningManager::thingParams(const QList<QUuid> &thermostats, const QList<QUuid> &valves,
                                                const QList<QUuid> &windowSensors, const QList<QUuid> &indoorSensors,
                                                const QList<QUuid> &outdoorSensors) const
{
    QVariantMap params;
    params.insert(QStringLiteral("thermostats"), uuidList(thermostats));
    // A server before 1.1 knows no valves.
    if (valvesSupported())
        params.insert(QStringLiteral("valves"), uuidList(valves));
    params.insert(QStringLiteral("windowSensors"), uuidList(windowSensors));
    params.insert(QStringLiteral("indoorSensors"), uuidList(indoorSensors));
    params.insert(QStringLiteral("outdoorSensors"), uuidList(outdoorSensors));
    return params;
}

JsonRpcClient *AirConditioningManager::client() const
{
    // The channel's guarded client: the engine's own member may already be
    // gone while the engine is being destroyed.
    const CommandChannel *channel = m_binding.channel();
    // Null without a channel, which setEngine() and valvesSupported() both check for.
    return channel ? channel->client() : nullptr;
}

AirConditioningManager::AirConditioningError AirConditioningManager::errorOf(const QVariantMap &params) const
{
    // The binding's reply is asked for without a command id, so this belongs inside a response
    // method, while that reply is being handled.
    return m_binding.reply().error<AirConditioningError>(params, u"error");
}

int AirConditioningManager::editZoneThings(const QUuid &zoneId, ZoneThingLists::Kind kind, const QUuid &thingId,
                                           bool add)
{
    // thingParams() would leave the valves out for such a server, and the request would go out
    // without the very edit it was made for.
    if (kind == ZoneThingLists::Valves && !valvesSupported())
        return -1;
    // The request carries all six lists, and without the zone there is nothing to fill the other
    // five from.
    const ZoneInfo *zone = m_zoneInfos->getZoneInfo(zoneId);
    if (!zone)
        return -1;
    // The server's confirmation may lag behind the user. Say a zone has thermostat 1, and 2 and
    // then 3 are added quickly: the second edit starts from the unconfirmed 1 and 2 and sends 1,
    // 2, 3. Starting from the zone, it would send 1 and 3 and undo the first edit.
    ZoneThingLists lists = m_unconfirmedThings.latest(zoneId).value_or(ZoneThingLists::of(zone));
    // Removing a thing that is not in the list changes nothing, but the lists are still sent and a
    // command id is returned.
    if (add)
        lists[kind].append(thingId);
    else
        lists[kind].removeAll(thingId);
    return setZoneThings(zoneId, lists[ZoneThingLists::Thermostats], lists[ZoneThingLists::Valves],
                         lists[ZoneThingLists::WindowSensors], lists[ZoneThingLists::IndoorSensors],
                         lists[ZoneThingLists::OutdoorSensors], lists[ZoneThingLists::Notifications]);
}

// Used by the slices of a fetched list and by the notification of an added zone, so either may
// come first for the same id.
void AirConditioningManager::addOrUpdateZone(const QVariantMap &zoneMap)
{
    const QUuid zoneId = zoneMap.value(QStringLiteral("id")).toUuid();
    // Returns before the budget is checked: a zone already listed is still updated when the list
    // is full.
    if (ZoneInfo *listed = m_zoneInfos->getZoneInfo(zoneId)) {
        unpack(zoneMap, listed);
        m_unconfirmedThings.changeNotified(zoneId, ZoneThingLists::of(listed));
        return;
    }
    // A notification adds one at a time, and a full list takes no more.
    if (!ZoneBudget.admits(m_zoneInfos->rowCount() + 1, dcAirConditioningExperience()))
        return;
    m_zoneInfos->addZoneInfo(unpack(zoneMap));
}
