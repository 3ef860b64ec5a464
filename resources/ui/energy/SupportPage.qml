import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A support request to the maker, sent as an e-mail with pictures attached
// and a few lines about the app and the connected server below the message.
Item {
    id: page
    objectName: "supportPage"

    property Engine engine: null
    property StackView stack: null
    property string title: qsTr("Support")
    // The form holds only what the person typed.
    readonly property bool keptAcrossReconnect: true

    property var attachments: []
    property bool busy: false
    property string answer: ""
    property bool answerIsError: false

    readonly property string notConfiguredText:
        qsTr("No mail service is set up in this program, so support requests cannot be sent from here.")

    SendMail {
        id: mail
        objectName: "sendMail"
        onResult: function(result) {
            page.busy = false
            page.answerIsError = result !== SendMail.ResultSuccess
            page.answer = result === SendMail.ResultSuccess ? qsTr("Your request went out. Support will answer by e-mail.")
                        : result === SendMail.ResultNotConfigured ? page.notConfiguredText
                        : qsTr("Your request could not be sent. Please try again later.")
        }
    }

    ImagePicker {
        id: picker
        objectName: "imagePicker"
        onImageSelected: function(file) {
            if (file.length === 0 || page.attachments.indexOf(file) >= 0)
                return
            page.attachments = page.attachments.concat([file])
        }
    }

    // Facts that help support; never a token.
    function diagnostics() {
        var client = engine ? engine.jsonRpcClient : null
        var lines = [
            "",
            "---",
            "App version: " + appVersion + " (" + appRevision + ")",
            "Qt version: " + qtVersion
        ]
        if (client && client.connected) {
            lines.push("Server name: " + client.serverName)
            lines.push("Server version: " + client.serverVersion)
            lines.push("Server uuid: " + client.serverUuid.toString())
        } else {
            lines.push("Server: not connected")
        }
        return lines.join("\n")
    }

    function send() {
        busy = true
        answer = ""
        mail.sendMail(nameField.text.trim(), emailField.text.trim(),
                      qsTr("%1 support request").arg(Configuration.appName),
                      messageArea.text + "\n" + diagnostics(), attachments)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form
            width: Math.min(page.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (page.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacing
            enabled: !page.busy

            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                text: qsTr("Describe what happened. The app adds its version and the server's name, version and id.")
            }
            // Said before anything is typed: waiting would not help.
            Banner {
                objectName: "supportNotConfigured"
                Layout.fillWidth: true
                visible: !mail.configured && page.answer.length === 0
                text: page.notConfiguredText
                error: true
            }
            Banner {
                objectName: "supportAnswer"
                Layout.fillWidth: true
                text: page.answer
                error: page.answerIsError
            }
            TextField {
                id: nameField
                objectName: "supportNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Your name")
            }
            TextField {
                id: emailField
                objectName: "supportEmailField"
                Layout.fillWidth: true
                placeholderText: qsTr("Your e-mail address")
                inputMethodHints: Qt.ImhEmailCharactersOnly
            }
            TextArea {
                id: messageArea
                objectName: "supportMessageArea"
                Layout.fillWidth: true
                Layout.minimumHeight: 4 * Style.smallControlHeight
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                placeholderText: qsTr("Your message")
            }

            Flow {
                Layout.fillWidth: true
                spacing: Style.spacing
                Repeater {
                    model: page.attachments
                    delegate: Item {
                        objectName: "attachment_" + index
                        width: 96
                        height: 96
                        Image {
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            sourceSize.width: 192
                            source: "file://" + modelData
                        }
                        ToolButton {
                            objectName: "removeAttachment"
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: Style.spacingSmall
                            width: Style.smallControlHeight
                            height: Style.smallControlHeight
                            icon.source: "qrc:/ui/icons/delete.svg"
                            icon.color: "white"
                            // Readable over any picture.
                            background: Rectangle {
                                radius: width / 2
                                color: Qt.rgba(0, 0, 0, 0.6)
                            }
                            // Pictures are attached once each: the row is the picture.
                            onClicked: page.attachments = page.attachments.slice(0, index).concat(page.attachments.slice(index + 1))
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "attachPictureButton"
                    text: qsTr("Attach picture")
                    icon.source: "qrc:/ui/icons/add.svg"
                    onClicked: picker.openPicker()
                }
                Item { Layout.fillWidth: true }
                BusyIndicator {
                    objectName: "supportBusy"
                    visible: page.busy
                    running: visible
                    Layout.preferredHeight: Style.smallControlHeight
                    Layout.preferredWidth: Style.smallControlHeight
                }
                Button {
                    objectName: "sendSupportButton"
                    text: qsTr("Send")
                    highlighted: true
                    enabled: mail.configured && emailField.text.trim().length > 0
                             && messageArea.text.trim().length > 0
                    onClicked: page.send()
                }
            }
        }
    }
}
