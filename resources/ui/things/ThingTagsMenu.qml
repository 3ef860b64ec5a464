import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// What the user keeps of a thing on the server: whether it is a favourite,
// and the groups it is in. Set thing, then open(). Both are tags: until the
// tags are in, the menu says that they are loading, or why they could not
// be loaded, and offers nothing that would tag the thing over what it is
// not known to have.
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

    readonly property QtObject tagsManager: engine ? engine.tagsManager : null
    readonly property bool tagsIn: tagsManager !== null && tagsManager.listStates["tags"] === ListState.In
    readonly property string tagsFailure: tagsManager && tagsManager.loadFailures["tags"]
                                          ? tagsManager.loadFailures["tags"] : ""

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
        visible: menu.tagsIn
        height: visible ? implicitHeight : 0
        icon.source: "qrc:/ui/icons/star.svg"
        text: favoriteWatcher.tag ? qsTr("Remove from favourites") : qsTr("Add to favourites")
        onTriggered: {
            if (favoriteWatcher.tag)
                menu.engine.tagsManager.untagThing(menu.thing.id.toString(), "favorites")
            else
                menu.engine.tagsManager.tagThing(menu.thing.id.toString(), "favorites", menu.newFavoriteValue)
        }
    }

    MenuSeparator {
        visible: menu.tagsIn
        height: visible ? implicitHeight : 0
    }

    Instantiator {
        model: groupTags.sorted
        // A removed item outlives its context until it is deleted: its
        // bindings find the menu gone meanwhile.
        delegate: MenuItem {
            id: groupItem
            visible: menu ? menu.tagsIn : false
            height: visible ? implicitHeight : 0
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
                tags: menu ? menu.tags : null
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
        visible: menu.tagsIn
        height: visible ? implicitHeight : 0
        icon.source: "qrc:/ui/icons/group.svg"
        text: qsTr("New group…")
        onTriggered: menu.newGroupRequested(menu.thing)
    }

    MenuItem {
        id: tagsStateItem
        objectName: "tagsStateItem"
        visible: !menu.tagsIn
        height: visible ? implicitHeight : 0
        enabled: false
        readonly property string said: menu.tagsFailure.length > 0 ? menu.tagsFailure
                                                                    : qsTr("Loading favourites and groups…")
        Accessible.name: said
        // A long reason wraps rather than widening the menu past the window;
        // hidden, it leaves the menu's width to the others.
        implicitWidth: visible ? Style.dialogWidth : 0
        contentItem: Label {
            text: tagsStateItem.said
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: menu.tagsFailure.length > 0 ? Style.errorColor : Style.secondaryColor
        }
    }

    MenuItem {
        objectName: "tagsFetchAgainItem"
        visible: !menu.tagsIn && menu.tagsFailure.length > 0
        height: visible ? implicitHeight : 0
        text: qsTr("Ask again")
        onTriggered: menu.tagsManager.fetchAgain()
    }
}
