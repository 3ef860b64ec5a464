#ifndef ZIGBEETOPOLOGY_H
#define ZIGBEETOPOLOGY_H

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>

class ZigbeeNodes;

// The links between the devices of one network as their neighbor tables
// report them, placed for drawing: the coordinator (network address 0) in
// the middle, every other device on a ring around it in the order of its
// network address. Places are on the unit circle; the page scales them.
// A neighbor that is no device of the network draws no line. A network of
// more devices than a drawing holds apart is not drawn: no line, and the
// page draws no device.
class ZigbeeTopology : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(ZigbeeNodes *nodes READ nodes WRITE setNodes NOTIFY nodesChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

public:
    // A ring in a window holds a couple of hundred devices apart; a server
    // may list tens of thousands in one network, each of which the page
    // would lay out.
    static constexpr int MostDrawnDevices = 200;

    enum Roles {
        RoleFromX = Qt::UserRole,
        RoleFromY,
        RoleToX,
        RoleToY,
        // The link quality as 0 to 1.
        RoleQuality,
        RoleFromAddress,
        RoleToAddress
    };
    Q_ENUM(Roles)

    explicit ZigbeeTopology(QObject *parent = nullptr);

    ZigbeeNodes *nodes() const;
    void setNodes(ZigbeeNodes *nodes);
    // Whether the network's devices are few enough to draw.
    bool drawn() const;

    // The place of the device at ringIndex of ringCount on the ring, the
    // first at the top, clockwise.
    Q_INVOKABLE static QPointF ringPlace(int ringIndex, int ringCount);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void nodesChanged();
    void countChanged();
    void drawnChanged();

private:
    struct Link
    {
        QPointF from;
        QPointF to;
        qreal quality;
        int fromAddress;
        int toAddress;
    };

    void watchNodes();
    void update();

    QPointer<ZigbeeNodes> m_nodes;
    QList<QMetaObject::Connection> m_connections;
    QList<Link> m_links;
    bool m_drawn = true;
};

#endif // ZIGBEETOPOLOGY_H
