#ifndef RULETEMPLATESFILTERMODEL_H
#define RULETEMPLATESFILTERMODEL_H

#include "core/objectlistproxy.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>

class Interfaces;
class RuleTemplate;
class RuleTemplates;
class StateEvaluatorTemplate;
class ThingsProxy;

// The templates of a catalogue, in its order, that the things of a things
// proxy can fill (filterByThings) and that use one of the given interfaces
// (filterInterfaceNames). The test is by names only: every interface of a
// template must be served by some thing, and every event, state and action
// name must exist on some thing, not necessarily the same one. Selection
// ids and modes take no part.
//
// Neither the catalogue nor the things proxy is owned; a destroyed one reads
// as none. count follows every change of the rows, also those that the
// things bring about.
class RuleTemplatesFilterModel : public ObjectListProxy<RuleTemplate>
{
    Q_OBJECT
    Q_MOC_INCLUDE("rules/ruletemplates.h")
    Q_MOC_INCLUDE("rules/ruletemplate.h")
    Q_MOC_INCLUDE("rules/stateevaluatortemplate.h")
    Q_MOC_INCLUDE("things/thingsproxy.h")
    Q_PROPERTY(RuleTemplates *ruleTemplates READ ruleTemplates WRITE setRuleTemplates NOTIFY ruleTemplatesChanged)
    Q_PROPERTY(QStringList filterInterfaceNames READ filterInterfaceNames WRITE setFilterInterfaceNames
                       NOTIFY filterInterfaceNamesChanged)
    Q_PROPERTY(ThingsProxy *filterByThings READ filterByThings WRITE setFilterByThings NOTIFY filterByThingsChanged)

public:
    explicit RuleTemplatesFilterModel(QObject *parent = nullptr);

    RuleTemplates *ruleTemplates() const;
    void setRuleTemplates(RuleTemplates *ruleTemplates);

    QStringList filterInterfaceNames() const;
    void setFilterInterfaceNames(const QStringList &filterInterfaceNames);

    ThingsProxy *filterByThings() const;
    void setFilterByThings(ThingsProxy *filterByThings);

    // The template shown at that row, or null.
    Q_INVOKABLE RuleTemplate *get(int index) const;

    Q_INVOKABLE bool thingsSatisfyRuleTemplate(RuleTemplate *ruleTemplate, ThingsProxy *things) const;
    Q_INVOKABLE bool thingsSatisfyStateEvaluatorTemplate(StateEvaluatorTemplate *stateEvaluatorTemplate,
                                                         ThingsProxy *things) const;
    Q_INVOKABLE bool stateEvaluatorTemplateContainsInterface(StateEvaluatorTemplate *stateEvaluatorTemplate,
                                                             const QStringList &interfaceNames) const;

signals:
    void ruleTemplatesChanged();
    void filterInterfaceNamesChanged();
    void filterByThingsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // The engine's interface catalogue behind a things proxy, which knows
    // which names stand for each other; null without proxy or engine.
    static Interfaces *interfacesOf(const ThingsProxy *things);
    bool interfaceNamesMatch(const QString &left, const QString &right) const;

    QPointer<RuleTemplates> m_ruleTemplates;
    QStringList m_filterInterfaceNames;
    QPointer<ThingsProxy> m_filterByThings;
    QMetaObject::Connection m_thingsCountConnection;
    QMetaObject::Connection m_thingsDestroyedConnection;
};

#endif // RULETEMPLATESFILTERMODEL_H
