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

// [{"<key>":"{00000000-0000-4000-8000-000000000001}"<members>},...]: each
// entry's own uuid under key, in order, and the other members as given
// (",\"name\":\"x\"").
inline QByteArray withUuids(qsizetype count, const char *key, const QByteArray &members = QByteArray())
{
    const QByteArray opening = "{\"" + QByteArray(key) + "\":\"{00000000-0000-4000-8000-";
    QByteArray text;
    text.reserve(count * (opening.size() + 16 + members.size()) + 2);
    text += '[';
    for (qsizetype i = 1; i <= count; ++i) {
        if (i > 1)
            text += ',';
        text += opening + QByteArray::number(i).rightJustified(12, '0') + "}\"" + members + '}';
    }
    text += ']';
    return text;
}

// The same with each entry's own id under "id".
inline QByteArray withIds(qsizetype count, const QByteArray &members = QByteArray())
{
    return withUuids(count, "id", members);
}

// [{"<key>":1<members>},{"<key>":2<members>},...]: for lists whose entries
// are told apart by a number.
inline QByteArray withNumbers(qsizetype count, const char *key, const QByteArray &members = QByteArray())
{
    const QByteArray opening = "{\"" + QByteArray(key) + "\":";
    QByteArray text;
    text += '[';
    for (qsizetype i = 1; i <= count; ++i) {
        if (i > 1)
            text += ',';
        text += opening + QByteArray::number(i) + members + '}';
    }
    text += ']';
    return text;
}

// {"<key>":<list><members>}: the params of a reply that carries the list,
// and the other members as given.
inline QByteArray params(const char *key, const QByteArray &list, const QByteArray &members = QByteArray())
{
    return "{\"" + QByteArray(key) + "\":" + list + members + '}';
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
