import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A web page, shown in the tile. Addresses that are no web pages (a stored
// "file:" one, say) are never opened; a page that cannot be loaded says so,
// and a tap tries again. The browser opens the page too, from the tile's
// button; where the system has no web view, the whole tile opens it there.
// An address this device's user has not allowed yet (a tile of the
// dashboard stored on the server) loads nothing until a tap allows it, and
// a page goes on to no other address unasked: the tile stops there, names
// that address and goes on once a tap allows it too. The tile names the
// host first and alone, then the whole address without its user info.
TileContent {
    id: content
    objectName: "webTileContent"

    readonly property bool openable: tile ? tile.openable : false
    readonly property bool asking: openable && page.available && !tile.allowed
    readonly property bool inTile: openable && page.available && !asking
    // The page is in view while it loads or once it has.
    readonly property bool pageShown: inTile && (page.loadState === "loading" || page.loadState === "loaded")
    readonly property bool failed: inTile && page.loadState === "failed"
    readonly property bool refused: inTile && page.loadState === "refused"
    readonly property bool held: inTile && page.loadState === "held"
    // The address the tile asks about: its own, or the one its page went on to.
    readonly property url named: held ? page.heldAddress : (tile ? tile.url : "")

    iconSource: openable && !failed && !refused && !held ? "qrc:/ui/icons/web.svg" : "qrc:/ui/icons/warning.svg"
    iconColor: openable && !failed && !refused && !held ? Style.accentColor : Style.errorColor
    heading: !tile ? "" : openable ? WebAddresses.hostOf(named) : WebAddresses.shownAddress(tile.url)
    address: openable ? WebAddresses.shownAddress(named) : ""
    // The browser's button takes the corner beside a small icon's heading.
    smallIcon: openable && !browserButton.visible
    detail: !openable ? qsTr("Not a web address; this tile does not open it.")
          : asking ? qsTr("From the server's dashboard; not loaded yet. Tap to load this page.")
          : held ? qsTr("The page went on to this address, which is not allowed yet. Tap to load it.")
          : failed ? qsTr("The page could not be loaded. Tap to try again.")
          : refused ? qsTr("Not opened: the page went on to an address that is no web page.")
          : inTile ? "" : qsTr("Opens in the browser")
    onClicked: {
        if (!openable)
            return
        if (asking) {
            tile.allow()
        } else if (!inTile) {
            Qt.openUrlExternally(tile.url)
        } else if (held) {
            tile.allowAddress(page.heldAddress)
            page.goOn()
        } else if (failed || refused) {
            page.open()
        }
    }

    // The page takes the place of the address and its words.
    Binding {
        target: content.contentItem
        property: "visible"
        value: !content.pageShown
    }

    WebPageView {
        id: page
        objectName: "webTilePage"
        z: 1
        anchors.fill: parent
        visible: content.pageShown
        active: content.inTile
        address: content.openable ? content.tile.url : ""
        interactive: content.tile ? content.tile.interactive : false
        admits: function(address) { return content.tile !== null && content.tile.admits(address) }
    }

    RoundButton {
        id: browserButton
        objectName: "webTileBrowserButton"
        z: 2
        // Not while the dashboard is edited: the tile's corner is then its
        // remove button's. Not for a held address either: the tile then
        // asks about that one.
        visible: content.inTile && !content.held && content.enabled
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Style.spacingSmall
        width: Style.smallControlHeight
        height: Style.smallControlHeight
        padding: Style.spacingSmall
        icon.source: "qrc:/ui/icons/web.svg"
        icon.color: Style.accentColor
        Accessible.name: qsTr("Open in browser")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Open in browser")
        onClicked: {
            if (content.openable)
                Qt.openUrlExternally(content.tile.url)
        }
    }
}
