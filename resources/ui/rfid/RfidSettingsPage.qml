import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.Rfid 1.0
import "../components"

// The three time limits of charging with RFID tags, in seconds, 0 for none.
// They show, and can be changed, once the server has said them: until then
// a box would say "No limit" and saving would write it over the server's.
Item {
    id: page
    objectName: "rfidSettingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("RFID time limits")

    // Binding the engine reads the limits; after a reconnect they are read again.
    function refresh() {
        rfid.refreshConfig()
    }

    // The boxes show the server's limits until they are edited.
    function load() {
        plugInBox.value = rfid.plugInTimeout
        authorizationBox.value = rfid.authorizationTimeout
        enrollmentBox.value = rfid.enrollmentTimeout
    }

    RfidManager {
        id: rfid
        objectName: "rfidSettingsManager"
        engine: page.engine
        onConfigChanged: page.load()
    }

    RfidTexts {
        id: texts
    }

    RequestTracker {
        id: replies
    }

    Connections {
        target: rfid
        function onSetConfigReply(commandId, error) {
            var label = replies.labelOf(commandId)
            if (label === undefined)
                return
            replies.answer(commandId, error === RfidManager.RfidErrorNoError ? "" : texts.errorText(error, label))
        }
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
            spacing: Style.spacingMedium

            Banner {
                objectName: "rfidSettingsAnswer"
                Layout.fillWidth: true
                text: replies.text
                error: replies.isError
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTr("Time limits")

                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    text: qsTr("In seconds, from 1 to 86400; “No limit” (0) lets the server wait as long as it takes.")
                }

                ListPlaceholder {
                    id: limitsState
                    objectName: "rfidLimitsPlaceholder"
                    Layout.fillWidth: true
                    fetches: rfid
                    lists: ["config"]
                    count: 1
                    loadingText: qsTr("Loading the time limits…")
                    // The boxes show what came, whether it changed or not.
                    onIsInChanged: if (isIn) page.load()
                }

                ColumnLayout {
                    objectName: "rfidLimitsForm"
                    Layout.fillWidth: true
                    visible: limitsState.isIn
                    spacing: Style.spacing

                    Label {
                        Layout.fillWidth: true
                        font.bold: true
                        text: qsTr("Plugging in")
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("An accepted tag's authorisation expires when no vehicle is plugged in within this time.")
                    }
                    RfidTimeLimitBox {
                        id: plugInBox
                        objectName: "rfidPlugInTimeoutBox"
                    }

                    Label {
                        Layout.fillWidth: true
                        font.bold: true
                        text: qsTr("Presenting a tag")
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("A plugged-in vehicle's authorisation expires when no valid tag is presented within this time.")
                    }
                    RfidTimeLimitBox {
                        id: authorizationBox
                        objectName: "rfidAuthorizationTimeoutBox"
                    }

                    Label {
                        Layout.fillWidth: true
                        font.bold: true
                        text: qsTr("Enrolling a new tag")
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("A charger waits this long for a new tag to be presented.")
                    }
                    RfidTimeLimitBox {
                        id: enrollmentBox
                        objectName: "rfidEnrollmentTimeoutBox"
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Item { Layout.fillWidth: true }
                        Button {
                            objectName: "rfidResetLimitsButton"
                            flat: true
                            text: qsTr("Undo changes")
                            onClicked: page.load()
                        }
                        Button {
                            objectName: "rfidSaveLimitsButton"
                            highlighted: true
                            text: qsTr("Save")
                            onClicked: replies.send(rfid.setConfig(plugInBox.value, authorizationBox.value,
                                                                   enrollmentBox.value), qsTr("Save the time limits"))
                        }
                    }
                }
            }
        }
    }
}
