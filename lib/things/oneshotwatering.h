#ifndef ONESHOTWATERING_H
#define ONESHOTWATERING_H

#include <QDateTime>
#include <QObject>
#include <QString>

class Rule;
class Thing;

// Watering once: a rule that switches an irrigation thing on at a given
// moment and off again after a number of minutes, with no repetition. The
// rule carries the tag "oneshot-watering" whose value is the thing's id, so
// that the thing's page finds its one-shots among the rules.
class OneShotWatering : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tagId READ tagId CONSTANT)

public:
    explicit OneShotWatering(QObject *parent = nullptr);

    static QString tagId() { return QStringLiteral("oneshot-watering"); }

    // Whether the thing can be watered once: an irrigation thing with the
    // action "power".
    Q_INVOKABLE bool canWater(Thing *thing) const;
    // The rule that waters the thing once from start for that many minutes;
    // null when the thing cannot be watered or minutes is not positive. The
    // caller owns it (from the interface, its garbage collector).
    Q_INVOKABLE Rule *createRule(Thing *thing, const QDateTime &start, int minutes) const;
    // The name of the rule that waters the thing once.
    Q_INVOKABLE QString ruleName(Thing *thing) const;
    // When a one-shot rule waters, its day and its start and end, in words;
    // empty for a rule that is no one-shot watering.
    Q_INVOKABLE QString describe(Rule *rule) const;
    // When a one-shot rule stops watering; invalid for a rule that is no
    // one-shot watering.
    static QDateTime wateringEnd(const Rule *rule);
    // The next whole quarter of an hour after now: where a new one-shot starts.
    Q_INVOKABLE QDateTime proposedStart(const QDateTime &now) const;
};

#endif // ONESHOTWATERING_H
