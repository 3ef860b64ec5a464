#ifndef BARELISTS_H
#define BARELISTS_H

#include "core/buildbudget.h"

#include <QByteArray>
#include <QString>

// Lists in the server's wire form whose entries are as bare as the readers
// take them, as a hostile server sends them to make the program build as
// much as it can for the bytes: empty objects, or objects of nothing but an
// id of their own. Written as text: a list of a million entries is built
// in a moment, and the test server sends it as it is.
namespace BareLists {

// [{},{},...]
inline QByteArray empties(qsizetype count)
{
    return count == 0 ? QByteArray("[]") : '[' + QByteArray("{},").repeated(count - 1) + "{}]";
}

// [{"id":"{00000000-0000-4000-8000-000000000001}"<members>},...]: each id
// its own, in order, and the other members as given (",\"name\":\"x\"").
inline QByteArray withIds(qsizetype count, const QByteArray &members = QByteArray())
{
    QByteArray text;
    text.reserve(count * (52 + members.size()) + 2);
    text += '[';
    for (qsizetype i = 1; i <= count; ++i) {
        if (i > 1)
            text += ',';
        text += "{\"id\":\"{00000000-0000-4000-8000-" + QByteArray::number(i).rightJustified(12, '0') + "}\""
                + members + '}';
    }
    text += ']';
    return text;
}

// {"<key>":<list>}: the params of a reply that carries the list.
inline QByteArray params(const char *key, const QByteArray &list)
{
    return "{\"" + QByteArray(key) + "\":" + list + '}';
}

// The log line of a list refused for its length.
inline QString refusal(const BuildBudget &budget, qsizetype listed)
{
    return QStringLiteral("The server listed %1 %2, more than the %3 this program holds")
            .arg(listed)
            .arg(QLatin1String(budget.entries))
            .arg(budget.most);
}

} // namespace BareLists

#endif // BARELISTS_H
