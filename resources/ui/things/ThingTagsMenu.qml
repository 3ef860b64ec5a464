import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// What the user keeps of a thing on the server: whether it is a favourite,
// and the groups it is in. Set thing, then open().
FittingMenu {
    id: menu
    objectName: "thingTagsMenu"

    property Engine engine: null
    property Thing thing: null
    // Asks for a group's name; the menu adds the thing to it.
    signal newGroupRequested(Thing thing)

    readonly property Tags tags: engine ? engine.tagsManager.tags : null
    // A new favourite goes to the end, behind any the user has placed.
    readonly property string newFavoriteValue: "100000"
    readonly property string groupValue: "1000"

    GroupTags {
        id: groupTags
        engine: menu.engine
    }

    TagWatcher {
        id: favoriteWatcher
        tags: menu.tags
        thingId: menu.thing ? menu.thing.id : "{00000000-0000-0000-0000-000000000000}"
        tagId: "favorites"
    }

    MenuItem {
        objectName: "favoriteItem"
        icon.source: "qrc:/ui/icons/star.svg"
        text: favoriteWatcher.tag ? qsTr("Remove from favourites") : qsTr("Add to favourites")
        onTriggered: {
            if (favoriteWatcher.tag)
                menu.engine.tagsManager.untagThing(menu.thing.id.toString(), "favorites")
            else
                menu.engine.tagsManager.tagThing(menu.thing.id.toString(), "favorites", menu.newFavoriteValue)
        }
    }

    MenuSeparator {}

    Instantiator {
        model: groupTags.sorted
        delegate: MenuItem {
            id: groupItem
            readonly property string groupName: groupTags.nameOf(model.tagId)
            objectName: "groupItem_" + groupName
            // The name is the user's own text, shown as it was typed: a plain
            // label, never the item's own text.
            readonly property string label: groupWatcher.tag ? qsTr("Remove from “%1”").arg(groupName)
                                                             : qsTr("Add to “%1”").arg(groupName)
            Accessible.name: label
            contentItem: RowLayout {
                spacing: Style.spacingLarge
                TintedIcon {
                    source: "qrc:/ui/icons/group.svg"
                    color: Style.foregroundColor
                }
                Label {
                    Layout.fillWidth: true
                    text: groupItem.label
                    font: groupItem.font
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
            TagWatcher {
                id: groupWatcher
                tags: menu.tags
                thingId: favoriteWatcher.thingId
                tagId: model.tagId
            }
            onTriggered: {
                if (groupWatcher.tag)
                    menu.engine.tagsManager.untagThing(menu.thing.id.toString(), model.tagId)
                else
                    menu.engine.tagsManager.tagThing(menu.thing.id.toString(), model.tagId, menu.groupValue)
            }
        }
        // After the favourite and the separator, before "New group".
        onObjectAdded: function(index, object) { menu.insertItem(index + 2, object) }
        onObjectRemoved: function(index, object) { menu.removeItem(object) }
    }

    MenuItem {
        objectName: "newGroupItem"
        icon.source: "qrc:/ui/icons/group.svg"
        text: qsTr("New group…")
        onTriggered: menu.newGroupRequested(menu.thing)
    }
}
