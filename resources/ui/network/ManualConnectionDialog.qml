import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The fixed address of a wired connection: address, prefix length, gateway
// and name server. It says before applying that the server may be lost.
ModalDialog {
    id: dialog

    // The interface's card, which shows how the request ends.
    property Item card: null

    property string interfaceName: ""
    property string serverName: ""

    signal submitted(string interfaceName, string address, int prefix, string gateway, string dns)

    function openFor(interfaceName, serverName) {
        dialog.interfaceName = interfaceName
        dialog.serverName = serverName ? serverName : ""
        open()
    }

    preferredWidth: Style.dialogWidth
    title: qsTr("Manual address for %1").arg(interfaceName)
    footer: DialogButtonBox {
        Button {
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "manualSubmitButton"
            text: qsTr("Apply")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    onAccepted: submitted(interfaceName, addressField.text, prefixBox.value, gatewayField.text, dnsField.text)

    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: Style.spacingMedium
        rowSpacing: Style.spacing

        Label { text: qsTr("Address") }
        TextField {
            id: addressField
            objectName: "manualAddressField"
            Layout.fillWidth: true
            placeholderText: "192.168.1.50"
            inputMethodHints: Qt.ImhPreferNumbers
            selectByMouse: true
        }
        Label { text: qsTr("Prefix length") }
        SpinBox {
            id: prefixBox
            objectName: "manualPrefixBox"
            from: 0
            to: 32
            value: 24
            editable: true
        }
        Label { text: qsTr("Gateway") }
        TextField {
            id: gatewayField
            objectName: "manualGatewayField"
            Layout.fillWidth: true
            placeholderText: "192.168.1.1"
            inputMethodHints: Qt.ImhPreferNumbers
            selectByMouse: true
        }
        Label { text: qsTr("Name server") }
        TextField {
            id: dnsField
            objectName: "manualDnsField"
            Layout.fillWidth: true
            placeholderText: "192.168.1.1"
            inputMethodHints: Qt.ImhPreferNumbers
            selectByMouse: true
        }
        Label {
            objectName: "manualWarning"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.topMargin: Style.spacingSmall
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: Style.errorColor
            text: qsTr("%1 takes this address on %2 at once. If this app reaches the server through %2 and the address is wrong for its network, this app loses the server, and someone may have to be at the device to set it right.")
                  .arg(dialog.serverName.length > 0 ? dialog.serverName : qsTr("The server")).arg(dialog.interfaceName)
        }
    }
}
