#ifndef STATEEVALUATORTEMPLATES_H
#define STATEEVALUATORTEMPLATES_H

#include "types/objectlist.h"

class StateEvaluatorTemplate;

// The child nodes of a template's condition node. No roles: read through
// count and get().
class StateEvaluatorTemplates : public ObjectList<StateEvaluatorTemplate>
{
    Q_OBJECT

public:
    explicit StateEvaluatorTemplates(QObject *parent = nullptr);

    Q_INVOKABLE StateEvaluatorTemplate *get(int index) const;
    void addStateEvaluatorTemplate(StateEvaluatorTemplate *stateEvaluatorTemplate);
};

#endif // STATEEVALUATORTEMPLATES_H
