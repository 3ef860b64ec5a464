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
    spacing: Style.spacingSmall

    ParamValues {
        id: chosen
        initialValues: form.initialValues
    }

    function values() {
        return chosen.valuesFor(form.paramTypes)
    }

    // A thing's or a found device's params, as initialValues take them.
    function wireFormOf(params) {
        return chosen.wireFormOf(params)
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
                font.pixelSize: Style.fontSizeSmall
            }
            ParamEditor {
                id: paramEditor
                objectName: "paramEditor_" + paramType.name
                Layout.fillWidth: true
                paramType: parent.paramType
                // Read again when the form is given its start values.
                value: chosen.initialValues !== undefined ? chosen.initialValue(parent.paramType) : undefined
                commitWhileTyping: true
                enabled: !paramType.readOnly
                function report() {
                    if (known)
                        chosen.setValue(paramType.id, currentValue)
                    else
                        chosen.unset(paramType.id)
                }
                onCurrentValueChanged: report()
                Component.onCompleted: report()
            }
        }
    }
}
