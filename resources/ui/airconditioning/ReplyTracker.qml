import QtQuick
import Zintu.AirConditioning 1.0

// The request a page waits for and the words of its answer, for a Banner.
// Several requests may be on their way; each answer names its request.
QtObject {
    id: tracker

    property var pending: ({})
    property string text: ""
    property bool isError: false

    readonly property ZoneTexts texts: ZoneTexts {}

    // Remembers a request by the command id it got; -1 means it was not sent.
    function send(commandId, label, refusal) {
        if (commandId < 0) {
            isError = true
            text = refusal ? refusal : qsTr("“%1” could not be sent: there is no connection to the server.").arg(label)
            return
        }
        var waiting = pending
        waiting[commandId] = label
        pending = waiting
        isError = false
        text = qsTr("Sending “%1”…").arg(label)
    }

    function answer(commandId, error) {
        if (pending[commandId] === undefined)
            return
        var label = pending[commandId]
        var waiting = pending
        delete waiting[commandId]
        pending = waiting
        isError = error !== AirConditioningManager.AirConditioningErrorNoError
        text = isError ? qsTr("The server refused “%1”: %2.").arg(label).arg(texts.errorText(error))
                       : qsTr("The server accepted “%1”.").arg(label)
    }
}
