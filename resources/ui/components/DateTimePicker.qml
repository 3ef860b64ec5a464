import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0

// Asks for a day and a time of day in local time, to the minute: a month of
// days (arrow keys move the day, Page Up/Down the month) and two tumblers.
// openAt() shows a date-time; picked() hands the chosen one back. It asks for
// a time to come, or, with forPast, for one that has come.
ModalDialog {
    id: picker

    // The chosen day (its time of day is ignored) and the shown month.
    property var day: new Date()
    property int shownYear: day.getFullYear()
    property int shownMonth: day.getMonth()
    readonly property var chosen: new Date(day.getFullYear(), day.getMonth(), day.getDate(),
                                           hourTumbler.currentIndex, minuteTumbler.currentIndex, 0, 0)
    // Read again when the picker opens, so that "past" is judged then.
    property var now: new Date()
    readonly property bool past: chosen.getTime() <= now.getTime()
    property bool forPast: false
    // Only a time of day is asked for: no days, and no time is refused.
    property bool timeOnly: false
    // A time on the wrong side of now cannot be taken.
    readonly property bool refused: !timeOnly && (forPast ? !past : past)

    signal picked(var dateTime)

    function openAt(dateTime) {
        var shown = dateTime && !isNaN(dateTime.getTime()) ? dateTime : new Date()
        day = new Date(shown.getFullYear(), shown.getMonth(), shown.getDate())
        shownYear = day.getFullYear()
        shownMonth = day.getMonth()
        showTime(shown.getHours(), shown.getMinutes())
        now = new Date()
        open()
        if (timeOnly)
            hourTumbler.forceActiveFocus()
        else
            days.forceActiveFocus()
    }

    // A tumbler set while hidden keeps showing its old place: its view is
    // moved to the set one as well, and again once the picker is open.
    function showTime(hour, minute) {
        hourTumbler.currentIndex = hour
        minuteTumbler.currentIndex = minute
        hourTumbler.positionViewAtIndex(hour, Tumbler.Center)
        minuteTumbler.positionViewAtIndex(minute, Tumbler.Center)
    }
    onOpened: showTime(hourTumbler.currentIndex, minuteTumbler.currentIndex)

    // A date and a time of day to the minute, in the locale's short forms.
    function dateTimeText(dateTime) {
        return dateTime.toLocaleDateString(Qt.locale(), Locale.ShortFormat) + ", " + timeText(dateTime)
    }
    function timeText(dateTime) {
        return dateTime.toLocaleTimeString(Qt.locale(), Qt.locale().timeFormat(Locale.ShortFormat).replace(/[:.]ss/, ""))
    }

    function moveDay(offset) {
        day = new Date(day.getFullYear(), day.getMonth(), day.getDate() + offset)
        shownYear = day.getFullYear()
        shownMonth = day.getMonth()
    }

    function moveMonth(offset) {
        var first = new Date(shownYear, shownMonth + offset, 1)
        shownYear = first.getFullYear()
        shownMonth = first.getMonth()
    }

    function two(number) {
        return number < 10 ? "0" + number : String(number)
    }

    // The 42 days of the six weeks that hold the shown month.
    readonly property var gridDays: {
        var first = new Date(shownYear, shownMonth, 1)
        var lead = (first.getDay() - Qt.locale().firstDayOfWeek + 7) % 7
        var result = []
        for (var i = 0; i < 42; ++i)
            result.push(new Date(shownYear, shownMonth, 1 - lead + i))
        return result
    }

    preferredWidth: 380
    // A time on the wrong side of now is shown as such and cannot be taken.
    footer: DialogButtons {
        dialog: picker
        Button {
            objectName: "pickerCancel"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "pickerAccept"
            text: qsTr("OK")
            flat: true
            enabled: !picker.refused
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    onAccepted: if (!refused) picked(chosen)

    ColumnLayout {
        width: parent.width
        spacing: Style.spacing

        // Enter takes the shown date-time, wherever the focus is in the
        // picker.
        Keys.onReturnPressed: if (!picker.refused) picker.accept()
        Keys.onEnterPressed: if (!picker.refused) picker.accept()

        RowLayout {
            Layout.fillWidth: true
            visible: !picker.timeOnly
            ToolButton {
                objectName: "pickerPreviousMonth"
                text: "‹"
                font.pixelSize: Style.fontSizeTitle
                focusPolicy: Qt.NoFocus
                Accessible.name: qsTr("Previous month")
                onClicked: picker.moveMonth(-1)
            }
            Label {
                objectName: "pickerMonthTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                text: Qt.locale().standaloneMonthName(picker.shownMonth, Locale.LongFormat) + " " + picker.shownYear
            }
            ToolButton {
                objectName: "pickerNextMonth"
                text: "›"
                font.pixelSize: Style.fontSizeTitle
                focusPolicy: Qt.NoFocus
                Accessible.name: qsTr("Next month")
                onClicked: picker.moveMonth(1)
            }
        }

        GridLayout {
            id: days
            objectName: "pickerDays"
            Layout.fillWidth: true
            visible: !picker.timeOnly
            columns: 7
            rowSpacing: 0
            columnSpacing: 0
            focus: true
            activeFocusOnTab: true

            Keys.onLeftPressed: picker.moveDay(-1)
            Keys.onRightPressed: picker.moveDay(1)
            Keys.onUpPressed: picker.moveDay(-7)
            Keys.onDownPressed: picker.moveDay(7)
            Keys.onPressed: function(event) {
                if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                    var target = new Date(picker.day.getFullYear(), picker.day.getMonth() + (event.key === Qt.Key_PageUp ? -1 : 1),
                                          picker.day.getDate())
                    picker.day = target
                    picker.shownYear = target.getFullYear()
                    picker.shownMonth = target.getMonth()
                    event.accepted = true
                }
            }

            Repeater {
                model: 7
                delegate: Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Style.secondaryColor
                    font.pixelSize: Style.fontSizeSmall
                    text: Qt.locale().dayName((Qt.locale().firstDayOfWeek + index) % 7, Locale.ShortFormat)
                }
            }

            Repeater {
                model: picker.gridDays
                delegate: AbstractButton {
                    id: dayButton
                    readonly property bool inMonth: modelData.getMonth() === picker.shownMonth
                    // A day that has ended cannot hold a time to come, nor
                    // one still to start a time that has come.
                    readonly property bool closedDay: picker.forPast
                                                    ? new Date(modelData.getFullYear(), modelData.getMonth(),
                                                               modelData.getDate()).getTime() > picker.now.getTime()
                                                    : new Date(modelData.getFullYear(), modelData.getMonth(),
                                                               modelData.getDate() + 1).getTime() <= picker.now.getTime()
                    readonly property bool selected: modelData.getFullYear() === picker.day.getFullYear()
                                                     && modelData.getMonth() === picker.day.getMonth()
                                                     && modelData.getDate() === picker.day.getDate()
                    objectName: "pickerDay_" + modelData.getFullYear() + "-" + picker.two(modelData.getMonth() + 1)
                                + "-" + picker.two(modelData.getDate())
                    Layout.fillWidth: true
                    implicitHeight: Style.smallControlHeight
                    focusPolicy: Qt.NoFocus
                    enabled: !closedDay
                    text: modelData.getDate()
                    contentItem: Label {
                        text: dayButton.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: dayButton.closedDay ? 0.3 : dayButton.inMonth ? 1 : 0.6
                        color: dayButton.selected ? "#ffffff" : dayButton.closedDay ? Style.secondaryColor : Style.foregroundColor
                        font.bold: dayButton.selected
                    }
                    background: Rectangle {
                        anchors.centerIn: parent
                        width: 34
                        height: 34
                        radius: 17
                        color: dayButton.selected ? Style.accentColor : "transparent"
                        border.color: dayButton.selected || !days.activeFocus ? "transparent" : Style.accentColor
                        border.width: dayButton.selected ? 0 : 1
                        visible: dayButton.selected || dayButton.hovered
                    }
                    onClicked: picker.day = new Date(modelData.getFullYear(), modelData.getMonth(), modelData.getDate())
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Style.spacingSmall
            Label {
                text: qsTr("Time")
                Layout.rightMargin: Style.spacingMedium
            }
            TimeWheel {
                id: hourTumbler
                objectName: "pickerHour"
                model: 24
            }
            Label {
                text: ":"
                font.pixelSize: Style.fontSizeTitle
            }
            TimeWheel {
                id: minuteTumbler
                objectName: "pickerMinute"
                model: 60
            }
        }

        Label {
            objectName: "pickerChosenText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: picker.timeOnly ? picker.timeText(picker.chosen)
                  : !picker.refused ? picker.dateTimeText(picker.chosen)
                                  : picker.forPast ? qsTr("%1 — still to come").arg(picker.dateTimeText(picker.chosen))
                                                   : qsTr("%1 — in the past").arg(picker.dateTimeText(picker.chosen))
            color: picker.refused ? Style.errorColor : Style.secondaryColor
        }
    }
}
