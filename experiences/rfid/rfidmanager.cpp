/*
 * Turns calls from the interface into "Rfid." requests and the server's answers into signals, tags
 * and time limits. Each request names the response method that later reads its reply, with
 * replyError() deciding the outcome. The tag list is filled by getTagsResponse() and kept current
 * by notificationReceived(); the limits pass through applyConfig() from replies and notifications
 * alike. Two separate fetch trackers record how the loading of tags and limits stands, and
 * setEngine() clears both before it starts the fetches anew.
 */
#include "experiences/rfid/rfidmanager.h"

#include "experiences/rfid/rfidloggingcategories.h"
#include "experiences/rfid/rfidtags.h"
#include "experiences/rfid/rfidtexts.h"

#include "core/assignchanged.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"

#include <algorithm>

namespace {

const QString errorKey = QStringLiteral("rfidError");
// The order counts: applyConfig() pairs these keys by index with its array of limits.
const QStringList limitKeys = {QStringLiteral("plugInTimeout"), QStringLiteral("authorizationTimeout"),
                               QStringLiteral("enrollmentTimeout")};

// The optional values of a tag: a display name only when it says something,
// a profile only when it holds something.
void insertOptional(QVariantMap &params, const QString &displayName, const QVariantMap &profile)
{
    // A name of nothing but blanks becomes empty here and is left out.
    const QString trimmed = displayName.trimmed();
    if (!trimmed.isEmpty())
        params.insert(QStringLiteral("displayName"), trimmed);
    if (!profile.isEmpty())
        params.insert(QStringLiteral("profile"), profile);
}

// A notification names its error as a reply does: no key is no error, and
// a name that is no key is the backend's.
RfidManager::RfidError notificationError(const QVariantMap &params)
{
    const QString name = params.value(errorKey).toString();
    if (name.isEmpty())
        return RfidManager::RfidErrorNoError;
    const RfidManager::RfidError error = WireEnum::fromKey<RfidManager::RfidError>(name);
    return int(error) == -1 ? RfidManager::RfidErrorBackendError : error;
}

} // namespace

// The binding is given the notification handler by name, so renaming notificationReceived() means
// changing this text too. The tags object is a child of the manager and stays the same one for its
// whole life, whatever the engine.
RfidManager::RfidManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcRfidExperience(), {QStringLiteral("Rfid")}, "notificationReceived"),
      m_tags(new RfidTags(this))
{
}

RfidManager::~RfidManager() = default;

Engine *RfidManager::engine() const
{
    return m_binding.engine();
}

void RfidManager::setEngine(Engine *engine)
{
    // A false result ends the call: no reset, no signal and no new fetch.
    if (!m_binding.setEngine(engine, [this]() {
            m_listFetches.clear();
            m_configFetches.clear();
        }))
        return;
    // The trackers must be empty before the fetches below start, or those of the previous engine
    // would be counted with them.
    m_listFetches.clear();
    m_configFetches.clear();
    // Without an engine the last tags and limits stay as they are; they are emptied when another
    // engine comes, before engineChanged, so that its listeners don't see the previous server's
    // values.
    if (engine)
        reset();
    emit engineChanged();
    if (!engine)
        return;
    // Notifications are asked for ahead of the two fetches, so that changes made after the lists
    // were read are announced as well.
    m_binding.registerNotifications();
    refreshTags();
    refreshConfig();
}

RfidTags *RfidManager::tags() const
{
    return m_tags;
}

bool RfidManager::loading() const
{
    return m_listFetches.loading();
}

QVariantMap RfidManager::loadFailures() const
{
    QVariantMap failures = m_listFetches.failures();
    // The trackers use different keys, "tags" and "config", so neither overwrites an entry of the
    // other.
    failures.insert(m_configFetches.failures());
    return failures;
}

QVariantMap RfidManager::listStates() const
{
    QVariantMap states = m_listFetches.states();
    states.insert(m_configFetches.states());
    return states;
}

void RfidManager::fetchAgain()
{
    m_listFetches.fetchAgain();
    m_configFetches.fetchAgain();
}

int RfidManager::plugInTimeout() const
{
    return m_plugInTimeout;
}

int RfidManager::authorizationTimeout() const
{
    return m_authorizationTimeout;
}

int RfidManager::enrollmentTimeout() const
{
    return m_enrollmentTimeout;
}

