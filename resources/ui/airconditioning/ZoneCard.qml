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

    signal renameRequested()
    signal removeRequested()

    ZoneTexts {
        id: texts
    }

    padding: 14
    background: Rectangle {
        color: card.down ? Qt.darker(Style.tileColor, Style.dark ? 0.8 : 1.05) : Style.tileColor
        radius: 8
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
    }

    contentItem: ColumnLayout {
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "zoneName"
                Layout.fillWidth: true
                text: card.zone ? card.zone.name : ""
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.bold: true
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "zoneMenuButton"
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

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Label {
                objectName: "zoneTemperature"
                text: card.zone ? texts.temperature(card.zone.temperature) : ""
                textFormat: Text.PlainText
                font.pixelSize: 28
            }
            ColumnLayout {
                spacing: 0
                Label {
                    text: qsTr("Setpoint")
                    color: Style.secondaryColor
                    font.pixelSize: 12
                }
                Label {
                    objectName: "zoneSetpoint"
                    text: card.zone ? texts.temperature(card.zone.currentSetpoint) : ""
                    textFormat: Text.PlainText
                    color: Style.accentColor
                    font.pixelSize: 18
                }
            }
        }

        Label {
            objectName: "zoneReadings"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: Style.secondaryColor
            text: card.zone ? qsTr("Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³")
                              .arg(texts.number(card.zone.humidity, 0))
                              .arg(card.zone.voc)
                              .arg(texts.number(card.zone.pm25, 1)) : ""
        }

        ZoneStatusRow {
            Layout.fillWidth: true
            zone: card.zone
        }
    }
}
