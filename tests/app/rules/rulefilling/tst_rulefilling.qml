import QtQuick
import QtTest
import Zintu 1.0
import "qrc:/ui/rules/RuleFilling.js" as RuleFilling

// The filling of a rule from a carried template and the chosen things,
// without pages, over the things of the rule home.
TestCase {
    name: "RuleFilling"

    property var rule: null

    RuleTemplates {
        id: catalogue
    }

    function ruleTemplate(description) {
        for (var i = 0; i < catalogue.count; ++i) {
            if (catalogue.get(i).description === description)
                return catalogue.get(i)
        }
        return null
    }

    function thing(name) {
        var things = testEngine.thingManager.things
        for (var i = 0; i < things.count; ++i) {
            if (things.get(i).name === name)
                return things.get(i)
        }
        return null
    }

    function things(names) {
        return {things: names.map(thing)}
    }

    function displayName(interfaceName) {
        var found = testEngine.interfaces.findByName(interfaceName)
        return found ? found.displayName : interfaceName
    }

    readonly property var anyThing: ({things: []})
    readonly property string nullId: "{00000000-0000-0000-0000-000000000000}"

    function initTestCase() {
        tryVerify(function() { return thing("Hall button") !== null && thing("Desk light") !== null }, 10000)
        verify(catalogue.count > 0)
    }

    function init() {
        rule = testEngine.ruleManager.createNewRule()
    }

    function cleanup() {
        rule.destroy()
        rule = null
    }

    function test_turnOnLightsWithAButtonAndTwoLights() {
        var t = ruleTemplate("Turn on lights")
        var lights = [thing("Desk light"), thing("Kitchen light")]
        RuleFilling.fill(rule, t, {0: things(["Hall button"]), 1: {things: lights}}, {}, null, testEngine.interfaces)
        compare(rule.name, "Hall button turns on Desk light, Kitchen light")
        compare(rule.eventDescriptors.count, 1)
        var button = thing("Hall button")
        compare(String(rule.eventDescriptors.get(0).thingId), String(button.id))
        compare(String(rule.eventDescriptors.get(0).eventTypeId),
                String(button.thingClass.eventTypes.findByName("pressed").id))
        compare(rule.actions.count, 2)
        for (var i = 0; i < lights.length; ++i) {
            var filled = rule.actions.get(i)
            var powerType = lights[i].thingClass.actionTypes.findByName("power")
            compare(String(filled.thingId), String(lights[i].id))
            compare(String(filled.actionTypeId), String(powerType.id))
            compare(filled.ruleActionParams.count, 1)
            compare(String(filled.ruleActionParams.get(0).paramTypeId),
                    String(powerType.paramTypes.findByName("power").id))
            compare(filled.ruleActionParams.get(0).value, true)
        }
        compare(rule.exitActions.count, 0)
        compare(rule.stateEvaluator, null)
    }

    function test_aFilledSlotIsReusedByLaterParts() {
        var t = ruleTemplate("Switch a light")
        var slots = RuleFilling.slots(t)
        compare(slots.map(function(s) { return s.part + s.selectionId }), ["event0", "state1"])
        RuleFilling.fill(rule, t, {0: things(["Hall button"]), 1: things(["Kitchen light"])}, {}, null,
                         testEngine.interfaces)
        var light = String(thing("Kitchen light").id)
        compare(String(rule.stateEvaluator.stateDescriptor.thingId), light)
        compare(String(rule.actions.get(0).thingId), light)
        compare(String(rule.exitActions.get(0).thingId), light)
        compare(rule.exitActions.get(0).ruleActionParams.get(0).value, false)
        compare(rule.name, "Hall button switches Kitchen light")
    }

    function test_anInterfaceActionAsksForNoThing() {
        var t = ruleTemplate("Turn off all lights")
        var slots = RuleFilling.slots(t)
        compare(slots.length, 2)
        compare(slots[1].mode, "interface")
        RuleFilling.fill(rule, t, {0: things(["Hall button"]), 1: anyThing}, {}, null, testEngine.interfaces)
        var filled = rule.actions.get(0)
        compare(filled.interfaceName, testEngine.interfaces.preferredInterfaceName("light"))
        compare(filled.interfaceAction, "power")
        compare(String(filled.thingId), nullId)
        compare(filled.ruleActionParams.get(0).paramName, "power")
        compare(filled.ruleActionParams.get(0).value, false)
        compare(rule.name, "Turn off everything with Hall button")
    }

    function test_anInterfaceSlotIsAnyInTheName() {
        var t = ruleTemplate("Turn on something while being present")
        compare(RuleFilling.slots(t)[0].mode, "any")
        RuleFilling.fill(rule, t, {0: anyThing, 1: things(["Desk light"])}, {}, null, testEngine.interfaces)
        compare(rule.name, "Turn on Desk light while any " + displayName("presencesensor") + " reports presence")
        var descriptor = rule.stateEvaluator.stateDescriptor
        compare(descriptor.interfaceName, "presencesensor")
        compare(descriptor.interfaceState, "isPresent")
        compare(String(descriptor.thingId), nullId)
    }

    function test_placeholdersInParamTexts_data() {
        return [
            {tag: "a thing's name and id", description: "Notify me when a thing gets disconnected",
             thing: "Kitchen light", body: "Kitchen light has disconnected", data: "open=%id"},
            {tag: "an interface slot", description: "Notify me when a device runs out of battery",
             thing: "", body: "A thing runs out of battery", data: "open=$0"},
        ]
    }

    function test_placeholdersInParamTexts(data) {
        var t = ruleTemplate(data.description)
        var chosen = data.thing.length > 0 ? things([data.thing]) : anyThing
        RuleFilling.fill(rule, t, {0: chosen, 1: anyThing}, {}, null, testEngine.interfaces)
        var params = rule.actions.get(0).ruleActionParams
        var byName = {}
        for (var i = 0; i < params.count; ++i)
            byName[params.get(i).paramName] = params.get(i).value
        compare(byName.body, data.body)
        compare(byName.data, data.thing.length > 0 ? data.data.replace("%id", String(thing(data.thing).id)) : data.data)
    }

    function test_aChangedTimeItemLeavesTheTemplateAlone() {
        var t = ruleTemplate("Schedule an irrigation")
        var items = RuleFilling.createTimeItems(t)
        compare(items.calendarItems.length, 1)
        compare(items.calendarItems[0].duration, 20)
        items.calendarItems[0].duration = 45
        items.calendarItems[0].repeatingOption.repeatingMode = RepeatingOption.RepeatingModeWeekly
        RuleFilling.fill(rule, t, {0: anyThing}, {}, items, testEngine.interfaces)
        compare(rule.timeDescriptor.calendarItems.count, 1)
        compare(rule.timeDescriptor.calendarItems.get(0).duration, 45)
        var kept = t.timeDescriptorTemplate.calendarItemTemplates.get(0)
        compare(kept.duration, 20)
        compare(kept.repeatingOption.repeatingMode, RepeatingOption.RepeatingModeDaily)
    }

    function test_aValueTheTemplateLeavesOpenIsAskedFor() {
        var t = ruleTemplate("Wake up with light")
        var choices = {0: things(["Desk light"])}
        var questions = RuleFilling.questions(t, choices, testEngine.interfaces)
        compare(questions.length, 1)
        compare(questions[0].key, "action/1/brightness")
        compare(questions[0].paramType.name, "brightness")
        var answers = {}
        answers[questions[0].key] = 42
        RuleFilling.fill(rule, t, choices, answers, null, testEngine.interfaces)
        compare(rule.actions.count, 2)
        compare(rule.actions.get(1).ruleActionParams.count, 1)
        compare(rule.actions.get(1).ruleActionParams.get(0).value, 42)
        compare(rule.timeDescriptor.timeEventItems.count + rule.timeDescriptor.calendarItems.count > 0, true)
    }
}