// A username narrows what the server is asked for, and the reply then replaces the whole list:
// after a call for one account, m_tags holds what came for that account. Blank text asks without
// the filter.
int RfidManager::refreshTags(const QString &username)
{
    QVariantMap params;
    const QString trimmed = username.trimmed();
    if (!trimmed.isEmpty())
        params.insert(QStringLiteral("username"), trimmed);
    // The sender holds its own copy of params, so it doesn't depend on this call's locals.
    return m_listFetches.fetch(QStringLiteral("tags"), tr("The RFID tags could not be loaded."), [this, params]() {
        // The budget is tied to the reply's "tags" list, the same list whose size
        // getTagsResponse() puts to admits().
        return m_binding.send(QStringLiteral("Rfid.GetTags"), params, &RfidManager::getTagsResponse,
                              {{TagBudget, {"tags"}}});
    });
}

int RfidManager::addTag(const QString &username, const QString &code, const QString &displayName, bool enabled,
                        const QVariantMap &profile)
{
    // The code goes exactly as read from the tag; blanks may be part of it.
    QVariantMap params = {{QStringLiteral("username"), username.trimmed()},
                          {QStringLiteral("code"), code},
                          {QStringLiteral("enabled"), enabled}};
    // With a blank name and an empty profile, params keeps just its three keys.
    insertOptional(params, displayName, profile);
    return m_binding.send(QStringLiteral("Rfid.AddTag"), params, &RfidManager::addTagResponse);
}

int RfidManager::updateTag(const QUuid &inventoryItemId, const QString &displayName, bool enabled,
                           const QVariantMap &profile)
{
    // Both always go: an empty name or profile clears the server's.
    return m_binding.send(QStringLiteral("Rfid.UpdateTag"),
                          {{QStringLiteral("inventoryItemId"), inventoryItemId},
                           {QStringLiteral("displayName"), displayName.trimmed()},
                           {QStringLiteral("enabled"), enabled},
                           {QStringLiteral("profile"), profile}},
                          &RfidManager::updateTagResponse);
}

// The tag is taken out in notificationReceived(), on "Rfid.TagRemoved"; the reply leaves m_tags
// alone.
int RfidManager::removeTag(const QUuid &inventoryItemId)
{
    return m_binding.send(QStringLiteral("Rfid.RemoveTag"), {{QStringLiteral("inventoryItemId"), inventoryItemId}},
                          &RfidManager::removeTagResponse);
}

// The reply brings the enrollment id, which cancelEnrollment() takes and by which the later
// enrollment signals can be matched.
int RfidManager::startEnrollment(const QUuid &thingId, const QString &username, const QString &displayName,
                                 bool enabled, const QVariantMap &profile)
{
    QVariantMap params = {{QStringLiteral("thingId"), thingId},
                          {QStringLiteral("username"), username.trimmed()},
                          {QStringLiteral("enabled"), enabled}};
    insertOptional(params, displayName, profile);
    return m_binding.send(QStringLiteral("Rfid.StartEnrollment"), params, &RfidManager::startEnrollmentResponse);
}

int RfidManager::cancelEnrollment(const QUuid &enrollmentId)
{
    return m_binding.send(QStringLiteral("Rfid.CancelEnrollment"), {{QStringLiteral("enrollmentId"), enrollmentId}},
                          &RfidManager::cancelEnrollmentResponse);
}

int RfidManager::refreshConfig()
{
    // takeWholeConfig() reports under this same key; the two must stay equal for a notification to
    // count for this fetch.
    return m_configFetches.fetch(QStringLiteral("config"), tr("The time limits could not be loaded."), [this]() {
        return m_binding.send(QStringLiteral("Rfid.GetConfig"), QVariantMap(), &RfidManager::getConfigResponse);
    });
}

// The members keep their values here. They change when setConfigResponse() or a
// "Rfid.ConfigChanged" notification brings the new ones.
int RfidManager::setConfig(int plugInTimeout, int authorizationTimeout, int enrollmentTimeout)
{
    return m_binding.send(QStringLiteral("Rfid.SetConfig"),
                          {{QStringLiteral("plugInTimeout"), plugInTimeout},
                           {QStringLiteral("authorizationTimeout"), authorizationTimeout},
                           {QStringLiteral("enrollmentTimeout"), enrollmentTimeout}},
                          &RfidManager::setConfigResponse);
}

