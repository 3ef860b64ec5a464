#ifndef RULES_H
#define RULES_H

#include <QList>
#include <QUuid>

#include "core/idhash.h"
#include "types/objectlist.h"

class Rule;

// The rules of the connected server, in insertion order. Rows change only
// through insert, remove and clear, which the rule manager calls.
class Rules : public ObjectList<Rule>
{
    Q_OBJECT

public:
    enum Roles {
        RoleName = Qt::UserRole,
        RoleId = Qt::UserRole + 1,
        RoleEnabled = Qt::UserRole + 2,
        RoleActive = Qt::UserRole + 3,
        RoleExecutable = Qt::UserRole + 4
    };

    explicit Rules(QObject *parent = nullptr);

    Q_INVOKABLE Rule *get(int index) const;
    // The first rule in list order with that id, or null.
    Q_INVOKABLE Rule *getRule(const QUuid &ruleId) const;

    // Appends the rule as given; the list does not look at ids.
    void insert(Rule *rule);
    // Appends the rules in one insertion, as given: a fetch of thousands
    // would otherwise make every view and proxy take them in one by one.
    void insert(const QList<Rule *> &rules);
    // Removes the first rule with that id; an unknown id changes nothing.
    void remove(const QUuid &ruleId);
    // Empties the list; the rules are deleted later.
    void clear();

private:
    void ruleChanged(Rule *rule);
    void ruleDetailsChanged(Rule *rule);
    void watch(Rule *rule);
    void indexById(Rule *rule);

    // The first rule in list order with each id: lookups happen for every
    // rule of a fetch, every details reply and every notification.
    IdHash<Rule *> m_byId;
};

#endif // RULES_H
