/*
 * Turns numbers and times from the server into translated words for the charging pages. The enum
 * values come in as plain ints, so a value that no case names is possible and falls out of the
 * switch to a general text below it. The time functions add the zone, using the server's zone for
 * a time of day. Nothing is kept between calls.
 */
#include "overlay/energy/chargingtexts.h"

#include "core/zonedtime.h"
#include "overlay/energy/chargingsessions.h"
#include "overlay/energy/reportprofile.h"
#include "overlay/energy/zintuenergyutils.h"

#include <QTimeZone>


ChargingTexts::ChargingTexts(QObject *parent)
    : QObject(parent)
{
}

QString ChargingTexts::chargingModeText(int chargingMode)
{
    switch (chargingMode) {
    case ZintuEnergyUtils::ChargingModeNormal:
        return tr("Normal: charge at once");
    case ZintuEnergyUtils::ChargingModeEco:
        return tr("Eco: charge with surplus power");
    case ZintuEnergyUtils::ChargingModeEcoWithTargetTime:
        return tr("Eco with a target time");
    }
    // Reached for a number that none of the cases names.
    return tr("Unknown");
}

QString ChargingTexts::reportPeriodText(int reportPeriod, int customDayCount)
{
    switch (reportPeriod) {
    case ReportProfile::ReportPeriodWeekly:
        return tr("Weekly");
    case ReportProfile::ReportPeriodMonthly:
        return tr("Monthly");
    case ReportProfile::ReportPeriodQuarterly:
        return tr("Quarterly");
    case ReportProfile::ReportPeriodCustomDays:
        // The day count matters for this period only. A count of 1 gets its own wording; otherwise
        // %n is replaced by the count and selects the plural form, so 3 gives the text for three
        // days.
        return customDayCount == 1 ? tr("Every day") : tr("Every %n day(s)", nullptr, customDayCount);
    }
    return tr("Unknown period");
}

QString ChargingTexts::chargingSessionsErrorText(int error)
{
    switch (error) {
    // Shares the empty text with the no-error case, so a caller can test for an empty result.
    case -1:
    case ChargingSessions::ChargingSessionsErrorNoError:
        return QString();
    case ChargingSessions::ChargingSessionsErrorInvalidEmail:
        return tr("an e-mail address is not valid.");
    case ChargingSessions::ChargingSessionsErrorUnknownCarThingId:
        return tr("a chosen car is unknown.");
    case ChargingSessions::ChargingSessionsErrorConfigurationIncomplete:
        return tr("the sender or the recipients are missing.");
    case ChargingSessions::ChargingSessionsErrorSendEmailFailed:
        return tr("the e-mail could not be sent.");
    case ChargingSessions::ChargingSessionsErrorInvalidReportProfile:
        return tr("the report profile is not valid.");
    case ChargingSessions::ChargingSessionsErrorReportProfileNotFound:
        return tr("the report profile does not exist.");
    case ChargingSessions::ChargingSessionsErrorInvalidThingId:
        return tr("a chosen car or charger is unknown.");
    case ChargingSessions::ChargingSessionsErrorPermissionDenied:
        return tr("your account lacks the permission.");
    }
    // Also covers error numbers that have no case above, so a failure is never left without words.
    return tr("an internal error.");
}

QString ChargingTexts::sendTimeText(const QTime &time, const QString &serverTimeZone)
{
    // QTimeZone takes the zone's IANA id as bytes; an id it does not know gives an invalid zone,
    // which the next check replaces.
    QTimeZone zone(serverTimeZone.toUtf8());
    if (serverTimeZone.isEmpty() || !zone.isValid())
        zone = QTimeZone::systemTimeZone();
    return zonedTimeOfDayText(time, zone);
}

QString ChargingTexts::reportTimeText(const QDateTime &dateTime)
{
    // This is where a timestamp of 0 from the server ends up, as ReportProfile reads it as an
    // invalid date-time.
    if (!dateTime.isValid())
        return tr("never");
    // The server sends reports on its own clock: the zone says whose time
    // this is.
    return zonedDateTimeText(dateTime);
}
