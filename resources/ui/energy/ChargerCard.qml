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

    // The home storages, for the status panel.
    property ThingsProxy energyStorages: null
    // Whether the server's energy experience reports charging states.
    property bool panelComplete: true
    // Whether the chargers' settings, states and the rest the card draws
    // from are in: until they are, the card draws nothing of them and offers
    // no change of them (a charger without a configuration then is one
    // whose configuration is not known).
    property bool settingsIn: true

    // Looked up again whenever a list's count changes, so that a
    // configuration or a state arriving later (or taken away) reaches the
    // card.
    readonly property ChargingConfiguration configuration: energy && thing
        && energy.chargingConfigurations.count >= 0 ? energy.chargingConfigurations.getChargingConfiguration(thing.id) : null
    readonly property ChargingState chargingState: energy && thing
        && energy.chargingStates.count >= 0 ? energy.chargingStates.getChargingState(thing.id) : null

    // The page's list of cards, whose view the answers keep to; the card is
    // one of its rows.
    property Flickable view: null
    // The bottom of the card's part in view, in its own coordinates.
    readonly property real shownBottom: view ? view.contentY + view.height - y : height

    // The requests of this card and the words of their answers, which float
    // at its foot.
    readonly property RequestTracker replies: RequestTracker {
        objectName: "chargerReplies"
    }

    // The "Ready by" time the person chose, kept across mode changes until
    // it is sent; before that the configured one is shown.
    property var chosenEnd: null
    readonly property var configuredEnd: {
        if (!configuration || !configuration.endDateTime)
            return null
        var end = new Date(configuration.endDateTime)
        return isNaN(end.getTime()) ? null : end
    }
    readonly property var shownEnd: chosenEnd ? chosenEnd : configuredEnd
    // Once the server keeps a time (this one, or another someone set), the
    // card shows the server's.
    Connections {
        target: card.configuration
        function onEndDateTimeChanged() { card.chosenEnd = null }
    }
    // Refreshed whenever the card shows or sends a time, and every minute.
    property var now: new Date()
    Timer {
        interval: 60000
        repeat: true
        running: true
        onTriggered: card.now = new Date()
    }
    readonly property bool endIsPast: shownEnd !== null && shownEnd.getTime() <= now.getTime()
    // Choosing the target-time mode without a time ahead asks for one first.
    property bool modeWaitsForTime: false

    ValueFormatter {
        id: formatter
    }

    ChargingTexts {
        id: chargingTexts
    }
    EnergyTexts {
        id: energyTexts
    }
    ChargerStatusLine {
        id: statusWords
    }

    function send(commandId, label) {
        replies.send(commandId, label)
    }

    function answer(commandId, energyError) {
        replies.settle(commandId, ReplyInDelivery.outcome(energyError === ZintuEnergy.EnergyErrorNoError),
                       energyTexts.energyErrorText(energyError))
    }

    function setMode(mode) {
        var id = thing.id
        if (mode === ZintuEnergyUtils.ChargingModeNormal) {
            send(energy.setChargingModeManual(id), qsTr("Normal charging"))
        } else if (mode === ZintuEnergyUtils.ChargingModeEco) {
            send(energy.setChargingModeEco(id), qsTr("Eco charging"))
        } else {
            now = new Date()
            if (shownEnd && !endIsPast) {
                sendTargetTime(shownEnd)
            } else {
                // No time ahead to charge for: the person picks one, and the
                // mode follows once they do.
                modeWaitsForTime = true
                modeBox.currentIndex = Qt.binding(function() { return card.configuredMode })
                picker.openAt(proposedEnd())
            }
        }
    }

    function sendTargetTime(end) {
        send(energy.setChargingModeEcoWithTargetDateTime(thing.id, end, targetSpin.value, configuration.repeatDays),
             qsTr("Eco charging, ready by %1").arg(picker.dateTimeText(end)))
    }

    // Tomorrow morning, offered when no time ahead is known.
    function proposedEnd() {
        var morning = new Date()
        morning.setDate(morning.getDate() + 1)
        morning.setHours(7, 0, 0, 0)
        return morning
    }

    function timePicked(end) {
        chosenEnd = end
        now = new Date()
        if (modeWaitsForTime || configuredMode === ZintuEnergyUtils.ChargingModeEcoWithTargetTime)
            sendTargetTime(end)
        modeWaitsForTime = false
    }

    readonly property int configuredMode: configuration ? configuration.chargingMode : -1

    // The car the server assigned to this charger, with its charge level.
    readonly property Things things: energy && energy.engine ? energy.engine.thingManager.things : null
    readonly property Thing car: things && configuration && things.count >= 0
                                 ? things.getThing(configuration.assignedCarId) : null
    readonly property State carLevel: car ? car.stateByName("batteryLevel") : null
    readonly property State pluggedIn: thing ? thing.stateByName("pluggedIn") : null
    readonly property State chargingNow: thing ? thing.stateByName("charging") : null
    readonly property State currentPower: thing ? thing.stateByName("currentPower") : null
    readonly property State chargingEnabled: thing ? thing.stateByName("power") : null
    readonly property bool charging: (chargingEnabled === null || chargingEnabled.value !== false)
                                     && ((chargingNow !== null && chargingNow.value === true)
                                         || (currentPower !== null && Number(currentPower.value) > 0))
    // The session as the charger itself counts it, where its class has it.
    readonly property State sessionEnergy: thing ? thing.stateByName("sessionEnergy") : null
    readonly property State sessionTime: thing ? thing.stateByName("sessionTime") : null
    // Stopping is switching the charger's charging off, where it can.
    readonly property ActionType stopAction: thing && thing.thingClass
                                             ? thing.thingClass.actionTypes.findByName("power") : null

    // Charging is switched off from here, or by someone else: the card
    // switches it on again where it was.
    readonly property bool switchedOff: chargingEnabled !== null && chargingEnabled.value === false

    function switchCharging(on, label) {
        var param = stopAction.paramTypes.findByName("power")
        send(energy.engine.thingManager.executeAction(thing.id, stopAction.id, [{"paramTypeId": param.id, "value": on}]),
             label)
    }

    // An answer is about the state it was given in: once the charger does
    // something else, it goes.
    onChargingChanged: if (!replies.busy) replies.clear()
    onSwitchedOffChanged: if (!replies.busy) replies.clear()

    Connections {
        target: card.energy && card.energy.engine ? card.energy.engine.thingManager : null
        function onExecuteActionReply(commandId, thingError, displayMessage) {
            card.replies.settle(commandId, ReplyInDelivery.outcome(thingError === Thing.ThingErrorNoError),
                                formatter.thingErrorText(thingError, displayMessage))
        }
    }

    Connections {
        target: card.energy
        function onSetChargingModeReply(commandId, energyError) { card.answer(commandId, energyError) }
        function onSetChargerSpotMarketSettingsReply(commandId, energyError) { card.answer(commandId, energyError) }
        function onSetTargetPercentageSettingsReply(commandId, energyError) { card.answer(commandId, energyError) }
    }

    DateTimePicker {
        id: picker
        objectName: "readyByPicker"
        title: qsTr("Ready by")
        onPicked: function(dateTime) { card.timePicked(dateTime) }
        onRejected: card.modeWaitsForTime = false
    }

    padding: Style.spacingLarge
    background: Rectangle {
        color: Style.tileColor
        radius: Style.radiusLarge
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.spacingMedium

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: card.thing ? card.thing.name : ""
                textFormat: Text.PlainText
                font.pixelSize: Style.fontSizeTitle
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                readonly property State power: card.thing ? card.thing.stateByName("currentPower") : null
                visible: power !== null
                text: power ? formatter.format("double", card.thing.thingClass.stateTypes.findByName("currentPower").unit, power.value) : ""
                textFormat: Text.PlainText
                color: Style.accentColor
                font.pixelSize: Style.fontSizeSubtitle
            }
        }

        // What the energy manager does with the charger is said only once
        // its settings and states are in.
        ChargerPanel {
            Layout.fillWidth: true
            visible: card.settingsIn
            thing: card.thing
            chargingState: card.chargingState
            chargingConfiguration: card.configuration
            energy: card.energy
            energyStorages: card.energyStorages
            complete: card.panelComplete
        }

        // What EV drivers look at first: the car and its level, and while
        // charging what this session brought so far. On a narrow card both
        // wrap, the session's figure in at most half. Placed by anchors: the
        // row's layout missed changes that came while the section was
        // hidden, and left the figure without room.
        Item {
            id: carRow
            Layout.fillWidth: true
            implicitHeight: Math.max(carText.implicitHeight, sessionText.shown ? sessionText.implicitHeight : 0)
            Label {
                id: carText
                objectName: "chargerCarText"
                anchors.left: parent.left
                anchors.right: sessionText.shown ? sessionText.left : parent.right
                anchors.rightMargin: sessionText.shown ? Style.spacing : 0
                readonly property bool plugged: card.pluggedIn !== null && card.pluggedIn.value === true
                // Which car is assigned is in the charger's settings: until
                // they are in, no car is named, nor said to be assigned;
                // that a car is plugged in the charger says itself.
                readonly property Thing knownCar: card.settingsIn ? card.car : null
                visible: plugged || card.settingsIn
                text: statusWords.carText(knownCar ? knownCar.name : "",
                                          knownCar && card.carLevel && card.carLevel.value !== undefined
                                          ? Number(card.carLevel.value) : -1,
                                          plugged)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Label {
                id: sessionText
                objectName: "chargerSessionText"
                readonly property bool shown: card.charging && card.sessionEnergy !== null
                visible: shown
                anchors.right: parent.right
                // (A wrapping label's implicit width follows its last
                // wrapping, so the text is measured apart.)
                width: Math.min(Math.ceil(sessionWords.advanceWidth), parent.width / 2)
                text: shown ? statusWords.sessionText(Number(card.sessionEnergy.value),
                                                      card.sessionTime ? Number(card.sessionTime.value) : -1) : ""
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignRight
                color: Style.secondaryColor
                TextMetrics {
                    id: sessionWords
                    font: sessionText.font
                    text: sessionText.text
                }
            }
        }
        // Stopping cuts nothing that stays: the next plug-in, or switching
        // the charger on, charges again. So it asks nothing first. Both
        // answers float at the card's foot with its others.
        RowLayout {
            Layout.fillWidth: true
            visible: card.stopAction !== null && (card.charging || card.switchedOff)
            spacing: Style.spacingMedium
            Button {
                objectName: "stopChargingButton"
                visible: card.charging
                text: qsTr("Stop charging")
                enabled: !card.replies.busy
                onClicked: card.switchCharging(false, text)
            }
            Button {
                objectName: "resumeChargingButton"
                visible: card.switchedOff
                text: qsTr("Resume charging")
                enabled: !card.replies.busy
                onClicked: card.switchCharging(true, text)
            }
        }

        Label {
            Layout.fillWidth: true
            // Configurations not in are said above the cards: none is
            // known, not none kept.
            visible: !card.configuration && card.settingsIn
            wrapMode: Text.WordWrap
            text: qsTr("The server keeps no charging configuration for this charger.")
            color: Style.secondaryColor
        }

        GridLayout {
            objectName: "chargerSettings"
            Layout.fillWidth: true
            visible: card.settingsIn && card.configuration !== null
            columns: 2
            columnSpacing: Style.spacingLarge
            rowSpacing: Style.spacing

            Label { text: qsTr("Mode") }
            ComboBox {
                id: modeBox
                objectName: "chargingModeBox"
                Layout.fillWidth: true
                model: [chargingTexts.chargingModeText(ZintuEnergyUtils.ChargingModeNormal),
                        chargingTexts.chargingModeText(ZintuEnergyUtils.ChargingModeEco),
                        chargingTexts.chargingModeText(ZintuEnergyUtils.ChargingModeEcoWithTargetTime)]
                currentIndex: card.configuredMode
                displayText: currentIndex < 0 ? "—" : currentText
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
                    // The server's target, shown unless a step is held: a
                    // change told meanwhile (the echo of an earlier step, say)
                    // would undo the steps taken so far.
                    readonly property int serverTarget: card.configuration ? card.configuration.targetPercentage : 80
                    value: serverTarget
                    onServerTargetChanged: if (!stepping()) value = serverTarget
                    // Whole numbers from 1 to 100, with or without the unit:
                    // only digits and the unit can be typed, and a number out
                    // of range is undone, never sent.
                    validator: RegularExpressionValidator {
                        regularExpression: /\s*\d{0,3}\s*%?\s*/
                    }
                    textFromValue: function(value) { return value + " %" }
                    function typedNumber(text) {
                        var match = /^\s*(\d+)\s*%?\s*$/.exec(text)
                        var number = match ? parseInt(match[1], 10) : NaN
                        return number >= from && number <= to ? number : NaN
                    }
                    valueFromText: function(text) {
                        var number = typedNumber(text)
                        return isNaN(number) ? value : number
                    }
                    function undoUnfinishedEntry() {
                        if (isNaN(typedNumber(contentItem.text)))
                            contentItem.text = Qt.binding(function() { return targetSpin.displayText })
                    }
                    onActiveFocusChanged: if (!activeFocus) undoUnfinishedEntry()
                    Keys.onReturnPressed: function(event) { undoUnfinishedEntry(); event.accepted = false }
                    Keys.onEnterPressed: function(event) { undoUnfinishedEntry(); event.accepted = false }
                    // Steps of 5 %; a held "+" or "−" (or arrow key) repeats,
                    // and the value goes to the server once, when it is let go.
                    stepSize: 5
                    property int valueAtPress: value
                    property bool keyMoving: false
                    function sendTarget() {
                        card.send(card.energy.setTargetPercentageSettings(card.thing.id, value),
                                  qsTr("Target %1 %").arg(value))
                    }
                    function stepping() { return up.pressed || down.pressed || keyMoving }
                    onValueModified: if (!stepping()) sendTarget()
                    Connections {
                        target: targetSpin.up
                        function onPressedChanged() { targetSpin.settle(targetSpin.up.pressed) }
                    }
                    Connections {
                        target: targetSpin.down
                        function onPressedChanged() { targetSpin.settle(targetSpin.down.pressed) }
                    }
                    // An arrow key presses the indicator too; the key's own
                    // handlers below settle it.
                    function settle(pressed) {
                        if (keyMoving)
                            return
                        if (pressed)
                            valueAtPress = value
                        else
                            letGo()
                    }
                    // Sends a held step's value, or shows the server's again.
                    function letGo() {
                        if (value !== valueAtPress)
                            sendTarget()
                        else
                            value = serverTarget
                    }
                    function isStepKey(key) {
                        return key === Qt.Key_Up || key === Qt.Key_Down || key === Qt.Key_PageUp || key === Qt.Key_PageDown
                    }
                    Keys.onPressed: function(event) {
                        if (isStepKey(event.key) && !keyMoving) {
                            keyMoving = true
                            valueAtPress = value
                        }
                        event.accepted = false
                    }
                    Keys.onReleased: function(event) {
                        if (event.isAutoRepeat || !keyMoving || !isStepKey(event.key))
                            return
                        keyMoving = false
                        letGo()
                        // The indicator is let go after this: nothing more to send.
                        valueAtPress = value
                    }
                }
            }

            Label { text: qsTr("Ready by") }
            // Placed by hand, not by a layout: both lines wrap, and a wrapped
            // height inside a layout inside the grid takes Qt's layouts one
            // pass per level to settle, more than they allow when the whole
            // card is laid out at once (as it is when made while hidden).
            Item {
                Layout.fillWidth: true
                implicitWidth: Math.max(readyByButton.implicitWidth, readyByButton.leftPadding + usedInText.implicitWidth)
                implicitHeight: readyByButton.implicitHeight + (usedInText.visible ? usedInText.implicitHeight : 0)
                Button {
                    id: readyByButton
                    objectName: "readyByButton"
                    width: parent.width
                    flat: true
                    readonly property string endText: card.shownEnd ? picker.dateTimeText(card.shownEnd) : qsTr("Choose a time")
                    text: card.endIsPast ? qsTr("%1 — in the past").arg(endText) : endText
                    Material.foreground: card.endIsPast ? Style.errorColor : Style.foregroundColor
                    contentItem: Label {
                        objectName: "endTimeText"
                        text: readyByButton.text
                        textFormat: Text.PlainText
                        // Longer words of other languages take a second line.
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        color: card.endIsPast ? Style.errorColor : Style.foregroundColor
                    }
                    onClicked: {
                        card.now = new Date()
                        picker.openAt(card.shownEnd && !card.endIsPast ? card.shownEnd : card.proposedEnd())
                    }
                }
                Label {
                    id: usedInText
                    x: readyByButton.leftPadding
                    y: readyByButton.height
                    width: parent.width - x
                    visible: card.configuredMode !== ZintuEnergyUtils.ChargingModeEcoWithTargetTime
                    text: qsTr("Used in “%1”").arg(chargingTexts.chargingModeText(ZintuEnergyUtils.ChargingModeEcoWithTargetTime))
                    wrapMode: Text.WordWrap
                    color: Style.secondaryColor
                    font.pixelSize: Style.fontSizeSmall
                }
            }

            Label { text: qsTr("Spot market") }
            RowLayout {
                Layout.fillWidth: true
                SettlingSlider {
                    id: spotSlider
                    objectName: "spotMarketShareSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    stepSize: 5
                    snapMode: Slider.SnapAlways
                    value: card.configuration ? card.configuration.dailySpotMarketPercentage : 0
                    onSettled: function(value) {
                        card.send(card.energy.setChargerSpotMarketSettings(card.thing.id, value),
                                  qsTr("Spot-market share %1 %").arg(value))
                    }
                }
                Label {
                    Layout.preferredWidth: Style.controlHeight + Style.spacing
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("%1 %").arg(Math.round(spotSlider.value))
                }
            }
        }
    }

    // The answers float at the foot of the part of the card in view, over
    // nothing but the card itself: at the page's foot they lay over the
    // next card's controls. Nothing moves when one comes.
    Feedback {
        objectName: "chargerAnswer"
        parent: card
        z: 10
        x: card.leftPadding
        width: card.availableWidth
        y: Math.max(card.topPadding, Math.min(card.height, card.shownBottom) - card.bottomPadding - height)
        tracker: card.replies
    }
}
