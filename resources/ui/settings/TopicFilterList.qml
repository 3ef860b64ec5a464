import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The topic filters of one direction of a client policy: each with a button
// that removes it, and a field that adds one.
ColumnLayout {
    id: list

    property string title: ""
    // Names the objects: "<kind>Filter<n>", "<kind>RemoveFilter<n>",
    // "<kind>FilterField", "<kind>AddFilterButton".
    property string kind: ""
    property var filters: []

    signal edited(var filters)

    function addFilter() {
        var filter = filterField.text.trim()
        if (filter.length === 0)
            return
        var changed = list.filters.slice()
        changed.push(filter)
        filterField.text = ""
        list.edited(changed)
    }

    Layout.fillWidth: true
    spacing: 0

    SettingsSection {
        title: list.title
    }

    Label {
        Layout.fillWidth: true
        leftPadding: Style.spacingLarge
        visible: list.filters.length === 0
        wrapMode: Text.WordWrap
        text: qsTr("None: no topic until one is added here.")
        color: Style.secondaryColor
    }

    Repeater {
        model: list.filters
        delegate: RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingLarge
            Label {
                objectName: list.kind + "Filter" + index
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: list.kind + "RemoveFilter" + index
                icon.source: "qrc:/ui/icons/delete.svg"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Remove")
                onClicked: {
                    var changed = list.filters.slice()
                    changed.splice(index, 1)
                    list.edited(changed)
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Style.spacingLarge
        TextField {
            id: filterField
            objectName: list.kind + "FilterField"
            Layout.fillWidth: true
            placeholderText: qsTr("Topic filter, for example home/#")
            inputMethodHints: Qt.ImhNoAutoUppercase
            onAccepted: list.addFilter()
        }
        ToolButton {
            objectName: list.kind + "AddFilterButton"
            enabled: filterField.text.trim().length > 0
            icon.source: "qrc:/ui/icons/add.svg"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Add")
            onClicked: list.addFilter()
        }
    }
}
