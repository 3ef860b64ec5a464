/*
 * Narrows the things down to those whose class has one chosen interface.
 */
#include "overlay/energy/reportthingsproxy.h"

#include "types/thingclass.h"

ReportThingsProxy::ReportThingsProxy(QObject *parent)
    : ThingsByNameProxy(parent)
{
}

QString ReportThingsProxy::shownInterface() const
{
    return m_shownInterface;
}

void ReportThingsProxy::setShownInterface(const QString &shownInterface)
{
    if (m_shownInterface == shownInterface)
        return;
    m_shownInterface = shownInterface;
    emit shownInterfaceChanged();
    // Comes after the assignment because showsThing() tests against the stored interface.
    refilter();
}

bool ReportThingsProxy::showsThing(const Thing *thing) const
{
    const ThingClass *thingClass = thing->thingClass();
    // A thing without a class is left out.
    return thingClass && thingClass->interfaces().contains(m_shownInterface);
}
