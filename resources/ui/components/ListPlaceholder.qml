import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// What a page says of a list beside its rows. While the list is still on
// its way from the server, or still being taken in, that it is loading;
// once it is in, the page's words for a list without rows (emptyText,
// nothing when empty). A list whose request failed is not the server's
// list: the placeholder says what could not be loaded and why, with a
// button that asks again, and never that there are none; rows shown before
// stay, with the failure said here. A page binds loading to its manager's
// and hands it the manager (fetches), whose loadFailures, listStates and
// fetchAgain() every list manager has. A list that the server says it does
// not offer at all is said to be not offered, and nothing more: neither a
// failure nor that there are none, and no asking again.
//
// "No failure" is not "in": a list asked for again is on its way until its
// answer comes. A page draws a figure, a state or a count from its lists,
// and offers what acts on them, only while isIn.
Control {
    id: placeholder

    // Whether the list is being fetched or taken in.
    property bool loading: false
    // The rows the list shows.
    property int count: 0
    property string loadingText: qsTr("Loading…")
    property string emptyText: ""
    // Said where the server does not offer the list; nothing where the page
    // says so elsewhere.
    property string notOfferedText: qsTr("The server does not offer this.")
    // The object that asked for the list: what could not be loaded of its
    // lists (loadFailures, by the key of each list), and fetchAgain().
    property QtObject fetches: null
    // The keys of the object's lists that this list shows; all of them
    // when none are given.
    property var lists: []
    property alias horizontalAlignment: words.horizontalAlignment
    property color color: Style.secondaryColor

    // What could not be loaded and why; empty while nothing failed.
    readonly property string failure: {
        var failures = fetches && fetches.loadFailures ? fetches.loadFailures : ({})
        var keys = lists.length > 0 ? lists : Object.keys(failures).sort()
        var texts = []
        for (var i = 0; i < keys.length; ++i) {
            if (failures[keys[i]])
                texts.push(failures[keys[i]])
        }
        return texts.join("\n")
    }
    // How each list stands (ListState values by key): the object's
    // listStates; a page whose list the object follows apart (a rule's
    // details, a network's devices) gives its own.
    property var states: fetches && fetches.listStates !== undefined ? fetches.listStates : null
    // How the lists stand together: failed where one failed, not offered
    // where one is not offered, on its way while one is asked for or not
    // yet asked for, and in only once every one is in. An object that does
    // not say how its lists stand is read from its failures and loading.
    readonly property int state: {
        if (failure.length > 0)
            return ListState.Failed
        if (states === null)
            return fetches !== null && fetches.notOffered === true ? ListState.NotOffered
                 : loading ? ListState.OnItsWay : ListState.In
        var keys = lists.length > 0 ? lists : Object.keys(states)
        if (keys.length === 0)
            return ListState.Unasked
        var result = ListState.In
        for (var i = 0; i < keys.length; ++i) {
            var listState = states[keys[i]] === undefined ? ListState.Unasked : states[keys[i]]
            if (listState === ListState.Failed || listState === ListState.NotOffered)
                return listState
            if (listState !== ListState.In)
                result = ListState.OnItsWay
        }
        return result
    }
    // Whether the lists are in and taken in: what the page may draw from.
    readonly property bool isIn: state === ListState.In && !loading
    // Whether the server said that it does not offer the list.
    readonly property bool notOffered: state === ListState.NotOffered
    readonly property string text: failure.length > 0 ? failure
                                   : notOffered ? notOfferedText
                                   : !isIn ? loadingText
                                   : count === 0 ? emptyText : ""

    visible: text.length > 0

    contentItem: ColumnLayout {
        spacing: Style.spacing

        Label {
            id: words
            objectName: "listPlaceholderText"
            Layout.fillWidth: true
            text: placeholder.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: placeholder.failure.length > 0 ? Style.errorColor : placeholder.color
        }

        Button {
            objectName: placeholder.objectName.length > 0 ? placeholder.objectName + "FetchAgain" : "fetchAgainButton"
            visible: placeholder.failure.length > 0 && placeholder.fetches !== null
            Layout.alignment: words.horizontalAlignment === Text.AlignHCenter ? Qt.AlignHCenter : Qt.AlignLeft
            text: qsTr("Ask again")
            onClicked: placeholder.fetches.fetchAgain()
        }
    }
}
