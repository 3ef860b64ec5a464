import QtQuick
import QtQuick.Controls
import Zintu 1.0

// What a page says of a list beside its rows: while the list is still on
// its way from the server, or still being taken in, that it is loading;
// once it is in, the page's words for a list without rows (emptyText,
// nothing when empty). A list is never said to be empty before the server
// has said so: a page binds loading to its manager's.
Label {
    // Whether the list is being fetched or taken in.
    property bool loading: false
    // The rows the list shows.
    property int count: 0
    property string loadingText: qsTr("Loading…")
    property string emptyText: ""

    visible: text.length > 0
    text: loading ? loadingText : count === 0 ? emptyText : ""
    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: Style.secondaryColor
}
