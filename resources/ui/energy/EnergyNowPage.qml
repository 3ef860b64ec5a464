import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// The live power balance and running totals as the server sends them, and
// the root meter, which the user may change among the energy meters. A
// change shows as pending until the server reports the new root meter or
// the link drops; a refused change leaves the old one.
Flickable {
    id: page
    objectName: "energyNowPage"

    property Item view: null
    readonly property Engine engine: view ? view.boundEngine : null
    property var pendingRootMeter: null

    contentHeight: column.implicitHeight + 32
    clip: true

    function reload() {
        manager.engine = null
        manager.engine = Qt.binding(function() { return page.engine })
    }

    onEngineChanged: if (!engine) pendingRootMeter = null

    EnergyManager {
        id: manager
        objectName: "energyManager"
        engine: page.engine
        onRootMeterIdChanged: page.pendingRootMeter = null
    }

    ThingsProxy {
        id: meters
        engine: page.engine
        shownInterfaces: ["energymeter"]
    }

    function format(value, unit) {
        return Number(value).toLocaleString(Qt.locale(), "f", 1) + " " + unit
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: page.width - 32
        spacing: 12

        Label {
            text: qsTr("Power now")
            font.pixelSize: 18
        }

        GridLayout {
            Layout.fillWidth: true
            columns: page.width > 560 ? 4 : 2
            columnSpacing: 12
            rowSpacing: 12

            Repeater {
                model: [
                    { name: "currentPowerConsumption", label: qsTr("Consumption"), unit: "W" },
                    { name: "currentPowerProduction", label: qsTr("Production"), unit: "W" },
                    { name: "currentPowerAcquisition", label: qsTr("Grid"), unit: "W" },
                    { name: "currentPowerStorage", label: qsTr("Storage"), unit: "W" },
                    { name: "totalConsumption", label: qsTr("Consumed in total"), unit: "kWh" },
                    { name: "totalProduction", label: qsTr("Produced in total"), unit: "kWh" },
                    { name: "totalAcquisition", label: qsTr("Taken from the grid"), unit: "kWh" },
                    { name: "totalReturn", label: qsTr("Returned to the grid"), unit: "kWh" }
                ]
                delegate: Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 72
                    radius: 4
                    color: Style.tileColor
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 10
                        Label {
                            text: modelData.label
                            color: Style.secondaryColor
                            font.pixelSize: 12
                        }
                        Label {
                            objectName: "energyValue_" + modelData.name
                            text: page.format(manager[modelData.name], modelData.unit)
                            font.pixelSize: 20
                        }
                    }
                }
            }
        }

        Label {
            text: qsTr("Root meter")
            font.pixelSize: 18
            Layout.topMargin: 8
        }
        Label {
            objectName: "rootMeterName"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: {
                var things = page.engine ? page.engine.thingManager.things : null
                // Read count too, so that the name follows the things' arrival.
                var thing = things && things.count >= 0 ? things.getThing(manager.rootMeterId) : null
                return thing ? thing.name : qsTr("None chosen")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            ComboBox {
                id: meterChoice
                objectName: "rootMeterChoice"
                Layout.fillWidth: true
                enabled: page.engine !== null && page.pendingRootMeter === null
                model: meters
                textRole: "name"
                displayText: currentIndex >= 0 ? currentText : qsTr("Choose another meter")
                currentIndex: -1
                onActivated: function(index) {
                    var thing = meters.get(index)
                    if (!thing || thing.id === manager.rootMeterId)
                        return
                    page.pendingRootMeter = thing.id
                    manager.setRootMeterId(thing.id)
                    currentIndex = -1
                }
            }
            BusyIndicator {
                objectName: "rootMeterPending"
                visible: page.pendingRootMeter !== null
                running: visible
                implicitWidth: 32
                implicitHeight: 32
            }
        }
    }
}
