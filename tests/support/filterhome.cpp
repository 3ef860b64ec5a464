/*
 * Appends the thing classes and things of a JSON resource to the home passed in; if the resource
 * cannot be opened, it warns and leaves the home untouched.
 */
#include "filterhome.h"

#include "samplehome.h"

#include <QFile>
#include <QJsonDocument>

void FilterHome::addTo(SampleHome &home)
{
    QFile file(QStringLiteral(":/zintutestserver/samplehome/filterhome.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("FilterHome: cannot read %s", qPrintable(file.fileName()));
        return;
    }
    const QVariantMap data = QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
    home.thingClasses.append(data.value(QStringLiteral("thingClasses")).toList());
    home.things.append(data.value(QStringLiteral("things")).toList());
}
