/*
 * Reads rule templates from JSON files into a list model, in the constructor and without any later
 * reload. Control runs from the folder to each file, then to each entry of its "templates" array,
 * and from there to loaders for events, conditions, time items and actions. Values pass through
 * small helpers that turn a missing key into an empty or default value, so a sparse template loads
 * without failing. Problems in a file are logged: an unreadable or malformed file is skipped
 * whole, an unusable action parameter alone.
 */
#include "rules/ruletemplates.h"

#include "core/wireenum.h"
#include "rules/calendaritemtemplate.h"
#include "rules/calendaritemtemplates.h"
#include "rules/eventdescriptortemplate.h"
#include "rules/eventdescriptortemplates.h"
#include "rules/ruleactionparamtemplate.h"
#include "rules/ruleactionparamtemplates.h"
#include "rules/ruleactiontemplate.h"
#include "rules/ruleactiontemplates.h"
#include "rules/rulesloggingcategories.h"
#include "rules/ruletemplate.h"
#include "rules/statedescriptortemplate.h"
#include "rules/stateevaluatortemplate.h"
#include "rules/stateevaluatortemplates.h"
#include "rules/timedescriptortemplate.h"
#include "rules/timeeventitemtemplate.h"
#include "rules/timeeventitemtemplates.h"
#include "types/paramdescriptor.h"
#include "types/paramdescriptors.h"
#include "types/repeatingoption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// Gives 0 for an absent key or a value that is no number. Parts that leave out "selectionId"
// therefore share the id 0 and count as belonging to the same thing.
int integer(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toInt();
}

QVariantMap object(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toMap();
}

QVariantList list(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toList();
}

// Tells a key that is present with a null value from one that is absent, which the reading helpers
// above cannot do.
bool has(const QVariantMap &map, const char *key)
{
    return map.contains(QLatin1String(key));
}

// An absent key reads as the given default key.
template<typename Enum>
Enum enumValue(const QVariantMap &map, const char *key, const char *defaultKey = "")
{
    // The default stands in for a missing key only. A misspelt key in the file goes to fromKey as
    // it is and is not replaced by the default.
    return WireEnum::fromKey<Enum>(map.value(QLatin1String(key), QLatin1String(defaultKey)).toString());
}

} // namespace

RuleTemplates::RuleTemplates(QObject *parent)
    : RuleTemplates(QStringLiteral(":/ruletemplates"), parent)
{
}

// The roles go to the base class before the body runs, so they are in place when loadFolder
// appends the first item.
RuleTemplates::RuleTemplates(const QString &folder, QObject *parent)
    : ObjectList({{RoleDescription, "description", [](const RuleTemplate *item) -> QVariant {
                      return item->description();
                  }},
                  {RoleInterfaces, "interfaces", [](const RuleTemplate *item) -> QVariant {
                      return item->interfaces();
                  }}},
                 parent)
{
    loadFolder(folder);
}

RuleTemplate *RuleTemplates::get(int index) const
{
    return ObjectList::get(index);
}

// Takes only the files directly in the folder, not those in subfolders. A folder that is missing
// or has no match leaves the list empty without a warning.
void RuleTemplates::loadFolder(const QString &folder)
{
    // The resource system lists in no order it promises; the catalogue's
    // order is the files' names in any case.
    const QDir dir(folder, QStringLiteral("*.json"), QDir::Name | QDir::IgnoreCase, QDir::Files);
    for (const QFileInfo &file : dir.entryInfoList())
        loadFile(file.absoluteFilePath());
}

void RuleTemplates::loadFile(const QString &path)
{
    qCDebug(dcRuleManager) << "Loading rule template:" << path;
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        qCWarning(dcRuleManager) << "Cannot open rule template file for reading:" << path;
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    // The list stays as it was when the JSON does not parse, so one bad file does not keep the
    // others from loading.
    if (error.error != QJsonParseError::NoError) {
        qCWarning(dcRuleManager) << "Error reading rule template json from file:" << path << error.offset
                                 << error.errorString();
        return;
    }
    // The file name up to its first dot: ":/ruletemplates/a.b.json" gives "a". It becomes part of
    // the translation contexts, so renaming a file cuts its texts off from their translations.
    const QString baseName = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    // A document without a "templates" array yields an empty list here, and the loop then adds
    // nothing.
    const QVariantList templates = document.toVariant().toMap().value(QStringLiteral("templates")).toList();
    for (const QVariant &templateMap : templates)
        appendItem(loadRuleTemplate(templateMap.toMap(), baseName));
    // The number is the length of the whole list so far, not the share of this file: after files
    // with 3 and 2 templates, the second message says 5.
    qCDebug(dcRuleManager) << "Loaded" << count() << "rule templates";
}

