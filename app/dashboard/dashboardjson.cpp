#include "dashboard/dashboardjson.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

std::optional<DashboardJson::Kind> DashboardJson::kindOf(const QString &type)
{
    static const QHash<QString, Kind> kinds{
            {QStringLiteral("folder"), Kind::Folder},   {QStringLiteral("thing"), Kind::Thing},
            {QStringLiteral("graph"), Kind::Graph},     {QStringLiteral("scene"), Kind::Scene},
            {QStringLiteral("webview"), Kind::WebView}, {QStringLiteral("state"), Kind::State},
            {QStringLiteral("sensor"), Kind::Sensor},
    };
    const auto kind = kinds.constFind(type);
    return kind == kinds.cend() ? std::nullopt : std::optional<Kind>(*kind);
}

QString DashboardJson::notAList(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
    return document.isArray() ? QString() : QStringLiteral("not an array");
}

QString DashboardJson::notWhole(const QByteArray &json)
{
    // Before parsing: a text of that size is no dashboard however it reads.
    if (json.size() > MaxKeptBytes)
        return QStringLiteral("%1 bytes, more than the %2 a dashboard may have").arg(json.size()).arg(MaxKeptBytes);
    const QString why = notAList(json);
    return why.isEmpty() ? notWhole(QJsonDocument::fromJson(json).array(), 0) : why;
}

QString DashboardJson::notWhole(const QJsonArray &tiles, int depth)
{
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const QJsonValue entry = tiles.at(i);
        const QString type = entry.toObject().value(QLatin1String("type")).toString();
        const std::optional<Kind> kind = kindOf(type);
        if (!entry.isObject() || !kind)
            return QStringLiteral("entry %1 at depth %2 is no tile").arg(i).arg(depth);
        if (*kind != Kind::Folder)
            continue;
        const QJsonValue model = entry.toObject().value(QLatin1String("model"));
        if (!model.isUndefined() && !model.isArray())
            return QStringLiteral("folder %1 at depth %2 holds no list of tiles").arg(i).arg(depth);
        if (model.toArray().isEmpty())
            continue;
        if (depth >= MaxFolderDepth)
            return QStringLiteral("folders nested deeper than %1").arg(MaxFolderDepth);
        const QString inside = notWhole(model.toArray(), depth + 1);
        if (!inside.isEmpty())
            return inside;
    }
    return {};
}
