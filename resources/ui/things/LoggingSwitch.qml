import QtQuick
import QtQuick.Controls
import Zintu 1.0

// One switch for whether the server logs a state, event or action of a
// thing.
SwitchDelegate {
    id: loggingSwitch

    property Engine engine: null
    property Thing thing: null
    property var typeId
    property var loggedIds
    property string kind: ""
    // The type's name comes from the server: a plain label, never the
    // switch's own text.
    property string label: ""
    // Read again whenever the thing's list of logged ids changes.
    readonly property bool logged: loggedIds !== undefined && thing !== null
                                   && (kind === "state" ? thing.logsStateType(typeId)
                                       : kind === "event" ? thing.logsEventType(typeId)
                                                          : thing.logsActionType(typeId))
    checked: logged
    Accessible.name: label
    // A fixed word of the control's own, never drawn (the label is):
    // without a text the control would centre its switch.
    text: qsTranslate("ThingPage", "Logged")
    contentItem: Label {
        text: loggingSwitch.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        rightPadding: loggingSwitch.indicator.width + loggingSwitch.spacing
    }
    onToggled: {
        var tm = engine ? engine.thingManager : null
        if (tm && thing) {
            if (kind === "state")
                tm.setStateLogging(thing.id, typeId, checked)
            else if (kind === "event")
                tm.setEventLogging(thing.id, typeId, checked)
            else
                tm.setActionLogging(thing.id, typeId, checked)
        }
        // The server's answer sets it: the thing comes again.
        checked = Qt.binding(function() { return loggingSwitch.logged })
    }
}
