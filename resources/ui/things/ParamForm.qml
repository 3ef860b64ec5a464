import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The values of a list of param types, as the person set them, in the
// wire form.
ColumnLayout {
    id: form
    property var paramTypes: null
    // Where the fields start: a list of {paramTypeId, value} maps.
    property var initialValues: []
    spacing: 4

    function initialValue(paramType) {
        for (var i = 0; i < initialValues.length; ++i) {
            if (String(initialValues[i].paramTypeId) === String(paramType.id))
                return initialValues[i].value
        }
        return paramType.defaultValue
    }
    function values() {
        var result = []
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAt(i)
            if (row && row.editor.known)
                result.push({"paramTypeId": row.paramType.id, "value": row.editor.currentValue})
        }
        return result
    }

    Repeater {
        id: rows
        model: form.paramTypes
        delegate: ColumnLayout {
            objectName: "paramRow_" + paramType.name
            required property int index
            readonly property var paramType: form.paramTypes.get(index)
            property alias editor: paramEditor
            Layout.fillWidth: true
            spacing: 0
            Label {
                text: paramType.displayName
                textFormat: Text.PlainText
                color: Style.secondaryColor
                font.pixelSize: 12
            }
            ParamEditor {
                id: paramEditor
                objectName: "paramEditor_" + paramType.name
                Layout.fillWidth: true
                paramType: parent.paramType
                value: form.initialValue(parent.paramType)
                commitWhileTyping: true
                enabled: !paramType.readOnly
            }
        }
    }
}
