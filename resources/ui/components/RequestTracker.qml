import QtQuick
import Zintu 1.0

// The one way a page follows what it asked of the server: a request is sent,
// then done, refused with the server's reason, lost with the link, or its
// reply could not be read. A page settles a reply with settle(), from the
// outcome the reply came with (ReplyInDelivery), never from the reply's
// values alone: those fold a lost request and a refusal together. The
// words of the last outcome are for an answer shown next to the control that
// sent the request (a Banner or Feedback bound to `text` and `isError`), so a
// page keeps one tracker per place where answers belong. Several requests
// may be on their way; each answer names its own, and answers to requests of
// other pages are passed over.
QtObject {
    id: tracker

    // Command id -> the words the page used for the request.
    property var pending: ({})
    readonly property int pendingCount: Object.keys(pending).length
    readonly property bool busy: pendingCount > 0

    property string text: ""
    property bool isError: false
    // What happened last: "", "sending", "unsent", "done", "refused", "lost",
    // "unreadable".
    property string outcome: ""
    // A success leaves no words, where the page shows only failures.
    property bool quietSuccess: false

    // Remembers a request by the command id it got; false when it was not
    // sent (-1: no connection, or the request could not be built). Then the
    // answer says so, in unsentText where the page knows why.
    function send(commandId, label, unsentText) {
        if (commandId === undefined || commandId < 0) {
            isError = true
            outcome = "unsent"
            text = unsentText ? unsentText
                              : qsTr("“%1” could not be sent: there is no connection to the server.").arg(label)
            return false
        }
        var waiting = pending
        waiting[commandId] = label
        pending = waiting
        isError = false
        outcome = "sending"
        text = quietSuccess ? "" : qsTr("Sending “%1”…").arg(label)
        return true
    }

    function isPending(commandId) {
        return pending[commandId] !== undefined
    }

    // What the page called the request; undefined for another page's.
    function labelOf(commandId) {
        return pending[commandId]
    }

    function take(commandId) {
        var label = pending[commandId]
        if (label === undefined)
            return undefined
        var waiting = pending
        delete waiting[commandId]
        pending = waiting
        return label
    }

    // The server did what was asked.
    function done(commandId) {
        var label = take(commandId)
        if (label === undefined)
            return false
        isError = false
        outcome = "done"
        text = quietSuccess ? "" : qsTr("Done: “%1”.").arg(label)
        return true
    }

    // The server said no; reason is its words (or the page's for its error).
    function refused(commandId, reason) {
        var label = take(commandId)
        if (label === undefined)
            return false
        isError = true
        outcome = "refused"
        text = reason && reason.length > 0
                ? qsTr("“%1” was refused: %2").arg(label).arg(reason)
                : qsTr("“%1” was refused; the server gave no reason.").arg(label)
        return true
    }

    // The link went before the server answered: the request may or may not
    // have been carried out.
    function lost(commandId) {
        var label = take(commandId)
        if (label === undefined)
            return false
        isError = true
        outcome = "lost"
        text = qsTr("The connection was lost before the server answered “%1”. It may not have been done.").arg(label)
        return true
    }

    // The server answered, but not in a form this program can read: as with
    // a lost request, it may or may not have been done.
    function unreadable(commandId) {
        var label = take(commandId)
        if (label === undefined)
            return false
        isError = true
        outcome = "unreadable"
        text = qsTr("The server's answer to “%1” could not be read. It may not have been done.").arg(label)
        return true
    }

    // Ends a request from what became of it (a ReplyInDelivery outcome,
    // read in the handler of the reply signal). reason is the namespace's
    // words for the error it named, if any; without them a refusal shows the
    // server's own text. False for a request that is not this page's.
    function settle(commandId, replyOutcome, reason) {
        switch (replyOutcome) {
        case ReplyInDelivery.Done:
            return done(commandId)
        case ReplyInDelivery.Lost:
            return lost(commandId)
        case ReplyInDelivery.Unreadable:
            return unreadable(commandId)
        }
        return refused(commandId, reason && reason.length > 0 ? reason : ReplyInDelivery.serverReason())
    }

    // Ends the request with the page's own words: errorText for a failure,
    // empty for a success. Where the words of an error the namespace does
    // not name are empty, answered (whether the namespace's value says no
    // error) tells the two apart. A request lost with the link, or whose
    // reply could not be read, ends as such whatever the words, and so does
    // a refusal the page has no words for. False for a request that is not
    // this page's.
    function answer(commandId, errorText, answered) {
        var replyOutcome = ReplyInDelivery.outcome(answered === undefined ? errorText.length === 0 : answered)
        var ownWords = replyOutcome === ReplyInDelivery.Done
                || (replyOutcome === ReplyInDelivery.Refused && errorText.length > 0)
        if (!ownWords)
            return settle(commandId, replyOutcome, "")
        var label = take(commandId)
        if (label === undefined)
            return false
        isError = replyOutcome !== ReplyInDelivery.Done
        outcome = isError ? "refused" : "done"
        text = isError ? errorText : quietSuccess ? "" : qsTr("Done: “%1”.").arg(label)
        return true
    }

    // A new step starts: the last answer goes (requests on their way stay).
    function clear() {
        text = ""
        isError = false
        outcome = ""
    }
}
