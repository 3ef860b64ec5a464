import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Links an NFC tag to a thing: the user puts together actions of the thing
// with their values, asks to write, then holds a tag to the device. A device
// that reads the tag later finds this server, the thing and the actions in
// it. Only the tag held near after asking is written.
Item {
    id: page
    objectName: "nfcWritePage"

    property Engine engine: null
    property Thing thing: null
    readonly property string title: qsTr("Write NFC tag")
    readonly property alias writer: writer

    ValueFormatter {
        id: formatter
    }

    NfcThingActionWriter {
        id: writer
        engine: page.engine
        thing: page.thing
    }

    RulePartDraft {
        id: actionMaker
    }

    // The list takes the new action.
    function addAction(actionType, params) {
        actionMaker.addActionWithParams(writer.actions, page.thing, actionType, params)
    }

    function chooseAction(actionType) {
        if (actionType.paramTypes.count === 0) {
            addAction(actionType, [])
        } else {
            actionDialog.actionType = actionType
            actionDialog.open()
        }
    }

    readonly property string statusText: {
        switch (writer.status) {
        case NfcThingActionWriter.TagStatusWriting:
            return qsTr("Writing the tag… Keep it close to the device.")
        case NfcThingActionWriter.TagStatusWritten:
            return qsTr("The tag has been written.")
        case NfcThingActionWriter.TagStatusFailed:
            return qsTr("The tag could not be written. Check that it is writable and large enough, then try again.")
        }
        return writer.armed ? qsTr("Waiting for a tag: hold it close to the device.")
                            : qsTr("Add the actions, then press “Write tag” and hold a tag close to the device.")
    }

    Label {
        objectName: "nfcWriteThingGone"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        visible: !page.thing
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.secondaryColor
        text: qsTr("This thing is no longer on the server.")
    }

    Flickable {
        anchors.fill: parent
        visible: page.thing !== null
        contentHeight: column.implicitHeight + Style.spacingHuge
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.spacingMedium
            spacing: Style.spacing

            Label {
                text: qsTr("Thing")
                color: Style.secondaryColor
            }
            Label {
                objectName: "nfcWriteThingName"
                Layout.fillWidth: true
                text: page.thing ? page.thing.name : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Style.fontSizeSubtitle
            }
            Label {
                Layout.fillWidth: true
                text: page.thing && page.thing.thingClass ? page.thing.thingClass.displayName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Style.secondaryColor
            }

            Label {
                Layout.topMargin: Style.spacingMedium
                text: qsTr("Actions on the tag")
                font.bold: true
                color: Style.accentColor
            }
            Label {
                objectName: "nfcWriteNoActions"
                Layout.fillWidth: true
                visible: writer.actions.count === 0
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                text: qsTr("No actions yet. Add the ones the tag should run.")
            }
            Repeater {
                objectName: "nfcWriteActionList"
                model: writer.actions
                delegate: Pane {
                    id: actionRow
                    objectName: "nfcWriteAction_" + index
                    readonly property RuleAction action: writer.actions.get(index)
                    readonly property ActionType actionType: action && page.thing
                                                             ? page.thing.thingClass.actionTypes.getActionType(action.actionTypeId) : null
                    Layout.fillWidth: true
                    Material.elevation: 1
                    padding: Style.spacing
                    leftPadding: Style.spacingLarge

                    RowLayout {
                        width: parent.width
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Style.spacingTiny
                            Label {
                                Layout.fillWidth: true
                                text: actionRow.actionType ? actionRow.actionType.displayName : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Style.fontSizeLarge
                            }
                            Repeater {
                                model: actionRow.action ? actionRow.action.ruleActionParams : null
                                delegate: Label {
                                    readonly property var param: actionRow.action.ruleActionParams.get(index)
                                    readonly property var paramType: actionRow.actionType && param
                                                                     ? actionRow.actionType.paramTypes.getParamType(param.paramTypeId) : null
                                    Layout.fillWidth: true
                                    visible: paramType !== null
                                    text: paramType ? paramType.displayName + ": "
                                                      + formatter.format(paramType.type, paramType.unit, param.value, paramType.name) : ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Style.secondaryColor
                                }
                            }
                        }
                        ToolButton {
                            objectName: "nfcWriteRemoveAction"
                            icon.source: "qrc:/ui/icons/delete.svg"
                            enabled: !writer.armed
                            onClicked: writer.actions.removeRuleAction(index)
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Remove this action")
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Style.spacing
                // Action names come from the server: plain text only.
                PlainComboBox {
                    id: actionChoice
                    objectName: "nfcWriteActionChoice"
                    Layout.fillWidth: true
                    model: page.thing && page.thing.thingClass ? page.thing.thingClass.actionTypes : null
                    textRole: "displayName"
                    contentItem: Label {
                        leftPadding: Style.spacingMedium
                        text: actionChoice.displayText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Button {
                    objectName: "nfcWriteAddAction"
                    text: qsTr("Add action")
                    icon.source: "qrc:/ui/icons/add.svg"
                    enabled: actionChoice.currentIndex >= 0 && !writer.armed
                    onClicked: page.chooseAction(page.thing.thingClass.actionTypes.get(actionChoice.currentIndex))
                }
            }

            Label {
                objectName: "nfcWriteTagSize"
                Layout.topMargin: Style.spacingMedium
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Required tag size: %n byte(s)", "", writer.messageSize)
            }

            Label {
                objectName: "nfcWritePasswordWarning"
                Layout.fillWidth: true
                visible: writer.holdsPassword
                wrapMode: Text.WordWrap
                color: Style.errorColor
                text: qsTr("One of the values is a password. Anyone who holds a phone to the tag can read it.")
            }

            RowLayout {
                Layout.topMargin: Style.spacingSmall
                Layout.fillWidth: true
                spacing: Style.spacingMedium
                Button {
                    objectName: "nfcWriteButton"
                    highlighted: !writer.armed
                    enabled: writer.armed || writer.actions.count > 0
                    text: writer.armed ? qsTr("Cancel") : qsTr("Write tag")
                    onClicked: writer.armed = !writer.armed
                }
                BusyIndicator {
                    Layout.preferredWidth: 2 * Style.smallIconSize
                    Layout.preferredHeight: 2 * Style.smallIconSize
                    visible: writer.armed || writer.status === NfcThingActionWriter.TagStatusWriting
                    running: visible
                }
            }
            Label {
                objectName: "nfcWriteStatus"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: page.statusText
                color: writer.status === NfcThingActionWriter.TagStatusFailed ? Style.errorColor
                     : writer.status === NfcThingActionWriter.TagStatusWritten ? Style.accentColor : Style.foregroundColor
            }
            Label {
                objectName: "nfcWriteNoAdapter"
                Layout.fillWidth: true
                visible: !writer.isAvailable
                wrapMode: Text.WordWrap
                color: Style.errorColor
                text: qsTr("This device has no NFC adapter switched on.")
            }
        }
    }

    ActionDialog {
        id: actionDialog
        objectName: "nfcWriteActionDialog"
        actionText: qsTr("Add")
        onExecuteRequested: function(actionType, params) { page.addAction(actionType, params) }
    }
}
