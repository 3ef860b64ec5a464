.pragma library

// Turns a rule template and the things a person chose for its slots into a
// rule. The pages ask slots() what to choose and questions() which values
// the template leaves open, then call fill() on a rule of the rule manager.
//
// A choice is what a slot got: {things: [thing, ...]} or, for a slot taken
// as the whole interface, {things: []}. Choices are keyed by selection id.

// The selection modes of the three template kinds, by their numbers.
var eventModes = ["any", "device", "interface"]
var stateModes = ["any", "device", "interface"]
var actionModes = ["any", "device", "devices", "interface"]

function modeName(modes, mode) {
    // An unknown key was stored as -1: one thing is the safe reading.
    return mode >= 0 && mode < modes.length ? modes[mode] : "device"
}

function listItems(list) {
    var items = []
    if (!list)
        return items
    for (var i = 0; i < list.count; ++i)
        items.push(list.get(i))
    return items
}

function stateTemplates(evaluatorTemplate, into) {
    if (!evaluatorTemplate)
        return into
    if (evaluatorTemplate.stateDescriptorTemplate)
        into.push(evaluatorTemplate.stateDescriptorTemplate)
    var children = listItems(evaluatorTemplate.childEvaluatorTemplates)
    for (var i = 0; i < children.length; ++i)
        stateTemplates(children[i], into)
    return into
}

// The slots to fill, in the order events, state condition, actions, exit
// actions (time items name no thing); a selection id met again later is the
// same slot. Each: {selectionId, interfaceName, part, memberName, mode},
// with mode "device" (one thing), "devices" (several), "any" (one thing or
// the whole interface) or "interface" (nothing to choose).
function slots(ruleTemplate) {
    var result = []
    var seen = {}
    function add(selectionId, interfaceName, part, memberName, mode) {
        if (seen[selectionId])
            return
        seen[selectionId] = true
        result.push({selectionId: selectionId, interfaceName: interfaceName, part: part,
                     memberName: memberName, mode: mode})
    }
    listItems(ruleTemplate.eventDescriptorTemplates).forEach(function(t) {
        add(t.selectionId, t.interfaceName, "event", t.eventName, modeName(eventModes, t.selectionMode))
    })
    stateTemplates(ruleTemplate.stateEvaluatorTemplate, []).forEach(function(t) {
        add(t.selectionId, t.interfaceName, "state", t.stateName, modeName(stateModes, t.selectionMode))
    })
    listItems(ruleTemplate.ruleActionTemplates).forEach(function(t) {
        add(t.selectionId, t.interfaceName, "action", t.actionName, modeName(actionModes, t.selectionMode))
    })
    listItems(ruleTemplate.ruleExitActionTemplates).forEach(function(t) {
        add(t.selectionId, t.interfaceName, "exitAction", t.actionName, modeName(actionModes, t.selectionMode))
    })
    return result
}

function chosenThings(choices, selectionId) {
    var choice = choices[selectionId]
    return choice && choice.things ? choice.things : []
}

function interfaceDisplayName(interfaces, interfaceName) {
    var found = interfaces ? interfaces.findByName(interfaceName) : null
    return found && found.displayName.length > 0 ? found.displayName : interfaceName
}

// Replaces each marker followed by a slot number with what text(slot) gives;
// numbers of slots without a choice stay as they are. Nothing is evaluated.
function replaceSlots(text, marker, replacement) {
    var pattern = new RegExp("\\" + marker + "(\\d+)", "g")
    return String(text).replace(pattern, function(whole, digits) {
        var found = replacement(Number(digits))
        return found === undefined ? whole : found
    })
}

function names(things) {
    return things.map(function(thing) { return thing.name }).join(", ")
}

// The rule's name: "%N" is the name of the slot's thing (names joined with
// commas for several), or "any" and the interface's display name.
function ruleName(ruleTemplate, choices, interfaces) {
    var slotList = slots(ruleTemplate)
    return replaceSlots(ruleTemplate.ruleNameTemplate, "%", function(selectionId) {
        var slot = slotList.find(function(s) { return s.selectionId === selectionId })
        if (!slot)
            return undefined
        var things = chosenThings(choices, selectionId)
        if (things.length > 0)
            return names(things)
        return "any " + interfaceDisplayName(interfaces, slot.interfaceName)
    })
}

