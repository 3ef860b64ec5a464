#include "dashboard/dashboardjson.h"

#include <QHash>
#include <QJsonDocument>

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
