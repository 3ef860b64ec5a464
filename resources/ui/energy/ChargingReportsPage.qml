import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The charging-session reports of the server's "ChargingSessions"
// experience: who sends them and to whom (or, from version 0.2, the
// scheduled report profiles), and a report on demand for chosen cars.
Item {
    id: page
    objectName: "chargingReportsPage"

    property Engine engine: null
    property StackView stack: null
    property string title: qsTr("Charging reports")
    // The binding below lets go of the engine while the link is down and
    // fetches again once it is back.
    readonly property bool keptAcrossReconnect: true

    readonly property bool connected: engine !== null && engine.jsonRpcClient.connected
    readonly property bool experienceAvailable: connected
                                                && engine.jsonRpcClient.experiences["ChargingSessions"] !== undefined

    ChargingSessions {
        id: sessions
        objectName: "chargingSessions"
        // Only while connected: a drop empties what this server said, and the
        // reconnection fetches it again.
        engine: page.connected ? page.engine : null
    }

    ReportTexts {
        id: texts
    }

    // The requests on their way, by command id, with the words for them.
    property var pending: ({})
    property string answer: ""
    property bool answerIsError: false

    function track(commandId, label) {
        answer = texts.sentText(commandId, label)
        answerIsError = commandId < 0
        if (commandId < 0)
            return
        var waiting = pending
        waiting[commandId] = label
        pending = waiting
    }

    function finish(commandId, error) {
        if (pending[commandId] === undefined)
            return
        var label = pending[commandId]
        var waiting = pending
        delete waiting[commandId]
        pending = waiting
        answer = texts.answerText(error, label)
        answerIsError = error !== ChargingSessions.ChargingSessionsErrorNoError
    }

    Connections {
        target: sessions
        function onSendReportFinished(commandId, error) { page.finish(commandId, error) }
        function onGetReportProfilesFinished(commandId, error) {
            if (error === ChargingSessions.ChargingSessionsErrorPermissionDenied) {
                page.answer = qsTr("Your account lacks the permission to see the report profiles.")
                page.answerIsError = true
            }
            page.finish(commandId, error)
        }
        function onAddReportProfileFinished(commandId, error, reportProfileId) { page.finish(commandId, error) }
        function onUpdateReportProfileFinished(commandId, error, reportProfileId) { page.finish(commandId, error) }
        function onRemoveReportProfileFinished(commandId, error, reportProfileId) { page.finish(commandId, error) }
        function onSendReportProfileFinished(commandId, error, reportProfileId) { page.finish(commandId, error) }
    }

    // A profile's values as the server takes them, with some changed.
    function profileMap(profile, changes) {
        var ids = []
        for (var i = 0; i < profile.selectedThingIds.length; ++i)
            ids.push(profile.selectedThingIds[i].toString())
        var map = {
            "reportProfileId": profile.reportProfileId.toString(),
            "name": profile.name,
            "enabled": profile.enabled,
            "reporterName": profile.reporterName,
            "recipientEmails": profile.recipientEmails,
            "selectionType": profile.selectionType,
            "selectedThingIds": ids,
            "reportPeriod": profile.reportPeriod,
            "customDayCount": profile.customDayCount,
            "customAnchorDate": isNaN(profile.customAnchorDate.getTime()) ? "" : Qt.formatDate(profile.customAnchorDate, "yyyy-MM-dd"),
            "sendTime": Qt.formatTime(profile.sendTime, "HH:mm")
        }
        for (var key in changes)
            map[key] = changes[key]
        return map
    }

    function openEditor(profile) {
        page.stack.push(Qt.resolvedUrl("ReportProfilePage.qml"),
                        {"sessions": sessions, "engine": page.engine, "profile": profile, "reportsPage": page})
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(page.width - 24, 720)
            x: (page.width - width) / 2
            y: 12
            spacing: 12

            Label {
                objectName: "reportsUnavailable"
                Layout.fillWidth: true
                visible: !page.experienceAvailable
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                text: page.connected ? qsTr("Charging-session reports are not available on this server.")
                                     : qsTr("Waiting for the connection to the server…")
            }

            Banner {
                objectName: "reportsAnswer"
                Layout.fillWidth: true
                text: page.answer
                error: page.answerIsError
            }

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: sessions.fetchingData
                running: visible
            }

            // --- The sender and the recipients (before version 0.2)
            ColumnLayout {
                objectName: "reportConfigurationForm"
                Layout.fillWidth: true
                visible: page.experienceAvailable && !sessions.reportProfilesAvailable
                enabled: !sessions.fetchingData
                spacing: 8

                Label {
                    text: qsTr("Sender")
                    font.bold: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    TextField {
                        id: reporterNameField
                        objectName: "reporterNameField"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Sender's name")
                        text: sessions.configuration.reporterName
                    }
                    Button {
                        objectName: "reporterNameApply"
                        text: qsTr("Save")
                        enabled: reporterNameField.text !== sessions.configuration.reporterName
                        onClicked: page.track(sessions.setReporterName(reporterNameField.text), qsTr("Save the sender's name"))
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    TextField {
                        id: reporterEmailField
                        objectName: "reporterEmailField"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Sender's e-mail address")
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                        text: sessions.configuration.reporterEmail
                    }
                    Button {
                        objectName: "reporterEmailApply"
                        text: qsTr("Save")
                        enabled: reporterEmailField.text !== sessions.configuration.reporterEmail
                        onClicked: page.track(sessions.setReporterEmail(reporterEmailField.text), qsTr("Save the sender's address"))
                    }
                }

                Label {
                    Layout.topMargin: 8
                    text: qsTr("Recipients")
                    font.bold: true
                }
                Label {
                    visible: sessions.configuration.recipientEmails.length === 0
                    color: Style.secondaryColor
                    text: qsTr("No recipients yet.")
                }
                Repeater {
                    model: sessions.configuration.recipientEmails
                    delegate: RowLayout {
                        objectName: "recipient_" + modelData
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            text: modelData
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        ToolButton {
                            objectName: "removeRecipient"
                            icon.source: "qrc:/ui/icons/delete.svg"
                            onClicked: sessions.removeRecipientEmail(modelData)
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Remove")
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    TextField {
                        id: newRecipientField
                        objectName: "newRecipientField"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Add a recipient's e-mail address")
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                    }
                    Button {
                        objectName: "addRecipientButton"
                        text: qsTr("Add")
                        icon.source: "qrc:/ui/icons/add.svg"
                        enabled: newRecipientField.text.trim().length > 0
                        onClicked: {
                            sessions.addRecipientEmail(newRecipientField.text.trim())
                            newRecipientField.text = ""
                        }
                    }
                }
            }

            // --- The report profiles (from version 0.2)
            ColumnLayout {
                objectName: "reportProfilesSection"
                Layout.fillWidth: true
                visible: page.experienceAvailable && sessions.reportProfilesAvailable
                enabled: !sessions.fetchingData
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        color: Style.secondaryColor
                        text: sessions.reportProfiles.count === 1 ? qsTr("One report profile")
                                                                  : qsTr("%1 report profiles").arg(sessions.reportProfiles.count)
                    }
                    Button {
                        objectName: "addReportProfileButton"
                        text: qsTr("New profile")
                        icon.source: "qrc:/ui/icons/add.svg"
                        onClicked: page.openEditor(null)
                    }
                }

                Repeater {
                    objectName: "reportProfileList"
                    model: sessions.reportProfiles
                    delegate: Pane {
                        id: profileCard
                        objectName: "reportProfile_" + model.name
                        Layout.fillWidth: true
                        required property var model
                        readonly property ReportProfile profile: model.reportProfile
                        Material.elevation: 1
                        Material.background: Style.tileColor

                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 4
                            RowLayout {
                                Layout.fillWidth: true
                                Label {
                                    objectName: "profileName"
                                    Layout.fillWidth: true
                                    text: profileCard.model.name
                                    textFormat: Text.PlainText
                                    font.bold: true
                                    elide: Text.ElideRight
                                }
                                Switch {
                                    objectName: "profileEnabled"
                                    checked: profileCard.model.enabled
                                    onClicked: {
                                        var wanted = !profileCard.model.enabled
                                        // The server's word decides; until it arrives the switch shows it.
                                        checked = Qt.binding(function() { return profileCard.model.enabled })
                                        page.track(sessions.updateReportProfile(page.profileMap(profileCard.profile, {"enabled": wanted})),
                                                   wanted ? qsTr("Enable %1").arg(profileCard.model.name)
                                                          : qsTr("Disable %1").arg(profileCard.model.name))
                                    }
                                }
                            }
                            Label {
                                objectName: "profilePeriod"
                                Layout.fillWidth: true
                                color: Style.secondaryColor
                                wrapMode: Text.WordWrap
                                text: texts.periodText(profileCard.model.reportPeriod, profileCard.model.customDayCount)
                                      + (isNaN(profileCard.profile.sendTime.getTime()) ? ""
                                         : " · " + qsTr("at %1").arg(Qt.formatTime(profileCard.profile.sendTime, "HH:mm")))
                            }
                            Label {
                                objectName: "profileLastSent"
                                Layout.fillWidth: true
                                color: Style.secondaryColor
                                text: qsTr("Last sent: %1").arg(texts.timeText(profileCard.model.lastAutomaticSentTimestamp))
                            }
                            Label {
                                objectName: "profileNextSend"
                                Layout.fillWidth: true
                                color: Style.secondaryColor
                                text: qsTr("Next: %1").arg(texts.timeText(profileCard.model.nextAutomaticSendTimestamp))
                            }
                            RowLayout {
                                Layout.alignment: Qt.AlignRight
                                Button {
                                    objectName: "profileEdit"
                                    flat: true
                                    text: qsTr("Edit")
                                    icon.source: "qrc:/ui/icons/edit.svg"
                                    onClicked: page.openEditor(profileCard.profile)
                                }
                                Button {
                                    objectName: "profileSendNow"
                                    flat: true
                                    text: qsTr("Send now")
                                    onClicked: {
                                        confirmDialog.action = "send"
                                        confirmDialog.profile = profileCard.profile
                                        confirmDialog.open()
                                    }
                                }
                                Button {
                                    objectName: "profileRemove"
                                    flat: true
                                    text: qsTr("Remove")
                                    icon.source: "qrc:/ui/icons/delete.svg"
                                    onClicked: {
                                        confirmDialog.action = "remove"
                                        confirmDialog.profile = profileCard.profile
                                        confirmDialog.open()
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // --- A report now, for chosen cars
            ColumnLayout {
                objectName: "reportNowSection"
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: page.experienceAvailable
                spacing: 4

                Label {
                    text: qsTr("Report now")
                    font.bold: true
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    text: qsTr("Choose cars, or none for all of them.")
                }
                Repeater {
                    model: ReportThingsProxy {
                        id: cars
                        things: page.engine ? page.engine.thingManager.things : null
                        shownInterface: "electricvehicle"
                    }
                    delegate: CheckBox {
                        objectName: "reportCar_" + model.name
                        text: model.name
                        property string thingId: model.id
                        contentItem: Label {
                            leftPadding: parent.indicator.width + parent.spacing
                            text: parent.text
                            textFormat: Text.PlainText
                            verticalAlignment: Text.AlignVCenter
                        }
                        onToggled: checked ? sessions.addCarToReport(thingId) : sessions.removeCarFromReport(thingId)
                        Connections {
                            target: sendReportButton
                            function onClicked() { checked = false }
                        }
                    }
                }
                Button {
                    id: sendReportButton
                    objectName: "sendReportButton"
                    text: qsTr("Send report")
                    onClicked: page.track(sessions.sendReport(), qsTr("Send a report"))
                }
            }
        }
    }

    ModalDialog {
        id: confirmDialog
        objectName: "confirmProfileDialog"
        property string action: ""
        property ReportProfile profile: null
        title: action === "remove" ? qsTr("Remove the report profile?") : qsTr("Send the report now?")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: confirmDialog.profile ? confirmDialog.profile.name : ""
        }
        onAccepted: {
            if (!profile)
                return
            var name = profile.name
            if (action === "remove")
                page.track(sessions.removeReportProfile(profile.reportProfileId), qsTr("Remove %1").arg(name))
            else
                page.track(sessions.sendReportProfile(profile.reportProfileId), qsTr("Send %1").arg(name))
            profile = null
        }
    }
}
