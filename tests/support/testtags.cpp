/*
 * Keeps the tags of a test server in one list and answers the requests that list, add and remove
 * them. A tag belongs to a thing or a rule and is identified by its owner, app id and tag id; its
 * value is not part of that identity. Adding therefore either appends a tag or replaces the value
 * of an existing one, and changes are announced right behind the reply. The handlers point to this
 * object, so it must outlive their use.
 */
#include "testtags.h"

#include "testserver.h"

namespace {

const QString thingIdKey = QStringLiteral("thingId");
const QString ruleIdKey = QStringLiteral("ruleId");
const QString appIdKey = QStringLiteral("appId");
const QString tagIdKey = QStringLiteral("tagId");
const QString valueKey = QStringLiteral("value");

// A missing or malformed id gives a null QUuid, which callers take as "no such owner". Comparing
// parsed ids also makes the letter case of the text irrelevant.
QUuid uuidOf(const QVariantMap &tag, const QString &key)
{
    return QUuid::fromString(tag.value(key).toString());
}

// Both owner ids are compared: for two rule tags the thing ids are both null and thus equal, so
// the rule ids decide.
bool sameTag(const QVariantMap &left, const QVariantMap &right)
{
    return left.value(appIdKey) == right.value(appIdKey) && left.value(tagIdKey) == right.value(tagIdKey)
            && uuidOf(left, thingIdKey) == uuidOf(right, thingIdKey)
            && uuidOf(left, ruleIdKey) == uuidOf(right, ruleIdKey);
}

TestServerReply tagReply(const QString &error)
{
    return TestServerReply::success({{QStringLiteral("error"), error}});
}

// Only for changes that took effect, as the reply always reports "TagErrorNoError".
TestServerReply announced(const QString &notification, const QVariantMap &tag)
{
    return tagReply(QStringLiteral("TagErrorNoError"))
            .coalescedWith(TestServer::notification(notification, {{QStringLiteral("tag"), tag}}));
}

} // namespace

TestTags::TestTags(TestServer *server)
    : m_server(server)
{
    server->setHandler(QStringLiteral("Tags.GetTags"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("tags"), tags}});
    });
    server->setHandler(QStringLiteral("Tags.AddTag"), [this](const TestServerRequest &request) { return addTag(request); });
    server->setHandler(QStringLiteral("Tags.RemoveTag"),
                       [this](const TestServerRequest &request) { return removeTag(request); });
}

QVariantMap TestTags::thingTag(const QUuid &thingId, const QString &tagId, const QString &value, const QString &appId)
{
    return {{thingIdKey, thingId.toString()}, {appIdKey, appId}, {tagIdKey, tagId}, {valueKey, value}};
}

QVariantMap TestTags::ruleTag(const QUuid &ruleId, const QString &tagId, const QString &value, const QString &appId)
{
    return {{ruleIdKey, ruleId.toString()}, {appIdKey, appId}, {tagIdKey, tagId}, {valueKey, value}};
}

QString TestTags::value(const QUuid &thingId, const QString &tagId) const
{
    // The empty value in this search tag does not matter, as sameTag() ignores values. The app id
    // is the default of thingTag(), so a tag stored under another app id is not found.
    const int index = indexOf(thingTag(thingId, tagId, QString()));
    return index < 0 ? QString() : tags.at(index).toMap().value(valueKey).toString();
}

bool TestTags::knownThing(const QUuid &thingId) const
{
    for (const QVariant &thing : qAsConst(m_server->home().things)) {
        if (QUuid::fromString(thing.toMap().value(QStringLiteral("id")).toString()) == thingId)
            return true;
    }
    return false;
}

int TestTags::indexOf(const QVariantMap &tag) const
{
    for (int i = 0; i < tags.count(); ++i) {
        if (sameTag(tags.at(i).toMap(), tag))
            return i;
    }
    return -1;
}

TestServerReply TestTags::addTag(const TestServerRequest &request)
{
    const QVariantMap tag = request.params.value(QStringLiteral("tag")).toMap();
    const QUuid thingId = uuidOf(tag, thingIdKey);
    // A tag without any usable owner is refused with the same error as one for an unknown thing.
    if (thingId.isNull() && uuidOf(tag, ruleIdKey).isNull())
        return tagReply(QStringLiteral("TagErrorThingNotFound"));
    // Only thing ids are looked up in the server's home; a tag with just a rule id is accepted
    // without a check of the rule.
    if (!thingId.isNull() && !knownThing(thingId))
        return tagReply(QStringLiteral("TagErrorThingNotFound"));

    const int index = indexOf(tag);
    if (index < 0) {
        tags.append(tag);
        return announced(QStringLiteral("Tags.TagAdded"), tag);
    }
    // Setting the value a tag already has succeeds without a notification, since nothing changed.
    if (tags.at(index).toMap().value(valueKey) == tag.value(valueKey))
        return tagReply(QStringLiteral("TagErrorNoError"));
    tags[index] = tag;
    // Tests choose through valueChangesAsAdded which notification reports a new value for an
    // existing tag.
    return announced(valueChangesAsAdded ? QStringLiteral("Tags.TagAdded") : QStringLiteral("Tags.TagValueChanged"),
                     tag);
}

TestServerReply TestTags::removeTag(const TestServerRequest &request)
{
    const int index = indexOf(request.params.value(QStringLiteral("tag")).toMap());
    if (index < 0)
        return tagReply(QStringLiteral("TagErrorTagNotFound"));
    // Announces the stored tag rather than the one in the request, so the notification has the
    // stored value even when the request gave none or a different one.
    const QVariantMap removed = tags.takeAt(index).toMap();
    return announced(QStringLiteral("Tags.TagRemoved"), removed);
}
