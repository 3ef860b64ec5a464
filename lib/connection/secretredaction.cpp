/*
 * Copies nested variant maps and lists with the values of secret keys replaced by a mark. The two
 * redacted() overloads call each other: the one for maps judges the keys, the one for values
 * descends.
 */
#include "secretredaction.h"

#include <QVariantList>

QString SecretRedaction::mark()
{
    return QStringLiteral("<redacted>");
}

bool SecretRedaction::isSecretKey(const QString &key)
{
    return key.contains(QLatin1String("password"), Qt::CaseInsensitive)
            || key.contains(QLatin1String("token"), Qt::CaseInsensitive)
            || key.contains(QLatin1String("secret"), Qt::CaseInsensitive)
            || key.compare(QLatin1String("psk"), Qt::CaseInsensitive) == 0;
}

QVariantMap SecretRedaction::redacted(const QVariantMap &map)
{
    QVariantMap result;
    // A secret key hides its whole value, even a map or list, which is then not descended into.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        result.insert(it.key(), isSecretKey(it.key()) ? QVariant(mark()) : redacted(it.value()));
    return result;
}

QVariant SecretRedaction::redacted(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QVariantMap)
        return redacted(value.toMap());
    if (value.metaType().id() == QMetaType::QVariantList) {
        QVariantList list;
        const QVariantList source = value.toList();
        list.reserve(source.count());
        for (const QVariant &item : source)
            list.append(redacted(item));
        return list;
    }
    // A plain value has no key of its own; the map that holds it has judged that already.
    return value;
}
