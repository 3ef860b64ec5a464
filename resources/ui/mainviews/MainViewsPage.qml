import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0

// The choice of the main views shown as tabs; at least one stays.
Page {
    id: page
    objectName: "mainViewsPage"
    title: qsTr("Main views")

    property MainViews mainViews: null
    property bool keptAcrossReconnect: true

    ListView {
        anchors.fill: parent
        model: page.mainViews ? page.mainViews.all : null
        header: Label {
            width: ListView.view.width
            padding: Style.spacingLarge
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("The views shown as tabs of every server. At least one stays shown.")
        }
        delegate: SwitchDelegate {
            objectName: "mainViewSwitch_" + model.name
            width: ListView.view.width
            text: model.title
            icon.source: model.icon
            checked: page.mainViews.enabledNames.indexOf(model.name) >= 0
            enabled: !checked || page.mainViews.enabledNames.length > 1
            onToggled: page.mainViews.setEnabled(model.name, checked)
        }
    }
}