RuleTemplate *RuleTemplates::loadRuleTemplate(const QVariantMap &map, const QString &baseName)
{
    const QString sourceDescription = text(map, "description");
    // Translations are looked up by context and source text together. For "lights.json" the
    // description uses "description for lights" and the name "ruleNameTemplate for lights", so
    // equal wording in two files can be translated differently. Where no translation is found,
    // translate returns the source text.
    const QByteArray descriptionContext = QStringLiteral("description for %1").arg(baseName).toUtf8();
    const QByteArray nameContext = QStringLiteral("ruleNameTemplate for %1").arg(baseName).toUtf8();
    auto *ruleTemplate = new RuleTemplate(
            QCoreApplication::translate(descriptionContext.constData(), sourceDescription.toUtf8().constData()),
            QCoreApplication::translate(nameContext.constData(), text(map, "ruleNameTemplate").toUtf8().constData()),
            this);
    qCDebug(dcRuleManager) << "Loading rule template" << sourceDescription
                           << tr(sourceDescription.toUtf8().constData());

    for (const QVariant &eventVariant : list(map, "eventDescriptorTemplates")) {
        const QVariantMap eventMap = eventVariant.toMap();
        // The rule editor fills every event slot with one thing: an event
        // of a whole interface cannot trigger a rule.
        auto *eventTemplate = new EventDescriptorTemplate(text(eventMap, "interfaceName"),
                                                          text(eventMap, "interfaceEvent"),
                                                          integer(eventMap, "selectionId"),
                                                          EventDescriptorTemplate::SelectionModeDevice);
        for (const QVariant &paramVariant : list(eventMap, "params")) {
            const QVariantMap paramMap = paramVariant.toMap();
            auto *descriptor = new ParamDescriptor();
            descriptor->setParamName(text(paramMap, "name"));
            // A parameter without a value is still added, by its name alone. One with a value but
            // no operator is reported and added too, with the operator that a new ParamDescriptor
            // starts with.
            if (has(paramMap, "value")) {
                descriptor->setValue(paramMap.value(QStringLiteral("value")));
                if (has(paramMap, "operator")) {
                    descriptor->setOperatorType(enumValue<ParamDescriptor::ValueOperator>(paramMap, "operator"));
                } else {
                    qWarning().noquote() << "BROKEN Template: Operator missing for event descriptor template"
                                         << QJsonDocument::fromVariant(paramMap).toJson(QJsonDocument::Indented);
                }
            }
            eventTemplate->paramDescriptors()->addParamDescriptor(descriptor);
        }
        ruleTemplate->eventDescriptorTemplates()->addEventDescriptorTemplate(eventTemplate);
    }

    // Tests for the key, not for content: without it the template keeps a null condition, while an
    // empty object still creates one. The time part below is handled the same way.
    if (has(map, "stateEvaluatorTemplate"))
        ruleTemplate->setStateEvaluatorTemplate(loadStateEvaluatorTemplate(object(map, "stateEvaluatorTemplate")));
    if (has(map, "timeDescriptorTemplate"))
        ruleTemplate->setTimeDescriptorTemplate(loadTimeDescriptorTemplate(object(map, "timeDescriptorTemplate")));

    // Both lists have the same JSON form and share one loader; only the warning text tells in the
    // log which of them held the bad parameter.
    loadActions(list(map, "ruleActionTemplates"), ruleTemplate->ruleActionTemplates(),
                "Invalid rule action param name on rule template:");
    loadActions(list(map, "ruleExitActionTemplates"), ruleTemplate->ruleExitActionTemplates(),
                "Invalid rule exit action param name on rule template:");
    return ruleTemplate;
}

void RuleTemplates::loadActions(const QVariantList &actions, RuleActionTemplates *actionList,
                                const char *invalidParamText)
{
    for (const QVariant &actionVariant : actions) {
        const QVariantMap actionMap = actionVariant.toMap();
        auto *params = new RuleActionParamTemplates();
        for (const QVariant &paramVariant : list(actionMap, "params")) {
            const QVariantMap paramMap = paramVariant.toMap();
            const QString name = text(paramMap, "name");
            // A parameter gets its value in one of two ways, and a fixed value wins if both are
            // given. Taking it from an event needs all three event keys: with "eventInterface" and
            // "eventName" but no "eventParamName", the parameter is logged and left out, yet its
            // action is still added.
            if (has(paramMap, "value")) {
                params->addRuleActionParamTemplate(
                        new RuleActionParamTemplate(name, paramMap.value(QStringLiteral("value"))));
            } else if (has(paramMap, "eventInterface") && has(paramMap, "eventName")
                       && has(paramMap, "eventParamName")) {
                params->addRuleActionParamTemplate(new RuleActionParamTemplate(
                        name, text(paramMap, "eventInterface"), text(paramMap, "eventName"),
                        text(paramMap, "eventParamName")));
            } else {
                qCWarning(dcRuleManager) << invalidParamText << name;
            }
        }
        // Without "selectionMode" an action is for a single thing, whereas a condition without it
        // accepts any.
        actionList->addRuleActionTemplate(new RuleActionTemplate(
                text(actionMap, "interfaceName"), text(actionMap, "interfaceAction"), integer(actionMap, "selectionId"),
                enumValue<RuleActionTemplate::SelectionMode>(actionMap, "selectionMode", "SelectionModeDevice"),
                params));
    }
}

