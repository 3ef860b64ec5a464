/*
 * Adds a ready-made irrigation class and thing to a sample home and builds a one-time watering
 * rule for it. The data comes from a JSON resource, while the thing's id is written out in the
 * code, so the two have to be kept in step. The rule takes its action id from the home it is
 * given, which should therefore hold the class "sampleIrrigation" by then.
 */
#include "irrigationhome.h"

#include "samplehome.h"

#include <QFile>
#include <QJsonDocument>

// Appends to what the home holds, so a second call would list everything twice. An unreadable file
// leaves the home as it was, with a warning; text that is not valid JSON gives empty lists and
// adds nothing, without one.
void IrrigationHome::addTo(SampleHome &home)
{
    QFile file(QStringLiteral(":/zintutestserver/samplehome/irrigationhome.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("IrrigationHome: cannot read %s", qPrintable(file.fileName()));
        return;
    }
    const QVariantMap data = QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
    home.thingClasses.append(data.value(QStringLiteral("thingClasses")).toList());
    home.things.append(data.value(QStringLiteral("things")).toList());
}

QUuid IrrigationHome::sprinklerId()
{
    return QUuid(QStringLiteral("{931c7cc6-cf7e-536b-a701-ad95202f50ef}"));
}

QVariantMap IrrigationHome::oneShotRule(const SampleHome &home, const QUuid &ruleId, const QDateTime &start,
                                        int minutes)
{
    const QUuid power = home.actionTypeId(QStringLiteral("sampleIrrigation"), QStringLiteral("power"));
    // The one id serves as the action type and as its only param; just the value differs between
    // switching on and off.
    const auto switching = [&](bool on) {
        return QVariantMap{{QStringLiteral("thingId"), sprinklerId()},
                           {QStringLiteral("actionTypeId"), power},
                           {QStringLiteral("ruleActionParams"),
                            QVariantList{QVariantMap{{QStringLiteral("paramTypeId"), power},
                                                     {QStringLiteral("value"), on}}}}};
    };
    // Nothing is compared with the clock: the rule is inactive even if start has passed. The start
    // goes out in whole seconds since the epoch, so ten minutes after it is 600, but the duration
    // stays in minutes.
    return {{QStringLiteral("id"), ruleId},
            {QStringLiteral("name"), QStringLiteral("Water Garden sprinkler once")},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("active"), false},
            {QStringLiteral("executable"), false},
            {QStringLiteral("eventDescriptors"), QVariantList()},
            {QStringLiteral("actions"), QVariantList{switching(true)}},
            {QStringLiteral("exitActions"), QVariantList{switching(false)}},
            {QStringLiteral("timeDescriptor"),
             QVariantMap{{QStringLiteral("calendarItems"),
                          QVariantList{QVariantMap{
                                  {QStringLiteral("datetime"), start.toSecsSinceEpoch()},
                                  {QStringLiteral("duration"), minutes},
                                  {QStringLiteral("repeating"),
                                   QVariantMap{{QStringLiteral("mode"), QStringLiteral("RepeatingModeNone")}}}}}}}}};
}
