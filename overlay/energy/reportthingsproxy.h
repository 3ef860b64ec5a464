#ifndef REPORTTHINGSPROXY_H
#define REPORTTHINGSPROXY_H

#include "core/objectlistproxy.h"
#include "things/thing.h"
#include "things/things.h"

#include <QPointer>
#include <QString>

// The things a charging-session report can name: those whose class has the
// interface given (the cars, "electricvehicle", or the chargers,
// "evcharger"), sorted by name. The report pages choose from it.
class ReportThingsProxy : public ObjectListProxy<Thing>
{
    Q_OBJECT
    Q_PROPERTY(Things *things READ things WRITE setThings NOTIFY thingsChanged)
    Q_PROPERTY(QString shownInterface READ shownInterface WRITE setShownInterface NOTIFY shownInterfaceChanged)

public:
    explicit ReportThingsProxy(QObject *parent = nullptr);

    Things *things() const;
    void setThings(Things *things);

    QString shownInterface() const;
    void setShownInterface(const QString &shownInterface);

    // The thing shown at that row; null outside the rows shown.
    Q_INVOKABLE Thing *get(int index) const;

signals:
    void thingsChanged();
    void shownInterfaceChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // The things belong to the engine, which may go first.
    QPointer<Things> m_things;
    QString m_shownInterface;
};

#endif // REPORTTHINGSPROXY_H
