import QtQuick
import Zintu 1.0

// The words for the parts of a rule.
// Every text is meant for a plain-text label.
QtObject {
    property Engine engine: null

    readonly property var operatorSigns: ["=", "≠", "<", ">", "≤", "≥"]

    function thingName(thingId) {
        var thing = engine ? engine.thingManager.things.getThing(thingId) : null
        return thing ? thing.name : qsTr("Unknown thing")
    }

    function thingOf(thingId) {
        return engine ? engine.thingManager.things.getThing(thingId) : null
    }

    function typeName(type, fallback) {
        return type ? type.displayName : fallback
    }

    function valueText(value) {
        if (value === undefined || value === null)
            return "—"
        if (value === true)
            return qsTr("on")
        if (value === false)
            return qsTr("off")
        return String(value)
    }

    function operatorText(valueOperator) {
        return valueOperator >= 0 && valueOperator < operatorSigns.length ? operatorSigns[valueOperator] : "?"
    }

    function eventText(descriptor) {
        if (!descriptor)
            return ""
        if (descriptor.interfaceName.length > 0)
            return qsTr("Any %1: %2").arg(descriptor.interfaceName).arg(descriptor.interfaceEvent)
        var thing = thingOf(descriptor.thingId)
        var type = thing ? thing.thingClass.eventTypes.getEventType(descriptor.eventTypeId) : null
        var text = thingName(descriptor.thingId) + ": " + typeName(type, String(descriptor.eventTypeId))
        var params = descriptor.paramDescriptors
        for (var i = 0; i < params.count; ++i) {
            var p = params.get(i)
            var paramType = type ? type.paramTypes.getParamType(p.paramTypeId) : null
            text += ", " + (paramType ? paramType.displayName : p.paramName) + " "
                    + operatorText(p.operatorType) + " " + valueText(p.value)
        }
        return text
    }

    function stateText(descriptor) {
        if (!descriptor)
            return ""
        var left
        if (descriptor.interfaceName.length > 0) {
            left = qsTr("Any %1: %2").arg(descriptor.interfaceName).arg(descriptor.interfaceState)
        } else {
            var thing = thingOf(descriptor.thingId)
            var type = thing ? thing.thingClass.stateTypes.getStateType(descriptor.stateTypeId) : null
            left = thingName(descriptor.thingId) + ": " + typeName(type, String(descriptor.stateTypeId))
        }
        var right = descriptor.valueThingId.toString() !== "{00000000-0000-0000-0000-000000000000}"
                ? thingName(descriptor.valueThingId) : valueText(descriptor.value)
        return left + " " + operatorText(descriptor.valueOperator) + " " + right
    }

    // A whole tree on one line, children in brackets, as the server holds it.
    function evaluatorText(evaluator) {
        if (!evaluator)
            return ""
        var parts = [stateText(evaluator.stateDescriptor)]
        var children = evaluator.childEvaluators
        for (var i = 0; i < children.count; ++i) {
            var child = children.get(i)
            parts.push(child.childEvaluators.count > 0 ? "(" + evaluatorText(child) + ")" : evaluatorText(child))
        }
        return parts.join(evaluator.stateOperator === StateEvaluator.StateOperatorOr ? qsTr(" or ") : qsTr(" and "))
    }

    function actionText(action) {
        if (!action)
            return ""
        var type = null
        var text
        if (action.interfaceName.length > 0) {
            text = qsTr("Every %1: %2").arg(action.interfaceName).arg(action.interfaceAction)
        } else {
            var thing = thingOf(action.thingId)
            type = thing ? thing.thingClass.actionTypes.getActionType(action.actionTypeId) : null
            text = thingName(action.thingId) + ": " + typeName(type, String(action.actionTypeId))
        }
        var params = action.ruleActionParams
        for (var i = 0; i < params.count; ++i) {
            var p = params.get(i)
            var paramType = type ? type.paramTypes.getParamType(p.paramTypeId) : null
            var value = p.isEventParamBased ? qsTr("the event's value") : valueText(p.value)
            text += ", " + (paramType ? paramType.displayName : p.paramName) + " " + value
        }
        return text
    }

    readonly property var repeatingNames: [qsTr("once"), qsTr("every hour"), qsTr("every day"), qsTr("every week"),
        qsTr("every month"), qsTr("every year")]

    function repeatingText(option) {
        var mode = option.repeatingMode
        return mode >= 0 && mode < repeatingNames.length ? repeatingNames[mode] : qsTr("unknown repetition")
    }

    function timeText(time) {
        return time ? Qt.formatTime(time, "hh:mm") : "--:--"
    }

    function calendarText(item) {
        if (!item)
            return ""
        return qsTr("From %1 for %2 min, %3").arg(timeText(item.startTime)).arg(item.duration)
                .arg(repeatingText(item.repeatingOption))
    }

    function timeEventText(item) {
        if (!item)
            return ""
        return qsTr("At %1, %2").arg(timeText(item.time)).arg(repeatingText(item.repeatingOption))
    }
}
