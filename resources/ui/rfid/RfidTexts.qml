import QtQuick
import Zintu.Rfid 1.0

// The words of the RFID pages for the server's errors and a tag's profile.
QtObject {
    function errorText(error, label) {
        switch (error) {
        case RfidManager.RfidErrorInvalidParameter:
            return qsTr("The server finds something wrong with “%1”.").arg(label)
        case RfidManager.RfidErrorUserNotFound:
            return qsTr("The server has no account of that name.")
        case RfidManager.RfidErrorTagNotFound:
            return qsTr("The server does not know this tag (any more).")
        case RfidManager.RfidErrorDuplicateTag:
            return qsTr("This tag is registered already.")
        case RfidManager.RfidErrorInvalidProfile:
            return qsTr("The server does not accept this charging profile.")
        case RfidManager.RfidErrorEnrollmentActive:
            return qsTr("The charger is waiting for a tag already.")
        case RfidManager.RfidErrorEnrollmentNotFound:
            return qsTr("The server knows no such enrollment (any more).")
        }
        return qsTr("The server could not do “%1”. Try again later.").arg(label)
    }

    // A missing mode is eco charging, as the server reads it.
    function isEco(profile) {
        return !profile || profile.mode === undefined || profile.mode === "Eco"
    }

    function profileText(profile) {
        if (isEco(profile))
            return qsTr("Eco charging")
        var limits = []
        if (profile.maxChargingCurrent !== undefined)
            limits.push(qsTr("up to %1 A").arg(profile.maxChargingCurrent))
        if (profile.desiredPhaseCount !== undefined)
            limits.push(profile.desiredPhaseCount === 1 ? qsTr("on one phase") : qsTr("on %1 phases").arg(profile.desiredPhaseCount))
        return limits.length > 0 ? qsTr("Quick charging, %1").arg(limits.join(" ")) : qsTr("Quick charging")
    }

    // "m:ss" of a number of seconds.
    function countdownText(seconds) {
        var minutes = Math.floor(seconds / 60)
        var rest = seconds % 60
        return minutes + ":" + (rest < 10 ? "0" : "") + rest
    }
}
