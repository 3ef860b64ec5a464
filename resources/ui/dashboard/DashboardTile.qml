import QtQuick
import QtQuick.Controls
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

    // Flat, with no layer of its own: a page of a few hundred tiles draws
    // each in the scene's own pass. A shadow per tile took a texture each.
    Rectangle {
        id: frame
        // Set while the tile is dragged, by the edit controls.
        property bool dragging: false
        width: tile.width
        height: tile.height
        color: Style.tileColor
        border.width: 1
        border.color: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b,
                              frame.dragging ? 0.8 : 0.25)
        z: frame.dragging ? 10 : 0
        opacity: frame.dragging ? 0.85 : 1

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

        // Made only while editing: most tiles are never edited.
        Loader {
            anchors.fill: parent
            active: tile.editMode
            sourceComponent: Item {
                // The whole tile is the handle while editing.
                MouseArea {
                    id: dragArea
                    anchors.fill: parent
                    drag.target: frame
                    drag.onActiveChanged: frame.dragging = drag.active
                    onReleased: function(mouse) {
                        if (drag.active || frame.x !== 0 || frame.y !== 0)
                            tile.dropped(frame.x + mouse.x, frame.y + mouse.y)
                        frame.x = 0
                        frame.y = 0
                    }
                }

                TintedIcon {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: Style.spacingSmall
                    size: 20
                    source: "qrc:/ui/icons/drag.svg"
                    color: Style.secondaryColor
                }

                RoundButton {
                    objectName: "removeTileButton"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: Style.smallControlHeight
                    height: Style.smallControlHeight
                    padding: Style.spacingSmall
                    icon.source: "qrc:/ui/icons/delete.svg"
                    icon.color: Style.errorColor
                    onClicked: tile.removeRequested()
                }

                Component.onDestruction: frame.dragging = false
            }
        }
    }
}
