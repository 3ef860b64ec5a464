/*
 * Sends tag requests to the server and turns its replies and notifications into changes of one
 * list of tags. init() empties the list and requests it anew; the reply is merged with what
 * notifications have added meanwhile, so both paths look a tag up by its three ids before they add
 * it. Tagging and untagging only send a request: the list changes when the server's notification
 * arrives, and the reply just reports the error. Tags of other applications are dropped on both
 * paths.
 */
#include "things/tagsmanager.h"

#include "connection/session/commandchannel.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "things/tags.h"
#include "things/tag.h"
#include "things/tagsproxymodel.h"
#include "things/thingsloggingcategories.h"

#include <QHash>
#include <QUuid>

namespace {

const QString thingIdKey = QStringLiteral("thingId");
const QString ruleIdKey = QStringLiteral("ruleId");
const QString appIdKey = QStringLiteral("appId");
const QString tagIdKey = QStringLiteral("tagId");
const QString valueKey = QStringLiteral("value");

QUuid readUuid(const QVariantMap &map, const QString &key)
{
    // A missing key or a text that is no UUID gives the null id, which the callers take as not
    // set.
    return QUuid::fromString(map.value(key).toString());
}

bool isOwn(const QVariantMap &tagObject)
{
    return tagObject.value(appIdKey).toString() == TagsManager::applicationId();
}

// A new tag without parent, or null (with a warning) for an object that
// names neither a thing nor a rule. An object naming both is a thing tag.
Tag *unpackTag(const QVariantMap &tagObject)
{
    const QUuid thingId = readUuid(tagObject, thingIdKey);
    const QUuid ruleId = readUuid(tagObject, ruleIdKey);
    if (thingId.isNull() && ruleId.isNull()) {
        qCWarning(dcTags()) << "Invalid tag. Neither thingId nor ruleId are set. Skipping...";
        return nullptr;
    }
    auto *tag = new Tag(tagObject.value(tagIdKey).toString(), tagObject.value(valueKey).toString());
    if (!thingId.isNull())
        tag->setThingId(thingId);
    else
        tag->setRuleId(ruleId);
    return tag;
}

} // namespace

TagsManager::TagsManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_tags(new Tags(this))
    , m_channel(new CommandChannel(client, this, CommandChannel::LostRequests::DeliveredAsFailed))
    , m_notifications(this, {QStringLiteral("Tags")}, "handleTagsNotification")
{
    m_notifications.bind(client);
}

TagsManager::~TagsManager() = default;

QString TagsManager::applicationId()
{
    return QStringLiteral("zintu:app");
}

Tags *TagsManager::tags() const
{
    return m_tags;
}

bool TagsManager::busy() const
{
    return m_busy;
}

QVariantMap TagsManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap TagsManager::listStates() const
{
    return m_listFetches.states();
}

void TagsManager::fetchAgain()
{
    m_listFetches.fetchAgain();
}

void TagsManager::clear()
{
    m_tags->clear();
    m_listFetches.clear();
}

void TagsManager::init()
{
    // Announced even if it was true already, which setBusy() would not do, and before the
    // clearing, so that the emptied list is seen as still loading.
    m_busy = true;
    emit busyChanged();
    clear();
    // The tags hold what the pages keep of things and rules on the server.
    m_listFetches.fetch(QStringLiteral("tags"),
                        tr("The favourites, groups and planned waterings could not be loaded."),
                        [this]() { return sendTagListRequest(); });
}

int TagsManager::sendTagListRequest()
{
    m_tagListCommand = m_channel->send(QStringLiteral("Tags.GetTags"), QVariantMap(), &TagsManager::getTagsResponse,
                                       ReplyLists(dcTags(), TagBudget, "tags"));
    // With a negative id no reply is awaited, so the busy state ends at once.
    setBusy(m_tagListCommand >= 0);
    return m_tagListCommand;
}

