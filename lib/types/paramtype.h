#ifndef PARAMTYPE_H
#define PARAMTYPE_H

#include "types/types.h"

#include <QMetaType>
#include <QObject>
#include <QUuid>
#include <QVariant>

// The type of one parameter or setting of a thing class, an event or an
// action. Filled once after construction; constant to the interface.
class ParamType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QVariant defaultValue READ defaultValue CONSTANT)
    Q_PROPERTY(QVariant minValue READ minValue CONSTANT)
    Q_PROPERTY(QVariant maxValue READ maxValue CONSTANT)
    Q_PROPERTY(double stepSize READ stepSize CONSTANT)
    Q_PROPERTY(Types::InputType inputType READ inputType CONSTANT)
    Q_PROPERTY(Types::Unit unit READ unit CONSTANT)
    Q_PROPERTY(QVariantList allowedValues READ allowedValues CONSTANT)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)

public:
    explicit ParamType(QObject *parent = nullptr);
    // The type text is the meta type's name ("bool", "int", "QString"), empty
    // for a type without a name.
    ParamType(const QString &name, QMetaType::Type type, const QVariant &defaultValue,
              QObject *parent = nullptr);

    QUuid id() const;
    void setId(const QUuid &id);

    QString name() const;
    void setName(const QString &name);

    QString displayName() const;
    void setDisplayName(const QString &displayName);

    // As the source wrote it: the server sends "Bool", "Int", the catalogue
    // writes the meta type names "bool", "int".
    QString type() const;
    void setType(const QString &type);

    int index() const;
    void setIndex(int index);

    QVariant defaultValue() const;
    void setDefaultValue(const QVariant &defaultValue);

    QVariant minValue() const;
    void setMinValue(const QVariant &minValue);

    QVariant maxValue() const;
    void setMaxValue(const QVariant &maxValue);

    double stepSize() const;
    void setStepSize(double stepSize);

    Types::InputType inputType() const;
    void setInputType(Types::InputType inputType);

    Types::Unit unit() const;
    void setUnit(Types::Unit unit);

    QVariantList allowedValues() const;
    void setAllowedValues(const QVariantList &allowedValues);

    bool readOnly() const;
    void setReadOnly(bool readOnly);

private:
    QUuid m_id;
    QString m_name;
    QString m_displayName;
    QString m_type;
    int m_index = 0;
    QVariant m_defaultValue;
    QVariant m_minValue;
    QVariant m_maxValue;
    double m_stepSize = 0;
    Types::InputType m_inputType = Types::InputTypeNone;
    Types::Unit m_unit = Types::UnitNone;
    QVariantList m_allowedValues;
    bool m_readOnly = false;
};

#endif // PARAMTYPE_H
