import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Links one IO state of a thing to a state of another thing: an input to an
// output of the same kind, or an output to such an input.
ModalDialog {
    id: dialog
    objectName: "ioLinkDialog"

    property Engine engine: null
    property Thing thing: null
    property StateType stateType: null

    readonly property int ioType: stateType ? stateType.ioType : Types.IOTypeNone
    readonly property bool isInput: ioType === Types.IOTypeDigitalInput || ioType === Types.IOTypeAnalogInput
    readonly property Thing chosenThing: otherThings.count > 0 && thingBox.currentIndex >= 0
                                         ? otherThings.get(thingBox.currentIndex) : null
    readonly property StateType chosenState: otherStates.count > 0 && stateBox.currentIndex >= 0
                                             ? otherStates.get(stateBox.currentIndex) : null

    title: qsTr("Link “%1”").arg(stateType ? stateType.displayName : "")
    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "ioLinkCreate"
            text: qsTr("Link")
            flat: true
            enabled: dialog.thing !== null && dialog.chosenThing !== null && dialog.chosenState !== null
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.link()
        }
        Button {
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    // The page follows the request, beside its links.
    signal linkRequested(int commandId, string label)

    function link() {
        var tm = dialog.engine.thingManager
        var commandId = dialog.isInput
                ? tm.connectIO(dialog.thing.id, dialog.stateType.id, dialog.chosenThing.id, dialog.chosenState.id,
                               invertedBox.checked)
                : tm.connectIO(dialog.chosenThing.id, dialog.chosenState.id, dialog.thing.id, dialog.stateType.id,
                               invertedBox.checked)
        linkRequested(commandId, dialog.stateType.displayName)
        dialog.close()
    }

    ThingsProxy {
        id: otherThings
        objectName: "ioLinkThings"
        engine: dialog.engine
        hiddenThingIds: dialog.thing ? [dialog.thing.id.toString()] : []
        showDigitalOutputs: dialog.ioType === Types.IOTypeDigitalInput
        showDigitalInputs: dialog.ioType === Types.IOTypeDigitalOutput
        showAnalogOutputs: dialog.ioType === Types.IOTypeAnalogInput
        showAnalogInputs: dialog.ioType === Types.IOTypeAnalogOutput
    }

    StateTypesProxy {
        id: otherStates
        objectName: "ioLinkStates"
        stateTypes: dialog.chosenThing ? dialog.chosenThing.thingClass.stateTypes : null
        digitalOutputs: otherThings.showDigitalOutputs
        digitalInputs: otherThings.showDigitalInputs
        analogOutputs: otherThings.showAnalogOutputs
        analogInputs: otherThings.showAnalogInputs
    }

    ColumnLayout {
        anchors.fill: parent
        Label {
            text: dialog.isInput ? qsTr("Follows") : qsTr("Drives")
        }
        PlainComboBox {
            id: thingBox
            objectName: "ioLinkThing"
            Layout.fillWidth: true
            model: otherThings
            textRole: "name"
            // Rows that come after the box was made leave it without a choice.
            onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
        }
        PlainComboBox {
            id: stateBox
            objectName: "ioLinkState"
            Layout.fillWidth: true
            model: otherStates
            textRole: "displayName"
            onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
        }
        CheckBox {
            id: invertedBox
            objectName: "ioLinkInverted"
            text: qsTr("Inverted")
        }
        Label {
            Layout.fillWidth: true
            visible: otherThings.count === 0
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("No other thing has a matching state.")
        }
    }
}
