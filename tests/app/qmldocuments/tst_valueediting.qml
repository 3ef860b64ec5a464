import QtQuick
import QtTest
import Zintu 1.0
import "qrc:/ui/components"

// How the thing pages show values and turn edits into typed values.
TestCase {
    name: "ValueEditing"
    when: windowShown
    width: 400
    height: 200

    ValueFormatter {
        id: formatter
    }

    Component {
        id: editorComponent
        ParamEditor {
            width: 200
        }
    }

    SignalSpy {
        id: editedSpy
        signalName: "edited"
    }

    function test_format_data() {
        return [
            {tag: "switching flag", type: "bool", unit: Types.UnitNone, value: true, name: "power", text: "On"},
            {tag: "other flag", type: "bool", unit: Types.UnitNone, value: false, name: "connected", text: "No"},
            {tag: "watts", type: "double", unit: Types.UnitWatt, value: 11040, name: "currentPower", text: "11,040 W"},
            {tag: "degrees", type: "double", unit: Types.UnitDegreeCelsius, value: 21.25, name: "temperature", text: "21.3 °C"},
            {tag: "text", type: "QString", unit: Types.UnitNone, value: "<b>v1</b>", name: "firmwareVersion", text: "<b>v1</b>"},
            {tag: "no value", type: "int", unit: Types.UnitNone, value: undefined, name: "x", text: "—"},
        ]
    }

    function test_format(data) {
        compare(formatter.format(data.type, data.unit, data.value, data.name), data.text)
    }

    function test_editsBecomeValuesOfTheParamType_data() {
        return [
            {tag: "int rounds", type: "int", raw: "41.6", value: 42},
            {tag: "double", type: "double", raw: "2.5", value: 2.5},
            {tag: "bool", type: "bool", raw: true, value: true},
            {tag: "text stays text", type: "QString", raw: 12, value: "12"},
        ]
    }

    function test_editsBecomeValuesOfTheParamType(data) {
        var editor = createTemporaryObject(editorComponent, this,
                                           {paramType: {type: data.type, allowedValues: [], minValue: undefined,
                                                        maxValue: undefined, stepSize: 0}})
        verify(editor)
        editedSpy.target = editor
        editedSpy.clear()
        editor.commit(data.raw)
        compare(editedSpy.count, 1)
        compare(editedSpy.signalArguments[0][0], data.value)
        compare(editor.currentValue, data.value)
    }

    // A typed number is read and shown as the user's locale writes it.
    function test_typedNumbersFollowTheLocale_data() {
        return [
            {tag: "German comma", locale: "de_DE", type: "double", raw: "2,5", value: 2.5},
            {tag: "German with the plain point", locale: "de_DE", type: "double", raw: "2.5", value: 2.5},
            {tag: "German thousands", locale: "de_DE", type: "double", raw: "1.250,75", value: 1250.75},
            {tag: "Czech comma", locale: "cs_CZ", type: "double", raw: "21,5", value: 21.5},
            {tag: "English point", locale: "en_US", type: "double", raw: "21.5", value: 21.5},
            {tag: "German whole number", locale: "de_DE", type: "int", raw: "42", value: 42},
        ]
    }

    function test_typedNumbersFollowTheLocale(data) {
        var editor = createTemporaryObject(editorComponent, this,
                                           {numberLocale: Qt.locale(data.locale),
                                            paramType: {type: data.type, allowedValues: [], minValue: undefined,
                                                        maxValue: undefined, stepSize: 0}})
        verify(editor)
        editor.commit(data.raw)
        compare(editor.currentValue, data.value)
        var field = findChild(editor, "textEditor")
        verify(field)
        // The field shows the value back in the locale's own form, and
        // takes it as valid input.
        compare(field.text, Number(data.value).toLocaleString(Qt.locale(data.locale), "f",
                                                              data.type === "double" ? String(data.value).split(".")[1].length : 0))
        verify(field.acceptableInput)
    }

    function test_aListedValueIsChosenFromTheList() {
        var editor = createTemporaryObject(editorComponent, this,
                                           {paramType: {type: "QString", allowedValues: ["auto", "manual"],
                                                        minValue: undefined, maxValue: undefined, stepSize: 0},
                                            value: "manual", live: true})
        verify(editor)
        var combo = findChild(editor, "choiceEditor")
        verify(combo)
        // Shown in words; the value stays the server's.
        compare(combo.currentText, "Manual")
        compare(editor.value, "manual")
    }

    // The -/+ buttons step from the shown value, within the limits, to
    // values of the step's precision; temperatures step by half a degree
    // when their type gives no step.
    function test_stepping_data() {
        return [
            {tag: "up", unit: Types.UnitDegreeCelsius, step: 0.5, value: 22.5, direction: 1, result: 23},
            {tag: "down", unit: Types.UnitDegreeCelsius, step: 0.5, value: 22.5, direction: -1, result: 22},
            {tag: "upper limit", unit: Types.UnitDegreeCelsius, step: 0.5, value: 30, direction: 1, result: 30},
            {tag: "lower limit", unit: Types.UnitDegreeCelsius, step: 0.5, value: 5, direction: -1, result: 5},
            {tag: "temperature without step", unit: Types.UnitDegreeCelsius, step: 0, value: 21, direction: 1, result: 21.5},
            {tag: "tenths", unit: Types.UnitNone, step: 0.1, value: 22.3, direction: 1, result: 22.4},
            {tag: "unknown value starts at the default", unit: Types.UnitDegreeCelsius, step: 0.5, value: undefined, direction: 1, result: 21.5},
        ]
    }

    function test_stepping(data) {
        var editor = createTemporaryObject(editorComponent, this,
                                           {paramType: {type: "double", allowedValues: [], minValue: 5, maxValue: 30,
                                                        stepSize: data.step, unit: data.unit, defaultValue: 21, name: "targetTemperature"},
                                            value: data.value, live: true})
        verify(editor)
        verify(editor.step > 0)
        editedSpy.target = editor
        editedSpy.clear()
        editor.stepBy(data.direction)
        compare(editedSpy.count, 1)
        compare(editedSpy.signalArguments[0][0], data.result)
    }

    function test_numbersWithoutStepHaveNoButtons() {
        var editor = createTemporaryObject(editorComponent, this,
                                           {paramType: {type: "int", allowedValues: [], minValue: 0, maxValue: 100,
                                                        stepSize: 0, unit: Types.UnitPercentage, name: "brightness"},
                                            value: 40, live: true})
        verify(editor)
        compare(editor.step, 0)
        compare(findChild(editor, "stepUpButton"), null)
    }

    function test_anUnknownFlagIsNeitherOnNorOff() {
        var editor = createTemporaryObject(editorComponent, this,
                                           {paramType: {type: "bool", allowedValues: [], minValue: undefined,
                                                        maxValue: undefined, stepSize: 0, name: "power"},
                                            value: undefined, live: true})
        verify(editor)
        compare(findChild(editor, "flagEditor"), null)
        verify(findChild(editor, "unknownValue"))
        editedSpy.target = editor
        editedSpy.clear()
        findChild(editor, "setOnButton").clicked()
        compare(editedSpy.count, 1)
        compare(editedSpy.signalArguments[0][0], true)
        verify(findChild(editor, "flagEditor"))
    }

    function test_listedValuesReadAsTheirDisplayNames() {
        var editor = createTemporaryObject(editorComponent, this,
                                           {paramType: {type: "QString", allowedValues: ["auto", "boost"],
                                                        possibleValuesDisplayNames: ["Automatic", "Boost"],
                                                        minValue: undefined, maxValue: undefined, stepSize: 0},
                                            value: "boost", live: true})
        verify(editor)
        var combo = findChild(editor, "choiceEditor")
        compare(combo.currentText, "Boost")
        editedSpy.target = editor
        editedSpy.clear()
        combo.activated(0)
        compare(editedSpy.signalArguments[0][0], "auto")
        editor.value = undefined
        compare(combo.displayText, "—")
    }
}
