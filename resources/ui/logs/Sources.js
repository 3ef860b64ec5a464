.pragma library

// The log sources of the newer log format that name a thing's state, event
// or action: "state-", "event-" or "action-", the thing id without braces,
// a dash and the type's name.
function thingPart(thing) {
    return String(thing.id).replace(/[{}]/g, "")
}

function state(thing, name) {
    return "state-" + thingPart(thing) + "-" + name
}

function event(thing, name) {
    return "event-" + thingPart(thing) + "-" + name
}

function action(thing, name) {
    return "action-" + thingPart(thing) + "-" + name
}
