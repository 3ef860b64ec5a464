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
// and hands it the manager (fetches), whose loadFailures and fetchAgain()
// every list manager has. A list that the server says it does not offer
// at all (its manager's notOffered) is said to be not offered, and nothing
// more: neither a failure nor that there are none, and no asking again.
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
    // Whether the server said that it does not offer the list.
    readonly property bool notOffered: fetches !== null && fetches.notOffered === true
    readonly property string text: failure.length > 0 ? failure
                                   : notOffered ? notOfferedText
                                   : loading ? loadingText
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
