import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// The control for one typed value (a writable state or an action param):
// a choice for listed values, a switch for flags, a slider for numbers
// within limits, a field otherwise. Emits edited() with a value of the
// param's type once the person settles on one.
Item {
    id: editor

    // A StateType or a ParamType: both carry type, limits, listed values
    // and unit.
    property var paramType: null
    property var value: undefined
    // In a list row the value follows the server; in a dialog it is kept.
    property bool live: false
    // The value the control shows now.
    property var currentValue: value

    signal edited(var newValue)

    implicitWidth: 200
    implicitHeight: loader.item ? loader.item.implicitHeight : 40

    readonly property string type: paramType ? paramType.type : ""
    readonly property var listedValues: paramType ? (paramType.allowedValues || []) : []
    readonly property bool isNumber: type === "int" || type === "uint" || type === "double"
    readonly property bool isInteger: type === "int" || type === "uint"
    readonly property bool hasRange: paramType !== null && paramType.minValue !== undefined && paramType.maxValue !== undefined
                                     && paramType.minValue !== null && paramType.maxValue !== null

    function typed(raw) {
        if (isInteger)
            return Math.round(Number(raw))
        if (type === "double")
            return Number(raw)
        if (type === "bool")
            return raw === true || raw === "true"
        return String(raw)
    }

    // Settles on a value as if the person had chosen it.
    function commit(newValue) {
        currentValue = typed(newValue)
        edited(currentValue)
    }

    onValueChanged: if (live) currentValue = value

    Loader {
        id: loader
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: editor.listedValues.length > 0 ? choiceEditor
                       : editor.type === "bool" ? flagEditor
                       : editor.isNumber && editor.hasRange ? rangeEditor : textEditor
    }

    Component {
        id: choiceEditor
        ComboBox {
            id: choice
            objectName: "choiceEditor"
            model: editor.listedValues
            // Listed values come from the server: plain text only.
            delegate: MenuItem {
                width: choice.popup.width
                highlighted: choice.highlightedIndex === index
                contentItem: Label {
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
            currentIndex: editor.listedValues.indexOf(editor.currentValue)
            onActivated: function(index) { editor.commit(editor.listedValues[index]) }
        }
    }

    Component {
        id: flagEditor
        Item {
            implicitHeight: flag.implicitHeight
            Switch {
                id: flag
                anchors.right: parent.right
                checked: editor.currentValue === true
                onToggled: editor.commit(checked)
            }
        }
    }

    Component {
        id: rangeEditor
        RowLayout {
            Slider {
                id: slider
                Layout.fillWidth: true
                from: Number(editor.paramType.minValue)
                to: Number(editor.paramType.maxValue)
                stepSize: editor.paramType.stepSize > 0 ? editor.paramType.stepSize : (editor.isInteger ? 1 : 0)
                snapMode: stepSize > 0 ? Slider.SnapAlways : Slider.NoSnap
                value: editor.currentValue !== undefined ? Number(editor.currentValue) : from
                onPressedChanged: if (!pressed) editor.commit(value)
            }
            Label {
                Layout.preferredWidth: 40
                horizontalAlignment: Text.AlignRight
                text: editor.isInteger ? Math.round(slider.value) : slider.value.toFixed(1)
            }
        }
    }

    Component {
        id: textEditor
        TextField {
            text: editor.currentValue !== undefined && editor.currentValue !== null ? String(editor.currentValue) : ""
            inputMethodHints: editor.isNumber ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
            validator: editor.isInteger ? intValidator : editor.isNumber ? doubleValidator : null
            selectByMouse: true
            onEditingFinished: if (acceptableInput && text.length > 0) editor.commit(text)
            IntValidator { id: intValidator; bottom: editor.type === "uint" ? 0 : -2147483647 }
            DoubleValidator { id: doubleValidator; locale: "C" }
        }
    }
}
