import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.Rfid 1.0
import "../components"

// A new tag by its code, or a tag's name, switch and profile changed. The
// page goes once the server has accepted; a refusal is shown here, with the
// form as it was.
Item {
    id: page
    objectName: "rfidTagPage"

    property RfidManager manager: null
    property Users users: null
    property StackView stack: null
    // The tag changed; null for a new one.
    property RfidTagInfo tag: null
    readonly property bool adding: tag === null
    readonly property string title: adding ? qsTr("New RFID tag") : qsTr("RFID tag")
    // Kept in place after a reconnect: the form holds what was typed.
    readonly property bool keptAcrossReconnect: true

    function answer(commandId, error) {
        var label = replies.labelOf(commandId)
        if (label === undefined)
            return
        replies.answer(commandId, error === RfidManager.RfidErrorNoError ? "" : texts.errorText(error, label))
        if (error === RfidManager.RfidErrorNoError)
            page.stack.pop()
    }

    function save() {
        if (adding) {
            replies.send(manager.addTag(fields.username, codeField.text, fields.displayName, fields.tagEnabled,
                                        fields.profile()),
                         qsTr("Add tag"))
        } else {
            replies.send(manager.updateTag(tag.inventoryItemId, fields.displayName, fields.tagEnabled, fields.profile()),
                         qsTr("Change %1").arg(tag.displayName.length > 0 ? tag.displayName : tag.tagHash))
        }
    }

    Component.onCompleted: {
        if (tag)
            fields.load(tag.username, tag.displayName, tag.enabled, tag.profile)
    }

    RfidTexts {
        id: texts
    }

    RequestTracker {
        id: replies
    }

    Connections {
        target: page.manager
        function onAddTagReply(commandId, error) { page.answer(commandId, error) }
        function onUpdateTagReply(commandId, error) { page.answer(commandId, error) }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacing

            Banner {
                objectName: "rfidTagAnswer"
                Layout.fillWidth: true
                text: replies.text
                error: replies.isError
            }

            Label {
                visible: page.adding
                text: qsTr("Code of the tag")
            }
            TextField {
                id: codeField
                objectName: "rfidCodeField"
                Layout.fillWidth: true
                visible: page.adding
                placeholderText: qsTr("As printed on the tag or card")
                inputMethodHints: Qt.ImhNoPredictiveText
            }
            // Offered only where the device can read a tag's UID.
            TagUidScanEntry {
                Layout.fillWidth: true
                visible: page.adding
                onScanned: function(code) { codeField.text = code }
            }

            RfidTagFields {
                id: fields
                Layout.fillWidth: true
                users: page.users
                // A tag stays with its account.
                usernameEditable: page.adding
            }

            Button {
                objectName: "rfidSaveTagButton"
                Layout.alignment: Qt.AlignRight
                highlighted: true
                text: page.adding ? qsTr("Add tag") : qsTr("Save")
                enabled: (!page.adding || (codeField.text.length > 0 && fields.username.length > 0))
                         && !replies.busy
                onClicked: page.save()
            }
        }
    }
}
