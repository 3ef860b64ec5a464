import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A new group, made with its first thing: the server keeps a group as the
// tags of its things, so a group without a thing would not be kept.
ModalDialog {
    id: dialog
    objectName: "newGroupDialog"

    property Engine engine: null
    // The first thing; when null the dialog asks for it.
    property Thing thing: null

    title: qsTr("New group")
    // Create keeps the dialog open when the name is refused.
    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "newGroupCreate"
            text: qsTr("Create")
            flat: true
            enabled: tagsState.isIn && nameField.text.trim().length > 0
                     && (dialog.thing !== null || thingChooser.currentIndex >= 0)
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.create()
        }
        Button {
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    GroupTags {
        id: groupTags
        engine: dialog.engine
    }

    ThingsProxy {
        id: allThings
        engine: dialog.engine
    }

    function begin(thing) {
        dialog.thing = thing
        nameField.text = ""
        refusal.text = ""
        // Which thing goes first is the person's choice, not the list's.
        thingChooser.currentIndex = -1
        open()
        nameField.forceActiveFocus()
    }

    function create() {
        var name = nameField.text.trim()
        var target = dialog.thing ? dialog.thing : allThings.get(thingChooser.currentIndex)
        // A name is checked against the groups there are: they must be in.
        if (name.length === 0 || !target || !tagsState.isIn)
            return
        if (groupTags.exists(name)) {
            refusal.text = qsTr("There is a group of this name already.")
            return
        }
        engine.tagsManager.tagThing(target.id.toString(), groupTags.tagIdOf(name), "1000")
        close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.spacing

        TextField {
            id: nameField
            objectName: "newGroupName"
            Layout.fillWidth: true
            placeholderText: qsTr("Name of the group")
            selectByMouse: true
            onTextChanged: refusal.text = ""
            onAccepted: dialog.create()
        }
        Label {
            Layout.fillWidth: true
            visible: !dialog.thing
            text: qsTr("First thing in it")
        }
        PlainComboBox {
            id: thingChooser
            objectName: "newGroupThing"
            Layout.fillWidth: true
            visible: !dialog.thing
            model: allThings
            textRole: "name"
            displayText: currentIndex < 0 ? qsTr("Choose a thing") : currentText
        }
        ListPlaceholder {
            id: tagsState
            objectName: "newGroupTagsPlaceholder"
            Layout.fillWidth: true
            fetches: dialog.engine ? dialog.engine.tagsManager : null
            lists: ["tags"]
            count: 1
            loadingText: qsTr("Loading the groups…")
        }
        Label {
            id: refusal
            objectName: "newGroupRefusal"
            Layout.fillWidth: true
            visible: text.length > 0
            wrapMode: Text.WordWrap
            color: Style.errorColor
        }
    }
}
