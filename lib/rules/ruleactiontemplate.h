#ifndef RULEACTIONTEMPLATE_H
#define RULEACTIONTEMPLATE_H

#include <QObject>
#include <QString>

class RuleActionParamTemplates;

// An action (or exit action) part of a rule template: an action of an
// interface for the slot selectionId. Its selection mode tells the rule
// editor whether the slot takes one thing, several, or the whole interface.
class RuleActionTemplate : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("rules/ruleactionparamtemplates.h")
    Q_PROPERTY(QString interfaceName READ interfaceName CONSTANT)
    Q_PROPERTY(QString actionName READ actionName CONSTANT)
    Q_PROPERTY(int selectionId READ selectionId CONSTANT)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode CONSTANT)
    Q_PROPERTY(RuleActionParamTemplates *ruleActionParamTemplates READ ruleActionParamTemplates CONSTANT)

public:
    // Not the selection modes of the event and state templates: this one
    // has SelectionModeDevices, and the values differ from there on.
    enum SelectionMode : int {
        SelectionModeAny = 0,
        SelectionModeDevice = 1,
        SelectionModeDevices = 2,
        SelectionModeInterface = 3
    };
    Q_ENUM(SelectionMode)

    // Takes the parameter list over; null gives an empty one.
    RuleActionTemplate(const QString &interfaceName, const QString &actionName, int selectionId,
                       SelectionMode selectionMode, RuleActionParamTemplates *paramTemplates = nullptr,
                       QObject *parent = nullptr);

    QString interfaceName() const;
    QString actionName() const;
    int selectionId() const;
    SelectionMode selectionMode() const;
    RuleActionParamTemplates *ruleActionParamTemplates() const;

private:
    QString m_interfaceName;
    QString m_actionName;
    int m_selectionId = 0;
    SelectionMode m_selectionMode = SelectionModeDevice;
    RuleActionParamTemplates *m_ruleActionParamTemplates = nullptr;
};

#endif // RULEACTIONTEMPLATE_H
