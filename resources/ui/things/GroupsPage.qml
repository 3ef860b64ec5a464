import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The user's groups of things, by name; one opens the group's page. A new
// group is made with its first thing.
FocusScope {
    id: page
    objectName: "groupsPage"

    property Engine engine: null
    property StackView stack: null
    property string title: ""

    GroupTags {
        id: groupTags
        engine: page.engine
    }

    function openGroup(name) {
        page.stack.push(groupPageComponent, {"groupName": name, "engine": page.engine, "stack": page.stack})
    }

    ColumnLayout {
        width: Math.min(parent.width, 960)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        // The notice waits for the tags: until they are in, no group is known.
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Style.spacingHuge
            visible: running
            running: page.engine !== null && page.engine.tagsManager.busy
        }
        // Groups are tags: a tag list that could not be loaded is said,
        // never taken for a server without groups.
        ListPlaceholder {
            id: groupsState
            objectName: "noGroups"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            count: groupList.count
            fetches: page.engine ? page.engine.tagsManager : null
            lists: ["tags"]
            loadingText: qsTr("Loading groups…")
            loading: page.engine === null || page.engine.tagsManager.busy
            emptyText: qsTr("No groups yet. Make one with the button below, or from a thing's menu in the list of things.")
        }

        ListView {
            id: groupList
            objectName: "groupsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: groupTags.sorted
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                readonly property string groupName: groupTags.nameOf(model.tagId)
                objectName: "groupRow_" + groupName
                width: groupList.width
                contentItem: RowLayout {
                    spacing: Style.spacingLarge
                    TintedIcon {
                        source: "qrc:/ui/icons/group.svg"
                        color: Style.accentColor
                    }
                    Label {
                        Layout.fillWidth: true
                        text: groupName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Style.fontSizeLarge
                    }
                }
                onClicked: page.openGroup(groupName)
            }
        }

        // Until the groups are in, a new one could take the name of one
        // that is not shown.
        Button {
            objectName: "newGroupButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Style.spacingMedium
            icon.source: "qrc:/ui/icons/add.svg"
            text: qsTr("New group")
            visible: groupsState.isIn
            onClicked: newGroupDialog.begin(null)
        }
    }

    NewGroupDialog {
        id: newGroupDialog
        engine: page.engine
    }

    Component {
        id: groupPageComponent
        GroupPage {}
    }
}
