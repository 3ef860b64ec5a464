#ifndef SAMEVARIANT_H
#define SAMEVARIANT_H

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Equal values of the same types all the way down: QVariant's own
// comparison would take 1 and 1.0 as equal, and a reader that gets a double
// where it expects an integer may read it otherwise.
inline bool sameVariant(const QVariant &a, const QVariant &b)
{
    if (a.typeId() != b.typeId())
        return false;
    if (a.typeId() == QMetaType::QVariantMap) {
        const QVariantMap left = a.toMap();
        const QVariantMap right = b.toMap();
        if (left.keys() != right.keys())
            return false;
        for (auto it = left.cbegin(); it != left.cend(); ++it) {
            if (!sameVariant(it.value(), right.value(it.key())))
                return false;
        }
        return true;
    }
    if (a.typeId() == QMetaType::QVariantList) {
        const QVariantList left = a.toList();
        const QVariantList right = b.toList();
        if (left.size() != right.size())
            return false;
        for (qsizetype i = 0; i < left.size(); ++i) {
            if (!sameVariant(left.at(i), right.at(i)))
                return false;
        }
        return true;
    }
    return a == b || (a.isNull() && b.isNull());
}

#endif // SAMEVARIANT_H
