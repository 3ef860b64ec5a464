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

    // Setpoints are for every user who controls things; zones, their
    // schedules and things are set up by those who configure things.
    AdminPageAccess {
        id: access
        permissions: page.engine ? page.engine.jsonRpcClient.permissions : 0
    }
    readonly property bool setupAllowed: access.allowed.airConditioningSetup === true

    AirConditioningManager {
        id: airConditioning
        objectName: "airConditioningManager"
        engine: page.engine
    }

    // The zones' answers show under the zones' buttons.
    RequestTracker {
        id: replies
    }

    AirConditioningTexts {
        id: acTexts
    }

    // Ends a request of a tracker with the server's answer.
    function answer(tracker, commandId, error) {
        tracker.settle(commandId, ReplyInDelivery.outcome(error === AirConditioningManager.AirConditioningErrorNoError),
                       acTexts.errorText(error))
    }

    Connections {
        target: airConditioning
        function onAddZoneReply(commandId, error, zoneId) { page.answer(replies, commandId, error) }
        function onRemoveZoneReply(commandId, error) { page.answer(replies, commandId, error) }
        function onSetZoneNameReply(commandId, error) { page.answer(replies, commandId, error) }
    }

    ColumnLayout {
        width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
        height: parent.height - 2 * Style.pageMargin
        x: (parent.width - width) / 2
        y: Style.pageMargin
        spacing: Style.spacing

        RowLayout {
            Layout.fillWidth: true
            // A count only of zones that are in: the list below says when
            // they are on their way or could not be loaded.
            Label {
                objectName: "zoneCount"
                Layout.fillWidth: true
                text: zonesPlaceholder.isIn ? qsTr("%n zone(s)", "", airConditioning.zoneInfos.count) : ""
                color: Style.secondaryColor
            }
            // Offered once the zones are in, beside them.
            Button {
                objectName: "addZoneButton"
                visible: page.setupAllowed && zonesPlaceholder.isIn
                text: qsTr("New zone")
                icon.source: "qrc:/ui/icons/add.svg"
                onClicked: newZoneDialog.open()
            }
        }

        Banner {
            objectName: "zonesAnswer"
            Layout.fillWidth: true
            tracker: replies
        }

        ListPlaceholder {
            id: zonesPlaceholder
            objectName: "zonesPlaceholder"
            Layout.fillWidth: true
            Layout.topMargin: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            loading: airConditioning.loading
            fetches: airConditioning
            lists: ["zones"]
            count: zoneList.count
            emptyText: qsTr("This server has no air-conditioning zones yet.")
        }

        ListView {
            id: zoneList
            objectName: "zonesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Style.spacing
            model: airConditioning.zoneInfos
            ScrollBar.vertical: ScrollBar {}

            delegate: ZoneCard {
                objectName: "zoneRow_" + model.name
                width: zoneList.width
                zone: airConditioning.zoneInfos.get(index)
                known: zonesPlaceholder.isIn
                editable: page.setupAllowed
                onClicked: page.stack.push(zonePageComponent, {"zone": zone})
                onRenameRequested: {
                    renameDialog.zone = zone
                    renameDialog.open()
                }
                onRemoveRequested: {
                    var id = zone.id
                    var name = zone.name
                    removeDialog.ask(qsTr("Remove zone"),
                                     qsTr("Remove the zone “%1”? Its schedule and its assignments go with it.").arg(name),
                                     qsTr("Remove"),
                                     function() { replies.send(airConditioning.removeZone(id), qsTr("Remove %1").arg(name)) })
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

    ModalDialog {
        id: renameDialog
        objectName: "renameZoneDialog"
        property ZoneInfo zone: null
        title: qsTr("Rename zone")
        footer: DialogButtons {
            dialog: renameDialog
            Button {
                objectName: "renameZoneCancel"
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "renameZoneAccept"
                text: qsTr("Rename")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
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

    ConfirmationDialog {
        id: removeDialog
        objectName: "removeZoneDialog"
    }

    Component {
        id: zonePageComponent
        ZonePage {
            manager: airConditioning
            engine: page.engine
            setupAllowed: page.setupAllowed
            stack: page.stack
        }
    }
}
