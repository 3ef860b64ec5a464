import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One charger's status in one line: the most important of the messages
// that apply now, a dot per shown message when there are more, and on a tap
// all of them with their descriptions. Which messages apply, their order
// and their live values come from the proxy.
Item {
    id: panel
    objectName: "chargerPanel"

    property Thing thing: null
    property ChargingState chargingState: null
    property ChargingConfiguration chargingConfiguration: null
    property ZintuEnergy energy: null
    property ThingsProxy energyStorages: null
    // Servers whose energy experience is below "1.0" report no charging
    // states; their panel has only the first two messages.
    property bool complete: true

    readonly property State connectedState: thing ? thing.stateByName("connected") : null
    readonly property State pluggedInState: thing ? thing.stateByName("pluggedIn") : null
    readonly property bool hlcCharger: thing !== null && thing.thingClass !== null
                                       && thing.thingClass.interfaces.indexOf("hlccharger") >= 0

    readonly property ChargerPanelInfosProxy proxy: complete ? fullProxy : basicProxy

    readonly property State chargingThingState: thing ? thing.stateByName("charging") : null
    readonly property State powerState: thing ? thing.stateByName("currentPower") : null
    readonly property State enabledState: thing ? thing.stateByName("power") : null

    // What the charger does when no message of the energy manager applies:
    // charging normally, or waiting, is said in words too.
    readonly property ChargerStatusLine statusLine: ChargerStatusLine {
        chargerConnected: panel.connectedState ? panel.connectedState.value === true : false
        carConnected: panel.pluggedInState ? panel.pluggedInState.value === true : false
        charging: panel.chargingThingState ? panel.chargingThingState.value === true : false
        chargingEnabled: panel.enabledState ? panel.enabledState.value !== false : true
        power: panel.powerState && panel.powerState.value !== undefined ? Number(panel.powerState.value) : -1
        chargingMode: panel.chargingConfiguration ? panel.chargingConfiguration.chargingMode : -1
        stateMode: panel.chargingState ? panel.chargingState.mode : -1
        waitingReason: panel.chargingState ? panel.chargingState.waitingReason : -1
        surplusCoverage: panel.chargingState ? panel.chargingState.surplusCoverage : -1
        overloadProtectionActive: panel.chargingState ? panel.chargingState.overloadProtectionActive : false
        targetPercentageReached: panel.chargingState ? panel.chargingState.targetPercentageReached : false
        powerLockSeconds: panel.proxy.powerLockSeconds
    }

    implicitHeight: line.implicitHeight

    function iconSource(iconType) {
        switch (iconType) {
        case ChargerPanelInfo.IconTypeError: return "qrc:/ui/icons/error.svg"
        case ChargerPanelInfo.IconTypeWarning: return "qrc:/ui/icons/warning.svg"
        case ChargerPanelInfo.IconTypeLock: return "qrc:/ui/icons/lock.svg"
        case ChargerPanelInfo.IconTypeSurplus: return "qrc:/ui/icons/surplus.svg"
        case ChargerPanelInfo.IconTypeTimeRequirement: return "qrc:/ui/icons/time.svg"
        case ChargerPanelInfo.IconTypeSpotMarket: return "qrc:/ui/icons/spotmarket.svg"
        }
        return "qrc:/ui/icons/info.svg"
    }

    function iconColor(iconType) {
        switch (iconType) {
        case ChargerPanelInfo.IconTypeError: return Style.errorColor
        case ChargerPanelInfo.IconTypeWarning: return Style.dark ? "#ffcc80" : "#e65100"
        case ChargerPanelInfo.IconTypeSurplus:
        case ChargerPanelInfo.IconTypeSpotMarket:
        case ChargerPanelInfo.IconTypeTimeRequirement: return Style.accentColor
        }
        return Style.secondaryColor
    }

    function addFirstMessages(infos, withNoCar) {
        infos.addPanelInfo(ChargerPanelInfo.TypeChargerNotConnectedWarning, ChargerPanelInfo.IconTypeError,
                           qsTr("The charger is not available"),
                           qsTr("Please make sure the charger is connected and reachable."))
        if (withNoCar)
            infos.addPanelInfo(ChargerPanelInfo.TypeNoCarSelected, ChargerPanelInfo.IconTypeError,
                               qsTr("No car assigned"),
                               qsTr("The eco mode is only available if there is a car assigned to the charger. Assign an existing car to the charger or add a new one."))
    }

    function addMessages(infos) {
        addFirstMessages(infos, !hlcCharger)
        infos.addPanelInfo(ChargerPanelInfo.TypeOverloadProtectionActive, ChargerPanelInfo.IconTypeWarning,
                           qsTr("Overload protection is active"),
                           qsTr("One or more phases have reached the limit and charging has been throttled."))
        infos.addPanelInfo(ChargerPanelInfo.TypeIdleRecommended, ChargerPanelInfo.IconTypeInfo,
                           qsTr("Car not plugged in"),
                           qsTr("The car is currently not plugged into the charger."))
        infos.addPanelInfo(ChargerPanelInfo.TypeTargetPercentageReached, ChargerPanelInfo.IconTypeLock,
                           qsTr("Charging target reached"),
                           qsTr("Continue charging has been disabled in the charger settings."))
        infos.addPanelInfo(ChargerPanelInfo.TypePowerLockActive, ChargerPanelInfo.IconTypeLock,
                           qsTr("Charging mode locked for %1"),
                           qsTr("To avoid frequent charging interruptions, the current charging mode is fixed.\n\nBackground: Some vehicles classify the energy source as unreliable in the event of frequent interruptions and block the charging process."))
        infos.addPanelInfo(ChargerPanelInfo.TypeTargetTimeOvershot, ChargerPanelInfo.IconTypeWarning,
                           qsTr("Unreachable charging target"),
                           qsTr("It is not possible to reach the desired target in time. It would take additional %1 to reach the desired target."))
        infos.addPanelInfo(ChargerPanelInfo.TypeBatteryLevelConsiderationActive, ChargerPanelInfo.IconTypeInfo,
                           qsTr("Prioritizing home storage"),
                           qsTr("Home storage is at %1%. %2% remain until the configured storage priority limit of %3% is reached."))
        infos.addPanelInfo(ChargerPanelInfo.TypeWaitingForSurplusPower, ChargerPanelInfo.IconTypeSurplus,
                           qsTr("Waiting for surplus energy"),
                           qsTr("Vehicle charging will start when enough surplus energy is available."))
        infos.addPanelInfo(ChargerPanelInfo.TypeWaitingForSpotMarketWindow, ChargerPanelInfo.IconTypeSpotMarket,
                           qsTr("Waiting for cheap energy"),
                           qsTr("Vehicle charging is scheduled for the next cheaper spot market window from %1 to %2."))
        infos.addPanelInfo(ChargerPanelInfo.TypeWaitingForTargetTimeWindow, ChargerPanelInfo.IconTypeTimeRequirement,
                           qsTr("Waiting for target time"),
                           qsTr("Vehicle charging will start at %1, the latest planned time to meet the configured target."))
        infos.addPanelInfo(ChargerPanelInfo.TypeVehicleUnavailable, ChargerPanelInfo.IconTypeWarning,
                           qsTr("Vehicle status unavailable"),
                           qsTr("The energy manager cannot determine the current vehicle charging status."))
        infos.addPanelInfo(ChargerPanelInfo.TypeWaitingForPhasePowerLimit, ChargerPanelInfo.IconTypeWarning,
                           qsTr("Waiting for phase limit"),
                           qsTr("Charging is paused because the configured phase power limit does not allow the minimum charging current."))
        infos.addPanelInfo(ChargerPanelInfo.TypeSurplusCharging, ChargerPanelInfo.IconTypeSurplus,
                           qsTr("Charging from surplus"),
                           qsTr("The car is currently charging using surplus energy."))
        infos.addPanelInfo(ChargerPanelInfo.TypeSpotMarketCharging, ChargerPanelInfo.IconTypeSpotMarket,
                           qsTr("Charging from spot market"),
                           qsTr("The car is currently charging from cheap spot market energy."))
        infos.addPanelInfo(ChargerPanelInfo.TypeTimeRequirementCharging, ChargerPanelInfo.IconTypeTimeRequirement,
                           qsTr("Forced charging"),
                           qsTr("Charging as fast as possible in order to meet the charging target in time."))
        infos.addPanelInfo(ChargerPanelInfo.TypeSurplusRecommended, ChargerPanelInfo.IconTypeSurplus,
                           qsTr("Surplus available"),
                           qsTr("Charging is recommended."))
        infos.addPanelInfo(ChargerPanelInfo.TypeSpotMarketRecommended, ChargerPanelInfo.IconTypeSpotMarket,
                           qsTr("Cheap energy price"),
                           qsTr("Charging is recommended."))
    }

    ChargerPanelInfosProxy {
        id: fullProxy
        objectName: "chargerPanelProxy"
        chargingState: panel.complete ? panel.chargingState : null
        chargingConfiguration: panel.complete ? panel.chargingConfiguration : null
        zintuEnergy: panel.complete ? panel.energy : null
        energyStorages: panel.complete ? panel.energyStorages : null
        chargerConnected: panel.connectedState ? panel.connectedState.value === true : false
        carConnected: panel.pluggedInState ? panel.pluggedInState.value === true : false
        Component.onCompleted: if (panel.complete) panel.addMessages(chargerPanelInfos)
    }

    ChargerPanelInfosProxy {
        id: basicProxy
        objectName: "chargerPanelBasicProxy"
        chargingState: panel.complete ? null : panel.chargingState
        chargingConfiguration: panel.complete ? null : panel.chargingConfiguration
        chargerConnected: panel.connectedState ? panel.connectedState.value === true : false
        carConnected: panel.pluggedInState ? panel.pluggedInState.value === true : false
        Component.onCompleted: if (!panel.complete) panel.addFirstMessages(chargerPanelInfos, true)
    }

    RowLayout {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: Style.spacing

        // Only the top row takes room; the others wait for their turn.
        Repeater {
            model: panel.proxy
            delegate: RowLayout {
                visible: index === 0
                Layout.fillWidth: true
                spacing: Style.spacing
                TintedIcon {
                    size: Style.iconSize
                    source: panel.iconSource(model.iconType)
                    color: panel.iconColor(model.iconType)
                }
                Label {
                    objectName: "chargerPanelText"
                    Layout.fillWidth: true
                    text: model.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }

        TintedIcon {
            visible: panel.proxy.count === 0
            size: Style.iconSize
            source: "qrc:/ui/icons/info.svg"
            color: Style.secondaryColor
        }
        Label {
            objectName: "chargerStatusText"
            visible: panel.proxy.count === 0
            Layout.fillWidth: true
            text: panel.statusLine.text
            elide: Text.ElideRight
        }

        Row {
            objectName: "chargerPanelDots"
            visible: panel.proxy.count > 1
            spacing: Style.spacingSmall
            Repeater {
                model: panel.proxy.count > 1 ? panel.proxy : null
                delegate: Rectangle {
                    width: 6
                    height: 6
                    radius: 3
                    color: index === 0 ? Style.foregroundColor : Style.secondaryColor
                }
            }
        }
    }

    // A line with nothing more to show is no control to stop at.
    activeFocusOnTab: panel.proxy.count > 0
    Keys.onReturnPressed: details.open()
    Keys.onEnterPressed: details.open()
    FocusRing {}
    MouseArea {
        anchors.fill: parent
        enabled: panel.proxy.count > 0
        cursorShape: Qt.PointingHandCursor
        onClicked: details.open()
    }

    ModalDialog {
        id: details
        objectName: "chargerPanelDetails"
        title: panel.thing ? panel.thing.name : ""
        standardButtons: Dialog.Close
        // The thing's name is the server's text: the dialog's own header
        // draws it plain.

        contentItem: ListView {
            objectName: "chargerPanelDetailsList"
            implicitHeight: Math.min(contentHeight, panel.Window.height * 0.6)
            clip: true
            spacing: Style.spacingLarge
            model: details.opened ? panel.proxy : null
            delegate: RowLayout {
                width: ListView.view.width
                spacing: Style.spacingMedium
                TintedIcon {
                    Layout.alignment: Qt.AlignTop
                    size: Style.iconSize
                    source: panel.iconSource(model.iconType)
                    color: panel.iconColor(model.iconType)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Style.spacingSmall
                    Label {
                        Layout.fillWidth: true
                        text: model.text
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.bold: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: model.description
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Style.secondaryColor
                    }
                }
            }
        }
    }
}
