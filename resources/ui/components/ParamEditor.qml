import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// The control for one typed value (a writable state or an action param):
// a choice for listed values (in the words the type gives them), a switch
// for flags, a slider for numbers within limits, a field otherwise, and
// -/+ buttons for numbers that go in steps. Each shows its one value with
// its unit, and "—" while the value is unknown. Emits edited() with a value
// of the param's type once the person settles on one: a slider at the
// release of its handle or key, never on a click on its track.
Item {
    id: editor

    // A StateType or a ParamType: both carry type, limits, listed values
    // and unit.
    property var paramType: null
    property var value: undefined
    // In a list row the value follows the server; in a dialog it is kept.
    property bool live: false
    // In a form that is sent as a whole, each keystroke counts: the person
    // may press the form's button without leaving the field.
    property bool commitWhileTyping: false
    // Password input is masked, whatever the value's type.
    readonly property bool secret: paramType !== null && paramType.inputType === Types.InputTypePassword
    // The value the control shows now.
    property var currentValue: value
    readonly property bool known: currentValue !== undefined && currentValue !== null

    signal edited(var newValue)
    // Enter on a control that keeps the key to itself (a closed choice):
    // a dialog takes it as its own Enter.
    signal submitted()

    implicitWidth: loader.item ? loader.item.implicitWidth : 200
    implicitHeight: loader.item ? loader.item.implicitHeight : Style.controlHeight

    readonly property string type: paramType ? String(paramType.type).toLowerCase() : ""
    readonly property var listedValues: paramType ? (paramType.allowedValues || []) : []
    readonly property var listedNames: formatter.listedNames(paramType)
    readonly property bool isNumber: type === "int" || type === "uint" || type === "double"
    readonly property bool isInteger: type === "int" || type === "uint"
    readonly property bool hasRange: paramType !== null && paramType.minValue !== undefined && paramType.maxValue !== undefined
                                     && paramType.minValue !== null && paramType.maxValue !== null
    // A slider only where each of its positions can still be told apart: a
    // port (0 to 65535) is typed as a number.
    readonly property bool fitsASlider: hasRange && (!isInteger
                                        || (Number(paramType.maxValue) - Number(paramType.minValue)) / Math.max(step, 1) <= 1000)
    readonly property bool isTemperature: paramType !== null
                                          && (paramType.unit === Types.UnitDegreeCelsius || paramType.unit === Types.UnitDegreeFahrenheit
                                              || paramType.unit === Types.UnitDegreeKelvin)
    // The step of the -/+ buttons: the type's own, else half a degree for
    // temperatures; none otherwise.
    readonly property real step: !isNumber ? 0 : paramType.stepSize > 0 ? paramType.stepSize : isTemperature ? 0.5 : 0

    ValueFormatter {
        id: formatter
    }

    // Numbers typed into the field are read and shown as this locale writes
    // them (a decimal comma in German); what is sent stays a number.
    property var numberLocale: Qt.locale()

    // A typed text as a number: in the locale's form, else in the plain
    // form with a point, which every locale's field also takes.
    function numberOf(raw) {
        if (typeof raw !== "string")
            return Number(raw)
        try {
            return Number.fromLocaleString(numberLocale, raw)
        } catch (error) {
            return Number(raw)
        }
    }

    // The field's text of a value: a fraction with its own decimals, in the
    // locale's form.
    function fieldText(shown) {
        var plain = String(shown)
        if (type !== "double" || isNaN(Number(shown)) || plain.indexOf("e") >= 0)
            return plain
        var point = plain.indexOf(".")
        return Number(shown).toLocaleString(numberLocale, "f", point < 0 ? 0 : plain.length - point - 1)
    }

    function typed(raw) {
        if (isInteger)
            return Math.round(numberOf(raw))
        if (type === "double")
            return numberOf(raw)
        if (type === "bool")
            return raw === true || raw === "true"
        return String(raw)
    }

    // Settles on a value as if the person had chosen it.
    function commit(newValue) {
        currentValue = typed(newValue)
        edited(currentValue)
    }

    function valueText(shown) {
        return formatter.format(paramType.type, paramType.unit, shown, paramType.name)
    }

    // One step down (-1) or up (1) from the shown value, within the limits.
    function stepBy(direction) {
        var base = known ? Number(currentValue)
                         : paramType.defaultValue !== undefined && paramType.defaultValue !== null ? Number(paramType.defaultValue)
                         : hasRange ? Number(paramType.minValue) : 0
        var next = Math.round((base + direction * step) / step) * step
        if (hasRange)
            next = Math.min(Math.max(next, Number(paramType.minValue)), Number(paramType.maxValue))
        // Rounded to the step's decimals: 0.1 steps must not send 22.400000000000002.
        var decimals = String(step).indexOf(".") >= 0 ? String(step).split(".")[1].length : 0
        commit(Number(next.toFixed(decimals)))
    }

    onValueChanged: if (live) currentValue = value

    // Drops what the person chose: the control shows its value again.
    function showValue() {
        currentValue = value
    }

    // In a list row the person's choice shows only while the request that
    // sends it is on its way. Once it is answered, done or not, the control
    // shows the value again: the server's report has moved it by then where
    // the request took effect, and a request that changed nothing leaves
    // nothing changed on screen. awaitAnswer() takes the command id of the
    // request sent for the choice (-1: none went out), answered() that of
    // every answer.
    property int awaitedRequest: -1
    function awaitAnswer(commandId) {
        awaitedRequest = commandId
        if (commandId < 0)
            showValue()
    }
    function answered(commandId) {
        if (commandId < 0 || commandId !== awaitedRequest)
            return
        awaitedRequest = -1
        showValue()
    }

    Loader {
        id: loader
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: editor.listedValues.length > 0 ? choiceEditor
                       : editor.type === "bool" ? (editor.known ? flagEditor : unknownFlagEditor)
                       : editor.isNumber && editor.fitsASlider ? rangeEditor : textEditor
    }

    Component {
        id: choiceEditor
        // Listed values come from the server: plain text only.
        PlainComboBox {
            id: choice
            objectName: "choiceEditor"
            implicitWidth: 200
            model: editor.listedNames
            displayText: currentIndex < 0 ? "—" : currentText
            Keys.onReturnPressed: function(event) {
                if (popup.visible)
                    event.accepted = false
                else
                    editor.submitted()
            }
            Keys.onEnterPressed: function(event) {
                if (popup.visible)
                    event.accepted = false
                else
                    editor.submitted()
            }
            currentIndex: editor.known ? formatter.listedIndex(editor.paramType, editor.currentValue) : -1
            onActivated: function(index) { editor.commit(editor.listedValues[index]) }
        }
    }

    Component {
        id: flagEditor
        Item {
            implicitWidth: flag.implicitWidth
            implicitHeight: flag.implicitHeight
            Switch {
                id: flag
                objectName: "flagEditor"
                anchors.right: parent.right
                checked: editor.currentValue === true
                onToggled: editor.commit(checked)
            }
        }
    }

    // A flag nobody reported yet: neither on nor off is drawn.
    Component {
        id: unknownFlagEditor
        RowLayout {
            spacing: 0
            Item { Layout.fillWidth: true }
            Label {
                objectName: "unknownValue"
                text: "—"
                Layout.rightMargin: Style.spacing
            }
            Button {
                objectName: "setOffButton"
                flat: true
                text: qsTr("Off")
                onClicked: editor.commit(false)
            }
            Button {
                objectName: "setOnButton"
                flat: true
                text: qsTr("On")
                onClicked: editor.commit(true)
            }
        }
    }

    Component {
        id: stepDown
        RoundButton {
            objectName: "stepDownButton"
            text: "−"
            font.pixelSize: Style.fontSizeSubtitle
            enabled: !editor.hasRange || !editor.known || Number(editor.currentValue) > Number(editor.paramType.minValue)
            Accessible.name: qsTr("Less")
            onClicked: editor.stepBy(-1)
        }
    }

    Component {
        id: stepUp
        RoundButton {
            objectName: "stepUpButton"
            text: "+"
            font.pixelSize: Style.fontSizeSubtitle
            enabled: !editor.hasRange || !editor.known || Number(editor.currentValue) < Number(editor.paramType.maxValue)
            Accessible.name: qsTr("More")
            onClicked: editor.stepBy(1)
        }
    }

    Component {
        id: rangeEditor
        RowLayout {
            implicitWidth: editor.step > 0 ? 330 : 260
            spacing: Style.spacingTiny
            Loader {
                active: editor.step > 0
                visible: active
                sourceComponent: stepDown
            }
            SettlingSlider {
                id: slider
                objectName: "valueSlider"
                Layout.fillWidth: true
                Layout.minimumWidth: 80
                from: Number(editor.paramType.minValue)
                to: Number(editor.paramType.maxValue)
                stepSize: editor.step > 0 ? editor.step : (editor.isInteger ? 1 : 0)
                snapMode: stepSize > 0 ? Slider.SnapAlways : Slider.NoSnap
                value: editor.known ? Number(editor.currentValue) : from
                // Not drawn at a value nobody reported.
                handle.opacity: editor.known || pressed ? 1 : 0.35
                onSettled: function(value) { editor.commit(value) }
            }
            Loader {
                active: editor.step > 0
                visible: active
                sourceComponent: stepUp
            }
            Label {
                objectName: "editorValue"
                Layout.preferredWidth: 72
                horizontalAlignment: Text.AlignRight
                text: editor.known || slider.pressed ? editor.valueText(slider.value) : "—"
                textFormat: Text.PlainText
            }
        }
    }

    Component {
        id: textEditor
        RowLayout {
            implicitWidth: editor.step > 0 ? 280 : 200
            spacing: Style.spacingTiny
            Loader {
                active: editor.step > 0
                visible: active
                sourceComponent: stepDown
            }
            TextField {
                id: valueField
                objectName: "textEditor"
                Layout.fillWidth: true
                text: editor.known ? editor.fieldText(editor.currentValue) : ""
                placeholderText: "—"
                echoMode: editor.secret ? TextInput.Password : TextInput.Normal
                inputMethodHints: editor.secret ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                : editor.isNumber ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
                validator: editor.isInteger ? intValidator : editor.isNumber ? doubleValidator : null
                selectByMouse: true
                onEditingFinished: if (acceptableInput && text.length > 0) editor.commit(text)
                onTextEdited: if (editor.commitWhileTyping && acceptableInput) editor.commit(text)
                // A number stays within the limits the type gives, where it
                // gives one.
                readonly property bool hasMin: editor.paramType !== null && editor.paramType.minValue !== undefined
                                               && editor.paramType.minValue !== null
                readonly property bool hasMax: editor.paramType !== null && editor.paramType.maxValue !== undefined
                                               && editor.paramType.maxValue !== null
                IntValidator {
                    id: intValidator
                    bottom: valueField.hasMin ? Number(editor.paramType.minValue) : editor.type === "uint" ? 0 : -2147483647
                    top: valueField.hasMax ? Number(editor.paramType.maxValue) : 2147483647
                }
                DoubleValidator {
                    id: doubleValidator
                    locale: editor.numberLocale.name
                    bottom: valueField.hasMin ? Number(editor.paramType.minValue) : -Infinity
                    top: valueField.hasMax ? Number(editor.paramType.maxValue) : Infinity
                }
            }
            Loader {
                active: editor.step > 0
                visible: active
                sourceComponent: stepUp
            }
        }
    }
}
