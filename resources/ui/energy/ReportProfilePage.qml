import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Adds a report profile, or changes one: its name, reporter and
// recipients, what it covers (all cars and chargers, chosen chargers or
// chosen cars), how often it goes out and at what time of day.
Item {
    id: page
    objectName: "reportProfilePage"

    property Engine engine: null
    property ChargingSessions sessions: null
    // The profile changed here; null for a new one.
    property ReportProfile profile: null
    property Item reportsPage: null
    property string title: profile ? qsTr("Edit report profile") : qsTr("New report profile")

    // The things chosen and the recipients typed, read in C++.
    ReportProfileForm {
        id: form
    }
    readonly property var recipients: form.recipients(recipientsField.text)

    Component.onCompleted: {
        if (!profile) {
            anchorField.text = Qt.formatDate(new Date(), "yyyy-MM-dd")
            sendTimeField.text = "07:00"
            return
        }
        nameField.text = profile.name
        reporterField.text = profile.reporterName
        recipientsField.text = profile.recipientEmails.join(", ")
        selectionBox.currentIndex = Math.max(0, selectionBox.indexOfValue(profile.selectionType))
        periodBox.currentIndex = Math.max(0, periodBox.indexOfValue(profile.reportPeriod))
        dayCountBox.value = profile.customDayCount
        anchorField.text = isNaN(profile.customAnchorDate.getTime()) ? "" : Qt.formatDate(profile.customAnchorDate, "yyyy-MM-dd")
        sendTimeField.text = isNaN(profile.sendTime.getTime()) ? "" : Qt.formatTime(profile.sendTime, "HH:mm")
        form.load(profile)
    }

    readonly property bool valid: nameField.text.trim().length > 0 && recipients.length > 0
                                  && /^\d\d:\d\d$/.test(sendTimeField.text)
                                  && (periodBox.currentValue !== ReportProfile.ReportPeriodCustomDays
                                      || /^\d\d\d\d-\d\d-\d\d$/.test(anchorField.text))

    function save() {
        var selection = selectionBox.currentValue
        var map = {
            "name": nameField.text.trim(),
            "enabled": profile ? profile.enabled : true,
            "reporterName": reporterField.text.trim(),
            "recipientEmails": recipients,
            "selectionType": selection,
            "selectedThingIds": selection === ReportProfile.ReportSelectionTypeAll ? [] : form.selectedThingIds,
            "reportPeriod": periodBox.currentValue,
            "customDayCount": dayCountBox.value,
            "customAnchorDate": anchorField.text,
            "sendTime": sendTimeField.text
        }
        var commandId
        if (profile) {
            map["reportProfileId"] = profile.reportProfileId.toString()
            commandId = sessions.updateReportProfile(map)
        } else {
            commandId = sessions.addReportProfile(map)
        }
        if (reportsPage)
            reportsPage.track(commandId, profile ? qsTr("Save %1").arg(map.name) : qsTr("Add %1").arg(map.name))
        if (commandId >= 0)
            StackView.view.pop()
        else
            notSent.visible = true
    }

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: fields.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: fields
            width: Math.min(page.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (page.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacing

            Label { text: qsTr("Name") }
            TextField {
                id: nameField
                objectName: "profileNameField"
                Layout.fillWidth: true
            }
            Label { text: qsTr("Reporter") }
            TextField {
                id: reporterField
                objectName: "profileReporterField"
                Layout.fillWidth: true
                placeholderText: qsTr("The name the report is sent under")
            }
            Label { text: qsTr("Recipients") }
            TextField {
                id: recipientsField
                objectName: "profileRecipientsField"
                Layout.fillWidth: true
                placeholderText: qsTr("E-mail addresses, separated by commas")
                inputMethodHints: Qt.ImhEmailCharactersOnly
            }

            Label { text: qsTr("Covers") }
            ComboBox {
                id: selectionBox
                objectName: "profileSelectionBox"
                Layout.fillWidth: true
                textRole: "text"
                valueRole: "value"
                model: [
                    { "text": qsTr("All cars and chargers"), "value": ReportProfile.ReportSelectionTypeAll },
                    { "text": qsTr("Chosen chargers"), "value": ReportProfile.ReportSelectionTypeChargers },
                    { "text": qsTr("Chosen cars"), "value": ReportProfile.ReportSelectionTypeCars }
                ]
            }
            ListPlaceholder {
                objectName: "profileThingsPlaceholder"
                Layout.fillWidth: true
                loading: page.engine !== null && page.engine.thingManager.fetchingData
                count: profileThings.count
            }
            // The choice is the form's: a row that comes into sight again,
            // or stands for another thing, shows its thing's.
            InlineList {
                id: profileThings
                objectName: "profileThingList"
                spacing: Style.spacing
                Layout.fillWidth: true
                maxHeight: view.height
                reuseItems: true
                model: ReportThingsProxy {
                    things: page.engine ? page.engine.thingManager.things : null
                    shownInterface: selectionBox.currentValue === ReportProfile.ReportSelectionTypeCars ? "electricvehicle"
                                  : selectionBox.currentValue === ReportProfile.ReportSelectionTypeChargers ? "evcharger" : ""
                }
                delegate: CheckBox {
                    id: thingRow
                    objectName: index < 0 ? "" : "profileThing_" + model.name
                    width: ListView.view.width
                    text: model.name
                    property string thingId: model.id
                    checked: form.selectedThingIds.length >= 0 && form.isChosen(thingId)
                    contentItem: Label {
                        leftPadding: thingRow.indicator.width + thingRow.spacing
                        text: thingRow.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                    onToggled: {
                        form.choose(thingId, checked)
                        checked = Qt.binding(function() { return form.selectedThingIds.length >= 0 && form.isChosen(thingRow.thingId) })
                    }
                }
            }

            Label { text: qsTr("Period") }
            ComboBox {
                id: periodBox
                objectName: "profilePeriodBox"
                Layout.fillWidth: true
                textRole: "text"
                valueRole: "value"
                currentIndex: 1
                model: [
                    { "text": qsTr("Weekly"), "value": ReportProfile.ReportPeriodWeekly },
                    { "text": qsTr("Monthly"), "value": ReportProfile.ReportPeriodMonthly },
                    { "text": qsTr("Quarterly"), "value": ReportProfile.ReportPeriodQuarterly },
                    { "text": qsTr("Every few days"), "value": ReportProfile.ReportPeriodCustomDays }
                ]
            }
            // The fields have labels of their own, and the period reads as one
            // sentence below them: the number decides the words around it in
            // many languages, so no sentence is built from a label and a field.
            GridLayout {
                Layout.fillWidth: true
                visible: periodBox.currentValue === ReportProfile.ReportPeriodCustomDays
                columns: 2
                Label { text: qsTr("Days in a period") }
                SpinBox {
                    id: dayCountBox
                    objectName: "profileDayCount"
                    from: 1
                    to: 365
                    value: 30
                }
                Label { text: qsTr("Counted from") }
                TextField {
                    id: anchorField
                    objectName: "profileAnchorDate"
                    Layout.fillWidth: true
                    placeholderText: "yyyy-MM-dd"
                    inputMask: "9999-99-99"
                }
                Label {
                    objectName: "profileCustomPeriod"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    text: anchorField.acceptableInput
                          ? qsTr("A report every %n day(s), counted from %1.", "", dayCountBox.value).arg(anchorField.text)
                          : qsTr("A report every %n day(s).", "", dayCountBox.value)
                }
            }
            Label { text: qsTr("Send time") }
            TextField {
                id: sendTimeField
                objectName: "profileSendTime"
                placeholderText: "HH:mm"
                inputMask: "99:99"
            }

            Banner {
                id: notSent
                objectName: "profileNotSent"
                Layout.fillWidth: true
                visible: false
                error: true
                text: qsTr("Nothing was sent: the server is not reachable or keeps no report profiles.")
            }

            Button {
                objectName: "profileSaveButton"
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: Style.spacing
                text: page.profile ? qsTr("Save") : qsTr("Add")
                enabled: page.valid
                highlighted: true
                onClicked: page.save()
            }
        }
    }
}
