import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"
import "../things"

// One charger: what it does now and how it is set to charge.
Frame {
    id: card

    property Thing thing: null
    property ZintuEnergy energy: null

    readonly property ChargingConfiguration configuration: energy && thing ? energy.chargingConfigurations.getChargingConfiguration(thing.id) : null
    readonly property ChargingState chargingState: energy && thing ? energy.chargingStates.getChargingState(thing.id) : null

    // The request this card waits for and the answer last shown.
    property int pendingCommand: -1
    property string pendingLabel: ""
    property string answerText: ""
    property bool answerIsError: false

    ValueFormatter {
        id: formatter
    }

    function modeText(mode) {
        switch (mode) {
        case ZintuEnergyUtils.ChargingModeNormal: return qsTr("Normal: charge at once")
        case ZintuEnergyUtils.ChargingModeEco: return qsTr("Eco: charge with surplus power")
        case ZintuEnergyUtils.ChargingModeEcoWithTargetTime: return qsTr("Eco with a target time")
        }
        return qsTr("Unknown")
    }

    function stateText(mode) {
        switch (mode) {
        case ChargingState.ModeIdle: return qsTr("Idle")
        case ChargingState.ModeSurplusCharging: return qsTr("Charging with surplus power")
        case ChargingState.ModeSpotMarketCharging: return qsTr("Charging at spot-market prices")
        case ChargingState.ModeTimeRequirement: return qsTr("Charging to reach the target in time")
        case ChargingState.ModeDischarging: return qsTr("Discharging")
        }
        return qsTr("Unknown")
    }

    function waitingText(reason) {
        switch (reason) {
        case ChargingState.WaitingReasonSurplusPower: return qsTr("Waiting for surplus power")
        case ChargingState.WaitingReasonHomeBattery: return qsTr("Waiting for the home battery")
        case ChargingState.WaitingReasonSpotMarketWindow: return qsTr("Waiting for a cheap spot-market hour")
        case ChargingState.WaitingReasonTargetTimeWindow: return qsTr("Waiting for the target-time window")
        case ChargingState.WaitingReasonChargerUnavailable: return qsTr("The charger is unavailable")
        case ChargingState.WaitingReasonVehicleNotPluggedIn: return qsTr("No vehicle plugged in")
        case ChargingState.WaitingReasonVehicleUnavailable: return qsTr("The vehicle is unavailable")
        case ChargingState.WaitingReasonPhasePowerLimit: return qsTr("Held back by the household power limit")
        }
        return ""
    }

    function send(commandId, label) {
        if (commandId < 0) {
            answerIsError = true
            answerText = qsTr("“%1” could not be sent.").arg(label)
            return
        }
        pendingCommand = commandId
        pendingLabel = label
        answerIsError = false
        answerText = qsTr("Sending “%1”…").arg(label)
    }

    function answer(commandId, energyError) {
        if (commandId !== pendingCommand)
            return
        pendingCommand = -1
        if (energyError === ZintuEnergy.EnergyErrorNoError) {
            answerIsError = false
            answerText = qsTr("The server accepted “%1”.").arg(pendingLabel)
        } else {
            answerIsError = true
            answerText = energyError === ZintuEnergy.EnergyErrorInvalidParameter
                    ? qsTr("The server refused “%1”: a value is not valid.").arg(pendingLabel)
                    : energyError === ZintuEnergy.EnergyErrorMissingParameter
                      ? qsTr("The server refused “%1”: a value is missing.").arg(pendingLabel)
                      : qsTr("The server refused “%1” (error %2).").arg(pendingLabel).arg(energyError)
        }
    }

    // The three modes; the target time keeps the configured end time when
    // it lies ahead, else it is set to tomorrow morning.
    function setMode(mode) {
        var id = thing.id
        if (mode === ZintuEnergyUtils.ChargingModeNormal) {
            send(energy.setChargingModeManual(id), qsTr("Normal charging"))
        } else if (mode === ZintuEnergyUtils.ChargingModeEco) {
            send(energy.setChargingModeEco(id), qsTr("Eco charging"))
        } else {
            send(energy.setChargingModeEcoWithTargetDateTime(id, targetEnd(), targetSpin.value, configuration.repeatDays),
                 qsTr("Eco charging with a target time"))
        }
    }

    function targetEnd() {
        var end = configuration && configuration.endDateTime ? new Date(configuration.endDateTime) : null
        if (end && !isNaN(end.getTime()) && end > new Date())
            return end
        var morning = new Date()
        morning.setDate(morning.getDate() + 1)
        morning.setHours(7, 0, 0, 0)
        return morning
    }

    Connections {
        target: card.energy
        function onSetChargingModeReply(commandId, energyError) { card.answer(commandId, energyError) }
        function onSetChargerSpotMarketSettingsReply(commandId, energyError) { card.answer(commandId, energyError) }
        function onSetTargetPercentageSettingsReply(commandId, energyError) { card.answer(commandId, energyError) }
    }

    padding: 16
    background: Rectangle {
        color: Style.tileColor
        radius: 8
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: card.thing ? card.thing.name : ""
                textFormat: Text.PlainText
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                readonly property State power: card.thing ? card.thing.stateByName("currentPower") : null
                visible: power !== null
                text: power ? formatter.format("double", card.thing.thingClass.stateTypes.findByName("currentPower").unit, power.value) : ""
                textFormat: Text.PlainText
                color: Style.accentColor
                font.pixelSize: 18
            }
        }

        Label {
            objectName: "chargingStateText"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: card.chargingState ? card.stateText(card.chargingState.mode)
                                       + (card.waitingText(card.chargingState.waitingReason).length > 0
                                          ? " · " + card.waitingText(card.chargingState.waitingReason) : "")
                                     : qsTr("No charging state reported")
            color: Style.secondaryColor
        }

        Label {
            Layout.fillWidth: true
            visible: !card.configuration
            wrapMode: Text.WordWrap
            text: qsTr("The server keeps no charging configuration for this charger.")
            color: Style.secondaryColor
        }

        GridLayout {
            Layout.fillWidth: true
            visible: card.configuration !== null
            columns: 2
            columnSpacing: 16
            rowSpacing: 8

            Label { text: qsTr("Mode") }
            ComboBox {
                id: modeBox
                objectName: "chargingModeBox"
                Layout.fillWidth: true
                model: [card.modeText(ZintuEnergyUtils.ChargingModeNormal), card.modeText(ZintuEnergyUtils.ChargingModeEco),
                        card.modeText(ZintuEnergyUtils.ChargingModeEcoWithTargetTime)]
                currentIndex: card.configuration ? card.configuration.chargingMode : -1
                onActivated: function(index) { card.setMode(index) }
            }

            Label { text: qsTr("Target") }
            RowLayout {
                SpinBox {
                    id: targetSpin
                    objectName: "targetPercentageBox"
                    from: 1
                    to: 100
                    editable: true
                    value: card.configuration ? card.configuration.targetPercentage : 80
                    textFromValue: function(value) { return value + " %" }
                    valueFromText: function(text) { return parseInt(text) }
                    onValueModified: card.send(card.energy.setTargetPercentageSettings(card.thing.id, value),
                                               qsTr("Target %1 %").arg(value))
                }
            }

            Label { text: qsTr("Ready by") }
            Label {
                objectName: "endTimeText"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.configuration && card.configuration.chargingMode === ZintuEnergyUtils.ChargingModeEcoWithTargetTime
                      && card.configuration.endDateTime
                      ? new Date(card.configuration.endDateTime).toLocaleString(Qt.locale(), Locale.ShortFormat)
                      : qsTr("No target time")
                color: Style.secondaryColor
            }

            Label { text: qsTr("Spot market") }
            RowLayout {
                Layout.fillWidth: true
                Slider {
                    id: spotSlider
                    objectName: "spotMarketShareSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 5
                    snapMode: Slider.SnapAlways
                    value: card.configuration ? card.configuration.dailySpotMarketPercentage : 0
                    onPressedChanged: if (!pressed) card.send(card.energy.setChargerSpotMarketSettings(card.thing.id, value),
                                                               qsTr("Spot-market share %1 %").arg(value))
                }
                Label {
                    Layout.preferredWidth: 48
                    horizontalAlignment: Text.AlignRight
                    text: Math.round(spotSlider.value) + " %"
                }
            }
        }

        Banner {
            objectName: "chargerAnswer"
            Layout.fillWidth: true
            text: card.answerText
            error: card.answerIsError
        }
    }
}
