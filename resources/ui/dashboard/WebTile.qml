import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A web page. This build has no web view, so the tile shows the address
// and opens it in the system's browser; addresses that are no web pages
// (a stored "file:" one, say) are never opened.
TileContent {
    id: content
    objectName: "webTileContent"

    readonly property bool openable: tile ? tile.openable : false

    iconSource: openable ? "qrc:/ui/icons/web.svg" : "qrc:/ui/icons/warning.svg"
    iconColor: openable ? Style.accentColor : Style.errorColor
    heading: tile ? tile.url.toString() : ""
    detail: openable ? qsTr("Opens in the browser") : qsTr("Not a web address; this tile does not open it.")
    onClicked: {
        if (openable)
            Qt.openUrlExternally(tile.url)
    }
}
