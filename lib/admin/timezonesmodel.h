#ifndef TIMEZONESMODEL_H
#define TIMEZONESMODEL_H

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QStringList>

// The time zones a server offers, each with what a person looks for: the
// city (the last part of the name, with spaces), the region and the offset
// from UTC now and in standard time. A name this machine does not know
// keeps its row, without offsets.
class TimeZonesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList zones READ zones WRITE setZones NOTIFY zonesChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY zonesChanged)

public:
    enum Roles {
        RoleName = Qt::UserRole,
        RoleCity = Qt::UserRole + 1,
        RoleRegion = Qt::UserRole + 2,
        RoleOffsetText = Qt::UserRole + 3,
        RoleLabel = Qt::UserRole + 4,
        RoleOffset = Qt::UserRole + 5,
        RoleStandardOffset = Qt::UserRole + 6
    };
    Q_ENUM(Roles)

    explicit TimeZonesModel(QObject *parent = nullptr);

    QStringList zones() const;
    void setZones(const QStringList &zones);

    // The moment whose offsets the rows show; now unless set (for tests).
    void setMoment(const QDateTime &moment);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "UTC+01:00", "UTC−03:30", "UTC" for no offset.
    static QString offsetText(int seconds);

signals:
    void zonesChanged();

private:
    struct Zone {
        QString name;
        QString city;
        QString region;
        bool known = false;
        int offset = 0;
        int standardOffset = 0;
    };
    Zone describe(const QString &name) const;

    QStringList m_zones;
    QList<Zone> m_rows;
    QDateTime m_moment;
};

#endif // TIMEZONESMODEL_H
