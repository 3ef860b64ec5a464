#ifndef PARAMDESCRIPTORS_H
#define PARAMDESCRIPTORS_H

#include <QUuid>
#include <QVariant>

#include "types/objectlist.h"

class ParamDescriptor;

// The parameter conditions of one event descriptor.
class ParamDescriptors : public ObjectList<ParamDescriptor>
{
    Q_OBJECT

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleValue = Qt::UserRole + 1,
        RoleOperator = Qt::UserRole + 2
    };
    Q_ENUM(Roles)

    // The same keys and values as ParamDescriptor::ValueOperator, so that
    // the user interface may use either.
    enum ValueOperator : int {
        ValueOperatorEquals = 0,
        ValueOperatorNotEquals = 1,
        ValueOperatorLess = 2,
        ValueOperatorGreater = 3,
        ValueOperatorLessOrEqual = 4,
        ValueOperatorGreaterOrEqual = 5
    };
    Q_ENUM(ValueOperator)

    explicit ParamDescriptors(QObject *parent = nullptr);

    Q_INVOKABLE ParamDescriptor *get(int index) const;

    // Sets value and operator of the descriptor of that parameter, adding
    // one when there is none. An empty key (null id, empty name) names no
    // parameter: the call is refused rather than taking over the first
    // descriptor keyed the other way.
    Q_INVOKABLE void setParamDescriptor(const QUuid &paramTypeId, const QVariant &value, ValueOperator operatorType);
    Q_INVOKABLE void setParamDescriptorByName(const QString &paramName, const QVariant &value,
                                              ValueOperator operatorType);

    Q_INVOKABLE void clear();

    // The first descriptor with that key, or null; an empty key finds none.
    Q_INVOKABLE ParamDescriptor *getParamDescriptor(const QUuid &paramTypeId) const;
    Q_INVOKABLE ParamDescriptor *getParamDescriptorByName(const QString &paramName) const;

    // A new descriptor without parent, not in the list.
    ParamDescriptor *createNewParamDescriptor() const;
    void addParamDescriptor(ParamDescriptor *paramDescriptor);

    bool operator==(ParamDescriptors *other) const;

private:
    // Writes value and operator, then appends a descriptor not yet listed.
    void applyCondition(ParamDescriptor *descriptor, const QVariant &value, ValueOperator operatorType);
};

#endif // PARAMDESCRIPTORS_H
