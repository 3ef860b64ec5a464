import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The device is on the network: wait until its server is found at exactly
// the address the device reported, then connect to it. The servers found on
// this network and those known from before are searched alike; the search
// itself runs anyway while this slot has no server.
Page {
    id: page
    objectName: "wirelessConnectedPage"
    title: qsTr("Connected")

    property Item setupView: null
    readonly property bool endsLink: false
    property string ssid: ""
    property string address: ""
    readonly property ZintuHosts hosts: setupView.hostView.hostCache.zintuHosts
    property bool handedOver: false

    function connectWhenFound() {
        if (handedOver)
            return
        var host = HostAddressMatcher.findHost(page.hosts, page.address)
        if (!host)
            return
        handedOver = true
        page.setupView.hostView.connectFromWirelessSetup(host, HostAddressMatcher.matchingConnection(host, page.address))
    }

    Component.onCompleted: Qt.callLater(page.connectWhenFound)

    Connections {
        target: page.hosts
        function onCountChanged() {
            page.connectWhenFound()
        }
        function onHostChanged() {
            page.connectWhenFound()
        }
    }

    CenteredForm {
        anchors.fill: parent
        heading: qsTr("The server is on the network")
        iconSource: "qrc:/ui/icons/server.svg"

        Label {
            objectName: "setupJoinedText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("It joined “%1” and has the address %2.").arg(page.ssid).arg(page.address)
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: !page.handedOver
        }
        Label {
            objectName: "setupLookingText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            textFormat: Text.PlainText
            text: qsTr("Looking for the server at %1 on this network…").arg(page.address)
        }
    }
}
