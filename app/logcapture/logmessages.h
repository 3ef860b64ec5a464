#ifndef LOGMESSAGES_H
#define LOGMESSAGES_H

#include "logcapture/applogcontroller.h"

#include <QAbstractListModel>
#include <QVector>

// The application's own log for the in-app log view: the tail of the current
// log file when the model is created, followed by every message the log
// controller accepts from then on, oldest first and at most maxRows rows.
class LogMessages : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        RoleTimestamp = Qt::UserRole,
        RoleCategory = Qt::UserRole + 1,
        RoleMessage = Qt::UserRole + 2,
        RoleLevel = Qt::UserRole + 3,
        RoleText = Qt::UserRole + 4
    };
    Q_ENUM(Roles)

    static constexpr int maxRows = 1024;

    explicit LogMessages(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private slots:
    void append(const QDateTime &timestamp, const QString &category, const QString &message,
                AppLogController::LogLevel level);

private:
    struct Entry
    {
        QDateTime timestamp;
        QString category;
        QString message;
        AppLogController::LogLevel level;
    };

    void loadLogFile(const QString &fileName);

    QVector<Entry> m_entries;
};

#endif // LOGMESSAGES_H
