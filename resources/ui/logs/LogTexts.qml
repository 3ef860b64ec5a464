import QtQuick
import Zintu 1.0

// The words of the log lists for entries of both log formats.
QtObject {
    property Engine engine: null

    function sourceText(source) {
        switch (source) {
        case LogEntry.LoggingSourceSystem: return qsTr("System")
        case LogEntry.LoggingSourceEvents: return qsTr("Event")
        case LogEntry.LoggingSourceActions: return qsTr("Action")
        case LogEntry.LoggingSourceStates: return qsTr("State")
        case LogEntry.LoggingSourceRules: return qsTr("Rule")
        }
        return qsTr("Unknown")
    }

    function thingOf(thingId) {
        return engine && thingId ? engine.thingManager.things.getThing(thingId) : null
    }

    // The name of the state, event or action type of an older-format entry.
    function typeName(thing, source, typeId) {
        if (!thing || !thing.thingClass)
            return ""
        var type = null
        if (source === LogEntry.LoggingSourceStates)
            type = thing.thingClass.stateTypes.getStateType(typeId)
        else if (source === LogEntry.LoggingSourceEvents)
            type = thing.thingClass.eventTypes.getEventType(typeId)
        else if (source === LogEntry.LoggingSourceActions)
            type = thing.thingClass.actionTypes.getActionType(typeId)
        return type ? type.displayName : ""
    }

    // "Bathroom thermostat: Temperature" and the like for an older entry.
    function olderTitle(source, thingId, typeId) {
        var thing = thingOf(thingId)
        if (!thing)
            return sourceText(source)
        var name = typeName(thing, source, typeId)
        return name.length > 0 ? thing.name + ": " + name : thing.name
    }

    function valueText(value) {
        if (value === undefined || value === null)
            return ""
        if (typeof value === "object")
            return JSON.stringify(value)
        return String(value)
    }

    // The values of a newer entry, one "key: value" after the other.
    function valuesText(values) {
        var parts = []
        for (var key in values)
            parts.push(key + ": " + valueText(values[key]))
        return parts.join(", ")
    }
}
