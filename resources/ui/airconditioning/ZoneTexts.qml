import QtQuick
import Zintu.AirConditioning 1.0

// The words the air-conditioning pages use for what the server reports.
QtObject {
    readonly property var dayNames: [qsTr("Monday"), qsTr("Tuesday"), qsTr("Wednesday"), qsTr("Thursday"),
                                     qsTr("Friday"), qsTr("Saturday"), qsTr("Sunday")]

    function number(value, digits) {
        return Number(value).toLocaleString(Qt.locale(), "f", digits)
    }

    function temperature(value) {
        return qsTr("%1 °C").arg(number(value, 1))
    }

    // The status flags as words, in the order of the flags; warning marks
    // those that ask for attention.
    function statusEntries(status) {
        var entries = []
        function add(flag, text, warning) {
            if (status & flag)
                entries.push({"text": text, "warning": warning})
        }
        add(ZoneInfo.ZoneStatusFlagTimeScheduleActive, qsTr("Schedule active"), false)
        add(ZoneInfo.ZoneStatusFlagSetpointOverrideActive, qsTr("Override active"), false)
        add(ZoneInfo.ZoneStatusFlagWindowOpen, qsTr("Window open"), true)
        add(ZoneInfo.ZoneStatusFlagBadAir, qsTr("Bad air"), true)
        add(ZoneInfo.ZoneStatusFlagHighHumidity, qsTr("High humidity"), true)
        return entries
    }

    function dateTimeText(dateTime) {
        return dateTime.toLocaleDateString(Qt.locale(), Locale.ShortFormat) + " "
                + dateTime.toLocaleTimeString(Qt.locale(), "HH:mm")
    }

    function modeText(mode) {
        switch (mode) {
        case ZoneInfo.SetpointOverrideModeNone: return qsTr("No override")
        case ZoneInfo.SetpointOverrideModeTimed: return qsTr("For a number of minutes")
        case ZoneInfo.SetpointOverrideModeUnlimited: return qsTr("Until changed")
        case ZoneInfo.SetpointOverrideModeEventual: return qsTr("Until the next event")
        }
        return qsTr("Unknown")
    }

    // What the zone's override does now.
    function overrideText(zone) {
        if (!zone)
            return ""
        var setpoint = temperature(zone.setpointOverride)
        switch (zone.setpointOverrideMode) {
        case ZoneInfo.SetpointOverrideModeNone:
            return qsTr("No override: the schedule and the standby setpoint apply.")
        case ZoneInfo.SetpointOverrideModeTimed:
            return qsTr("%1 until %2").arg(setpoint).arg(dateTimeText(zone.setpointOverrideEnd))
        case ZoneInfo.SetpointOverrideModeUnlimited:
            return qsTr("%1 until changed").arg(setpoint)
        case ZoneInfo.SetpointOverrideModeEventual:
            return qsTr("%1 until the next event").arg(setpoint)
        }
        return qsTr("An override the program does not know")
    }

    function errorText(error) {
        switch (error) {
        case AirConditioningManager.AirConditioningErrorNoError: return ""
        case AirConditioningManager.AirConditioningErrorZoneNotFound: return qsTr("the server does not know this zone")
        case AirConditioningManager.AirConditioningErrorInvalidTimeSpec: return qsTr("a time of the schedule is not valid")
        case AirConditioningManager.AirConditioningErrorThingNotFound: return qsTr("the server does not know one of the things")
        case AirConditioningManager.AirConditioningErrorInvalidThingType: return qsTr("a thing cannot take this role")
        }
        return qsTr("no answer came, the connection may have been lost")
    }

    // Times of day as minutes, for the schedule's bars and boxes.
    function minutesOf(time) {
        return time ? time.getHours() * 60 + time.getMinutes() : 0
    }

    function timeText(minutes) {
        var hours = Math.floor(minutes / 60)
        var rest = minutes % 60
        return (hours < 10 ? "0" : "") + hours + ":" + (rest < 10 ? "0" : "") + rest
    }
}
