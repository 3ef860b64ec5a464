#ifndef PARAMTYPES_H
#define PARAMTYPES_H

#include "types/objectlist.h"
#include "types/paramtype.h"

// The parameter types of a class, event, action or plugin. Clearing keeps
// the removed types alive as children of the list. Role 4 is not used.
class ParamTypes : public ObjectList<ParamType>
{
    Q_OBJECT

public:
    explicit ParamTypes(QObject *parent = nullptr);

    QList<ParamType *> paramTypes() const;

    Q_INVOKABLE ParamType *getParamType(const QUuid &id) const;
    Q_INVOKABLE ParamType *findByName(const QString &name) const;

    void addParamType(ParamType *paramType);
    void clearModel();
};

#endif // PARAMTYPES_H
