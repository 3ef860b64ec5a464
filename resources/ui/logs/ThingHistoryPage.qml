import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// A thing's history: its numeric states as lines, its bool states as steps
// and its text states as timelines of their values, or one numeric state
// as bars, over the last 6 hours, 24 hours or 7 days or a chosen period,
// paged back and forth; and its events and actions; all of it live.
// Servers below protocol 8.0 keep the older log format, later ones the
// newer one.
FocusScope {
    id: page
    objectName: "thingHistoryPage"

    property Thing thing: null
    property Engine engine: null
    property StackView stack: null
    // Kept while the thing object is gone during a reconnect, so that the
    // page can be given the new one.
    property string thingId: ""
    property string thingName: ""
    onThingChanged: if (thing) { thingId = thing.id.toString(); thingName = thing.name }
    Component.onCompleted: if (thing) { thingId = thing.id.toString(); thingName = thing.name }
    readonly property string title: qsTr("History of %1").arg(thing ? thing.name : thingName)

    readonly property bool newerLog: engine !== null && engine.jsonRpcClient.ensureServerVersion("8.0")

    // The period of the charts and the bars; while it ends now, the clock
    // moves it on each minute.
    HistoryPeriod {
        id: period
        objectName: "historyPeriod"
    }
    readonly property int chartsTab: 0
    readonly property int eventsTab: 2
    readonly property date windowStart: period.start
    readonly property date windowEnd: period.end
    readonly property int sampleRate: period.sampleRate

    Timer {
        interval: 60 * 1000
        running: true
        repeat: true
        onTriggered: period.refresh()
    }

    // The period takes a range that begins before now.
    HistoryRangeDialog {
        id: rangeDialog
        onChosen: function(from, to) { period.choose(from, to) }
    }

    function isNumeric(stateType) {
        return stateType !== null && ["double", "int", "uint"].indexOf(String(stateType.type).toLowerCase()) >= 0
    }
    function isBool(stateType) {
        return stateType !== null && String(stateType.type).toLowerCase() === "bool"
    }
    // Words, and numbers that stand for one of a few values.
    function isText(stateType) {
        return stateType !== null && !isBool(stateType)
                && (String(stateType.type).toLowerCase() === "qstring" || String(stateType.type).toLowerCase() === "string"
                    || stateType.possibleValues.length > 0)
    }
    function chartOf(stateType) {
        return isText(stateType) ? textChart : isBool(stateType) ? boolChart : numericChart
    }

    ColumnLayout {
        width: Math.min(parent.width, 960)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        TabBar {
            id: tabs
            objectName: "historyTabs"
            Layout.fillWidth: true
            FittingTabButton {
                objectName: "historyChartsTab"
                text: qsTr("Charts")
            }
            FittingTabButton {
                objectName: "historyBarsTab"
                text: qsTr("Bars")
            }
            FittingTabButton {
                objectName: "historyEventsTab"
                text: qsTr("Events and actions")
            }
        }

        // The period, which the charts and the bars share. Where the note
        // and the choice do not fit side by side, the note goes above.
        GridLayout {
            id: periodChoice
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacing
            Layout.rightMargin: Style.spacing
            Layout.topMargin: Style.spacing
            visible: tabs.currentIndex !== page.eventsTab
            readonly property bool roomy: width >= shadedWords.advanceWidth + spanBox.implicitWidth
                                                   + rangeButton.implicitWidth + 2 * columnSpacing
            columns: roomy ? 3 : 2
            TextMetrics {
                id: shadedWords
                font: shadedNote.font
                text: shadedNote.text
            }
            Label {
                id: shadedNote
                objectName: "shadedNote"
                Layout.fillWidth: true
                Layout.columnSpan: periodChoice.roomy ? 1 : 2
                text: qsTr("Shaded: not connected")
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                font.pixelSize: Style.fontSizeSmall
                opacity: tabs.currentIndex === page.chartsTab && page.thing !== null
                         && page.thing.thingClass.stateTypes.findByName("connected") !== null ? 1 : 0
            }
            ComboBox {
                id: spanBox
                objectName: "historySpanBox"
                // The note beside it wraps rather than the choice.
                implicitContentWidthPolicy: ComboBox.WidestText
                Layout.minimumWidth: implicitWidth
                model: [qsTr("6 hours"), qsTr("24 hours"), qsTr("7 days"), qsTr("Chosen period")]
                currentIndex: period.span
                onActivated: function(index) {
                    if (index === HistoryPeriod.SpanChosen) {
                        currentIndex = Qt.binding(function() { return period.span })
                        rangeDialog.openFor(period.start, period.end)
                    } else {
                        period.span = index
                    }
                }
            }
            Button {
                id: rangeButton
                objectName: "historyRangeButton"
                Layout.minimumWidth: implicitWidth
                text: qsTr("Choose…")
                flat: true
                onClicked: rangeDialog.openFor(period.start, period.end)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacing
            Layout.rightMargin: Style.spacing
            visible: tabs.currentIndex !== page.eventsTab
            ToolButton {
                objectName: "historyBackButton"
                text: "‹"
                font.pixelSize: Style.fontSizeHeadline
                Accessible.name: qsTr("Earlier")
                onClicked: period.back()
            }
            Label {
                objectName: "historyPeriodText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: period.text
                font.pixelSize: page.width < 480 ? Style.fontSizeSmall : Style.fontSizeBody
            }
            ToolButton {
                objectName: "historyForwardButton"
                text: "›"
                font.pixelSize: Style.fontSizeHeadline
                Accessible.name: qsTr("Later")
                enabled: !period.atPresent
                onClicked: period.forward()
            }
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            // Lines and steps.
            ColumnLayout {
                spacing: 0
                Flickable {
                    id: charts
                    objectName: "historyCharts"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentHeight: chartColumn.implicitHeight
                    ScrollBar.vertical: ScrollBar {}

                    ColumnLayout {
                        id: chartColumn
                        width: charts.width
                        spacing: Style.spacing
                        Repeater {
                            model: page.thing ? page.thing.thingClass.stateTypes : null
                            delegate: Loader {
                                Layout.fillWidth: true
                                Layout.leftMargin: Style.spacing
                                Layout.rightMargin: Style.spacing
                                Layout.preferredHeight: item ? item.implicitHeight : 0
                                readonly property StateType stateType: page.thing ? page.thing.thingClass.stateTypes.get(index) : null
                                active: page.isNumeric(stateType) || page.isBool(stateType) || page.isText(stateType)
                                sourceComponent: page.chartOf(stateType)
                            }
                        }
                    }
                }
            }

            // Bars of one numeric state.
            ColumnLayout {
                spacing: 0
                Flow {
                    Layout.fillWidth: true
                    Layout.margins: Style.spacing
                    spacing: Style.spacingSmall
                    Repeater {
                        model: page.thing ? page.thing.thingClass.stateTypes : null
                        delegate: RadioButton {
                            id: stateChoice
                            readonly property StateType stateType: page.thing ? page.thing.thingClass.stateTypes.get(index) : null
                            // The state's name is the server's: a plain label,
                            // never the button's own text.
                            readonly property string label: stateType ? stateType.displayName : ""
                            objectName: "barsState_" + (stateType ? stateType.name : "")
                            visible: page.isNumeric(stateType) && !page.isText(stateType)
                            width: visible ? implicitWidth : 0
                            Accessible.name: label
                            // A fixed word of the button's own, never drawn
                            // (the label is): without a text the button would
                            // centre its indicator.
                            text: qsTr("Show")
                            contentItem: Label {
                                text: stateChoice.label
                                textFormat: Text.PlainText
                                verticalAlignment: Text.AlignVCenter
                                leftPadding: stateChoice.indicator.width + stateChoice.spacing
                            }
                            checked: barsChart.stateType === stateType
                            onClicked: barsChart.stateType = stateType
                        }
                    }
                }
                StateBarsChart {
                    id: barsChart
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: Style.spacing
                    engine: page.engine
                    thing: page.thing
                    newerLog: page.newerLog
                    periodStart: page.windowStart
                    periodEnd: page.windowEnd
                    live: period.atPresent
                    stateType: {
                        if (!page.thing)
                            return null
                        var preferred = page.thing.thingClass.stateTypes.findByName("temperature")
                        return preferred ? preferred : null
                    }
                }
            }

            // Events and actions.
            ColumnLayout {
                spacing: 0
                GridLayout {
                    Layout.fillWidth: true
                    Layout.margins: Style.spacing
                    columns: width < 480 ? 2 : 4
                    Label {
                        text: qsTr("Event")
                        visible: eventBox.count > 0
                    }
                    PlainComboBox {
                        id: eventBox
                        objectName: "historyEventBox"
                        Layout.fillWidth: true
                        visible: count > 0
                        model: page.thing ? page.thing.thingClass.eventTypes : null
                        textRole: "displayName"
                        // A class lists its plain events after those of its states.
                        currentIndex: count - 1
                    }
                    Label {
                        text: qsTr("Action")
                        visible: actionBox.count > 0
                    }
                    PlainComboBox {
                        id: actionBox
                        objectName: "historyActionBox"
                        Layout.fillWidth: true
                        visible: count > 0
                        model: page.thing ? page.thing.thingClass.actionTypes : null
                        textRole: "displayName"
                        currentIndex: count - 1
                    }
                }
                ThingEventList {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    engine: page.engine
                    thing: page.thing
                    newerLog: page.newerLog
                    eventType: page.thing && eventBox.currentIndex >= 0 ? page.thing.thingClass.eventTypes.get(eventBox.currentIndex) : null
                    actionType: page.thing && actionBox.currentIndex >= 0 ? page.thing.thingClass.actionTypes.get(actionBox.currentIndex) : null
                }
            }
        }
    }

    Component {
        id: numericChart
        NumericStateChart {
            engine: page.engine
            thing: page.thing
            stateType: parent ? parent.stateType : null
            newerLog: page.newerLog
            windowStart: page.windowStart
            windowEnd: page.windowEnd
            ticks: period.ticks
            sampleRate: page.sampleRate
        }
    }

    Component {
        id: boolChart
        BoolStateChart {
            engine: page.engine
            thing: page.thing
            stateType: parent ? parent.stateType : null
            newerLog: page.newerLog
            windowStart: page.windowStart
            windowEnd: page.windowEnd
            live: period.atPresent
            ticks: period.ticks
            sampleRate: page.sampleRate
        }
    }

    Component {
        id: textChart
        TextStateChart {
            engine: page.engine
            thing: page.thing
            stateType: parent ? parent.stateType : null
            newerLog: page.newerLog
            windowStart: page.windowStart
            windowEnd: page.windowEnd
            ticks: period.ticks
        }
    }
}
