#include "overlay/energy/energywire.h"

#include <QJsonDocument>

namespace EnergyWire {

QString indentedJson(const QVariantMap &map)
{
    return QString::fromUtf8(QJsonDocument::fromVariant(map).toJson(QJsonDocument::Indented));
}

QDateTime dateTimeFromSeconds(const QVariant &seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds.toLongLong());
}

} // namespace EnergyWire
