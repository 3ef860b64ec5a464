#include "core/jsonvariant.h"

#include "core/workstop.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

QVariant takeVariant(QJsonValue &&value, WorkStop &stop);

QVariantList takeList(QJsonArray &&array, WorkStop &stop)
{
    // Taken from the end, which moves nothing in the array.
    QVariantList list(array.size());
    for (qsizetype i = array.size() - 1; i >= 0 && !stop.next(); --i)
        list[i] = takeVariant(array.takeAt(i), stop);
    return list;
}

QVariant takeVariant(QJsonValue &&value, WorkStop &stop)
{
    // The value is let go before the container is taken apart, so that the
    // container has no other owner and is not copied.
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        value = QJsonValue();
        return JsonVariant::takeMap(std::move(object), stop);
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        value = QJsonValue();
        return takeList(std::move(array), stop);
    }
    return value.toVariant();
}

} // namespace

QVariantMap JsonVariant::takeMap(QJsonObject &&object)
{
    WorkStop never;
    return takeMap(std::move(object), never);
}

QVariantMap JsonVariant::takeMap(QJsonObject &&object, WorkStop &stop)
{
    QJsonObject taken = std::move(object);
    QVariantMap map;
    while (!taken.isEmpty() && !stop.next()) {
        QJsonObject::iterator last = taken.end() - 1;
        const QString key = last.key();
        QJsonValue value = last.value();
        taken.erase(last);
        // From the end: of a key given twice, the later value counts, as in
        // QJsonObject::toVariantMap().
        if (!map.contains(key))
            map.insert(key, takeVariant(std::move(value), stop));
    }
    return map;
}
