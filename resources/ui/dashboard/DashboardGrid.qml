import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The tiles of one dashboard model in a grid of square cells, each tile as
// wide and high as its spans. In edit mode a tile is dragged onto another's
// place to move it there.
Flickable {
    id: grid

    property DashboardModel model: null
    property Engine engine: null
    property StackView stack: null
    property bool editMode: false
    readonly property int columns: Math.max(2, Math.floor((width - 2 * Style.spacing) / 150))
    readonly property real cellSize: (width - 2 * Style.spacing - (columns - 1) * Style.spacing) / columns

    signal longPressed()

    clip: true
    contentHeight: layout.implicitHeight + Style.spacingLarge
    ScrollBar.vertical: ScrollBar {}

    // A long press on the grid's free space starts editing.
    MouseObserver {
        objectName: "dashboardLongPress"
        width: grid.width
        height: Math.max(grid.height, grid.contentHeight)
        onLongPressed: grid.longPressed()
    }

    // The tile under a point of the grid, or -1.
    function indexAt(x, y) {
        var tile = layout.childAt(x, y)
        return tile && tile.tileIndex !== undefined ? tile.tileIndex : -1
    }

    ConfirmationDialog {
        id: removeDialog
        objectName: "removeTileDialog"
    }

    GridLayout {
        id: layout
        x: Style.spacing
        y: Style.spacing
        // As wide as its tiles, so that the columns stay packed.
        columns: grid.columns
        columnSpacing: Style.spacing
        rowSpacing: Style.spacing

        Repeater {
            id: tiles
            model: grid.model
            delegate: DashboardTile {
                readonly property int tileIndex: index
                item: grid.model.get(index)
                engine: grid.engine
                stack: grid.stack
                editMode: grid.editMode
                Layout.columnSpan: Math.min(model.columnSpan, grid.columns)
                Layout.rowSpan: model.rowSpan
                Layout.preferredWidth: Layout.columnSpan * grid.cellSize + (Layout.columnSpan - 1) * Style.spacing
                Layout.preferredHeight: model.rowSpan * grid.cellSize + (model.rowSpan - 1) * Style.spacing
                // A lone tile keeps its size instead of filling the row.
                Layout.maximumWidth: Layout.preferredWidth
                Layout.maximumHeight: Layout.preferredHeight
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                onRemoveRequested: {
                    var row = index
                    removeDialog.ask(qsTr("Remove tile"),
                                     qsTr("The tile goes from this dashboard; what it shows stays on the server."),
                                     qsTr("Remove"), function() { grid.model.removeItem(row) })
                }
                onDropped: function(x, y) {
                    var point = mapToItem(layout, x, y)
                    var target = grid.indexAt(point.x, point.y)
                    if (target >= 0 && target !== index)
                        grid.model.move(index, target)
                }
            }
        }
    }
}
