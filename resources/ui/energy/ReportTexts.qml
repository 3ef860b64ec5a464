import QtQuick
import Zintu 1.0

// The words of the charging-report pages for the server's answers and the
// report periods.
QtObject {
    function periodText(period, dayCount) {
        switch (period) {
        case ReportProfile.ReportPeriodWeekly: return qsTr("Weekly")
        case ReportProfile.ReportPeriodMonthly: return qsTr("Monthly")
        case ReportProfile.ReportPeriodQuarterly: return qsTr("Quarterly")
        case ReportProfile.ReportPeriodCustomDays:
            return dayCount === 1 ? qsTr("Every day") : qsTr("Every %1 days").arg(dayCount)
        }
        return qsTr("Unknown period")
    }

    function timeText(dateTime) {
        if (!dateTime || isNaN(dateTime.getTime()))
            return qsTr("never")
        // Local time, without seconds.
        return dateTime.toLocaleString(Qt.locale(), "ddd d MMM yyyy, HH:mm")
    }

    function errorText(error) {
        switch (error) {
        case ChargingSessions.ChargingSessionsErrorInvalidEmail: return qsTr("an e-mail address is not valid")
        case ChargingSessions.ChargingSessionsErrorUnknownCarThingId: return qsTr("a chosen car is unknown")
        case ChargingSessions.ChargingSessionsErrorConfigurationIncomplete: return qsTr("the sender or the recipients are missing")
        case ChargingSessions.ChargingSessionsErrorSendEmailFailed: return qsTr("the e-mail could not be sent")
        case ChargingSessions.ChargingSessionsErrorInvalidReportProfile: return qsTr("the report profile is not valid")
        case ChargingSessions.ChargingSessionsErrorReportProfileNotFound: return qsTr("the report profile does not exist")
        case ChargingSessions.ChargingSessionsErrorInvalidThingId: return qsTr("a chosen car or charger is unknown")
        case ChargingSessions.ChargingSessionsErrorPermissionDenied: return qsTr("your account lacks the permission")
        }
        return qsTr("an internal error")
    }

    // The words for a request's command id and, once answered, its error.
    function sentText(commandId, label) {
        return commandId < 0 ? qsTr("“%1” was not sent: the server is not reachable or not ready.").arg(label)
                             : qsTr("Sending “%1”…").arg(label)
    }

    function answerText(error, label) {
        if (error === -1)
            return qsTr("The connection was lost: “%1” may not have arrived.").arg(label)
        if (error === ChargingSessions.ChargingSessionsErrorNoError)
            return qsTr("Done: “%1”.").arg(label)
        if (error === ChargingSessions.ChargingSessionsErrorPermissionDenied)
            return qsTr("“%1” was refused: your account lacks the permission.").arg(label)
        return qsTr("“%1” failed: %2.").arg(label).arg(errorText(error))
    }
}
