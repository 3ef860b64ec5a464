/*
 * Keeps the lists a request declares and the address of its log category, which must therefore
 * outlive this object; the one-list form turns a null key into an empty key list.
 */
#include "core/replylists.h"

ReplyLists::ReplyLists(const QLoggingCategory &category, const QList<List> &lists)
    : m_category(&category)
    , m_lists(lists)
{
}

ReplyLists::ReplyLists(const QLoggingCategory &category, const BuildBudget &budget, const char *key)
    : ReplyLists(category, {{budget, key ? QList<const char *>{key} : QList<const char *>()}})
{
}
