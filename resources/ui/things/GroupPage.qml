import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The things of one of the user's groups. A thing's menu takes it out of the
// group; when the last one goes, so does the group.
FocusScope {
    id: page
    objectName: "groupPage"

    property Engine engine: null
    property StackView stack: null
    property string groupName: ""
    readonly property string title: groupName
    readonly property Things things: engine ? engine.thingManager.things : null
    // The tags are the session's; the page is kept through a reconnect and
    // follows the new ones.
    readonly property bool keptAcrossReconnect: true

    ThingsProxy {
        id: groupThings
        objectName: "groupThings"
        engine: page.engine
        filterTagId: "group-" + page.groupName
    }

    ColumnLayout {
        width: Math.min(parent.width, 960)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        // The group is its things' tags: tags that are not in are no
        // empty group.
        ListPlaceholder {
            objectName: "groupThingsPlaceholder"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            count: groupList.count
            fetches: page.engine ? page.engine.tagsManager : null
            lists: ["tags"]
            loadingText: qsTr("Loading the group…")
            emptyText: qsTr("This group has no things any more.")
        }

        ListView {
            id: groupList
            objectName: "groupThingsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: groupThings
            ScrollBar.vertical: ScrollBar {}
            readonly property int summaryCount: width < 520 ? 1 : width < 760 ? 2 : 3

            delegate: ThingRow {
                objectName: "groupThingRow_" + model.name
                width: groupList.width
                thing: page.things ? page.things.getThing(model.id) : null
                summaryCount: groupList.summaryCount
                onClicked: page.stack.push(thingPageComponent, {"thing": thing, "engine": page.engine})
                onMenuRequested: {
                    tagsMenu.thing = thing
                    tagsMenu.popup()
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