// Sorts by the name under "notification" and reads the rest from "params". Data without a name
// matches no branch and is only logged.
void RfidManager::notificationReceived(const QVariantMap &data)
{
    const QString notification = data.value(QStringLiteral("notification")).toString();
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();

    // Added and changed tags take the same path; a notification in which no tag is found changes
    // nothing.
    if (notification == QLatin1String("Rfid.TagAdded") || notification == QLatin1String("Rfid.TagChanged")) {
        const QVariantMap tag = extractTagMap(params);
        if (!tag.isEmpty())
            m_tags->upsertTag(tag);
    } else if (notification == QLatin1String("Rfid.TagRemoved")) {
        const QUuid inventoryItemId = params.value(QStringLiteral("inventoryItemId")).toUuid();
        // A missing or unreadable id reads as a null UUID, which names no tag.
        if (!inventoryItemId.isNull())
            m_tags->removeTag(inventoryItemId);
    } else if (notification == QLatin1String("Rfid.ConfigChanged")) {
        takeWholeConfig(params);
    } else if (notification == QLatin1String("Rfid.EnrollmentFinished")) {
        const QVariantMap tag = extractTagMap(params);
        // Stays null when the notification carries no tag, so receivers of the signal must check
        // it.
        RfidTagInfo *tagInfo = nullptr;
        if (!tag.isEmpty()) {
            // The tag has to be in the list before it is looked up, since the signal hands out the
            // list's own object.
            m_tags->upsertTag(tag);
            tagInfo = m_tags->getTagInfo(tag.value(QStringLiteral("inventoryItemId")).toUuid());
        }
        emit enrollmentFinished(params.value(QStringLiteral("enrollmentId")).toUuid(),
                                params.value(QStringLiteral("thingId")).toUuid(), notificationError(params),
                                tagInfo);
    } else if (notification == QLatin1String("Rfid.EnrollmentCanceled")) {
        emit enrollmentCanceled(params.value(QStringLiteral("enrollmentId")).toUuid(),
                                params.value(QStringLiteral("thingId")).toUuid());
    } else if (notification == QLatin1String("Rfid.EnrollmentTimedOut")) {
        emit enrollmentTimedOut(params.value(QStringLiteral("enrollmentId")).toUuid(),
                                params.value(QStringLiteral("thingId")).toUuid());
    } else if (notification == QLatin1String("Rfid.Authorized") || notification == QLatin1String("Rfid.Denied")) {
        // Authorizations and denials are only logged; they change no tag and raise no signal.
        qCDebug(dcRfidExperience()).noquote() << "RFID authorization notification:" << loggableJson(params);
    } else {
        qCDebug(dcRfidExperience()).noquote() << "Unhandled notification received" << loggableJson(data);
    }
}

void RfidManager::getTagsResponse(int commandId, const QVariantMap &params)
{
    // Kept for the whole method, because a refusal below is reported through it.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcRfidExperience()).noquote() << "GetTags response:" << commandId << loggableJson(params);
    const QVariantList tags = params.value(QStringLiteral("tags")).toList();
    // A refused list reads as an unreadable reply, whose error is unknown.
    const bool admitted = m_binding.admits(TagBudget, tags.size());
    // Read after admits(), so that a refused list already shows in the error.
    const RfidError error = replyError(params);
    // This goes out before the list is replaced: a handler that reads the tags during the signal
    // still finds the old ones.
    emit refreshTagsReply(commandId, error);
    // The refusal text is for a reply that arrived and then reported an error or could not be
    // taken in. For a request that failed altogether, no text is set here.
    if (admitted && error == RfidErrorNoError)
        m_tags->setTags(tags);
    else if (m_binding.reply().succeeded())
        fetched.refuse(RfidTexts::errorText(error, tr("List the tags")));
}

// Like the replies to an update, a removal and a cancellation, this one is only logged and its
// error passed on.
void RfidManager::addTagResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcRfidExperience()).noquote() << "AddTag response:" << commandId << loggableJson(params);
    emit addTagReply(commandId, replyError(params));
}

void RfidManager::updateTagResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcRfidExperience()).noquote() << "UpdateTag response:" << commandId << loggableJson(params);
    emit updateTagReply(commandId, replyError(params));
}

void RfidManager::removeTagResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcRfidExperience()).noquote() << "RemoveTag response:" << commandId << loggableJson(params);
    emit removeTagReply(commandId, replyError(params));
}

void RfidManager::startEnrollmentResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcRfidExperience()).noquote() << "StartEnrollment response:" << commandId << loggableJson(params);
    // Where the reply lacks these keys, the id is a null UUID and the end an empty text.
    emit startEnrollmentReply(commandId, replyError(params), params.value(QStringLiteral("enrollmentId")).toUuid(),
                              params.value(QStringLiteral("expiresAt")).toString());
}

