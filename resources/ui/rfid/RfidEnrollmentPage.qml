import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.Rfid 1.0
import "../components"

// A new tag by presenting it at a charger: the charger and what the tag
// carries are chosen first; then the charger waits for the tag until the
// server's time runs out, the tag is read or the wait is cancelled. Only
// the end of this page's own enrollment is shown, found by its id.
Item {
    id: page
    objectName: "rfidEnrollmentPage"

    property RfidManager manager: null
    property Users users: null
    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Present a new tag")
    // A running enrollment belongs to the session that started it.
    readonly property bool keptAcrossReconnect: phase === "choosing"

    // "choosing", "starting", "waiting", "finished", "timedOut", "canceled" or "failed".
    property string phase: "choosing"
    property var enrollmentId: null
    property string chargerName: ""
    property date expiresAt: new Date(NaN)
    property int secondsLeft: 0
    property string resultText: ""

    function ours(id) {
        return page.phase === "waiting" && page.enrollmentId !== null && String(id) === String(page.enrollmentId)
    }

    function start() {
        var charger = chargers.get(chargerBox.currentIndex)
        chargerName = charger.name
        resultText = ""
        startReplies.clear()
        var sent = startReplies.send(manager.startEnrollment(charger.id, fields.username, fields.displayName,
                                                             fields.tagEnabled, fields.profile()),
                                     page.title)
        phase = sent ? "starting" : "failed"
        if (!sent)
            resultText = qsTr("The enrollment could not be started: there is no connection to the server.")
    }

    // Leaving while the charger waits ends the wait.
    Component.onDestruction: {
        if (phase === "waiting" && manager)
            manager.cancelEnrollment(enrollmentId)
    }

    function updateCountdown() {
        var left = Math.round((expiresAt.getTime() - Date.now()) / 1000)
        secondsLeft = isNaN(left) ? -1 : Math.max(0, left)
    }

    RfidTexts {
        id: texts
    }

    // The request that starts the enrollment; its outcome shows as the
    // page's phase and result.
    RequestTracker {
        id: startReplies
        quietSuccess: true
    }

    RfidChargersProxy {
        id: chargers
        objectName: "rfidChargers"
        things: page.engine ? page.engine.thingManager.things : null
    }

    Timer {
        objectName: "rfidCountdownTimer"
        interval: 1000
        repeat: true
        running: page.phase === "waiting"
        onTriggered: page.updateCountdown()
    }

    Connections {
        target: page.manager
        function onStartEnrollmentReply(commandId, error, enrollmentId, expiresAt) {
            if (!startReplies.isPending(commandId))
                return
            startReplies.answer(commandId, error === RfidManager.RfidErrorNoError ? "" : texts.errorText(error, page.title))
            if (startReplies.outcome !== "done") {
                page.phase = "failed"
                page.resultText = startReplies.outcome === "refused" ? texts.errorText(error, qsTr("Present a new tag"))
                                                                     : startReplies.text
                return
            }
            page.enrollmentId = enrollmentId
            page.expiresAt = expiresAt.length > 0 ? new Date(expiresAt) : new Date(NaN)
            page.updateCountdown()
            page.phase = "waiting"
        }
        function onEnrollmentFinished(enrollmentId, thingId, error, tagInfo) {
            if (!page.ours(enrollmentId))
                return
            if (error !== RfidManager.RfidErrorNoError || !tagInfo) {
                page.phase = "failed"
                page.resultText = texts.errorText(error, qsTr("Present a new tag"))
                return
            }
            page.phase = "finished"
            page.resultText = qsTr("The tag “%1” of %2 is registered.")
                              .arg(tagInfo.displayName.length > 0 ? tagInfo.displayName : tagInfo.tagHash)
                              .arg(tagInfo.username)
        }
        function onEnrollmentCanceled(enrollmentId, thingId) {
            if (!page.ours(enrollmentId))
                return
            page.phase = "canceled"
            page.resultText = qsTr("The enrollment was cancelled; no tag was registered.")
        }
        function onEnrollmentTimedOut(enrollmentId, thingId) {
            if (!page.ours(enrollmentId))
                return
            page.phase = "timedOut"
            page.resultText = qsTr("No tag was presented in time; no tag was registered.")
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
            spacing: Style.spacing

            Banner {
                objectName: "rfidEnrollmentResult"
                Layout.fillWidth: true
                text: page.resultText
                error: page.phase === "failed" || page.phase === "timedOut" || page.phase === "canceled"
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: page.phase === "choosing" || page.phase === "starting"
                enabled: page.phase === "choosing"
                spacing: Style.spacing

                Label { text: qsTr("Charger") }
                // Server text in the rows: plain rows.
                PlainComboBox {
                    id: chargerBox
                    objectName: "rfidChargerBox"
                    Layout.fillWidth: true
                    model: chargers
                    textRole: "name"
                }
                Label {
                    Layout.fillWidth: true
                    visible: chargers.count === 0
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    text: qsTr("This server has no charger to present a tag at.")
                }

                RfidTagFields {
                    id: fields
                    Layout.fillWidth: true
                    users: page.users
                }

                Button {
                    objectName: "rfidStartEnrollmentButton"
                    Layout.alignment: Qt.AlignRight
                    highlighted: true
                    text: qsTr("Start")
                    enabled: chargers.count > 0 && chargerBox.currentIndex >= 0 && fields.username.length > 0
                    onClicked: page.start()
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: page.phase === "waiting"
                spacing: Style.spacingMedium

                BusyIndicator {
                    Layout.alignment: Qt.AlignHCenter
                    running: page.phase === "waiting"
                }
                Label {
                    objectName: "rfidEnrollmentPrompt"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    font.pixelSize: Style.fontSizeLarge
                    text: qsTr("Hold the new tag to the reader of “%1”.").arg(page.chargerName)
                }
                Label {
                    objectName: "rfidCountdown"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Style.secondaryColor
                    text: page.secondsLeft < 0 ? qsTr("The charger waits without a time limit.")
                          : page.secondsLeft === 0 ? qsTr("The time is up; waiting for the server…")
                          : qsTr("%1 left").arg(texts.countdownText(page.secondsLeft))
                }
                Button {
                    objectName: "rfidCancelEnrollmentButton"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Cancel")
                    onClicked: page.manager.cancelEnrollment(page.enrollmentId)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: page.phase === "finished" || page.phase === "failed" || page.phase === "timedOut"
                         || page.phase === "canceled"
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "rfidEnrollAnotherButton"
                    text: qsTr("Another tag")
                    onClicked: {
                        page.phase = "choosing"
                        page.resultText = ""
                    }
                }
                Button {
                    objectName: "rfidEnrollmentDoneButton"
                    highlighted: true
                    text: qsTr("Done")
                    onClicked: page.stack.pop()
                }
            }
        }
    }
}
