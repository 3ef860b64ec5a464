import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0

// The root window. Until the configured servers and their pages take it
// over, it says what the program is and that it has no server connection.
ApplicationWindow {
    id: root
    visible: true
    width: 800
    height: 600
    title: Configuration.appName

    Material.theme: Style.dark ? Material.Dark : Material.Light
    Material.accent: Style.accentColor
    font.family: Style.fontFamily

    background: Background {}

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 240
            Layout.preferredHeight: 80
            fillMode: Image.PreserveAspectFit
            source: "qrc:/styles/" + styleController.currentStyle + "/logo-wide.svg"
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Configuration.appName
            font.pixelSize: 28
            color: Style.foregroundColor
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Version %1").arg(appVersion)
            color: Style.foregroundColor
        }

        Label {
            objectName: "connectionState"
            Layout.alignment: Qt.AlignHCenter
            text: autoConnectHost.length > 0 ? qsTr("Not connected to %1").arg(autoConnectHost)
                                             : qsTr("Not connected")
            color: Style.foregroundColor
        }
    }
}
