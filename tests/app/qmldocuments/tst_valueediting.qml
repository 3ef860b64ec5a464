import QtQuick
import QtTest
import Zintu 1.0
import "qrc:/ui/things"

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
            {tag: "no value", type: "int", unit: Types.UnitNone, value: undefined, name: "x", text: "–"},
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

    function test_aListedValueIsChosenFromTheList() {
        var editor = createTemporaryObject(editorComponent, this,
                                           {paramType: {type: "QString", allowedValues: ["auto", "manual"],
                                                        minValue: undefined, maxValue: undefined, stepSize: 0},
                                            value: "manual", live: true})
        verify(editor)
        var combo = findChild(editor, "choiceEditor")
        verify(combo)
        compare(combo.currentText, "manual")
    }
}
