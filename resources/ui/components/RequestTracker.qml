import QtQuick

// The requests a page waits for and the words of the last answer, for a
// Banner. Several requests may be on their way; each answer names its own,
// and answers to requests of other pages are passed over.
QtObject {
    id: tracker

    property var pending: ({})
    property string text: ""
    property bool isError: false
    // A success leaves no words, where the page shows only failures.
    property bool quietSuccess: false

    // Remembers a request by the command id it got; -1 means it was not sent.
    function send(commandId, label) {
        if (commandId < 0) {
            isError = true
            text = qsTr("“%1” could not be sent: there is no connection to the server.").arg(label)
            return
        }
        var waiting = pending
        waiting[commandId] = label
        pending = waiting
        isError = false
        text = quietSuccess ? "" : qsTr("Sending “%1”…").arg(label)
    }

    // What the page called the request; undefined for another page's.
    function labelOf(commandId) {
        return pending[commandId]
    }

    // Ends the request with errorText, or as a success when that is empty;
    // false for a request that is not this page's.
    function answer(commandId, errorText) {
        var label = pending[commandId]
        if (label === undefined)
            return false
        var waiting = pending
        delete waiting[commandId]
        pending = waiting
        isError = errorText.length > 0
        text = isError ? errorText : quietSuccess ? "" : qsTr("Done: “%1”.").arg(label)
        return true
    }
}
