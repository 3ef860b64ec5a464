import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// What a tag carries besides its code: the account it belongs to (one of
// the server's, or a name typed), its name, whether it may authorise
// charging and its charging profile.
ColumnLayout {
    id: fields

    property Users users: null
    property bool usernameEditable: true

    readonly property string username: usernameBox.editText.trim()
    readonly property string displayName: displayNameField.text
    readonly property bool tagEnabled: enabledSwitch.checked

    // The profile as the server takes it: eco, or quick with the limits chosen.
    function profile() {
        if (ecoButton.checked)
            return {"mode": "Eco"}
        var quick = {"mode": "Manual"}
        if (currentBox.checked)
            quick.maxChargingCurrent = currentSpin.value
        if (phasesBox.checked)
            quick.desiredPhaseCount = phasesSpin.value
        return quick
    }

    function load(username, displayName, enabled, profile) {
        usernameBox.editText = username
        displayNameField.text = displayName
        enabledSwitch.checked = enabled
        var eco = !profile || profile.mode === undefined || profile.mode === "Eco"
        ecoButton.checked = eco
        quickButton.checked = !eco
        currentBox.checked = !eco && profile.maxChargingCurrent !== undefined
        currentSpin.value = currentBox.checked ? profile.maxChargingCurrent : 16
        phasesBox.checked = !eco && profile.desiredPhaseCount !== undefined
        phasesSpin.value = phasesBox.checked ? profile.desiredPhaseCount : 3
    }

    spacing: Style.spacing

    Label { text: qsTr("Account") }
    // Server text in the rows: plain rows.
    PlainComboBox {
        id: usernameBox
        objectName: "rfidUsernameBox"
        Layout.fillWidth: true
        enabled: fields.usernameEditable
        editable: true
        model: fields.users
        textRole: "username"
        currentIndex: -1
    }

    Label { text: qsTr("Name of the tag") }
    TextField {
        id: displayNameField
        objectName: "rfidDisplayNameField"
        Layout.fillWidth: true
        placeholderText: qsTr("For example: Blue card")
    }

    Switch {
        id: enabledSwitch
        objectName: "rfidEnabledSwitch"
        checked: true
        text: qsTr("May authorise charging")
    }

    Label { text: qsTr("Charging with this tag") }
    ButtonGroup { id: modeGroup }
    RadioButton {
        id: ecoButton
        objectName: "rfidEcoButton"
        checked: true
        ButtonGroup.group: modeGroup
        text: qsTr("Eco: when energy is cheap or the sun shines")
    }
    RadioButton {
        id: quickButton
        objectName: "rfidQuickButton"
        ButtonGroup.group: modeGroup
        text: qsTr("Quick: at once")
    }
    RowLayout {
        Layout.leftMargin: 2 * Style.spacingLarge
        visible: quickButton.checked
        CheckBox {
            id: currentBox
            objectName: "rfidCurrentBox"
            text: qsTr("At most")
        }
        SpinBox {
            id: currentSpin
            objectName: "rfidCurrentSpin"
            enabled: currentBox.checked
            from: 6
            to: 32
            value: 16
            textFromValue: function(value) { return value + " A" }
            valueFromText: function(text) { return parseInt(text) || 16 }
        }
    }
    RowLayout {
        Layout.leftMargin: 2 * Style.spacingLarge
        visible: quickButton.checked
        CheckBox {
            id: phasesBox
            objectName: "rfidPhasesBox"
            text: qsTr("Phases")
        }
        SpinBox {
            id: phasesSpin
            objectName: "rfidPhasesSpin"
            enabled: phasesBox.checked
            from: 1
            to: 3
            value: 3
        }
    }
}
