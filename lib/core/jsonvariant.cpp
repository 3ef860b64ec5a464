#include "core/jsonvariant.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

QVariant takeVariant(QJsonValue &&value);

QVariantList takeList(QJsonArray &&array)
{
    // Taken from the end, which moves nothing in the array.
    QVariantList list(array.size());
    for (qsizetype i = array.size() - 1; i >= 0; --i)
        list[i] = takeVariant(array.takeAt(i));
    return list;
}

QVariant takeVariant(QJsonValue &&value)
{
    // The value is let go before the container is taken apart, so that the
    // container has no other owner and is not copied.
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        value = QJsonValue();
        return JsonVariant::takeMap(std::move(object));
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        value = QJsonValue();
        return takeList(std::move(array));
    }
    return value.toVariant();
}

} // namespace

QVariantMap JsonVariant::takeMap(QJsonObject &&object)
{
    QJsonObject taken = std::move(object);
    QVariantMap map;
    while (!taken.isEmpty()) {
        QJsonObject::iterator last = taken.end() - 1;
        const QString key = last.key();
        QJsonValue value = last.value();
        taken.erase(last);
        // From the end: of a key given twice, the later value counts, as in
        // QJsonObject::toVariantMap().
        if (!map.contains(key))
            map.insert(key, takeVariant(std::move(value)));
    }
    return map;
}
