import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The user's favourite things in the user's own order: the "favorites" tags,
// by value. Dragging a row by its handle to another place gives every
// favourite from the old to the new place its new row number; the rows move
// when the server announces the new values.
FocusScope {
    id: page
    objectName: "favoritesPage"

    property Engine engine: null
    property StackView stack: null
    property string title: ""
    readonly property Things things: engine ? engine.thingManager.things : null

    TagsProxyModel {
        id: favorites
        objectName: "favoritesModel"
        tags: page.engine ? page.engine.tagsManager.tags : null
        filterTagId: "favorites"
    }

    // A move sends the new places; the rows move when the server
    // announces them.
    function moveFavorite(from, to) {
        engine.tagsManager.moveTaggedThing(favorites, "favorites", from, to)
    }

    function openThing(thing) {
        if (thing)
            page.stack.push(thingPageComponent, {"thing": thing, "engine": page.engine})
    }

    ColumnLayout {
        width: Math.min(parent.width, 960)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        ListPlaceholder {
            objectName: "noFavorites"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            count: favoriteList.count
            fetches: page.engine ? page.engine.tagsManager : null
            lists: ["tags"]
            loading: page.engine !== null && page.engine.tagsManager.busy
            loadingText: qsTr("Loading favourites…")
            emptyText: qsTr("No favourites yet. A thing's menu in the list of things (a long press or a right click) makes it one.")
        }

        ListView {
            id: favoriteList
            objectName: "favoritesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: favorites
            ScrollBar.vertical: ScrollBar {}
            readonly property int summaryCount: width < 520 ? 1 : width < 760 ? 2 : 3
            // The row a dragged favourite would go to; -1 while none is dragged.
            property int dropIndex: -1
            property int dragIndex: -1
            interactive: dragIndex < 0

            delegate: ThingRow {
                id: favoriteRow
                objectName: "favoriteRow_" + (thing ? thing.name : "")
                width: favoriteList.width
                thing: page.things ? page.things.getThing(model.thingId) : null
                summaryCount: favoriteList.summaryCount
                opacity: favoriteList.dragIndex === index ? 0.5 : 1
                onClicked: page.openThing(thing)
                onMenuRequested: {
                    tagsMenu.thing = thing
                    tagsMenu.popup()
                }

                leading: TintedIcon {
                    objectName: "dragHandle"
                    source: "qrc:/ui/icons/drag.svg"
                    color: Style.secondaryColor

                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        preventStealing: true
                        cursorShape: Qt.SizeVerCursor
                        function rowUnder(mouse) {
                            var point = mapToItem(favoriteList.contentItem, mouse.x, mouse.y)
                            var row = favoriteList.indexAt(favoriteList.width / 2, point.y)
                            return row >= 0 ? row : (point.y < 0 ? 0 : favoriteList.count - 1)
                        }
                        onPressed: function(mouse) {
                            favoriteList.dragIndex = index
                            favoriteList.dropIndex = index
                        }
                        onPositionChanged: function(mouse) { favoriteList.dropIndex = rowUnder(mouse) }
                        onReleased: function(mouse) {
                            var from = favoriteList.dragIndex
                            var to = rowUnder(mouse)
                            favoriteList.dragIndex = -1
                            favoriteList.dropIndex = -1
                            page.moveFavorite(from, to)
                        }
                        onCanceled: {
                            favoriteList.dragIndex = -1
                            favoriteList.dropIndex = -1
                        }
                    }
                }

                // Where the dragged favourite would land.
                Rectangle {
                    width: parent.width
                    height: 3
                    color: Style.accentColor
                    visible: favoriteList.dropIndex === index && favoriteList.dragIndex !== index
                    y: favoriteList.dropIndex > favoriteList.dragIndex ? parent.height - height : 0
                }
            }
        }
    }

    ThingTagsMenu {
        id: tagsMenu
        engine: page.engine
        onNewGroupRequested: function(thing) { newGroupDialog.begin(thing) }
    }

    NewGroupDialog {
        id: newGroupDialog
        engine: page.engine
    }

    Component {
        id: thingPageComponent
        ThingPage {}
    }
}
