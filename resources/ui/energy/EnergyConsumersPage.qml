import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import Zintu 1.0
import ZintuApp.Charts 1.0
import "../components"
import "../logs"

// The power of each consumer over a day, week, month, year or a chosen
// period, fetched through one loader that asks once for all the consumers
// lacking the same part of the window, with each consumer's current power
// and, beside the charts, what could not be loaded. Below the charts,
// a switch per consumer shows it in the energy view or hides it there; a
// hidden consumer carries the tag "hiddenInEnergyView" on the server.
Flickable {
    id: page
    objectName: "energyConsumersPage"

    property Item view: null
    readonly property Engine engine: view ? view.boundEngine : null

    // The window and its sample rate; there are no bars here.
    EnergyStatistics {
        id: period
        objectName: "consumersPeriod"
    }
    readonly property date windowStart: period.windowStart
    readonly property date windowEnd: period.windowEnd

    function reload() {
        period.refresh()
        powerLoader.fetchLogs()
    }

    onEngineChanged: if (engine) Qt.callLater(reload)
    // A chosen period may move only its end; the loader asks for what it
    // has not asked for yet.
    onWindowStartChanged: Qt.callLater(reload)
    onWindowEndChanged: Qt.callLater(reload)
    Component.onCompleted: Qt.callLater(reload)

    // Powers in watts or kilowatts, as on the other energy pages.
    EnergyFlows {
        id: powerWords
    }

    ThingPowerLogsLoader {
        id: powerLoader
        objectName: "thingPowerLogsLoader"
        engine: page.engine
        sampleRate: period.sampleRate
        startTime: page.windowStart
        endTime: page.windowEnd
        onSampleRateChanged: Qt.callLater(page.reload)
    }

    clip: true
    contentHeight: cards.implicitHeight + 2 * Style.spacingLarge

    ThingsProxy {
        id: consumers
        objectName: "shownConsumers"
        engine: page.engine
        shownInterfaces: ["smartmeterconsumer"]
        hideTagId: "hiddenInEnergyView"
    }

    // Every consumer, hidden ones too, for the switches.
    ThingsProxy {
        id: allConsumers
        objectName: "allConsumers"
        engine: page.engine
        shownInterfaces: ["smartmeterconsumer"]
    }

    // The cards in sight are made at once, and with them their models:
    // their things join the loader's first request. A card that comes
    // into sight later joins on its own; each keeps its chart's models,
    // so none is reused for another consumer.
    Column {
        id: cards
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: page.width - 2 * Style.spacingLarge
        spacing: Style.spacingMedium

        EnergyPeriodBar {
            width: cards.width
            statistics: period
            busy: powerLoader.fetchingData
        }

        // Says while the consumers' samples are on their way, and what of
        // them could not be loaded, and why, with a button that asks again.
        ListPlaceholder {
            objectName: "energyConsumersFailure"
            width: cards.width
            count: 1
            fetches: powerLoader
            loading: powerLoader.listStates["samples"] === ListState.OnItsWay
            loadingText: qsTr("Loading the consumers' power…")
        }

        ListPlaceholder {
            objectName: "noConsumersNote"
            width: cards.width
            horizontalAlignment: Text.AlignHCenter
            color: Style.foregroundColor
            loading: page.engine !== null && page.engine.thingManager.fetchingData
            count: consumerCards.count
            emptyText: allConsumers.count > 0 ? qsTr("Every consumer is hidden from the energy view.")
                                              : qsTr("No consumers measure their power.")
        }

        InlineList {
            id: consumerCards
            objectName: "consumerCards"
            width: cards.width
            maxHeight: page.height
            spacing: cards.spacing
            model: consumers
            delegate: consumerCard
        }

        Label {
            visible: allConsumers.count > 0
            topPadding: Style.spacingMedium
            font.bold: true
            color: Style.accentColor
            text: qsTr("Consumers in the energy view")
        }

        // Each row keeps the answer to its switch.
        InlineList {
            id: visibilityRows
            objectName: "consumerVisibilityList"
            width: cards.width
            maxHeight: page.height
            spacing: cards.spacing
            model: allConsumers
            delegate: ColumnLayout {
                id: visibilityRow
                objectName: "consumerVisibility_" + model.name
                width: cards.width
                spacing: Style.spacingTiny

                readonly property Thing thing: allConsumers.get(index)

                TagWatcher {
                    id: hiddenWatcher
                    tags: page.engine ? page.engine.tagsManager.tags : null
                    thingId: visibilityRow.thing ? visibilityRow.thing.id : "{00000000-0000-0000-0000-000000000000}"
                    tagId: "hiddenInEnergyView"
                }

                // The answer to the switch shows in its row.
                RequestTracker {
                    id: rowReplies
                    quietSuccess: true
                }

                function settle(commandId, error) {
                    rowReplies.settle(commandId, ReplyInDelivery.outcome(error === TagsManager.TagErrorNoError),
                                      qsTr("The server did not take the change."))
                }

                Connections {
                    target: page.engine ? page.engine.tagsManager : null
                    function onAddTagReply(commandId, error) { visibilityRow.settle(commandId, error) }
                    function onRemoveTagReply(commandId, error) { visibilityRow.settle(commandId, error) }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "consumerName"
                        Layout.fillWidth: true
                        text: visibilityRow.thing ? visibilityRow.thing.name : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    // The heading above says what the switches do: a label
                    // repeated on every row would leave the names no room.
                    Switch {
                        objectName: "showInEnergyViewSwitch"
                        Accessible.name: qsTr("Show in the energy view")
                        checked: hiddenWatcher.tag === null
                        enabled: page.engine !== null && visibilityRow.thing !== null && !rowReplies.busy
                        onToggled: {
                            var id = visibilityRow.thing.id.toString()
                            var manager = page.engine.tagsManager
                            if (checked)
                                rowReplies.send(manager.untagThing(id, "hiddenInEnergyView"), qsTr("Show in the energy view"))
                            else
                                rowReplies.send(manager.tagThing(id, "hiddenInEnergyView", "1"), qsTr("Hide from the energy view"))
                            // The server's tag says what is shown.
                            checked = Qt.binding(function() { return hiddenWatcher.tag === null })
                        }
                    }
                }
                Banner {
                    objectName: "consumerVisibilityAnswer"
                    Layout.fillWidth: true
                    tracker: rowReplies
                }
            }
        }
    }

    Component {
        id: consumerCard
    Rectangle {
        id: card
        objectName: "consumerCard_" + model.name
        width: cards.width
        height: 200
        radius: Style.radiusSmall
        color: Style.tileColor

        readonly property Thing thing: consumers.get(index)

        ThingPowerLogs {
            id: thingLogs
            objectName: "thingPowerLogs"
            engine: page.engine
            thingId: card.thing ? card.thing.id : ""
            loader: powerLoader
            sampleRate: period.sampleRate
            live: period.atPresent
            startTime: page.windowStart
            endTime: page.windowEnd
        }

        EnergySeries {
            objectName: "consumerSeries"
            logs: thingLogs
            series: powerSeries
            valueName: "currentPower"
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Style.spacing
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: card.thing ? card.thing.name : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Style.fontSizeLarge
                }
                // Drawn only while the window's samples are in: the current
                // values come with them.
                Label {
                    id: currentPower
                    objectName: "consumerCurrentPower"
                    text: liveEntry && thingLogs.listState === ListState.In
                          ? qsTr("%1 now").arg(powerWords.powerText(liveEntry.currentPower)) : ""
                    color: Style.secondaryColor
                    property var liveEntry: thingLogs.liveEntry()
                    Connections {
                        target: thingLogs
                        function onLiveEntryChanged(entry) { currentPower.liveEntry = entry }
                    }
                }
            }
            ChartView {
                id: consumerChart
                Layout.fillWidth: true
                Layout.fillHeight: true
                antialiasing: true
                // Axis numbers as the user's locale writes them ("1,5").
                localizeNumbers: true
                legend.visible: false
                backgroundColor: Style.tileColor
                plotAreaColor: Style.tileColor
                margins.left: 0
                margins.right: 4
                margins.top: 0
                margins.bottom: 0
                // Labelled at round times by TimeTicks; these keep the room.
                DateTimeAxis {
                    id: consumerTime
                    min: page.windowStart
                    max: page.windowEnd
                    tickCount: 2
                    format: "dd.MM."
                    labelsColor: "transparent"
                    gridVisible: false
                    labelsFont.pixelSize: Style.fontSizeCaption
                }
                ValueAxis {
                    id: consumerPower
                    min: 0
                    max: thingLogs.maxValue > 0 ? thingLogs.maxValue * 1.1 : 1
                    tickCount: 3
                    labelFormat: "%.0f W"
                    labelsColor: Style.secondaryColor
                    gridLineColor: Qt.rgba(Style.secondaryColor.r, Style.secondaryColor.g, Style.secondaryColor.b, 0.25)
                    labelsFont.pixelSize: Style.fontSizeCaption
                }
                TimeTicks {
                    anchors.fill: parent
                    ticks: period.ticks
                    area: consumerChart.plotArea
                }
                AreaSeries {
                    axisX: consumerTime
                    axisY: consumerPower
                    color: Qt.rgba(0.12, 0.53, 0.9, 0.35)
                    borderColor: "#1e88e5"
                    upperSeries: LineSeries { id: powerSeries }
                }
            }
        }
    }
}
}