int TagsManager::tagThing(const QString &thingId, const QString &tagId, const QString &value)
{
    return sendTagRequest(QStringLiteral("Tags.AddTag"), thingIdKey, thingId, tagId, &value);
}

int TagsManager::tagRule(const QString &ruleId, const QString &tagId, const QString &value)
{
    return sendTagRequest(QStringLiteral("Tags.AddTag"), ruleIdKey, ruleId, tagId, &value);
}

int TagsManager::untagThing(const QString &thingId, const QString &tagId)
{
    return sendTagRequest(QStringLiteral("Tags.RemoveTag"), thingIdKey, thingId, tagId, nullptr);
}

int TagsManager::untagRule(const QString &ruleId, const QString &tagId)
{
    return sendTagRequest(QStringLiteral("Tags.RemoveTag"), ruleIdKey, ruleId, tagId, nullptr);
}

// The value pointer decides the kind of request: with one, the tag carries the value and the reply
// goes to addTagResponse(); with null it carries none and the reply goes to removeTagResponse().
// An empty text is still a value and is sent.
int TagsManager::sendTagRequest(const QString &method, const QString &idKey, const QString &id,
                                const QString &tagId, const QString *value)
{
    QVariantMap tagObject{{idKey, id}, {appIdKey, applicationId()}, {tagIdKey, tagId}};
    if (value)
        tagObject.insert(valueKey, *value);
    const QVariantMap params{{QStringLiteral("tag"), tagObject}};
    if (value)
        return m_channel->send(method, params, &TagsManager::addTagResponse);
    return m_channel->send(method, params, &TagsManager::removeTagResponse);
}

void TagsManager::handleTagsNotification(const QVariantMap &message)
{
    qCDebug(dcTags()).noquote() << "Tags notification:" << loggableJson(message);
    const QVariantMap tagObject = message.value(QStringLiteral("params")).toMap().value(QStringLiteral("tag")).toMap();
    if (!isOwn(tagObject))
        return;

    const QString notification = message.value(QStringLiteral("notification")).toString();
    if (notification == QLatin1String("Tags.TagAdded")) {
        Tag *tag = unpackTag(tagObject);
        if (!tag)
            return;
        // The interface moves a favourite by adding its tag again, and some
        // servers announce a new value this way.
        if (Tag *listed = m_tags->findTag(tag->thingId(), tag->ruleId(), tag->tagId())) {
            listed->setValue(tag->value());
            // The unpacked tag has no parent and only carried the ids and the value here, so each
            // way out that does not list it must delete it.
            delete tag;
            return;
        }
        // A notification adds one at a time, and a full list takes no more.
        if (!TagBudget.admits(m_tags->rowCount() + 1, dcTags())) {
            delete tag;
            return;
        }
        m_tags->addTag(tag);
        return;
    }

    const QUuid thingId = readUuid(tagObject, thingIdKey);
    const QUuid ruleId = readUuid(tagObject, ruleIdKey);
    const QString tagId = tagObject.value(tagIdKey).toString();
    Tag *listed = m_tags->findTag(thingId, ruleId, tagId);
    // A tag that is not listed, for instance while the list is still on its way, has no row to
    // remove or change.
    if (!listed)
        return;
    if (notification == QLatin1String("Tags.TagRemoved"))
        m_tags->removeTag(listed);
    else if (notification == QLatin1String("Tags.TagValueChanged"))
        listed->setValue(tagObject.value(valueKey).toString());
}

