import QtQuick
import Zintu 1.0

// Turns a state or param value into the text shown beside its name: the
// unit system's value and unit, yes/no for flags, plain text otherwise.
QtObject {
    // Flags read "On"/"Off" where they switch something, else "Yes"/"No".
    function format(type, unit, value, name) {
        if (value === undefined || value === null)
            return "—"
        if (type === "bool" || type === "Bool") {
            if (name === "power" || name === "heatingOn")
                return value ? qsTr("On") : qsTr("Off")
            return value ? qsTr("Yes") : qsTr("No")
        }
        var uiValue = Types.toUiValue(value, unit)
        var unitText = Types.toUiUnit(unit)
        if (typeof uiValue === "number") {
            var digits = Number.isInteger(uiValue) ? 0 : (Math.abs(uiValue) >= 100 ? 0 : (Math.abs(uiValue) >= 10 ? 1 : 2))
            var text = Number(uiValue).toLocaleString(Qt.locale(), "f", digits)
            return unitText.length > 0 ? text + " " + unitText : text
        }
        var plain = String(uiValue)
        return unitText.length > 0 ? plain + " " + unitText : plain
    }

    function stateText(stateType, value) {
        if (!stateType)
            return "—"
        // Listed values read as the words the state type gives them.
        if (value !== undefined && value !== null && stateType.possibleValuesDisplayNames
                && stateType.possibleValuesDisplayNames.length > 0)
            return stateType.localizedValue(value)
        return format(stateType.type, stateType.unit, value, stateType.name)
    }

    // The state types a list row shows for a thing: the ones that say most
    // about it, at most three.
    function summaryStateTypes(thing) {
        if (!thing || !thing.thingClass)
            return []
        var preferred = ["currentPower", "temperature", "targetTemperature", "brightness", "power", "charging",
                         "pluggedIn", "batteryLevel"]
        var stateTypes = thing.thingClass.stateTypes
        var chosen = []
        for (var i = 0; i < preferred.length && chosen.length < 3; ++i) {
            var stateType = stateTypes.findByName(preferred[i])
            if (stateType)
                chosen.push(stateType)
        }
        for (var j = 0; j < stateTypes.count && chosen.length < 2; ++j) {
            var other = stateTypes.get(j)
            if (chosen.indexOf(other) < 0 && other.name !== "connected")
                chosen.push(other)
        }
        return chosen
    }

    // The group a thing is listed under, from the interfaces of its class.
    // The heading of the things of one base interface.
    function groupName(baseInterface) {
        switch (baseInterface) {
        case "chargers": case "evcharger": return qsTr("Chargers")
        case "smartmeter": case "energymeter": return qsTr("Meters")
        case "light": return qsTr("Lights")
        case "thermostat": return qsTr("Thermostats")
        case "heating": return qsTr("Heating")
        case "sensor": return qsTr("Sensors")
        case "weather": return qsTr("Weather")
        case "electricvehicle": return qsTr("Vehicles")
        case "powersocket": return qsTr("Sockets")
        case "shutter": case "blind": case "awning": case "garagedoor": return qsTr("Covers")
        case "button": return qsTr("Buttons")
        case "media": return qsTr("Media")
        case "gateway": return qsTr("Gateways")
        case "uncategorized": case "": return qsTr("Other")
        }
        return baseInterface.charAt(0).toUpperCase() + baseInterface.slice(1)
    }

    function thingErrorText(thingError, displayMessage) {
        if (displayMessage && displayMessage.length > 0)
            return displayMessage
        switch (thingError) {
        case Thing.ThingErrorThingNotFound: return qsTr("The thing no longer exists.")
        case Thing.ThingErrorActionTypeNotFound: return qsTr("The thing does not know this action.")
        case Thing.ThingErrorMissingParameter: return qsTr("A value is missing.")
        case Thing.ThingErrorInvalidParameter: return qsTr("A value is not valid.")
        case Thing.ThingErrorHardwareNotAvailable: return qsTr("The device is not reachable.")
        case Thing.ThingErrorHardwareFailure: return qsTr("The device reported a failure.")
        case Thing.ThingErrorAuthenticationFailure: return qsTr("The device refused the login.")
        case Thing.ThingErrorTimeout: return qsTr("The device did not answer in time.")
        }
        return qsTr("The action failed (error %1).").arg(thingError)
    }
}
