/*
 * Presents the logging categories as a flat list for QML. Only the names are held here; levels are
 * read from the controller at each data() call, so the two cannot differ. A change made through
 * setLogLevel() comes back as categoryChanged() and makes the views read that row again.
 */
#include "logcapture/loggingcategories.h"

#include "core/zintuloggingcategories.h"

LoggingCategories::LoggingCategories(AppLogController *controller)
    : QAbstractListModel(controller),
      m_controller(controller),
      m_names(zintuLoggingCategories())
{
    connect(controller, &AppLogController::categoryChanged, this, &LoggingCategories::levelChanged);
}

int LoggingCategories::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_names.count();
}

QVariant LoggingCategories::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.count())
        return QVariant();

    const QString &name = m_names.at(index.row());
    switch (role) {
    case RoleName:
        return name;
    case RoleLevel:
        return static_cast<int>(m_controller->logLevel(name));
    }
    return QVariant();
}

QHash<int, QByteArray> LoggingCategories::roleNames() const
{
    return {
        {RoleName, "name"},
        {RoleLevel, "logLevel"},
    };
}

QVariant LoggingCategories::data(int index, const QString &role) const
{
    // A row out of range gives an invalid index, for which the other data() returns an empty
    // QVariant.
    return data(this->index(index), role == QLatin1String("logLevel") ? RoleLevel : RoleName);
}

void LoggingCategories::levelChanged(const QString &category)
{
    // The controller accepts levels for names that are not in this list; those have no row to
    // refresh.
    const int row = m_names.indexOf(category);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {RoleLevel});
}