void RfidManager::cancelEnrollmentResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcRfidExperience()).noquote() << "CancelEnrollment response:" << commandId << loggableJson(params);
    emit cancelEnrollmentReply(commandId, replyError(params));
}

void RfidManager::getConfigResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_configFetches.ending(commandId);
    qCDebug(dcRfidExperience()).noquote() << "GetConfig response:" << commandId << loggableJson(params);
    const RfidError error = replyError(params);
    // The limits are applied ahead of the signal, so a handler of getConfigReply reads the new
    // values.
    if (error == RfidErrorNoError)
        applyConfig(params);
    else if (m_binding.reply().succeeded())
        fetched.refuse(RfidTexts::errorText(error, tr("Read the time limits")));
    emit getConfigReply(commandId, error);
}

void RfidManager::setConfigResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcRfidExperience()).noquote() << "SetConfig response:" << commandId << loggableJson(params);
    const RfidError error = replyError(params);
    // Only limits that the reply carries are taken; a successful reply without them leaves the
    // members as they were.
    if (error == RfidErrorNoError)
        applyConfig(params);
    emit setConfigReply(commandId, error);
}

RfidManager::RfidError RfidManager::replyError(const QVariantMap &params) const
{
    // Reads the outcome that the binding holds for the current reply, so this belongs in the
    // response methods.
    const ReplyOutcome &reply = m_binding.reply();
    // The namespace leaves the key out, or empty, where it reports no error.
    if (reply.succeeded()) {
        const QVariant name = params.value(errorKey);
        // A variant holding an empty string is not null, hence the two tests. A missing key and an
        // empty text both mean success, while a number, even 0, goes on to the lookup below.
        if (name.isNull() || (name.typeId() == QMetaType::QString && name.toString().isEmpty()))
            return RfidErrorNoError;
    }
    return reply.error<RfidError>(params, errorKey, RfidErrorBackendError);
}

void RfidManager::applyConfig(const QVariantMap &map)
{
    // Starts from the present limits, so a missing key keeps its value: with 30, 60 and 90 held
    // and only an authorizationTimeout of 45 in the map, setLimits() gets 30, 45 and 90.
    int limits[] = {m_plugInTimeout, m_authorizationTimeout, m_enrollmentTimeout};
    for (int i = 0; i < 3; ++i) {
        const auto it = map.constFind(limitKeys.at(i));
        if (it != map.constEnd())
            limits[i] = it->toInt();
    }
    setLimits(limits[0], limits[1], limits[2]);
}

void RfidManager::takeWholeConfig(const QVariantMap &map)
{
    applyConfig(map);
    // Two keys out of three are applied as well, but don't count as the whole configuration, since
    // the third limit may still be unknown.
    const bool whole = std::all_of(limitKeys.cbegin(), limitKeys.cend(),
                                   [&map](const QString &key) { return map.contains(key); });
    if (whole)
        m_configFetches.takenWhole(QStringLiteral("config"));
}

void RfidManager::setLimits(int plugInTimeout, int authorizationTimeout, int enrollmentTimeout)
{
    bool changed = assignChanged(m_plugInTimeout, plugInTimeout);
    // The assignment stands left of the "or" on purpose: the other way round, a first change would
    // short-circuit it and the later limits would not be stored.
    changed = assignChanged(m_authorizationTimeout, authorizationTimeout) || changed;
    changed = assignChanged(m_enrollmentTimeout, enrollmentTimeout) || changed;
    // One signal serves all three properties and comes after the last assignment, so listeners see
    // a consistent set.
    if (changed)
        emit configChanged();
}

QVariantMap RfidManager::extractTagMap(const QVariantMap &params)
{
    // "tag" is tried first and wins where both keys are present.
    for (const QString &key : {QStringLiteral("tag"), QStringLiteral("rfidTag")}) {
        const QVariant tag = params.value(key);
        // A missing key gives an invalid variant, which can't convert, so the search moves on. An
        // empty map does convert and is returned at once; callers take it for no tag.
        if (tag.canConvert<QVariantMap>())
            return tag.toMap();
    }
    if (params.contains(QStringLiteral("inventoryItemId")))
        return params;
    return QVariantMap();
}

void RfidManager::reset()
{
    // An empty list is left untouched, and setLimits() stays silent if the limits are 0 already,
    // so a first engine causes no needless signals.
    if (m_tags->count() > 0)
        m_tags->setTags(QVariantList());
    setLimits(0, 0, 0);
}
