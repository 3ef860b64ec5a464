#ifndef LOGGINGCATEGORIES_H
#define LOGGINGCATEGORIES_H

#include "logcapture/applogcontroller.h"

#include <QAbstractListModel>

// Every logging category of the program with its current level, in the order
// of zintuLoggingCategories(). The log controller owns the one instance; the
// rows never change after start, only their levels.
class LoggingCategories : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount CONSTANT)

public:
    enum Roles {
        RoleName = Qt::UserRole,
        RoleLevel = Qt::UserRole + 1
    };
    Q_ENUM(Roles)

    explicit LoggingCategories(AppLogController *controller);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A role name other than "logLevel" reads as "name".
    Q_INVOKABLE QVariant data(int index, const QString &role) const;

private:
    void levelChanged(const QString &category);

    AppLogController *m_controller = nullptr;
    QStringList m_names;
};

#endif // LOGGINGCATEGORIES_H
