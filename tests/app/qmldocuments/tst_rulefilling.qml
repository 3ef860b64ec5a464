import QtQuick
import QtTest
import Zintu 1.0
import "qrc:/ui/rules/RuleFilling.js" as RuleFilling

// The filling of a rule from a template and the chosen things, without
// pages, over templates written here in the catalogue's shape and the
// things of the test server's home.
TestCase {
    name: "RuleFilling"

    property var rule: null

    function thing(name) {
        var things = testEngine.thingManager.things
        for (var i = 0; i < things.count; ++i) {
            if (things.get(i).name === name)
                return things.get(i)
        }
        return null
    }

    // The catalogue's lists are read through count and get alone.
    function list(items) {
        return {count: items.length, get: function(i) { return i >= 0 && i < items.length ? items[i] : null }}
    }

    function event(interfaceName, eventName, selectionId, params) {
        return {interfaceName: interfaceName, eventName: eventName, selectionId: selectionId, selectionMode: 1,
                paramDescriptors: list(params || [])}
    }

    function param(name, value) {
        return {paramName: name, value: value, eventInterface: "", eventName: "", eventParamName: ""}
    }

    function action(interfaceName, actionName, selectionId, selectionMode, params) {
        return {interfaceName: interfaceName, actionName: actionName, selectionId: selectionId,
                selectionMode: selectionMode, ruleActionParamTemplates: list(params || [])}
    }

    function template(nameTemplate, parts) {
        return {ruleNameTemplate: nameTemplate, description: nameTemplate,
                eventDescriptorTemplates: list(parts.events || []),
                stateEvaluatorTemplate: parts.state || null,
                timeDescriptorTemplate: parts.time || null,
                ruleActionTemplates: list(parts.actions || []),
                ruleExitActionTemplates: list(parts.exitActions || [])}
    }

    readonly property int modeDevice: 1
    readonly property int modeDevices: 2
    readonly property int modeInterface: 3

    function initTestCase() {
        tryVerify(function() { return thing("Living room light") !== null && thing("Bathroom thermostat") !== null }, 10000)
    }

    function init() {
        rule = testEngine.ruleManager.createNewRule()
    }

    function cleanup() {
        rule.destroy()
        rule = null
    }

    function test_oneActionPerChosenThingAndTheFilledName() {
        var button = thing("Bathroom thermostat")
        var lights = [thing("Living room light"), thing("Garage wallbox")]
        var t = template("%0 switches %1", {
            events: [event("button", "buttonPressed", 0)],
            actions: [action("light", "power", 1, modeDevices, [param("power", true)])]
        })
        RuleFilling.fill(rule, t, {0: {things: [button]}, 1: {things: lights}}, {}, null, testEngine.interfaces)
        compare(rule.name, "Bathroom thermostat switches Living room light, Garage wallbox")
        compare(rule.eventDescriptors.count, 1)
        compare(String(rule.eventDescriptors.get(0).thingId), String(button.id))
        compare(String(rule.eventDescriptors.get(0).eventTypeId),
                String(button.thingClass.eventTypes.findByName("buttonPressed").id))
        compare(rule.actions.count, 2)
        for (var i = 0; i < 2; ++i) {
            var filled = rule.actions.get(i)
            compare(String(filled.thingId), String(lights[i].id))
            var powerType = lights[i].thingClass.actionTypes.findByName("power")
            compare(String(filled.actionTypeId), String(powerType.id))
            compare(filled.ruleActionParams.count, 1)
            compare(String(filled.ruleActionParams.get(0).paramTypeId), String(powerType.paramTypes.findByName("power").id))
            compare(filled.ruleActionParams.get(0).value, true)
        }
    }

    function test_aFilledSlotIsReusedByLaterParts() {
        var light = thing("Living room light")
        var t = template("Dim %1", {
            state: {stateDescriptorTemplate: {interfaceName: "light", stateName: "power", selectionId: 1,
                                              selectionMode: modeDevice, valueOperator: 0, value: true},
                    stateOperator: 0, childEvaluatorTemplates: list([])},
            actions: [action("dimmablelight", "brightness", 1, modeDevice, [param("brightness", 30)])],
            exitActions: [action("light", "power", 1, modeDevice, [param("power", false)])]
        })
        var slots = RuleFilling.slots(t)
        compare(slots.length, 1)
        compare(slots[0].part, "state")
        RuleFilling.fill(rule, t, {1: {things: [light]}}, {}, null, testEngine.interfaces)
        compare(String(rule.stateEvaluator.stateDescriptor.thingId), String(light.id))
        compare(String(rule.actions.get(0).thingId), String(light.id))
        compare(String(rule.exitActions.get(0).thingId), String(light.id))
        compare(rule.name, "Dim Living room light")
    }

    function test_anInterfaceSlotAsksForNoThing() {
        var t = template("Turn off %0", {
            events: [event("button", "buttonPressed", 1)],
            actions: [action("light", "power", 0, modeInterface, [param("power", false)])]
        })
        var slots = RuleFilling.slots(t)
        compare(slots.length, 2)
        compare(slots.filter(function(s) { return s.mode !== "interface" }).length, 1)
        RuleFilling.fill(rule, t, {0: {things: []}, 1: {things: [thing("Bathroom thermostat")]}}, {}, null,
                         testEngine.interfaces)
        var filled = rule.actions.get(0)
        compare(filled.interfaceName, "light")
        compare(filled.interfaceAction, "power")
        compare(String(filled.thingId), "{00000000-0000-0000-0000-000000000000}")
        compare(filled.ruleActionParams.get(0).paramName, "power")
        var display = testEngine.interfaces.findByName("light")
        compare(rule.name, "Turn off any " + (display ? display.displayName : "light"))
    }

    function test_placeholdersInTexts_data() {
        return [
            {tag: "name and id", text: "%0 rang: open=$0", interfaceSlot: false, expected: "Bathroom thermostat rang: open=%1"},
            {tag: "interface slot", text: "%0 rang", interfaceSlot: true, expected: "A thing rang"},
            {tag: "unknown slot stays", text: "%7 and $7", interfaceSlot: false, expected: "%7 and $7"},
            {tag: "nothing evaluated", text: "<b>%0</b> ${1+1}", interfaceSlot: false, expected: "<b>Bathroom thermostat</b> ${1+1}"},
        ]
    }

    function test_placeholdersInTexts(data) {
        var thermostat = thing("Bathroom thermostat")
        var t = template("Notify", {
            events: [event("thermostat", "buttonPressed", 0)],
            actions: [action("notifications", "notify", 1, modeInterface, [param("title", data.text)])]
        })
        var choices = {0: {things: data.interfaceSlot ? [] : [thermostat]}, 1: {things: []}}
        RuleFilling.fill(rule, t, choices, {}, null, testEngine.interfaces)
        compare(rule.actions.get(0).ruleActionParams.get(0).value,
                data.expected.replace("%1", String(thermostat.id)))
    }

    function test_aChangedTimeItemLeavesTheTemplateAlone() {
        var factory = rule.timeDescriptor.calendarItems
        var calendarTemplate = {
            editable: true,
            createCalendarItem: function() {
                var item = factory.createNewCalendarItem()
                item.startTime = new Date(2000, 0, 1, 7, 0)
                item.duration = 20
                return item
            }
        }
        var t = template("Water", {
            time: {calendarItemTemplates: list([calendarTemplate]), timeEventItemTemplates: list([])}
        })
        var items = RuleFilling.createTimeItems(t)
        compare(items.calendarItems.length, 1)
        items.calendarItems[0].duration = 45
        RuleFilling.fill(rule, t, {}, {}, items, testEngine.interfaces)
        compare(rule.timeDescriptor.calendarItems.count, 1)
        compare(rule.timeDescriptor.calendarItems.get(0).duration, 45)
        compare(calendarTemplate.createCalendarItem().duration, 20)
    }

    function test_aValueTheTemplateLeavesOpenIsAskedFor() {
        var light = thing("Living room light")
        var t = template("Dim %0", {
            actions: [action("dimmablelight", "brightness", 0, modeDevice, [])]
        })
        var questions = RuleFilling.questions(t, {0: {things: [light]}}, testEngine.interfaces)
        compare(questions.length, 1)
        compare(questions[0].key, "action/0/brightness")
        compare(questions[0].paramType.name, "brightness")
        var answers = {}
        answers[questions[0].key] = 42
        RuleFilling.fill(rule, t, {0: {things: [light]}}, answers, null, testEngine.interfaces)
        compare(rule.actions.get(0).ruleActionParams.get(0).value, 42)
    }
}
