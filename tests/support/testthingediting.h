#ifndef TESTTHINGEDITING_H
#define TESTTHINGEDITING_H

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUuid>

class RuleServer;
class TestServer;

// Editing, reconfiguring and removing the things of the test server's home:
//   - "Integrations.EditThing" renames a thing, followed by
//     "Integrations.ThingChanged";
//   - "Integrations.SetThingSettings" stores each setting, followed by one
//     "Integrations.ThingSettingChanged" each; while refuseSettings() is on,
//     it answers "ThingErrorHardwareFailure" and stores nothing;
//   - "Integrations.ReconfigureThing" replaces the params it names (by
//     "thingId", or by "thingDescriptorId" of a device that
//     setDescriptorThing() tied to a thing), followed by
//     "Integrations.ThingChanged";
//   - "Integrations.RemoveThing" of a thing that rules use is refused with
//     "ThingErrorThingInRule" and their "ruleIds" unless a "removePolicy"
//     is given: "RemovePolicyCascade" removes those rules from the rule
//     server too, "RemovePolicyUpdate" keeps them. The thing goes, followed
//     by "Integrations.ThingRemoved".
// An unknown thing is refused with "ThingErrorThingNotFound". The
// notifications go out in the same write as the reply, to every session.
class TestThingEditing
{
public:
    explicit TestThingEditing(TestServer *server);

    void setRulesUsing(const QUuid &thingId, const QStringList &ruleIds);
    // Rules removed with a thing leave this rule server as well.
    void setRuleServer(RuleServer *ruleServer) { m_ruleServer = ruleServer; }
    void refuseSettings(bool refuse) { m_refuseSettings = refuse; }
    void setDescriptorThing(const QUuid &thingDescriptorId, const QUuid &thingId);

private:
    void installEditing();
    void installRemoving();

    TestServer *m_server;
    RuleServer *m_ruleServer = nullptr;
    QHash<QUuid, QStringList> m_rulesUsing;
    QHash<QUuid, QUuid> m_descriptorThings;
    bool m_refuseSettings = false;
};

#endif // TESTTHINGEDITING_H
