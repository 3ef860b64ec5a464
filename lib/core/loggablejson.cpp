#include "core/loggablejson.h"

#include "core/secretredaction.h"

#include <QJsonDocument>

QByteArray loggableJson(const QVariant &value)
{
    return QJsonDocument::fromVariant(SecretRedaction::redacted(value)).toJson(QJsonDocument::Indented);
}

QByteArray loggableJson(const QVariant &value, const std::function<bool(const QUuid &)> &isSecretParam)
{
    return QJsonDocument::fromVariant(SecretRedaction::redacted(value, isSecretParam)).toJson(QJsonDocument::Indented);
}