void TagsManager::getTagsResponse(int commandId, const QVariantMap &params)
{
    // When init() ran twice, the reply to the first request ends here and leaves the list and the
    // busy state to the second.
    if (commandId != m_tagListCommand)
        return;
    // A failed request leaves its reason for the pages.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    m_tagListCommand = -1;
    const QVariantList tagObjects = params.value(QStringLiteral("tags")).toList();
    // A list over the budget is refused as a whole and ends like a failed request; none of its
    // tags is added.
    if (!m_channel->admits(TagBudget, tagObjects.size(), dcTags()) || m_channel->replyFailed()) {
        qCDebug(dcTags()) << "The tag list request" << commandId << "failed";
        // Said as failed before the list stops loading.
        fetched.endAsDelivered();
        setBusy(false);
        return;
    }

    // New tags are gathered first and added together, so that views see one insertion instead of
    // one for each tag.
    QList<Tag *> collected;
    // The tags of this reply not listed yet, by their three ids.
    QHash<Tags::Address, Tag *> collectedByIds;
    for (const QVariant &entry : tagObjects) {
        const QVariantMap tagObject = entry.toMap();
        if (!isOwn(tagObject))
            continue;
        Tag *tag = unpackTag(tagObject);
        if (!tag)
            continue;
        // A notification may have listed it before this reply came, and a
        // reply that lists a tag twice means its later value.
        Tag *same = m_tags->findTag(tag->thingId(), tag->ruleId(), tag->tagId());
        if (!same) {
            // A reference into the hash: new ids get a null entry, which is filled below. If a
            // reply lists the same thing and tag id twice, with the values 0 and 3, the first tag
            // is collected; the second finds it here, sets its value to 3 and is deleted, so one
            // row with 3 remains.
            Tag *&earlier = collectedByIds[Tags::addressOf(tag)];
            // Copied before the entry is filled, so that it stays null for ids seen for the first
            // time and the tag is collected.
            same = earlier;
            if (!earlier)
                earlier = tag;
        }
        if (same) {
            same->setValue(tag->value());
            delete tag;
            continue;
        }
        collected.append(tag);
    }
    m_tags->addTags(collected);
    // The rows are in place before the loading ends and the busy state falls, so a view that
    // reacts to either finds the full list.
    fetched.end();
    setBusy(false);
}

void TagsManager::addTagResponse(int commandId, const QVariantMap &params)
{
    emit addTagReply(commandId, replyError("AddTag reply", commandId, params));
}

void TagsManager::removeTagResponse(int commandId, const QVariantMap &params)
{
    emit removeTagReply(commandId, replyError("RemoveTag reply", commandId, params));
}

TagsManager::TagError TagsManager::replyError(const char *name, int commandId, const QVariantMap &params) const
{
    qCDebug(dcTags()).noquote() << name << commandId << loggableJson(params);
    return m_channel->reply().error<TagError>(params, u"error");
}

void TagsManager::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

// Works on a copy of the order and compares values as text. With A, B and C all at value 0, a move
// from row 0 to 1 gives B, A, C: B and A lie in the moved range and get 0 and 1, B even though it
// has 0 already, and C gets 2 because its value is not its row. With the values 0, 1 and 2, C
// would be left out. Equal or out of range rows give an empty list, so nothing is sent.
QList<TagsManager::Placed> TagsManager::valuesAfterMove(const QList<Placed> &order, int from, int to)
{
    QList<Placed> changed;
    if (from == to || from < 0 || to < 0 || from >= order.size() || to >= order.size())
        return changed;
    QList<Placed> moved = order;
    moved.move(from, to);
    const int low = qMin(from, to);
    const int high = qMax(from, to);
    for (int row = 0; row < moved.size(); ++row) {
        const QString place = QString::number(row);
        if ((row >= low && row <= high) || moved.at(row).second != place)
            changed.append({moved.at(row).first, place});
    }
    return changed;
}

int TagsManager::moveTaggedThing(TagsProxyModel *order, const QString &tagId, int from, int to)
{
    if (!order)
        return 0;
    QList<Placed> placed;
    // A row without a tag still gets an entry, so that the positions in the copy keep matching the
    // rows that from and to refer to.
    for (int row = 0; row < order->rowCount(); ++row) {
        const Tag *tag = order->get(row);
        placed.append({tag ? tag->thingId() : QUuid(), tag ? tag->value() : QString()});
    }
    const QList<Placed> changed = valuesAfterMove(placed, from, to);
    for (const Placed &entry : changed)
        tagThing(entry.first.toString(), tagId, entry.second);
    return int(changed.size());
}
