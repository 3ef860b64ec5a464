#ifndef SCRIPTSPROXYMODEL_H
#define SCRIPTSPROXYMODEL_H

#include "core/objectlistproxy.h"
#include "scripts/script.h"

#include <QPointer>
#include <QString>

class Scripts;

// The scripts of a list whose name contains filterName (case-sensitive), in
// the list's own order. The proxy does not own its list.
class ScriptsProxyModel : public ObjectListProxy<Script>
{
    Q_OBJECT
    Q_MOC_INCLUDE("scripts/scripts.h")
    Q_PROPERTY(Scripts *scripts READ scripts WRITE setScripts NOTIFY scriptsChanged)
    Q_PROPERTY(QString filterName READ filterName WRITE setFilterName NOTIFY filterNameChanged)

public:
    explicit ScriptsProxyModel(QObject *parent = nullptr);

    Scripts *scripts() const;
    void setScripts(Scripts *scripts);

    QString filterName() const;
    void setFilterName(const QString &filterName);

    // The script shown at that row, or null. The documents read the rows'
    // roles instead.
    Script *get(int index) const;

signals:
    void scriptsChanged();
    void filterNameChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<Scripts> m_scripts;
    QString m_filterName;
    QMetaObject::Connection m_scriptsDestroyed;
};

#endif // SCRIPTSPROXYMODEL_H
