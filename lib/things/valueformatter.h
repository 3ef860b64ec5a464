#ifndef VALUEFORMATTER_H
#define VALUEFORMATTER_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class StateType;
class Thing;

// The words the pages show for the values and keys of things: a state or
// param value with its unit, a listed value in the words its type gives,
// the heading of a group of things and the reason for a thing error. Every
// text is meant for a plain-text label.
class ValueFormatter : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/thing.h")
    Q_MOC_INCLUDE("types/statetype.h")

public:
    explicit ValueFormatter(QObject *parent = nullptr);

    // A value in the unit system's unit; flags read "On"/"Off" where they
    // switch something, else "Yes"/"No"; "—" while the value is unknown.
    Q_INVOKABLE QString format(const QString &type, int unit, const QVariant &value,
                               const QString &name = QString()) const;
    // As format(), but a listed value reads as the words the type gives it,
    // else as ours, and a count of seconds as a span of time.
    Q_INVOKABLE QString stateText(StateType *stateType, const QVariant &value) const;
    // A span of time in its two largest units: "1 day 2 hours", "5 minutes".
    static QString durationText(qlonglong seconds);
    // Our words for a listed value that servers send without any ("idle",
    // "available"), for a state of that name; empty for a value we have no
    // words for.
    static QString shippedWords(const QString &stateName, const QString &value);
    // The state types a list row shows for a thing: the ones that say most
    // about it, at most three.
    Q_INVOKABLE QList<QObject *> summaryStateTypes(Thing *thing) const;
    // The summary's states of a thing with their values, "name: value" one
    // a line.
    Q_INVOKABLE QString summaryText(Thing *thing) const;
    // The value of the first of the summary's states; empty without one.
    Q_INVOKABLE QString mainValueText(Thing *thing) const;
    // The sensor interfaces of a thing's class, which a sensor tile shows.
    Q_INVOKABLE QStringList sensorInterfaces(Thing *thing) const;
    // The heading of the things of one base interface.
    Q_INVOKABLE QString groupName(const QString &baseInterface) const;
    // The server's own message where it gave one, else the error in words.
    Q_INVOKABLE QString thingErrorText(int thingError, const QString &displayMessage = QString()) const;

    // The listed values of a state or param type in words (its display
    // names where it gives them), and the row of a value among them (-1 for
    // none). Either type is read through its properties; a map with the
    // same keys does as well.
    Q_INVOKABLE QStringList listedNames(const QVariant &valueType) const;
    Q_INVOKABLE int listedIndex(const QVariant &valueType, const QVariant &value) const;
};

#endif // VALUEFORMATTER_H
