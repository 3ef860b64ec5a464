#ifndef REPLYLISTS_H
#define REPLYLISTS_H

#include "core/buildbudget.h"

#include <QList>

class QLoggingCategory;

// The lists that the reply to a request fills, as the request declares them
// when it is sent, so that the session can refuse a reply over a budget
// before it builds anything of it: for a reply too large to be read in a
// moment, the receiver's own check (BuildBudget) would come only after the
// whole reply had been made into variants. Each list is the entries of
// arrays among the members of the reply's params, their lengths summed,
// against one budget. The log of the category names a list refused.
class ReplyLists
{
public:
    struct List
    {
        BuildBudget budget;
        // The members of params whose arrays make the list; none for every
        // array among them.
        QList<const char *> keys;
    };

    ReplyLists() = default;
    ReplyLists(const QLoggingCategory &category, const QList<List> &lists);
    // The usual case: one list, under key, or made of every array among
    // the members of params for none.
    ReplyLists(const QLoggingCategory &category, const BuildBudget &budget, const char *key);

    bool isEmpty() const { return m_lists.isEmpty(); }
    const QList<List> &lists() const { return m_lists; }
    // Null for none.
    const QLoggingCategory *category() const { return m_category; }

private:
    const QLoggingCategory *m_category = nullptr;
    QList<List> m_lists;
};

#endif // REPLYLISTS_H
