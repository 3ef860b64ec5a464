#ifndef STATEEVALUATORTEMPLATE_H
#define STATEEVALUATORTEMPLATE_H

#include <QObject>
#include <QStringList>

class StateDescriptorTemplate;
class StateEvaluatorTemplates;

// One node of a template's condition tree: its comparison, the operator
// that joins it with the child nodes, and the children.
class StateEvaluatorTemplate : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("rules/statedescriptortemplate.h")
    Q_MOC_INCLUDE("rules/stateevaluatortemplates.h")
    Q_PROPERTY(StateDescriptorTemplate *stateDescriptorTemplate READ stateDescriptorTemplate CONSTANT)
    Q_PROPERTY(StateOperator stateOperator READ stateOperator CONSTANT)
    Q_PROPERTY(StateEvaluatorTemplates *childEvaluatorTemplates READ childEvaluatorTemplates CONSTANT)
    Q_PROPERTY(QStringList interfaces READ interfaces CONSTANT)

public:
    enum StateOperator : int {
        StateOperatorAnd = 0,
        StateOperatorOr = 1
    };
    Q_ENUM(StateOperator)

    // Takes the descriptor over.
    StateEvaluatorTemplate(StateDescriptorTemplate *stateDescriptorTemplate, StateOperator stateOperator,
                           QObject *parent = nullptr);

    StateDescriptorTemplate *stateDescriptorTemplate() const;
    StateOperator stateOperator() const;
    StateEvaluatorTemplates *childEvaluatorTemplates() const;

    // The descriptor's interface (also an empty one), then those of the
    // children, depth first, each once.
    QStringList interfaces() const;

private:
    void collectInterfaces(QStringList &names) const;

    StateDescriptorTemplate *m_stateDescriptorTemplate = nullptr;
    StateOperator m_stateOperator = StateOperatorAnd;
    StateEvaluatorTemplates *m_childEvaluatorTemplates = nullptr;
};

#endif // STATEEVALUATORTEMPLATE_H