// Builds a node and then, by calling itself, the nodes below it, so the tree is as deep as the
// nesting in the file. A node without "childEvaluatorTemplates" ends the descent.
StateEvaluatorTemplate *RuleTemplates::loadStateEvaluatorTemplate(const QVariantMap &map)
{
    const QVariantMap descriptorMap = object(map, "stateDescriptorTemplate");
    // A node that names no operator joins its parts with "and".
    const auto stateOperator = has(map, "stateOperatorTemplate")
            ? enumValue<StateEvaluatorTemplate::StateOperator>(map, "stateOperatorTemplate")
            : StateEvaluatorTemplate::StateOperatorAnd;
    // Created for each node, also for one that only groups children. Such a node has a descriptor
    // with empty interface and state names, which readers of the tree have to expect.
    auto *descriptor = new StateDescriptorTemplate(
            text(descriptorMap, "interfaceName"), text(descriptorMap, "interfaceState"),
            integer(descriptorMap, "selectionId"),
            enumValue<StateDescriptorTemplate::SelectionMode>(descriptorMap, "selectionMode", "SelectionModeAny"),
            enumValue<StateDescriptorTemplate::ValueOperator>(descriptorMap, "operator"),
            descriptorMap.value(QStringLiteral("value")));
    auto *evaluator = new StateEvaluatorTemplate(descriptor, stateOperator);
    for (const QVariant &child : list(map, "childEvaluatorTemplates")) {
        // Each array entry wraps its node in an object under "stateEvaluatorTemplate", the same
        // key that holds the root in the rule template; a node written directly into the array
        // would be read as empty.
        evaluator->childEvaluatorTemplates()->addStateEvaluatorTemplate(
                loadStateEvaluatorTemplate(object(child.toMap(), "stateEvaluatorTemplate")));
    }
    return evaluator;
}

// Dates and times are read in ISO form, such as "08:30" for half past eight. An absent or
// unreadable one becomes an invalid QDateTime or QTime instead of stopping the load, so an item
// may carry just a date and time or just a time of day.
TimeDescriptorTemplate *RuleTemplates::loadTimeDescriptorTemplate(const QVariantMap &map)
{
    auto *timeDescriptor = new TimeDescriptorTemplate();
    for (const QVariant &itemVariant : list(map, "calendarItemTemplates")) {
        const QVariantMap item = itemVariant.toMap();
        timeDescriptor->calendarItemTemplates()->addCalendarItemTemplate(new CalendarItemTemplate(
                integer(item, "duration"), QDateTime::fromString(text(item, "dateTime"), Qt::ISODate),
                QTime::fromString(text(item, "startTime"), Qt::ISODate),
                loadRepeatingOption(object(item, "repeatingOption")),
                item.value(QStringLiteral("editable"), true).toBool(), timeDescriptor));
    }
    // As with the calendar items, an item counts as editable unless the file says otherwise.
    for (const QVariant &itemVariant : list(map, "timeEventItemTemplates")) {
        const QVariantMap item = itemVariant.toMap();
        timeDescriptor->timeEventItemTemplates()->addTimeEventItemTemplate(new TimeEventItemTemplate(
                QDateTime::fromString(text(item, "dateTime"), Qt::ISODate),
                QTime::fromString(text(item, "time"), Qt::ISODate), loadRepeatingOption(object(item, "repeatingOption")),
                item.value(QStringLiteral("editable"), true).toBool(), timeDescriptor));
    }
    return timeDescriptor;
}

// Returns an object even when the item has no "repeatingOption": the day lists are then empty and
// the mode is whatever fromKey gives for an empty key. The caller passes it straight on to the new
// item.
RepeatingOption *RuleTemplates::loadRepeatingOption(const QVariantMap &map)
{
    auto *option = new RepeatingOption();
    option->setWeekDays(list(map, "weekDays"));
    option->setMonthDays(list(map, "monthDays"));
    option->setRepeatingMode(enumValue<RepeatingOption::RepeatingMode>(map, "repeatingMode"));
    return option;
}
