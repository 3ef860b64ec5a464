#ifndef ARRAYSCALARS_H
#define ARRAYSCALARS_H

#include <QByteArray>

// Counts the numbers, strings, booleans and nulls that stand directly in the
// arrays of a JSON text, without parsing it. Every such value costs a
// variant of its own once read (some fifty bytes for a number written in two),
// so a message of a few megabytes of short values would take gigabytes: the
// count lets a reader refuse it first. The text is not checked.
namespace ArrayScalars {

// Stops counting once the count is above limit, and returns it then.
qsizetype count(const QByteArray &json, qsizetype limit);

} // namespace ArrayScalars

#endif // ARRAYSCALARS_H