// A string value with "%N" as the thing's name ("A thing" for an interface
// slot) and "$N" as its id. The action's own slot means the action's thing.
function paramText(value, choices, ownSelectionId, ownThing) {
    function thingsOf(selectionId) {
        if (selectionId === ownSelectionId && ownThing)
            return [ownThing]
        return choices[selectionId] !== undefined ? chosenThings(choices, selectionId) : undefined
    }
    var text = replaceSlots(value, "%", function(selectionId) {
        var things = thingsOf(selectionId)
        if (things === undefined)
            return undefined
        return things.length > 0 ? names(things) : "A thing"
    })
    return replaceSlots(text, "$", function(selectionId) {
        var things = thingsOf(selectionId)
        if (things === undefined || things.length === 0)
            return undefined
        return things.map(function(thing) { return String(thing.id) }).join(",")
    })
}

function actionTypeOf(thing, interfaces, interfaceName, actionName) {
    if (thing)
        return thing.thingClass.actionTypes.findByName(actionName)
    var found = interfaces ? interfaces.findByName(interfaceName) : null
    return found ? found.actionTypes.findByName(actionName) : null
}

// The key of an open value: the action's part, its index and the param.
function questionKey(part, index, paramName) {
    return part + "/" + index + "/" + paramName
}

// The parameters that an action's type has and its template gives no value
// for, one question per thing chosen. Each: {key, paramType, actionName,
// thingName}.
function questions(ruleTemplate, choices, interfaces) {
    var result = []
    function ask(part, list) {
        listItems(list).forEach(function(t, index) {
            var things = actionThings(t, choices)
            var given = listItems(t.ruleActionParamTemplates).map(function(p) { return p.paramName })
            var actionType = actionTypeOf(things[0], interfaces, t.interfaceName, t.actionName)
            if (!actionType)
                return
            listItems(actionType.paramTypes).forEach(function(paramType) {
                if (given.indexOf(paramType.name) >= 0)
                    return
                result.push({key: questionKey(part, index, paramType.name), paramType: paramType,
                             actionName: actionType.displayName, thingName: names(things)})
            })
        })
    }
    ask("action", ruleTemplate.ruleActionTemplates)
    ask("exitAction", ruleTemplate.ruleExitActionTemplates)
    return result
}

// The things of an action template: none for an interface action.
function actionThings(actionTemplate, choices) {
    if (modeName(actionModes, actionTemplate.selectionMode) === "interface")
        return []
    var things = chosenThings(choices, actionTemplate.selectionId)
    // One thing per action, except where the template takes several.
    if (modeName(actionModes, actionTemplate.selectionMode) !== "devices")
        return things.slice(0, 1)
    return things
}

function fillEvent(rule, eventTemplate, choices, filledEvents) {
    var descriptors = rule.eventDescriptors
    var descriptor = descriptors.createNewEventDescriptor()
    var thing = chosenThings(choices, eventTemplate.selectionId)[0]
    var eventType = null
    if (thing) {
        eventType = thing.thingClass.eventTypes.findByName(eventTemplate.eventName)
        descriptor.thingId = thing.id
        if (eventType)
            descriptor.eventTypeId = eventType.id
    } else {
        descriptor.interfaceName = eventTemplate.interfaceName
        descriptor.interfaceEvent = eventTemplate.eventName
    }
    listItems(eventTemplate.paramDescriptors).forEach(function(p) {
        // A name without a value only names the param for an action to use.
        if (p.value === undefined || p.value === null)
            return
        var paramType = eventType ? eventType.paramTypes.findByName(p.paramName) : null
        if (paramType)
            descriptor.paramDescriptors.setParamDescriptor(paramType.id, p.value, p.operatorType)
        else
            descriptor.paramDescriptors.setParamDescriptorByName(p.paramName, p.value, p.operatorType)
    })
    descriptors.addEventDescriptor(descriptor)
    filledEvents.push({interfaceName: eventTemplate.interfaceName, eventName: eventTemplate.eventName,
                       eventType: eventType})
}

function fillEvaluator(evaluator, evaluatorTemplate, choices) {
    evaluator.stateOperator = evaluatorTemplate.stateOperator
    var t = evaluatorTemplate.stateDescriptorTemplate
    if (t) {
        var descriptor = evaluator.stateDescriptor
        var thing = chosenThings(choices, t.selectionId)[0]
        var stateType = thing ? thing.thingClass.stateTypes.findByName(t.stateName) : null
        if (thing && stateType) {
            descriptor.thingId = thing.id
            descriptor.stateTypeId = stateType.id
        } else {
            descriptor.interfaceName = t.interfaceName
            descriptor.interfaceState = t.stateName
        }
        descriptor.valueOperator = t.valueOperator
        descriptor.value = t.value
    }
    listItems(evaluatorTemplate.childEvaluatorTemplates).forEach(function(childTemplate) {
        fillEvaluator(evaluator.addChildEvaluator(), childTemplate, choices)
    })
}

