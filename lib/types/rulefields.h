#ifndef RULEFIELDS_H
#define RULEFIELDS_H

#include <QDebug>

// Small helpers shared by the rule value classes: change-only assignment for
// setters, and the logged field comparison of their equality operators. The
// rule editor asks "was anything edited?" through those operators, so a
// difference is written to the debug log to make the answer traceable.
namespace RuleFields {

// Stores value in field; true when it differed (the caller then emits).
template <typename T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// True when equal; otherwise logs "own != other" and answers false.
template <typename T>
bool equalOrLog(const T &own, const T &other)
{
    if (own == other)
        return true;
    qDebug() << own << "!=" << other;
    return false;
}

// Two lists of rule objects are equal when they have the same length and
// their items are equal pairwise in row order. Lists of different length
// differ without any item being compared.
template <typename List>
bool sameItems(const List *own, const List *other)
{
    if (!other || own->rowCount() != other->rowCount())
        return false;
    for (int row = 0; row < own->rowCount(); ++row) {
        if (!(*own->get(row) == other->get(row)))
            return false;
    }
    return true;
}

// Compares two owned sub-objects (descriptors, lists) with their own
// operator== and logs them as objects when they differ.
template <typename Object>
bool sameObjectOrLog(Object *own, Object *other)
{
    if (*own == other)
        return true;
    qDebug() << own << "!=" << other;
    return false;
}

} // namespace RuleFields

#endif // RULEFIELDS_H
