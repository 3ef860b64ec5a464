#include "rules/rulesregistration.h"

#include "rules/rulemanager.h"
#include "types/calendaritem.h"
#include "types/calendaritems.h"
#include "types/eventdescriptor.h"
#include "types/eventdescriptors.h"
#include "types/paramdescriptor.h"
#include "types/paramdescriptors.h"
#include "types/repeatingoption.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/ruleactionparams.h"
#include "types/ruleactions.h"
#include "types/rules.h"
#include "types/statedescriptor.h"
#include "types/stateevaluator.h"
#include "types/stateevaluators.h"
#include "types/timedescriptor.h"
#include "types/timeeventitem.h"
#include "types/timeeventitems.h"

#include <QtQml>

void registerRulesQmlTypes(const char *uri)
{
    qmlRegisterUncreatableType<RuleManager>(uri, 1, 0, "RuleManager", QStringLiteral("Get it from the Engine"));
    qmlRegisterUncreatableType<Rules>(uri, 1, 0, "Rules", QStringLiteral("Get it from RuleManager"));
    qmlRegisterUncreatableType<Rule>(uri, 1, 0, "Rule", QStringLiteral("Get it from Rules"));
    qmlRegisterUncreatableType<RuleActions>(uri, 1, 0, "RuleActions", QStringLiteral("Get them from the rule"));
    qmlRegisterUncreatableType<RuleAction>(uri, 1, 0, "RuleAction", QStringLiteral("Get it from RuleActions"));
    qmlRegisterUncreatableType<RuleActionParams>(uri, 1, 0, "RuleActionParams",
                                                 QStringLiteral("Get it from RuleActions"));
    qmlRegisterUncreatableType<RuleActionParam>(uri, 1, 0, "RuleActionParam",
                                                QStringLiteral("Get it from RuleActionParams"));
    qmlRegisterUncreatableType<EventDescriptors>(uri, 1, 0, "EventDescriptors", QStringLiteral("Get them from rules"));
    qmlRegisterUncreatableType<EventDescriptor>(uri, 1, 0, "EventDescriptor", QStringLiteral("Get them from rules"));

    const QString uncreatable = QStringLiteral("Uncreatable");
    qmlRegisterUncreatableType<ParamDescriptor>(uri, 1, 0, "ParamDescriptor", uncreatable);
    qmlRegisterUncreatableType<ParamDescriptors>(uri, 1, 0, "ParamDescriptors", uncreatable);
    qmlRegisterUncreatableType<StateDescriptor>(uri, 1, 0, "StateDescriptor", uncreatable);
    qmlRegisterUncreatableType<StateEvaluator>(uri, 1, 0, "StateEvaluator", uncreatable);
    qmlRegisterUncreatableType<StateEvaluators>(uri, 1, 0, "StateEvaluators", uncreatable);
    qmlRegisterUncreatableType<TimeDescriptor>(uri, 1, 0, "TimeDescriptor", uncreatable);
    qmlRegisterUncreatableType<TimeEventItems>(uri, 1, 0, "TimeEventItems", uncreatable);
    qmlRegisterUncreatableType<TimeEventItem>(uri, 1, 0, "TimeEventItem", uncreatable);
    qmlRegisterUncreatableType<RepeatingOption>(uri, 1, 0, "RepeatingOption", uncreatable);
    qmlRegisterUncreatableType<CalendarItems>(uri, 1, 0, "CalendarItems", uncreatable);
    qmlRegisterUncreatableType<CalendarItem>(uri, 1, 0, "CalendarItem", uncreatable);
}
