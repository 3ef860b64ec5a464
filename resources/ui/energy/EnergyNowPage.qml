import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The live power balance and running totals as the server sends them, and
// the root meter, which the user may change among the energy meters. A
// change shows as pending until the server answers; the server's answer, a
// refusal with its reason, or the link's loss shows under the chooser. A
// refused change leaves the old meter.
//
// The flows and totals are drawn only while the balance is in, and the
// meter named and offered for change only while the root meter is: until
// then the manager holds zeros and no meter, which the server never said.
Flickable {
    id: page
    objectName: "energyNowPage"

    property Item view: null
    readonly property Engine engine: view ? view.boundEngine : null

    contentHeight: column.implicitHeight + 2 * Style.spacingLarge
    clip: true

    function reload() {
        manager.engine = null
        manager.engine = Qt.binding(function() { return page.engine })
    }

    EnergyManager {
        id: manager
        objectName: "energyManager"
        engine: page.engine
        onSetRootMeterReply: function(commandId, energyError) {
            rootMeterReplies.settle(commandId, ReplyInDelivery.outcome(energyError === EnergyManager.EnergyErrorNoError),
                                    texts.energyErrorText(energyError))
        }
    }

    EnergyTexts {
        id: texts
    }

    RequestTracker {
        id: rootMeterReplies
        objectName: "rootMeterReplies"
        quietSuccess: true
    }

    ThingsProxy {
        id: meters
        engine: page.engine
        shownInterfaces: ["energymeter"]
    }

    function format(value, unit) {
        return Number(value).toLocaleString(Qt.locale(), "f", 1) + " " + unit
    }

    readonly property bool balanceIn: balancePlaceholder.isIn
    readonly property bool rootMeterIn: rootMeterPlaceholder.isIn

    ColumnLayout {
        id: column
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: page.width - 2 * Style.spacingLarge
        spacing: Style.spacingMedium

        Label {
            text: qsTr("Power now")
            font.pixelSize: Style.fontSizeSubtitle
        }

        // Where the power goes: solar above, grid left, home right, battery
        // below; each arrow names its flow, each corner what it does.
        Rectangle {
            objectName: "energyFlowPicture"
            Layout.fillWidth: true
            implicitHeight: flowGrid.implicitHeight + 2 * Style.spacingMedium
            radius: Style.radiusSmall
            color: Style.tileColor

            GridLayout {
                id: flowGrid
                anchors.fill: parent
                anchors.margins: Style.spacingMedium
                columns: 3
                columnSpacing: Style.spacing
                rowSpacing: Style.spacing

                Item { Layout.fillWidth: true; implicitHeight: 1 }
                EnergyFlowNode {
                    objectName: "flowSolar"
                    name: qsTr("Solar")
                    doing: page.balanceIn ? flows.solarText : ""
                    arrow: page.balanceIn ? flows.solarArrow : ""
                    active: page.balanceIn && flows.solarPower > 0
                    accent: "#fbc02d"
                }
                Item { Layout.fillWidth: true; implicitHeight: 1 }

                EnergyFlowNode {
                    objectName: "flowGrid"
                    name: qsTr("Grid")
                    doing: page.balanceIn ? flows.gridText : ""
                    arrow: page.balanceIn ? flows.gridArrow : ""
                    active: page.balanceIn && flows.gridDirection !== EnergyFlows.DirectionIdle
                    // Red for buying, green for selling, as in the history.
                    accent: flows.gridDirection === EnergyFlows.DirectionExporting ? "#43a047" : "#e53935"
                }
                ColumnLayout {
                    objectName: "energyFlowLines"
                    Layout.fillWidth: true
                    Layout.minimumWidth: Style.controlHeight * 3
                    spacing: Style.spacingTiny
                    Repeater {
                        model: page.balanceIn ? flows.flowTexts : []
                        delegate: Label {
                            objectName: "energyFlowLine"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: modelData
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    // A balance on its way or that could not be loaded is no
                    // balance of nought.
                    ListPlaceholder {
                        id: balancePlaceholder
                        objectName: "powerBalancePlaceholder"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        count: flows.flowTexts.length
                        fetches: manager
                        lists: ["powerBalance"]
                        loading: manager.listStates["powerBalance"] === ListState.OnItsWay
                        loadingText: qsTr("Loading the power balance…")
                        emptyText: qsTr("No power flows")
                    }
                }
                EnergyFlowNode {
                    objectName: "flowHome"
                    name: qsTr("Home")
                    doing: page.balanceIn ? flows.homeText : ""
                    arrow: page.balanceIn ? flows.homeArrow : ""
                    active: page.balanceIn && flows.homePower > 0
                    accent: "#1e88e5"
                }

                Item { Layout.fillWidth: true; implicitHeight: 1 }
                EnergyFlowNode {
                    objectName: "flowBattery"
                    name: qsTr("Battery")
                    doing: page.balanceIn ? flows.batteryText : ""
                    arrow: page.balanceIn ? flows.batteryArrow : ""
                    active: page.balanceIn && flows.batteryDirection !== EnergyFlows.DirectionIdle
                    accent: "#43a047"
                }
                Item { Layout.fillWidth: true; implicitHeight: 1 }
            }
        }

        EnergyFlows {
            id: flows
            objectName: "energyFlows"
            production: manager.currentPowerProduction
            acquisition: manager.currentPowerAcquisition
            storage: manager.currentPowerStorage
            consumption: manager.currentPowerConsumption
        }

        Label {
            text: qsTr("Totals")
            font.pixelSize: Style.fontSizeLarge
            Layout.topMargin: Style.spacing
        }

        GridLayout {
            Layout.fillWidth: true
            columns: page.width > 560 ? 4 : 2
            columnSpacing: Style.spacingMedium
            rowSpacing: Style.spacingMedium

            Repeater {
                model: [
                    { name: "totalConsumption", label: qsTr("Consumed in total"), unit: "kWh" },
                    { name: "totalProduction", label: qsTr("Produced in total"), unit: "kWh" },
                    { name: "totalAcquisition", label: qsTr("Taken from the grid"), unit: "kWh" },
                    { name: "totalReturn", label: qsTr("Returned to the grid"), unit: "kWh" }
                ]
                delegate: Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: valueColumn.implicitHeight + 2 * valueColumn.anchors.margins
                    radius: Style.radiusSmall
                    color: Style.tileColor
                    ColumnLayout {
                        id: valueColumn
                        anchors.fill: parent
                        anchors.margins: Style.spacingMedium
                        Label {
                            text: modelData.label
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                        // Keeps its line while the balance is not in, so
                        // that nothing moves once it is.
                        Label {
                            objectName: "energyValue_" + modelData.name
                            Layout.minimumHeight: implicitHeight
                            text: page.balanceIn ? page.format(manager[modelData.name], modelData.unit) : ""
                            font.pixelSize: Style.fontSizeTitle
                        }
                    }
                }
            }
        }

        Label {
            text: qsTr("Root meter")
            font.pixelSize: Style.fontSizeSubtitle
            Layout.topMargin: Style.spacing
        }
        Label {
            objectName: "rootMeterName"
            Layout.fillWidth: true
            // The placeholder below stands in its place until then.
            visible: page.rootMeterIn
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: {
                if (!page.rootMeterIn)
                    return ""
                var things = page.engine ? page.engine.thingManager.things : null
                // Read count too, so that the name follows the things' arrival.
                var thing = things && things.count >= 0 ? things.getThing(manager.rootMeterId) : null
                return thing ? thing.name : qsTr("None chosen")
            }
        }
        // Says that the root meter is on its way, or why it could not be
        // loaded; nothing once it is in.
        ListPlaceholder {
            id: rootMeterPlaceholder
            objectName: "rootMeterPlaceholder"
            Layout.fillWidth: true
            count: 1
            fetches: manager
            lists: ["rootMeter"]
            loading: manager.listStates["rootMeter"] === ListState.OnItsWay
            loadingText: qsTr("Loading the root meter…")
        }
        RowLayout {
            Layout.fillWidth: true
            // Thing names are the server's text: plain rows.
            PlainComboBox {
                id: meterChoice
                objectName: "rootMeterChoice"
                Layout.fillWidth: true
                // Another meter is chosen over the one the server has.
                enabled: page.engine !== null && page.rootMeterIn && !rootMeterReplies.busy
                model: meters
                textRole: "name"
                displayText: currentIndex >= 0 ? currentText : qsTr("Choose another meter")
                currentIndex: -1
                onActivated: function(index) {
                    var thing = meters.get(index)
                    if (!thing || thing.id === manager.rootMeterId)
                        return
                    rootMeterReplies.send(manager.setRootMeterId(thing.id), qsTr("Make %1 the root meter").arg(thing.name))
                    currentIndex = -1
                }
            }
            BusyIndicator {
                objectName: "rootMeterPending"
                visible: rootMeterReplies.busy
                running: visible
                implicitWidth: Style.smallControlHeight
                implicitHeight: Style.smallControlHeight
            }
        }
        Banner {
            objectName: "rootMeterAnswer"
            Layout.fillWidth: true
            tracker: rootMeterReplies
        }
    }
}
