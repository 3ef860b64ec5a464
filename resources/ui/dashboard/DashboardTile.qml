import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One tile: its kind's content, and in edit mode a handle to drag it by and
// a button that removes it.
Item {
    id: tile
    objectName: "dashboardTile_" + (item ? item.type : "")

    property DashboardItem item: null
    property Engine engine: null
    property StackView stack: null
    property bool editMode: false

    signal removeRequested()
    // Where, in the tile's coordinates, a drag of it ended.
    signal dropped(real x, real y)

    Pane {
        id: frame
        width: tile.width
        height: tile.height
        padding: 0
        Material.elevation: dragArea.drag.active ? 8 : 2
        Material.background: Style.tileColor
        z: dragArea.drag.active ? 10 : 0
        opacity: dragArea.drag.active ? 0.85 : 1

        Loader {
            id: content
            anchors.fill: parent
            enabled: !tile.editMode
            source: {
                switch (tile.item ? tile.item.type : "") {
                case "thing": return "ThingTile.qml"
                case "folder": return "FolderTile.qml"
                case "graph": return "GraphTile.qml"
                case "scene": return "SceneTile.qml"
                case "webview": return "WebTile.qml"
                case "state": return "StateTile.qml"
                case "sensor": return "SensorTile.qml"
                }
                return ""
            }
            onLoaded: {
                item.tile = tile.item
                item.engine = Qt.binding(function() { return tile.engine })
                item.stack = Qt.binding(function() { return tile.stack })
            }
        }

        // The whole tile is the handle while editing.
        MouseArea {
            id: dragArea
            anchors.fill: parent
            visible: tile.editMode
            drag.target: tile.editMode ? frame : null
            onReleased: function(mouse) {
                if (drag.active || frame.x !== 0 || frame.y !== 0)
                    tile.dropped(frame.x + mouse.x, frame.y + mouse.y)
                frame.x = 0
                frame.y = 0
            }
        }

        TintedIcon {
            visible: tile.editMode
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Style.spacingSmall
            size: 20
            source: "qrc:/ui/icons/drag.svg"
            color: Style.secondaryColor
        }

        RoundButton {
            objectName: "removeTileButton"
            visible: tile.editMode
            anchors.right: parent.right
            anchors.top: parent.top
            width: Style.smallControlHeight
            height: Style.smallControlHeight
            padding: Style.spacingSmall
            icon.source: "qrc:/ui/icons/delete.svg"
            icon.color: Style.errorColor
            onClicked: tile.removeRequested()
        }
    }
}
