/*
 * Declares the sorting proxy that interface code drives through two properties, the list to show
 * and the uuid to put first; either may be set before the other.
 */
#ifndef CONFIGUREDHOSTSPROXYMODEL_H
#define CONFIGUREDHOSTSPROXYMODEL_H

#include "core/objectlistproxy.h"

#include <QPointer>
#include <QUuid>

class ConfiguredHost;
class ConfiguredHostsModel;

// The configured hosts with the current server first and the others in
// their own order.
class ConfiguredHostsProxyModel : public ObjectListProxy<ConfiguredHost>
{
    Q_OBJECT
    Q_MOC_INCLUDE("hosts/configuredhostsmodel.h")
    Q_PROPERTY(ConfiguredHostsModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QUuid currentHost READ currentHost WRITE setCurrentHost NOTIFY currentHostChanged)

public:
    explicit ConfiguredHostsProxyModel(QObject *parent = nullptr);

    ConfiguredHostsModel *model() const;
    void setModel(ConfiguredHostsModel *model);

    QUuid currentHost() const;
    void setCurrentHost(const QUuid &currentHost);

    Q_INVOKABLE ConfiguredHost *get(int index) const;

signals:
    void modelChanged();
    void currentHostChanged();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // Not owned: the pointer turns null by itself when the list is destroyed elsewhere.
    QPointer<ConfiguredHostsModel> m_model;
    // While this is null no row is preferred, and the source order stands.
    QUuid m_currentHost;
};

#endif // CONFIGUREDHOSTSPROXYMODEL_H
