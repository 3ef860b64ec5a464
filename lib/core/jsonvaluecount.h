#ifndef JSONVALUECOUNT_H
#define JSONVALUECOUNT_H

#include <QByteArray>

// Counts the values of a JSON text without parsing it: the text's own value
// and, however deep, every element of an array and every member of an
// object. Each costs a variant of its own once read, a hundred bytes and
// more for the two or three bytes of a number, an empty array or object in
// a list, so a message of a few megabytes of them would take gigabytes: the
// count lets a reader refuse it first. The text is not checked.
namespace JsonValueCount {

// Stops counting once the count is above limit, and returns it then.
qsizetype count(const QByteArray &json, qsizetype limit);

} // namespace JsonValueCount

#endif // JSONVALUECOUNT_H
