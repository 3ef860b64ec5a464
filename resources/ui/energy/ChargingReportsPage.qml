import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import ZintuApp.Utils 1.0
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

    // The report settings and the profiles are shown, counted and offered
    // for change only once they are in: until then the manager holds none,
    // which the server never said.
    readonly property bool configurationIn: sessions.listStates["configuration"] === ListState.In
    readonly property bool profilesIn: reportProfilesPlaceholder.isIn && !profilesDenied.visible

    ChargingSessions {
        id: sessions
        objectName: "chargingSessions"
        // Only while connected: a drop empties what this server said, and the
        // reconnection fetches it again.
        engine: page.connected ? page.engine : null
    }

    ChargingTexts {
        id: texts
    }

    // The profiles are an administrator's to change; others see them.
    AdminPageAccess {
        id: access
        permissions: page.engine ? page.engine.jsonRpcClient.permissions : 0
    }

    // One tracker per place where answers belong: the sender's form, the
    // profiles (the editor's answers come here too; each card has its own),
    // and the report now.
    RequestTracker {
        id: formReplies
    }
    RequestTracker {
        id: profileReplies
    }
    RequestTracker {
        id: reportReplies
    }

    // Ends a request of any of the page's trackers: a lost request, the
    // server's refusal with its reason, or success.
    function end(tracker, commandId, error) {
        tracker.settle(commandId, ReplyInDelivery.outcome(error === ChargingSessions.ChargingSessionsErrorNoError),
                       texts.chargingSessionsErrorText(error))
    }

    function finish(commandId, error) {
        end(formReplies, commandId, error)
        end(profileReplies, commandId, error)
        end(reportReplies, commandId, error)
        page.answered(commandId, error)
    }

    function unsentText(label) {
        return qsTr("“%1” was not sent: the server is not reachable or not ready.").arg(label)
    }
    // For the cards, whose trackers the page does not hold.
    signal answered(int commandId, int error)

    // The editor's requests are answered among the profiles.
    function track(commandId, label) {
        return profileReplies.send(commandId, label, unsentText(label))
    }

    Connections {
        target: sessions
        function onConfigurationRequestFinished(commandId, error) { page.finish(commandId, error) }
        function onSendReportFinished(commandId, error) { page.finish(commandId, error) }
        function onGetReportProfilesFinished(commandId, error) {
            profilesDenied.visible = error === ChargingSessions.ChargingSessionsErrorPermissionDenied
        }
        function onAddReportProfileFinished(commandId, error, reportProfileId) { page.finish(commandId, error) }
        function onUpdateReportProfileFinished(commandId, error, reportProfileId) { page.finish(commandId, error) }
        function onRemoveReportProfileFinished(commandId, error, reportProfileId) { page.finish(commandId, error) }
        function onSendReportProfileFinished(commandId, error, reportProfileId) { page.finish(commandId, error) }
    }

    ReportProfileForm {
        id: form
    }

    function openEditor(profile) {
        page.stack.push(Qt.resolvedUrl("ReportProfilePage.qml"),
                        {"sessions": sessions, "engine": page.engine, "profile": profile, "reportsPage": page})
    }

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(page.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (page.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacingMedium

            Label {
                objectName: "reportsUnavailable"
                Layout.fillWidth: true
                visible: !page.experienceAvailable
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                text: page.connected ? qsTr("Charging-session reports are not available on this server.")
                                     : qsTr("Waiting for the connection to the server…")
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
                enabled: page.configurationIn
                spacing: Style.spacing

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
                        onClicked: formReplies.send(sessions.setReporterName(reporterNameField.text), qsTr("Save the sender's name"),
                                                    page.unsentText(qsTr("Save the sender's name")))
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
                        onClicked: formReplies.send(sessions.setReporterEmail(reporterEmailField.text), qsTr("Save the sender's address"),
                                                    page.unsentText(qsTr("Save the sender's address")))
                    }
                }

                Banner {
                    objectName: "reporterAnswer"
                    Layout.fillWidth: true
                    tracker: formReplies
                }

                Label {
                    Layout.topMargin: Style.spacing
                    text: qsTr("Recipients")
                    font.bold: true
                }
                // Settings that could not be loaded hold no recipients the
                // server knows of: said so, never as none yet.
                ListPlaceholder {
                    objectName: "recipientsPlaceholder"
                    Layout.fillWidth: true
                    count: sessions.configuration.recipientEmails.length
                    fetches: sessions
                    lists: ["configuration"]
                    loading: sessions.listStates["configuration"] === ListState.OnItsWay
                    loadingText: qsTr("Loading the report settings…")
                    emptyText: qsTr("No recipients yet.")
                }
                InlineList {
                    objectName: "recipientList"
                    visible: page.configurationIn
                    spacing: Style.spacing
                    Layout.fillWidth: true
                    maxHeight: view.height
                    reuseItems: true
                    model: sessions.configuration.recipientEmails
                    delegate: RowLayout {
                        objectName: index < 0 ? "" : "recipient_" + modelData
                        width: ListView.view.width
                        Label {
                            Layout.fillWidth: true
                            text: modelData
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        ToolButton {
                            objectName: "removeRecipient"
                            icon.source: "qrc:/ui/icons/delete.svg"
                            readonly property string address: modelData
                            onClicked: confirmDialog.ask(qsTr("Remove the recipient?"),
                                                         qsTr("%1 will no longer receive the charging reports.").arg(address),
                                                         qsTr("Remove"),
                                                         function() { sessions.removeRecipientEmail(address) })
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
                spacing: Style.spacing

                Banner {
                    id: profilesDenied
                    objectName: "profilesDenied"
                    Layout.fillWidth: true
                    visible: false
                    error: true
                    text: qsTr("Your account lacks the permission to see the report profiles.")
                }

                RowLayout {
                    Layout.fillWidth: true
                    // Counted only once the profiles are in: while they come,
                    // or could not be loaded, how many there are is not known.
                    Label {
                        objectName: "reportProfilesCount"
                        Layout.fillWidth: true
                        color: Style.secondaryColor
                        text: page.profilesIn ? qsTr("%n report profile(s)", "", sessions.reportProfiles.count) : ""
                    }
                    Button {
                        objectName: "addReportProfileButton"
                        visible: access.allowed.chargingReportProfiles
                        enabled: page.profilesIn
                        text: qsTr("New profile")
                        icon.source: "qrc:/ui/icons/add.svg"
                        onClicked: page.openEditor(null)
                    }
                }

                Banner {
                    objectName: "profilesAnswer"
                    Layout.fillWidth: true
                    tracker: profileReplies
                }

                ListPlaceholder {
                    id: reportProfilesPlaceholder
                    objectName: "reportProfilesPlaceholder"
                    Layout.fillWidth: true
                    fetches: sessions
                    loading: sessions.listStates["reportProfiles"] === ListState.OnItsWay
                    loadingText: qsTr("Loading the report profiles…")
                    lists: ["reportProfiles"]
                    count: sessions.reportProfiles.count
                }

                // A card keeps the answers to its own requests: one is made
                // for each profile in sight, and none is reused. The list is
                // shown, and offered for change, whole: not while it is
                // still being taken in or asked for again.
                InlineList {
                    objectName: "reportProfileList"
                    Layout.fillWidth: true
                    visible: page.profilesIn
                    maxHeight: view.height
                    spacing: Style.spacing
                    model: sessions.reportProfiles
                    delegate: Pane {
                        id: profileCard
                        objectName: "reportProfile_" + model.name
                        width: ListView.view.width
                        required property var model
                        readonly property ReportProfile profile: model.reportProfile
                        Material.elevation: 1
                        Material.background: Style.tileColor

                        // This profile's requests, answered on its card.
                        RequestTracker {
                            id: cardReplies
                        }
                        Connections {
                            target: page
                            function onAnswered(commandId, error) { page.end(cardReplies, commandId, error) }
                        }
                        function send(commandId, label) {
                            cardReplies.send(commandId, label, page.unsentText(label))
                        }

                        ColumnLayout {
                            anchors.fill: parent
                            spacing: Style.spacingSmall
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
                                    enabled: access.allowed.chargingReportProfiles
                                    checked: profileCard.model.enabled
                                    onClicked: {
                                        var wanted = !profileCard.model.enabled
                                        // The server's word decides; until it arrives the switch shows it.
                                        checked = Qt.binding(function() { return profileCard.model.enabled })
                                        profileCard.send(sessions.updateReportProfile(form.profileMap(profileCard.profile, {"enabled": wanted})),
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
                                // A removed profile's card stays until the
                                // list lets it go, without its profile.
                                text: !profileCard.profile ? ""
                                      : isNaN(profileCard.profile.sendTime.getTime())
                                      ? texts.reportPeriodText(profileCard.model.reportPeriod, profileCard.model.customDayCount)
                                      : qsTr("%1 · at %2").arg(texts.reportPeriodText(profileCard.model.reportPeriod, profileCard.model.customDayCount))
                                                        .arg(texts.sendTimeText(profileCard.profile.sendTime,
                                                                                page.engine ? page.engine.systemController.serverTimeZone : ""))
                            }
                            Label {
                                objectName: "profileLastSent"
                                Layout.fillWidth: true
                                color: Style.secondaryColor
                                text: qsTr("Last sent: %1").arg(texts.reportTimeText(profileCard.model.lastAutomaticSentTimestamp))
                            }
                            Label {
                                objectName: "profileNextSend"
                                Layout.fillWidth: true
                                color: Style.secondaryColor
                                text: qsTr("Next: %1").arg(texts.reportTimeText(profileCard.model.nextAutomaticSendTimestamp))
                            }
                            // Wraps rather than running out of the card in a
                            // narrow window.
                            Flow {
                                Layout.fillWidth: true
                                spacing: Style.spacing
                                visible: access.allowed.chargingReportProfiles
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
                                        var card = profileCard
                                        var id = card.profile.reportProfileId
                                        var name = card.profile.name
                                        confirmDialog.ask(qsTr("Send the report now?"),
                                                          qsTr("The report of “%1” goes out to its recipients now.").arg(name),
                                                          qsTr("Send"),
                                                          function() { card.send(sessions.sendReportProfile(id), qsTr("Send %1").arg(name)) })
                                    }
                                }
                                Button {
                                    objectName: "profileRemove"
                                    flat: true
                                    text: qsTr("Remove")
                                    icon.source: "qrc:/ui/icons/delete.svg"
                                    onClicked: {
                                        var id = profileCard.profile.reportProfileId
                                        var name = profileCard.profile.name
                                        // The card goes with the profile: the answer shows among the profiles.
                                        confirmDialog.ask(qsTr("Remove the report profile?"),
                                                          qsTr("“%1” is removed from the server; its reports no longer go out.").arg(name),
                                                          qsTr("Remove"),
                                                          function() { page.track(sessions.removeReportProfile(id), qsTr("Remove %1").arg(name)) })
                                    }
                                }
                            }
                            Banner {
                                objectName: "profileAnswer"
                                Layout.fillWidth: true
                                tracker: cardReplies
                            }
                        }
                    }
                }
            }

            // --- A report now, for chosen cars
            ColumnLayout {
                objectName: "reportNowSection"
                Layout.fillWidth: true
                Layout.topMargin: Style.spacingMedium
                visible: page.experienceAvailable
                spacing: Style.spacingSmall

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
                InlineList {
                    objectName: "reportCarList"
                    spacing: Style.spacingSmall
                    Layout.fillWidth: true
                    maxHeight: view.height
                    reuseItems: true
                    model: ReportThingsProxy {
                        id: cars
                        things: page.engine ? page.engine.thingManager.things : null
                        shownInterface: "electricvehicle"
                    }
                    // The choice is the manager's: a row that comes into
                    // sight again, or stands for another car, shows it.
                    delegate: CheckBox {
                        id: carRow
                        objectName: index < 0 ? "" : "reportCar_" + model.name
                        width: ListView.view.width
                        text: model.name
                        property string thingId: model.id
                        checked: sessions.carsToReportCount >= 0 && sessions.carInReport(thingId)
                        contentItem: Label {
                            leftPadding: carRow.indicator.width + carRow.spacing
                            text: carRow.text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                        }
                        onToggled: {
                            if (checked)
                                sessions.addCarToReport(thingId)
                            else
                                sessions.removeCarFromReport(thingId)
                            checked = Qt.binding(function() { return sessions.carsToReportCount >= 0 && sessions.carInReport(carRow.thingId) })
                        }
                    }
                }
                Button {
                    id: sendReportButton
                    objectName: "sendReportButton"
                    text: qsTr("Send report")
                    onClicked: reportReplies.send(sessions.sendReport(), qsTr("Send a report"),
                                                  page.unsentText(qsTr("Send a report")))
                }
                Banner {
                    objectName: "reportNowAnswer"
                    Layout.fillWidth: true
                    tracker: reportReplies
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmProfileDialog"
    }
}
