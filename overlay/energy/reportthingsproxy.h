#ifndef REPORTTHINGSPROXY_H
#define REPORTTHINGSPROXY_H

#include "things/thingsbynameproxy.h"

#include <QString>

// The things a charging-session report can name: those whose class has the
// interface given (the cars, "electricvehicle", or the chargers,
// "evcharger"), sorted by name. The report pages choose from it.
class ReportThingsProxy : public ThingsByNameProxy
{
    Q_OBJECT
    Q_PROPERTY(QString shownInterface READ shownInterface WRITE setShownInterface NOTIFY shownInterfaceChanged)

public:
    explicit ReportThingsProxy(QObject *parent = nullptr);

    QString shownInterface() const;
    void setShownInterface(const QString &shownInterface);

signals:
    void shownInterfaceChanged();

protected:
    bool showsThing(const Thing *thing) const override;

private:
    QString m_shownInterface;
};

#endif // REPORTTHINGSPROXY_H
