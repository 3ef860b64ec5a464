import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.AirConditioning 1.0

// One zone in the overview: its readings, the setpoint it holds now and its
// status in words.
ItemDelegate {
    id: card

    property ZoneInfo zone: null
    // Whether the zones are in: their readings and status are drawn only
    // then, and only then can a zone be renamed or removed.
    property bool known: true
    // Whether the session user may rename and remove zones.
    property bool editable: true

    signal renameRequested()
    signal removeRequested()

    padding: Style.spacingMedium
    background: Rectangle {
        color: card.down ? Qt.darker(Style.tileColor, Style.dark ? 0.8 : 1.05) : Style.tileColor
        radius: Style.radiusLarge
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
    }

    contentItem: ColumnLayout {
        spacing: Style.spacingSmall

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "zoneName"
                Layout.fillWidth: true
                text: card.zone ? card.zone.name : ""
                textFormat: Text.PlainText
                font.pixelSize: Style.fontSizeSubtitle
                font.bold: true
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "zoneMenuButton"
                visible: card.editable && card.known
                icon.source: "qrc:/ui/icons/more.svg"
                onClicked: zoneMenu.open()

                Menu {
                    id: zoneMenu
                    y: parent.height
                    MenuItem {
                        objectName: "renameZoneItem"
                        text: qsTr("Rename")
                        onTriggered: card.renameRequested()
                    }
                    MenuItem {
                        objectName: "removeZoneItem"
                        text: qsTr("Remove")
                        icon.source: "qrc:/ui/icons/delete.svg"
                        onTriggered: card.removeRequested()
                    }
                }
            }
        }

        ZoneSummary {
            Layout.fillWidth: true
            zone: card.zone
            known: card.known
        }
    }
}
