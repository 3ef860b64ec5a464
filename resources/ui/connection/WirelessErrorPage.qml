import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The Bluetooth link to the device failed.
Page {
    id: page
    objectName: "wirelessErrorPage"
    title: qsTr("Bluetooth error")

    property Item setupView: null
    readonly property bool endsLink: true

    CenteredForm {
        anchors.fill: parent
        heading: qsTr("Something went wrong")
        iconSource: "qrc:/ui/icons/warning.svg"
        iconColor: Style.errorColor

        Label {
            objectName: "wirelessErrorText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("An error happened in the Bluetooth connection. Please try again.")
        }
        Button {
            objectName: "wirelessErrorBackButton"
            Layout.alignment: Qt.AlignHCenter
            highlighted: true
            text: qsTr("Back to the devices")
            onClicked: page.setupView.goBack()
        }
    }
}
