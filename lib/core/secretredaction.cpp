/*
 * Copies a tree of variants and puts a fixed mark in place of each value judged secret by its key,
 * by its parameter type or by the request method beside it. The public forms end in one recursive
 * function, which walks QVariantMap and QVariantList and returns other values as they are. The
 * input is not changed.
 */
#include "secretredaction.h"

#include <QVariantList>

QString SecretRedaction::mark()
{
    return QStringLiteral("<redacted>");
}

bool SecretRedaction::isSecretKey(const QString &key)
{
    // The first three match anywhere in the key, so "newPassword" is secret; "psk" must be the
    // whole key, in any case.
    return key.contains(QLatin1String("password"), Qt::CaseInsensitive)
            || key.contains(QLatin1String("token"), Qt::CaseInsensitive)
            || key.contains(QLatin1String("secret"), Qt::CaseInsensitive)
            || key.compare(QLatin1String("psk"), Qt::CaseInsensitive) == 0;
}

QStringList SecretRedaction::secretParamsOf(const QString &method)
{
    // A tag's code is a charging credential; elsewhere "code" is none.
    if (method == QLatin1String("Rfid.AddTag"))
        return {QStringLiteral("code")};
    return {};
}

QVariantMap SecretRedaction::redacted(const QVariantMap &map)
{
    return redacted(QVariant(map)).toMap();
}

QVariant SecretRedaction::redacted(const QVariant &value)
{
    // Nothing tells which parameter types are harmless.
    return redacted(value, [](const QUuid &) { return true; });
}

QVariant SecretRedaction::redacted(const QVariant &value, const std::function<bool(const QUuid &)> &isSecretParam)
{
    if (value.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        const QString valueKey = QStringLiteral("value");
        const auto paramTypeId = map.constFind(QStringLiteral("paramTypeId"));
        // Both keys must be present; an id that does not convert reaches isSecretParam as a null
        // QUuid.
        const bool secretParam = paramTypeId != map.constEnd() && map.contains(valueKey)
                && isSecretParam(paramTypeId->toUuid());
        const QStringList secretParams = secretParamsOf(map.value(QStringLiteral("method")).toString());
        QVariantMap result;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            const bool secret = isSecretKey(it.key()) || (secretParam && it.key() == valueKey);
            QVariant entry = it.value();
            // This must happen at the map that holds "method", as the recursion into "params" no
            // longer sees it. With "Rfid.AddTag" and params {"code", "name"}, "code" becomes the
            // mark and "name" goes on to the recursion.
            if (!secretParams.isEmpty() && it.key() == QLatin1String("params")
                && entry.metaType().id() == QMetaType::QVariantMap) {
                QVariantMap params = entry.toMap();
                for (const QString &key : secretParams) {
                    if (params.contains(key))
                        params.insert(key, mark());
                }
                entry = params;
            }
            // A secret entry is replaced whole, so a map or list under such a key is not walked.
            result.insert(it.key(), secret ? QVariant(mark()) : redacted(entry, isSecretParam));
        }
        return result;
    }
    if (value.metaType().id() == QMetaType::QVariantList) {
        QVariantList list;
        const QVariantList source = value.toList();
        list.reserve(source.count());
        for (const QVariant &item : source)
            list.append(redacted(item, isSecretParam));
        return list;
    }
    return value;
}
