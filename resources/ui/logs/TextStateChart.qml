import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"
import "Sources.js" as Sources

// The history of a text state over the page's period as a timeline: one
// span per value, from one change to the next, labelled with the value as
// the thing's class shows it. A tap on a span tells its value and when it
// held; the newest is told at first. The log is paged back from now until it
// tells the value at the period's start.
Item {
    id: root

    property Engine engine: null
    property Thing thing: null
    property StateType stateType: null
    property bool newerLog: false
    property date windowStart
    property date windowEnd
    property var ticks: []
    readonly property alias timeline: spans
    readonly property bool loading: feed.item !== null && feed.item.logs.busy
    // The span told below the bar; -1 for the newest.
    property int chosenSpan: -1
    readonly property int toldSpan: chosenSpan >= 0 && chosenSpan < spans.count ? chosenSpan : spans.count - 1

    implicitHeight: column.implicitHeight

    // Light tints of distinct hues, which keep the label readable in both
    // styles.
    readonly property var shades: [Qt.rgba(0.18, 0.49, 0.2, 0.35), Qt.rgba(0.12, 0.53, 0.9, 0.35),
                                   Qt.rgba(0.98, 0.66, 0.15, 0.35), Qt.rgba(0.56, 0.14, 0.67, 0.35),
                                   Qt.rgba(0.0, 0.54, 0.48, 0.35), Qt.rgba(0.9, 0.29, 0.1, 0.35)]
    function shadeColor(shade) {
        return shades[shade % shades.length]
    }

    StateTimeline {
        id: spans
        objectName: "textTimeline_" + (root.stateType ? root.stateType.name : "")
        logs: feed.item ? feed.item.logs : null
        stateType: root.stateType
        valueName: root.stateType ? root.stateType.name : ""
        from: root.windowStart
        to: root.windowEnd
        onModelReset: root.chosenSpan = -1
    }

    // Inset as a chart's own background is, so that the cards line up.
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Style.spacing
        anchors.rightMargin: Style.spacing
        color: Style.tileColor
        radius: Style.radiusSmall
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Style.spacingSmall

        Label {
            Layout.fillWidth: true
            Layout.topMargin: Style.spacingSmall
            Layout.leftMargin: Style.spacing
            Layout.rightMargin: Style.spacing
            horizontalAlignment: Text.AlignHCenter
            text: root.stateType ? root.stateType.displayName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Style.foregroundColor
            font.pixelSize: Style.fontSizeBody
        }

        Item {
            id: band
            objectName: "textTimelineBand"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingHuge
            Layout.rightMargin: Style.spacingHuge
            Layout.preferredHeight: Style.controlHeight

            Repeater {
                model: spans
                delegate: Rectangle {
                    objectName: "timelineSpan"
                    required property int index
                    required property string label
                    required property real startFraction
                    required property real widthFraction
                    required property int shade
                    x: startFraction * band.width
                    width: Math.max(1, widthFraction * band.width)
                    height: band.height
                    color: root.shadeColor(shade)
                    border.width: index === root.toldSpan ? 2 : 0
                    border.color: Style.accentColor

                    Label {
                        anchors.fill: parent
                        anchors.leftMargin: Style.spacingSmall
                        anchors.rightMargin: Style.spacingSmall
                        visible: parent.width > 3 * Style.spacing
                        text: parent.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        color: Style.foregroundColor
                        font.pixelSize: Style.fontSizeSmall
                    }
                    TapHandler {
                        onTapped: root.chosenSpan = index
                    }
                }
            }

            // Entries that could not be loaded are said, with Ask again:
            // never a period without data.
            ListPlaceholder {
                objectName: "chartNoData"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                horizontalAlignment: Text.AlignHCenter
                count: spans.count
                loading: root.loading
                loadingText: count === 0 ? qsTr("Loading…") : ""
                notOfferedText: qsTr("This server does not offer its log.")
                fetches: feed.item ? feed.item.logs : null
                states: feed.item ? feed.item.logs.listStates : ({})
                emptyText: qsTr("No data for this period")
            }
        }

        // Room for the tick labels that the ticks draw below the band.
        Item {
            Layout.preferredHeight: Style.fontSizeCaption + Style.spacingSmall
        }

        Label {
            objectName: "timelineSpanText"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacing
            Layout.rightMargin: Style.spacing
            Layout.bottomMargin: Style.spacingSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: spans.count > 0
            textFormat: Text.PlainText
            color: Style.secondaryColor
            font.pixelSize: Style.fontSizeSmall
            text: root.toldSpan >= 0 ? qsTr("%1: %2").arg(spans.labelAt(root.toldSpan)).arg(spans.timeTextAt(root.toldSpan)) : ""
        }
    }

    TimeTicks {
        anchors.fill: parent
        ticks: root.ticks
        area: Qt.rect(band.x, band.y, band.width, band.height)
        linesVisible: false
    }

    Loader {
        id: feed
        active: root.engine !== null && root.thing !== null && root.stateType !== null
        sourceComponent: root.newerLog ? newerLogs : olderLogs
    }

    Component {
        id: olderLogs
        Item {
            readonly property LogsModel logs: LogsModel {
                engine: root.engine
                thingId: root.thing.id
                typeIds: [String(root.stateType.id)]
                sourceFilter: LogsModel.SourceStates
                live: true
                viewStartTime: root.windowStart
            }
        }
    }

    Component {
        id: newerLogs
        Item {
            readonly property NewLogsModel logs: NewLogsModel {
                engine: root.engine
                source: Sources.state(root.thing, root.stateType.name)
                sortOrder: Qt.DescendingOrder
                fetchBlockSize: 100
                live: true
            }
        }
    }
}
