/*
 * Answers the requests that rename, set, reconfigure and remove things by rewriting the things in
 * the server's home. The constructor registers four handlers that capture this object, so it has
 * to outlive their use. Each handler finds its thing's index in the home's list, then either
 * writes a changed copy of the map back or removes the entry, and joins the notification to the
 * reply. The tables filled by setRulesUsing() and setDescriptorThing() decide when a removal is
 * refused and which thing a descriptor stands for.
 */
#include "testthingediting.h"

#include "ruleserver.h"
#include "samplehome.h"
#include "testserver.h"

namespace {

const QString noError = QStringLiteral("ThingErrorNoError");

QVariantMap thingError(const QString &error)
{
    return {{QStringLiteral("thingError"), error}};
}

// Ids are compared as parsed uuids, so the same id matches with or without braces. The result is
// -1 when no entry matches; callers have to test for that before they use it as an index.
int thingIndex(const QVariantList &things, const QUuid &thingId)
{
    for (int i = 0; i < things.count(); ++i) {
        if (QUuid(things.at(i).toMap().value(QStringLiteral("id")).toString()) == thingId)
            return i;
    }
    return -1;
}

// The list with each entry of the changes in place of the entry of the same
// param type; entries of other types are appended.
QVariantList merged(QVariantList params, const QVariantList &changes)
{
    // The params were passed by value, so the caller's list stays as it was. For example, [A=1,
    // B=2] with the changes [B=5, C=7] becomes [A=1, B=5, C=7].
    for (const QVariant &change : changes) {
        const QVariantMap changeMap = change.toMap();
        const QUuid paramTypeId(changeMap.value(QStringLiteral("paramTypeId")).toString());
        // The entry is built anew from two keys, with the id in its braced form, so further keys
        // of a change are not stored.
        const QVariantMap entry{{QStringLiteral("paramTypeId"), paramTypeId.toString()},
                                {QStringLiteral("value"), changeMap.value(QStringLiteral("value"))}};
        bool found = false;
        for (QVariant &param : params) {
            if (QUuid(param.toMap().value(QStringLiteral("paramTypeId")).toString()) == paramTypeId) {
                param = entry;
                found = true;
            }
        }
        // Appending to the list that the inner loop searches keeps a type from being added twice:
        // the changes [C=7, C=8] leave a single C with the value 8.
        if (!found)
            params.append(entry);
    }
    return params;
}

TestServerReply thingChanged(const QVariantMap &thing)
{
    return TestServerReply::success(thingError(noError))
            .coalescedWith(TestServer::notification(QStringLiteral("Integrations.ThingChanged"),
                                                    {{QStringLiteral("thing"), thing}}));
}

} // namespace

TestThingEditing::TestThingEditing(TestServer *server)
    : m_server(server)
{
    installEditing();
    installRemoving();
}

void TestThingEditing::setRulesUsing(const QUuid &thingId, const QStringList &ruleIds)
{
    // A second call for the same thing replaces its rules, and an empty list lets the thing be
    // removed without a policy.
    m_rulesUsing.insert(thingId, ruleIds);
}

void TestThingEditing::setDescriptorThing(const QUuid &thingDescriptorId, const QUuid &thingId)
{
    m_descriptorThings.insert(thingDescriptorId, thingId);
}

