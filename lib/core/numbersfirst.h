#ifndef NUMBERSFIRST_H
#define NUMBERSFIRST_H

#include <QString>

// A total order over values given as text, some of which read as numbers:
// those come first, by number, and the others after them, by text compared
// exactly (UTF-16 code units, case-sensitive). Comparing numbers when both
// are numbers and texts otherwise would not be transitive ("9" < "10" <
// "1a" < "9"), and a sort over such a comparison is undefined.
//
// readNumber(text, &ok) gives the number of a text and sets ok when the
// whole text reads as one.
template<typename ReadNumber>
bool numbersFirstLess(const QString &left, const QString &right, ReadNumber readNumber)
{
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    const auto leftNumber = readNumber(left, &leftIsNumber);
    const auto rightNumber = readNumber(right, &rightIsNumber);
    if (leftIsNumber != rightIsNumber)
        return leftIsNumber;
    if (leftIsNumber)
        return leftNumber < rightNumber;
    return left < right;
}

#endif // NUMBERSFIRST_H
