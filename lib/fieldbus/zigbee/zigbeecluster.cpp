/*
 * Holds a cluster's id and direction as given at construction and derives a readable name from the
 * id's enum key.
 */
#include "fieldbus/zigbee/zigbeecluster.h"

#include <QMetaEnum>
#include <QRegularExpression>

ZigbeeCluster::ZigbeeCluster(ushort clusterId, ZigbeeClusterDirection direction, QObject *parent)
    : QObject(parent),
      m_clusterId(clusterId),
      m_direction(direction)
{
}

ushort ZigbeeCluster::clusterId() const
{
    return m_clusterId;
}

ZigbeeCluster::ZigbeeClusterDirection ZigbeeCluster::direction() const
{
    return m_direction;
}

QString ZigbeeCluster::clusterName() const
{
    static const QRegularExpression word(QStringLiteral("([A-Z])([a-z]*)"));
    QString key = QString::fromLatin1(QMetaEnum::fromType<ZigbeeClusterId>().valueToKey(m_clusterId));
    key.remove(QStringLiteral("ZigbeeClusterId"));
    // A capital starts a new word: "OnOff" becomes ";On;Off", which split, join and trim turn into
    // "On Off".
    key.replace(word, QStringLiteral(";\\1\\2"));
    const QString name = key.split(QLatin1Char(';')).join(QLatin1Char(' ')).trimmed();
    // An id without a key leaves the name empty.
    if (name.isEmpty())
        return QStringLiteral("0x") + QString::number(m_clusterId, 16);
    return name;
}