function fillAction(actions, actionTemplate, part, index, thing, context) {
    var action = actions.createNewRuleAction()
    var actionType = actionTypeOf(thing, context.interfaces, actionTemplate.interfaceName, actionTemplate.actionName)
    if (thing) {
        action.thingId = thing.id
        if (actionType)
            action.actionTypeId = actionType.id
    } else {
        action.interfaceName = context.interfaces
                ? context.interfaces.preferredInterfaceName(actionTemplate.interfaceName)
                : actionTemplate.interfaceName
        action.interfaceAction = actionTemplate.actionName
    }
    var params = action.ruleActionParams
    function paramTypeId(name) {
        var paramType = thing && actionType ? actionType.paramTypes.findByName(name) : null
        return paramType ? paramType.id : null
    }
    function setValue(name, value) {
        var id = paramTypeId(name)
        if (id)
            params.setRuleActionParam(id, value)
        else
            params.setRuleActionParamByName(name, value)
    }
    var given = []
    listItems(actionTemplate.ruleActionParamTemplates).forEach(function(p) {
        given.push(p.paramName)
        if (p.eventInterface.length > 0) {
            var source = context.events.find(function(e) {
                return e.interfaceName === p.eventInterface && e.eventName === p.eventName
            })
            var eventType = source ? source.eventType : null
            var eventParamType = eventType ? eventType.paramTypes.findByName(p.eventParamName) : null
            var eventTypeId = eventType ? String(eventType.id) : ""
            var eventParamTypeId = eventParamType ? String(eventParamType.id) : p.eventParamName
            var id = paramTypeId(p.paramName)
            if (id)
                params.setRuleActionParamEvent(id, eventTypeId, eventParamTypeId)
            else
                params.setRuleActionParamEventByName(p.paramName, eventTypeId, eventParamTypeId)
            return
        }
        var value = p.value
        if (typeof value === "string")
            value = paramText(value, context.choices, actionTemplate.selectionId, thing)
        setValue(p.paramName, value)
    })
    if (actionType) {
        listItems(actionType.paramTypes).forEach(function(paramType) {
            if (given.indexOf(paramType.name) >= 0)
                return
            var key = questionKey(part, index, paramType.name)
            var answer = context.answers[key]
            setValue(paramType.name, answer !== undefined ? answer : paramType.defaultValue)
        })
    }
    actions.addRuleAction(action)
}

function fillActions(actions, list, part, context) {
    listItems(list).forEach(function(actionTemplate, index) {
        var things = actionThings(actionTemplate, context.choices)
        if (things.length === 0) {
            fillAction(actions, actionTemplate, part, index, null, context)
            return
        }
        things.forEach(function(thing) {
            fillAction(actions, actionTemplate, part, index, thing, context)
        })
    })
}

// The time items of the template, as new items that the road may change
// before filling: {calendarItems: [...], timeEventItems: [...]}. They have
// no parent until fill() adds them to the rule.
function createTimeItems(ruleTemplate) {
    var time = ruleTemplate.timeDescriptorTemplate
    return {
        calendarItems: time ? listItems(time.calendarItemTemplates).map(function(t) { return t.createCalendarItem() }) : [],
        timeEventItems: time ? listItems(time.timeEventItemTemplates).map(function(t) { return t.createTimeEventItem() }) : []
    }
}

// Fills the empty rule from the template, the choices, the answers to
// questions() by key and the time items of createTimeItems() (made anew when
// not given). The rule takes over every object it is given.
function fill(rule, ruleTemplate, choices, answers, timeItems, interfaces) {
    var context = {choices: choices, answers: answers || {}, interfaces: interfaces, events: []}
    rule.name = ruleName(ruleTemplate, choices, interfaces)
    listItems(ruleTemplate.eventDescriptorTemplates).forEach(function(t) {
        fillEvent(rule, t, choices, context.events)
    })
    var items = timeItems || createTimeItems(ruleTemplate)
    items.calendarItems.forEach(function(item) { rule.timeDescriptor.calendarItems.addCalendarItem(item) })
    items.timeEventItems.forEach(function(item) { rule.timeDescriptor.timeEventItems.addTimeEventItem(item) })
    if (ruleTemplate.stateEvaluatorTemplate) {
        var evaluator = rule.createStateEvaluator()
        fillEvaluator(evaluator, ruleTemplate.stateEvaluatorTemplate, choices)
        rule.setStateEvaluator(evaluator)
    }
    fillActions(rule.actions, ruleTemplate.ruleActionTemplates, "action", context)
    fillActions(rule.exitActions, ruleTemplate.ruleExitActionTemplates, "exitAction", context)
    return rule
}
