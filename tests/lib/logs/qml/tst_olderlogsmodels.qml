import QtQuick
import QtCharts
import QtTest
import Zintu 1.0

// The two models of the older log format as the history pages and the state
// graph declare them: the engine and the filters set at creation, a view
// bound to the count that asks for more as it scrolls, and a chart's line
// series handed over to draw into.
TestCase {
    id: testCase
    name: "OlderLogsModels"
    when: windowShown
    width: 640
    height: 480

    Component {
        id: historyPage

        ListView {
            id: view
            property alias logs: logsModel
            width: 300
            height: 200
            clip: true
            model: LogsModel {
                id: logsModel
                engine: testEngine
                thingId: server.thingId
                typeIds: [server.buttonPressed, server.boost]
                sourceFilter: LogsModel.SourceEvents | LogsModel.SourceActions
                live: true
                fetchBlockSize: 20
            }
            header: Text {
                text: qsTr("%n entries", "", logsModel.count)
            }
            delegate: Text {
                width: view.width
                height: 20
                text: model.timestamp.toLocaleString() + " " + model.typeId
            }
        }
    }

    Component {
        id: stateGraph

        Item {
            property alias logs: graphLogs
            property alias series: temperatureSeries
            width: 400
            height: 300

            ChartView {
                anchors.fill: parent
                legend.visible: false

                DateTimeAxis {
                    id: timeAxis
                    min: server.historyStart
                    max: new Date()
                }
                ValueAxis {
                    id: valueAxis
                    min: graphLogs.minValue === undefined ? 0 : graphLogs.minValue - 1
                    max: graphLogs.maxValue === undefined ? 1 : graphLogs.maxValue + 1
                }
                LineSeries {
                    id: temperatureSeries
                    axisX: timeAxis
                    axisY: valueAxis
                }
            }

            LogsModelNg {
                id: graphLogs
                engine: testEngine
                thingId: server.thingId
                typeIds: [server.temperature]
                live: true
                graphSeries: temperatureSeries
                viewStartTime: timeAxis.min
            }
        }
    }

    function test_aHistoryPageListsAndFollowsTheThingsEventsAndActions() {
        const page = createTemporaryObject(historyPage, testCase)
        verify(page)
        const logged = server.eventsAndActions
        tryVerify(() => page.logs.count >= 20 && !page.logs.busy, 5000)
        verify(page.logs.count < logged)

        // Scrolling to the end asks for the older pages.
        tryVerify(() => {
            page.positionViewAtEnd()
            return page.logs.count === logged
        }, 10000)
        verify(!page.logs.canFetchMore(page.logs.index(-1, -1)))
        const types = [String(server.buttonPressed), String(server.boost)]
        for (let row = 0; row < page.logs.count; ++row)
            verify(types.indexOf(String(page.logs.get(row).typeId)) >= 0, "row " + row)
        verify(page.logs.get(0).timestamp > page.logs.get(page.logs.count - 1).timestamp)
        compare(page.logs.sourceFilter, LogsModel.SourceEvents | LogsModel.SourceActions)

        server.logButtonPress()
        tryCompare(page.logs, "count", logged + 1)
        compare(String(page.logs.get(0).typeId), String(server.buttonPressed))
        // Another state of the thing is not among the page's types; the
        // press logged after it arrives after it.
        server.logTemperature(20)
        server.logButtonPress()
        tryCompare(page.logs, "count", logged + 2)
        compare(String(page.logs.get(1).typeId), String(server.buttonPressed))
    }

    function test_aStateGraphDrawsIntoItsSeries() {
        const temperatures = server.temperatures
        const page = createTemporaryObject(stateGraph, testCase)
        verify(page)
        // A head point a day ahead, then one point for each entry.
        tryVerify(() => page.logs.count === temperatures && page.series.count === temperatures + 1, 5000)
        verify(page.series.at(0).x > Date.now())
        compare(page.series.at(1).x, page.logs.get(0).timestamp.getTime())
        compare(page.series.at(1).y, page.logs.get(0).value)
        compare(page.logs.minValue, 18)
        compare(page.logs.maxValue, 21)

        server.logTemperature(25.5)
        tryCompare(page.series, "count", temperatures + 2)
        compare(page.series.at(1).y, 25.5)
        compare(page.logs.maxValue, 25.5)
        compare(page.logs.count, temperatures + 1)
    }
}
