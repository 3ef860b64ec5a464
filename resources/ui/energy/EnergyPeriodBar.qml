import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../logs"

// The period of an energy page: a day, week, month or year up to now, or a
// chosen period, paged back and forth by its length.
ColumnLayout {
    id: bar

    property EnergyStatistics statistics: null
    // While the page's samples are being asked for.
    property bool busy: false

    spacing: 0

    HistoryRangeDialog {
        id: rangeDialog
        onChosen: function(from, to) { bar.statistics.choose(from, to) }
    }

    RowLayout {
        Layout.fillWidth: true
        ComboBox {
            id: spanChoice
            objectName: "energySpanChoice"
            implicitContentWidthPolicy: ComboBox.WidestText
            Layout.minimumWidth: implicitWidth
            model: [qsTr("Day"), qsTr("Week"), qsTr("Month"), qsTr("Year"), qsTr("Chosen period")]
            currentIndex: bar.statistics ? bar.statistics.span : 0
            onActivated: function(index) {
                if (index === EnergyStatistics.SpanChosen) {
                    currentIndex = Qt.binding(function() { return bar.statistics ? bar.statistics.span : 0 })
                    rangeDialog.openFor(bar.statistics.windowStart, bar.statistics.windowEnd)
                } else {
                    bar.statistics.offset = 0
                    bar.statistics.span = index
                }
            }
        }
        Button {
            objectName: "energyRangeButton"
            Layout.minimumWidth: implicitWidth
            text: qsTr("Choose…")
            flat: true
            onClicked: rangeDialog.openFor(bar.statistics.windowStart, bar.statistics.windowEnd)
        }
        Item {
            Layout.fillWidth: true
        }
        BusyIndicator {
            objectName: "energyHistoryBusy"
            running: bar.busy
            implicitWidth: Style.smallControlHeight
            implicitHeight: Style.smallControlHeight
        }
    }
    RowLayout {
        Layout.fillWidth: true
        ToolButton {
            objectName: "energyBackButton"
            text: "‹"
            font.pixelSize: Style.fontSizeHeadline
            Accessible.name: qsTr("Earlier")
            onClicked: bar.statistics.offset++
        }
        Label {
            objectName: "energyWindowText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: bar.statistics ? bar.statistics.windowText : ""
            wrapMode: Text.WordWrap
            font.pixelSize: bar.width < 480 ? Style.fontSizeSmall : Style.fontSizeBody
        }
        ToolButton {
            objectName: "energyForwardButton"
            text: "›"
            font.pixelSize: Style.fontSizeHeadline
            Accessible.name: qsTr("Later")
            enabled: bar.statistics !== null && !bar.statistics.atPresent
            onClicked: bar.statistics.offset--
        }
    }
}
