#ifndef STATETYPE_H
#define STATETYPE_H

#include "types/types.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QUuid>
#include <QVariant>

// The type of one state of a thing class or interface. Filled once after
// construction; constant to the interface.
class StateType : public QObject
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
    Q_PROPERTY(QVariantList possibleValues READ possibleValues CONSTANT)
    Q_PROPERTY(QStringList possibleValuesDisplayNames READ possibleValuesDisplayNames CONSTANT)
    Q_PROPERTY(QVariantList allowedValues READ possibleValues CONSTANT)
    Q_PROPERTY(Types::Unit unit READ unit CONSTANT)
    Q_PROPERTY(Types::IOType ioType READ ioType CONSTANT)

public:
    explicit StateType(QObject *parent = nullptr);

    QUuid id() const;
    void setId(const QUuid &id);

    QString name() const;
    void setName(const QString &name);

    QString displayName() const;
    void setDisplayName(const QString &displayName);

    // As the source wrote it ("Bool" from the server, "bool" from the catalogue).
    QString type() const;
    void setType(const QString &type);
    // Stores the meta type's name; empty for a type without a name.
    void setType(QMetaType::Type type);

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

    QVariantList possibleValues() const;
    QStringList possibleValuesDisplayNames() const;
    // Entry i of displayNames is the display text of value i.
    void setPossibleValues(const QVariantList &values, const QStringList &displayNames);

    Types::Unit unit() const;
    void setUnit(Types::Unit unit);

    Types::IOType ioType() const;
    void setIOType(Types::IOType ioType);

    // The display text of a possible value; the value's own text when it is
    // not a possible value or has no display text.
    Q_INVOKABLE QString localizedValue(const QVariant &value) const;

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
    QVariantList m_possibleValues;
    QStringList m_possibleValuesDisplayNames;
    Types::Unit m_unit = Types::UnitNone;
    Types::IOType m_ioType = Types::IOTypeNone;
};

#endif // STATETYPE_H
