#ifndef JSONVALUECOUNT_H
#define JSONVALUECOUNT_H

#include <QByteArray>
#include <QList>

// Counts the values of a JSON text without parsing it: the text's own value
// and, however deep, every element of an array and every member of an
// object. Each costs a variant of its own once read, a hundred bytes and
// more for the two or three bytes of a number, an empty array or object in
// a list, so a message of a few megabytes of them would take gigabytes: the
// count lets a reader refuse it first. The text is not checked.
namespace JsonValueCount {

// Stops counting once the count is above limit, and returns it then.
qsizetype count(const QByteArray &json, qsizetype limit);

// The entries of the arrays under keys in the member "params" of the text's
// object, counted the same way, before the text is parsed: for a reply too
// large to be parsed in a moment, whether a list is over its budget is known
// before anything of it is built. Of a key given twice the last counts, as
// the parsed reply keeps it; a key that holds no array counts nothing; keys
// are compared as the parser reads them (escapes undone). Without keys, every
// array among the members counts (one under a name given twice, twice: only
// a broken server sends that). Nothing counts in a notification, a text
// whose object has the member "notification". A text that is no JSON gives
// whatever its brackets say; its parse fails all the same.
qsizetype paramsListLength(const QByteArray &json, const QList<const char *> &keys);

} // namespace JsonValueCount

#endif // JSONVALUECOUNT_H
