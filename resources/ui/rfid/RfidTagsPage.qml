import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.Rfid 1.0
import "../components"

// The RFID tags that authorise charging at the server's chargers: all of
// them or one account's, each with its account, whether it may authorise
// and how it charges. Tags are added by their code or by presenting them at
// a charger, changed and removed here; the time limits have a page of their
// own.
Item {
    id: page
    objectName: "rfidTagsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("RFID tags")

    // After a reconnect: what the server said before the drop is fetched again.
    function refresh() {
        rfid.engine = null
        rfid.engine = Qt.binding(function() { return page.engine })
    }

    function answer(commandId, error) {
        var label = replies.labelOf(commandId)
        if (label === undefined)
            return
        replies.answer(commandId, error === RfidManager.RfidErrorNoError ? "" : texts.errorText(error, label))
    }

    function openTagPage(tag) {
        page.stack.push(tagPageComponent, {"tag": tag})
    }

    RfidManager {
        id: rfid
        objectName: "rfidManager"
        engine: page.engine
    }

    // The accounts a tag may belong to.
    UserManager {
        id: userManager
        objectName: "rfidUserManager"
        engine: page.engine
    }

    RfidTexts {
        id: texts
    }

    RequestTracker {
        id: replies
    }

    Connections {
        target: rfid
        function onRemoveTagReply(commandId, error) { page.answer(commandId, error) }
    }

    RfidTagsProxy {
        id: shownTags
        objectName: "shownRfidTags"
        tags: rfid.tags
        username: accountFilter.editText.trim()
    }

    ColumnLayout {
        width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
        height: parent.height - 2 * Style.pageMargin
        x: (parent.width - width) / 2
        y: Style.pageMargin
        spacing: Style.spacing

        RowLayout {
            Layout.fillWidth: true
            Label { text: qsTr("Account") }
            // Server text in the rows: plain rows.
            PlainComboBox {
                id: accountFilter
                objectName: "rfidAccountFilter"
                Layout.fillWidth: true
                editable: true
                model: userManager.users
                textRole: "username"
                currentIndex: -1
                displayText: currentIndex < 0 ? "" : currentText
            }
            ToolButton {
                objectName: "rfidAllAccountsButton"
                text: qsTr("All")
                enabled: accountFilter.editText.length > 0
                onClicked: {
                    accountFilter.currentIndex = -1
                    accountFilter.editText = ""
                }
            }
        }

        // The buttons wrap onto a second line in a narrow window.
        Flow {
            objectName: "rfidTagButtons"
            Layout.fillWidth: true
            spacing: Style.spacing
            // Offered once the tags are in, beside them.
            Button {
                objectName: "addRfidTagButton"
                visible: tagsState.isIn
                icon.source: "qrc:/ui/icons/add.svg"
                text: qsTr("Add by code")
                onClicked: page.openTagPage(null)
            }
            Button {
                objectName: "enrollRfidTagButton"
                visible: tagsState.isIn
                icon.source: "qrc:/ui/icons/charger.svg"
                text: qsTr("Present at a charger")
                onClicked: page.stack.push(enrollmentPageComponent)
            }
            Button {
                objectName: "rfidSettingsButton"
                flat: true
                icon.source: "qrc:/ui/icons/settings.svg"
                text: qsTr("Time limits")
                onClicked: page.stack.push(Qt.resolvedUrl("RfidSettingsPage.qml"),
                                           {"engine": page.engine, "stack": page.stack})
            }
        }

        Banner {
            objectName: "rfidTagsAnswer"
            Layout.fillWidth: true
            text: replies.text
            error: replies.isError
        }

        ListPlaceholder {
            id: tagsState
            objectName: "rfidTagsPlaceholder"
            Layout.fillWidth: true
            Layout.topMargin: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            loading: rfid.loading
            fetches: rfid
            // The time limits have a page of their own.
            lists: ["tags"]
            count: tagList.count
            emptyText: rfid.tags.count === 0 ? qsTr("No RFID tag is registered on this server yet.")
                                             : qsTr("This account has no RFID tag.")
        }

        ListView {
            id: tagList
            objectName: "rfidTagList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Style.spacing
            model: shownTags
            ScrollBar.vertical: ScrollBar {}

            delegate: Frame {
                id: tagCard
                objectName: "rfidTag_" + (model.displayName.length > 0 ? model.displayName : model.tagHash)
                readonly property RfidTagInfo tag: shownTags.get(index)
                width: tagList.width
                padding: Style.spacingMedium
                background: Rectangle {
                    color: Style.tileColor
                    radius: Style.radiusLarge
                    border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
                }

                RowLayout {
                    anchors.fill: parent
                    spacing: Style.spacing
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Style.spacingTiny
                        Label {
                            objectName: "rfidTagName"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Style.fontSizeLarge
                            text: model.displayName.length > 0 ? model.displayName : qsTr("Unnamed tag")
                        }
                        Label {
                            objectName: "rfidTagDetails"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: Style.secondaryColor
                            text: [model.username, texts.profileText(model.profile),
                                   model.enabled ? qsTr("authorises charging") : qsTr("disabled")].join(" · ")
                        }
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeCaption
                            text: qsTr("Tag %1").arg(model.tagHash)
                        }
                    }
                    ToolButton {
                        objectName: "editRfidTag"
                        icon.source: "qrc:/ui/icons/edit.svg"
                        onClicked: page.openTagPage(tagCard.tag)
                    }
                    ToolButton {
                        objectName: "removeRfidTag"
                        icon.source: "qrc:/ui/icons/delete.svg"
                        onClicked: {
                            var tagId = model.inventoryItemId
                            var name = model.displayName.length > 0 ? model.displayName : model.tagHash
                            confirmDialog.ask(qsTr("Remove tag"),
                                              qsTr("Remove the tag “%1”? It no longer authorises charging.").arg(name),
                                              qsTr("Remove"),
                                              function() { replies.send(rfid.removeTag(tagId), qsTr("Remove %1").arg(name)) })
                        }
                    }
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }

    Component {
        id: tagPageComponent
        RfidTagPage {
            manager: rfid
            users: userManager.users
            stack: page.stack
        }
    }

    Component {
        id: enrollmentPageComponent
        RfidEnrollmentPage {
            manager: rfid
            users: userManager.users
            engine: page.engine
            stack: page.stack
        }
    }
}
