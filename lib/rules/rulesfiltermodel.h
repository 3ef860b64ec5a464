#ifndef RULESFILTERMODEL_H
#define RULESFILTERMODEL_H

#include "core/objectlistproxy.h"

#include <QPointer>
#include <QUuid>

class Rule;
class Rules;

// The rules of a list sorted by name (case-sensitive, not by locale),
// optionally only those that involve one thing and only those that can be
// run by hand. A rule involves a thing through its events, the left side of
// any comparison in its condition tree, its actions or its exit actions; a
// thing that only gives a comparison its value does not count.
//
// The list is not owned and dies with its engine: a destroyed list reads as
// none. count follows every change of the rows, also those the list makes.
class RulesFilterModel : public ObjectListProxy<Rule>
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/rules.h")
    Q_MOC_INCLUDE("types/rule.h")
    Q_PROPERTY(Rules *rules READ rules WRITE setRules NOTIFY rulesChanged)
    Q_PROPERTY(QUuid filterThingId READ filterThingId WRITE setFilterThingId NOTIFY filterThingIdChanged)
    Q_PROPERTY(bool filterExecutable READ filterExecutable WRITE setFilterExecutable NOTIFY filterExecutableChanged)

public:
    explicit RulesFilterModel(QObject *parent = nullptr);

    Rules *rules() const;
    void setRules(Rules *rules);

    QUuid filterThingId() const;
    void setFilterThingId(const QUuid &filterThingId);

    bool filterExecutable() const;
    void setFilterExecutable(bool filterExecutable);

    // The rule shown at that row, or null.
    Q_INVOKABLE Rule *get(int index) const;

signals:
    void rulesChanged();
    void filterThingIdChanged();
    void filterExecutableChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool involvesThing(const Rule *rule) const;

    QPointer<Rules> m_rules;
    QUuid m_filterThingId;
    bool m_filterExecutable = false;
};

#endif // RULESFILTERMODEL_H
