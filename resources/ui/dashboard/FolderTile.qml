import QtQuick
import Zintu 1.0

// A folder: its name; a click opens its own grid.
TileContent {
    objectName: "folderTileContent"
    iconSource: "qrc:/ui/icons/" + (tile && tile.icon.length > 0 && tile.icon !== "folder" ? tile.icon : "folder") + ".svg"
    heading: tile ? tile.name : ""
    detail: !tile ? "" : qsTr("%n tile(s)", "", tile.model.count)
    onClicked: stack.push(Qt.resolvedUrl("FolderPage.qml"), {"folder": tile, "engine": engine, "stack": stack})
}
