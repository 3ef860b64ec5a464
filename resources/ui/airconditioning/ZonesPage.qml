import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.AirConditioning 1.0
import "../components"

// The air-conditioning zones of the server with their readings and status;
// a zone opens with a tap, and zones are created, renamed and removed here.
Item {
    id: page
    objectName: "zonesPage"

    property Engine engine: null
    property StackView stack: null
    property string title: qsTr("Air conditioning")
    readonly property Things things: engine ? engine.thingManager.things : null

    AirConditioningManager {
        id: airConditioning
        objectName: "airConditioningManager"
        engine: page.engine
    }

    ReplyTracker {
        id: replies
    }

    Connections {
        target: airConditioning
        function onAddZoneReply(commandId, error, zoneId) { replies.answer(commandId, error) }
        function onRemoveZoneReply(commandId, error) { replies.answer(commandId, error) }
        function onSetZoneNameReply(commandId, error) { replies.answer(commandId, error) }
    }

    ColumnLayout {
        width: Math.min(parent.width - 24, 720)
        height: parent.height - 24
        x: (parent.width - width) / 2
        y: 12
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: airConditioning.zoneInfos.count === 1 ? qsTr("One zone")
                                                            : qsTr("%1 zones").arg(airConditioning.zoneInfos.count)
                color: Style.secondaryColor
            }
            Button {
                objectName: "addZoneButton"
                text: qsTr("New zone")
                icon.source: "qrc:/ui/icons/add.svg"
                onClicked: newZoneDialog.open()
            }
        }

        Banner {
            objectName: "zonesAnswer"
            Layout.fillWidth: true
            text: replies.text
            error: replies.isError
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 24
            visible: zoneList.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("This server has no air-conditioning zones yet.")
        }

        ListView {
            id: zoneList
            objectName: "zonesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 10
            model: airConditioning.zoneInfos
            ScrollBar.vertical: ScrollBar {}

            delegate: ZoneCard {
                objectName: "zoneRow_" + model.name
                width: zoneList.width
                zone: airConditioning.zoneInfos.get(index)
                onClicked: page.stack.push(zonePageComponent, {"zone": zone})
                onRenameRequested: {
                    renameDialog.zone = zone
                    renameDialog.open()
                }
                onRemoveRequested: {
                    removeDialog.zone = zone
                    removeDialog.open()
                }
            }
        }
    }

    NewZoneDialog {
        id: newZoneDialog
        parent: Overlay.overlay
        manager: airConditioning
        things: page.things
        onRequested: function(commandId, name) { replies.send(commandId, qsTr("New zone %1").arg(name)) }
    }

    Dialog {
        id: renameDialog
        objectName: "renameZoneDialog"
        property ZoneInfo zone: null
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: (parent.height - height) / 3
        width: Math.min(parent.width - 32, 420)
        modal: true
        Overlay.modal: Dim {}
        title: qsTr("Rename zone")
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAboutToShow: renameField.text = zone ? zone.name : ""
        onAccepted: replies.send(airConditioning.setZoneName(zone.id, renameField.text.trim()),
                                 qsTr("Rename to %1").arg(renameField.text.trim()))

        TextField {
            id: renameField
            objectName: "renameZoneField"
            width: parent.width
            selectByMouse: true
        }
    }

    Dialog {
        id: removeDialog
        objectName: "removeZoneDialog"
        property ZoneInfo zone: null
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: (parent.height - height) / 3
        width: Math.min(parent.width - 32, 420)
        modal: true
        Overlay.modal: Dim {}
        title: qsTr("Remove zone")
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: replies.send(airConditioning.removeZone(zone.id), qsTr("Remove %1").arg(zone.name))
        Component.onCompleted: standardButton(Dialog.Ok).text = qsTr("Remove")

        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: removeDialog.zone
                  ? qsTr("Remove the zone “%1”? Its schedule and its assignments go with it.").arg(removeDialog.zone.name)
                  : ""
        }
    }

    Component {
        id: zonePageComponent
        ZonePage {
            manager: airConditioning
            engine: page.engine
            stack: page.stack
        }
    }
}
