/*
 * Makes the rule classes known to QML under one module uri, version 1.0. Most are registered as
 * uncreatable: QML may name them as property types and use their enums, but has to get the objects
 * from C++ or from a parent object. A smaller group of models and helpers can be instantiated in
 * QML directly. The registration templates read each class's static meta object, which is why the
 * full headers are included here and forward declarations would not do. Nothing is returned or
 * kept; the effect lies entirely in the QML type system.
 */
#include "rules/rulesregistration.h"

#include "rules/calendaritemtemplate.h"
#include "rules/calendaritemtemplates.h"
#include "rules/eventdescriptortemplate.h"
#include "rules/eventdescriptortemplates.h"
#include "rules/ruleactionparamtemplate.h"
#include "rules/ruleactionparamtemplates.h"
#include "rules/ruleactiontemplate.h"
#include "rules/ruleactiontemplates.h"
#include "rules/rulefiller.h"
#include "rules/rulemanager.h"
#include "rules/rulecompleteness.h"
#include "rules/ruleconditiontree.h"
#include "rules/rulepartdraft.h"
#include "rules/ruleparttexts.h"
#include "rules/rulesfiltermodel.h"
#include "rules/ruletemplate.h"
#include "rules/ruletemplates.h"
#include "rules/ruletemplatesfiltermodel.h"
#include "rules/statedescriptortemplate.h"
#include "rules/stateevaluatortemplate.h"
#include "rules/timedescriptortemplate.h"
#include "rules/timeeventitemtemplate.h"
#include "rules/timeeventitemtemplates.h"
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

// Has to run before the first QML document that imports the module is loaded, or its import and
// type names do not resolve. The quoted names are what QML documents write, so changing one breaks
// the documents that use it, even where the C++ class keeps its name.
void registerRulesQmlTypes(const char *uri)
{
    // The last argument is the error message QML reports when a document tries to create the type.
    // For example, writing Rule {} fails with "Get it from Rules", which points the author to the
    // object that hands rules out.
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

    // One message shared by the parts below, which say only that they cannot be created and not
    // where to get them. Registration is still needed so that QML can use their enums and name
    // them as types.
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

    // Rule filters and the template catalogue. StateEvaluatorTemplates is
    // reached only through its node's properties and stays unregistered.
    qmlRegisterType<RulesFilterModel>(uri, 1, 0, "RulesFilterModel");
    // Creating this element loads the built-in catalogue at once, because the constructor reads
    // and parses the template files. Each further instance reads them again and holds its own
    // templates, so one shared instance is cheaper than one per page.
    qmlRegisterType<RuleTemplates>(uri, 1, 0, "RuleTemplates");
    qmlRegisterType<RuleFiller>(uri, 1, 0, "RuleFiller");
    qmlRegisterType<RulePartTexts>(uri, 1, 0, "RulePartTexts");
    qmlRegisterType<RulePartDraft>(uri, 1, 0, "RulePartDraft");
    qmlRegisterType<RuleCompleteness>(uri, 1, 0, "RuleCompleteness");
    qmlRegisterType<RuleConditionTree>(uri, 1, 0, "RuleConditionTree");
    qmlRegisterType<RuleTemplatesFilterModel>(uri, 1, 0, "RuleTemplatesFilterModel");
    // The template classes mirror the shape of a rule. Their messages follow the path of access: a
    // RuleTemplate gives the lists and the condition, a list gives its entries, and an entry gives
    // its own parts.
    const QString fromRuleTemplate = QStringLiteral("Get it from RuleTemplate");
    qmlRegisterUncreatableType<EventDescriptorTemplates>(uri, 1, 0, "EventDescriptorTemplates", fromRuleTemplate);
    qmlRegisterUncreatableType<TimeDescriptorTemplate>(uri, 1, 0, "TimeDescriptorTemplate", fromRuleTemplate);
    qmlRegisterUncreatableType<StateEvaluatorTemplate>(uri, 1, 0, "StateEvaluatorTemplate", fromRuleTemplate);
    qmlRegisterUncreatableType<RuleActionTemplates>(uri, 1, 0, "RuleActionTemplates", fromRuleTemplate);
    qmlRegisterUncreatableType<EventDescriptorTemplate>(uri, 1, 0, "EventDescriptorTemplate",
                                                        QStringLiteral("Get it from EventDescriptorTemplates"));
    qmlRegisterUncreatableType<CalendarItemTemplates>(uri, 1, 0, "CalendarItemTemplates",
                                                      QStringLiteral("Get it from TimeDescriptorTemplate"));
    qmlRegisterUncreatableType<TimeEventItemTemplates>(uri, 1, 0, "TimeEventItemTemplates",
                                                       QStringLiteral("Get it from TimeDescriptorTemplate"));
    qmlRegisterUncreatableType<CalendarItemTemplate>(uri, 1, 0, "CalendarItemTemplate",
                                                     QStringLiteral("Get it from CalendarItemTemplates"));
    qmlRegisterUncreatableType<TimeEventItemTemplate>(uri, 1, 0, "TimeEventItemTemplate",
                                                      QStringLiteral("Get it from TimeEventItemTemplates"));
    qmlRegisterUncreatableType<StateDescriptorTemplate>(uri, 1, 0, "StateDescriptorTemplate",
                                                        QStringLiteral("Get it from StateEvaluatorTemplate"));
    qmlRegisterUncreatableType<RuleActionTemplate>(uri, 1, 0, "RuleActionTemplate",
                                                   QStringLiteral("Get it from RuleActionTemplates"));
    // The deepest path of the catalogue: RuleTemplates, RuleTemplate, RuleActionTemplates,
    // RuleActionTemplate, this list, and at last the single parameter. A new level needs its own
    // registration here before QML can name it.
    qmlRegisterUncreatableType<RuleActionParamTemplates>(uri, 1, 0, "RuleActionParamTemplates",
                                                         QStringLiteral("Get it from RuleActionTemplate"));
    qmlRegisterUncreatableType<RuleActionParamTemplate>(uri, 1, 0, "RuleActionParamTemplate",
                                                        QStringLiteral("Get it from RuleActionParamTemplates"));
    qmlRegisterUncreatableType<RuleTemplate>(uri, 1, 0, "RuleTemplate", QStringLiteral("Get them from RuleTemplates"));
}
