#ifndef PARAMVALUES_H
#define PARAMVALUES_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

class Params;
class ParamType;
class ParamTypes;

// The values a form of parameter editors holds: each editor reports its
// value here as it changes (or unsets it while unknown), and the form reads
// them back in the wire form, {paramTypeId, value} in the order of a list
// of param types. Values of types outside that list are passed over, so a
// form whose type changed never sends a stale value.
class ParamValues : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/params.h")
    Q_MOC_INCLUDE("types/paramtype.h")
    Q_MOC_INCLUDE("types/paramtypes.h")
    // Where the fields start: a list of {paramTypeId, value} maps.
    Q_PROPERTY(QVariantList initialValues READ initialValues WRITE setInitialValues NOTIFY initialValuesChanged)
    Q_PROPERTY(int count READ count NOTIFY valuesChanged)

public:
    explicit ParamValues(QObject *parent = nullptr);

    QVariantList initialValues() const;
    void setInitialValues(const QVariantList &initialValues);
    int count() const;

    // The start value of a field: the given one, else the type's default.
    Q_INVOKABLE QVariant initialValue(ParamType *paramType) const;

    Q_INVOKABLE void setValue(const QUuid &paramTypeId, const QVariant &value);
    Q_INVOKABLE void unset(const QUuid &paramTypeId);
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool has(const QUuid &paramTypeId) const;

    // Every value held, in the order they were first set.
    Q_INVOKABLE QVariantList values() const;
    // The values of these types, in their order.
    Q_INVOKABLE QVariantList valuesFor(ParamTypes *paramTypes) const;
    // A thing's or a found device's params in the wire form, to start a
    // form from.
    Q_INVOKABLE QVariantList wireFormOf(Params *params) const;

    // Whether every one of these types has a value.
    Q_INVOKABLE bool completeFor(ParamTypes *paramTypes) const;

signals:
    void initialValuesChanged();
    void valuesChanged();

private:
    static QVariantMap wireForm(const QUuid &paramTypeId, const QVariant &value);

    QVariantList m_initialValues;
    QList<QPair<QUuid, QVariant>> m_values;
};

#endif // PARAMVALUES_H
