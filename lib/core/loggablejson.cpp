/*
 * Redacts a variant's secrets while it still has its structure, then writes it as indented JSON
 * and cuts that text last, since a cut text no longer parses.
 */
#include "core/loggablejson.h"

#include "core/logtextcut.h"
#include "core/secretredaction.h"

#include <QJsonDocument>

QByteArray loggableJson(const QVariant &value)
{
    return LogTextCut::cut(QJsonDocument::fromVariant(SecretRedaction::redacted(value)).toJson(QJsonDocument::Indented));
}

QByteArray loggableJson(const QVariant &value, const std::function<bool(const QUuid &)> &isSecretParam)
{
    return LogTextCut::cut(
            QJsonDocument::fromVariant(SecretRedaction::redacted(value, isSecretParam)).toJson(QJsonDocument::Indented));
}