void TestThingEditing::installEditing()
{
    m_server->setHandler(QStringLiteral("Integrations.EditThing"), [this](const TestServerRequest &request) {
        // This is a reference into the home, so the assignment to things[index] below is what
        // later requests see.
        QVariantList &things = m_server->home().things;
        const int index = thingIndex(things, QUuid(request.params.value(QStringLiteral("thingId")).toString()));
        if (index < 0)
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingNotFound")));
        // toMap() gives a copy. Without writing it back, the new name would appear in the
        // notification but not in the home.
        QVariantMap thing = things.at(index).toMap();
        thing.insert(QStringLiteral("name"), request.params.value(QStringLiteral("name")));
        things[index] = thing;
        return thingChanged(thing);
    });
    m_server->setHandler(QStringLiteral("Integrations.SetThingSettings"), [this](const TestServerRequest &request) {
        QVariantList &things = m_server->home().things;
        const QUuid thingId(request.params.value(QStringLiteral("thingId")).toString());
        const int index = thingIndex(things, thingId);
        if (index < 0)
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingNotFound")));
        // The refusal comes after the lookup, so an unknown thing is still answered as not found,
        // and before the first write, so no setting is stored.
        if (m_refuseSettings)
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorHardwareFailure")));
        const QVariantList settings = request.params.value(QStringLiteral("settings")).toList();
        QVariantMap thing = things.at(index).toMap();
        thing.insert(QStringLiteral("settings"), merged(thing.value(QStringLiteral("settings")).toList(), settings));
        things[index] = thing;
        QList<QVariantMap> notifications;
        // The notifications follow the request's entries, not the merged list: settings that were
        // not named are not announced, and a type named twice is announced twice although its last
        // value is the one stored.
        for (const QVariant &setting : settings) {
            const QVariantMap settingMap = setting.toMap();
            notifications.append(TestServer::notification(
                    QStringLiteral("Integrations.ThingSettingChanged"),
                    {{QStringLiteral("thingId"), thingId.toString()},
                     {QStringLiteral("paramTypeId"), settingMap.value(QStringLiteral("paramTypeId"))},
                     {QStringLiteral("value"), settingMap.value(QStringLiteral("value"))}}));
        }
        return TestServerReply::success(thingError(noError)).coalescedWith(notifications);
    });
    m_server->setHandler(QStringLiteral("Integrations.ReconfigureThing"), [this](const TestServerRequest &request) {
        QUuid thingId(request.params.value(QStringLiteral("thingId")).toString());
        // A descriptor takes precedence over a "thingId" in the same request.
        if (request.params.contains(QStringLiteral("thingDescriptorId"))) {
            const QUuid descriptorId(request.params.value(QStringLiteral("thingDescriptorId")).toString());
            if (!m_descriptorThings.contains(descriptorId))
                return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingDescriptorNotFound")));
            thingId = m_descriptorThings.value(descriptorId);
        }
        QVariantList &things = m_server->home().things;
        const int index = thingIndex(things, thingId);
        // This also catches a descriptor whose thing has been removed since, as removing a thing
        // leaves m_descriptorThings unchanged.
        if (index < 0)
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingNotFound")));
        QVariantMap thing = things.at(index).toMap();
        thing.insert(QStringLiteral("params"), merged(thing.value(QStringLiteral("params")).toList(),
                                                      request.params.value(QStringLiteral("thingParams")).toList()));
        things[index] = thing;
        return thingChanged(thing);
    });
}

void TestThingEditing::installRemoving()
{
    m_server->setHandler(QStringLiteral("Integrations.RemoveThing"), [this](const TestServerRequest &request) {
        QVariantList &things = m_server->home().things;
        const QUuid thingId(request.params.value(QStringLiteral("thingId")).toString());
        const int index = thingIndex(things, thingId);
        if (index < 0)
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingNotFound")));
        const QStringList ruleIds = m_rulesUsing.value(thingId);
        const QString policy = request.params.value(QStringLiteral("removePolicy")).toString();
        // A policy of any non-empty text lifts the refusal; just the cascade policy is told apart
        // further down.
        if (!ruleIds.isEmpty() && policy.isEmpty()) {
            QVariantMap refusal = thingError(QStringLiteral("ThingErrorThingInRule"));
            refusal.insert(QStringLiteral("ruleIds"), ruleIds);
            return TestServerReply::success(refusal);
        }
        // Without a rule server the cascade still removes the thing, but no rules.
        if (policy == QLatin1String("RemovePolicyCascade") && m_ruleServer) {
            for (const QString &ruleId : ruleIds)
                m_ruleServer->removeRule(QUuid(ruleId));
        }
        m_rulesUsing.remove(thingId);
        // The index was found before the rules were removed, so nothing in between may add or
        // remove things.
        things.removeAt(index);
        return TestServerReply::success(thingError(noError))
                .coalescedWith(TestServer::notification(QStringLiteral("Integrations.ThingRemoved"),
                                                        {{QStringLiteral("thingId"), thingId.toString()}}));
    });
}
