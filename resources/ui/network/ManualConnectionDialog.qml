import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The fixed address of a wired connection: address, prefix length, gateway
// and name server, starting from the interface's address. It says before
// applying that the server may be lost, takes only addresses that can be,
// and stays open with what was typed and the server's reason when the
// server refuses; it closes once the server has taken it.
ModalDialog {
    id: dialog

    property NetworkManager manager: null
    property NetworkTexts texts: null

    property string interfaceName: ""
    property string serverName: ""

    // What the entries still lack, in words beside Apply; nothing once
    // they can be applied.
    readonly property string missing: texts ? texts.manualAddressMissingText(addressField.text, gatewayField.text,
                                                                             dnsField.text) : ""
    readonly property bool inputAcceptable: texts !== null && missing.length === 0

    // Opens on the interface's address ("a.b.c.d" or "a.b.c.d/prefix"). The
    // server tells neither the gateway nor the name servers an interface
    // uses: those start empty.
    function openFor(device, serverName) {
        dialog.interfaceName = device.interface
        dialog.serverName = serverName ? serverName : ""
        var current = device.ipv4Addresses.length > 0 ? device.ipv4Addresses[0].split("/") : [""]
        addressField.text = current[0]
        prefixBox.value = current.length > 1 ? parseInt(current[1], 10) : 24
        gatewayField.text = ""
        dnsField.text = ""
        replies.clear()
        open()
    }

    function submit() {
        if (!inputAcceptable || replies.busy)
            return
        replies.clear()
        var label = qsTr("Manual connection")
        replies.send(manager.createWiredManualConnection(interfaceName, addressField.text, prefixBox.value,
                                                         gatewayField.text, dnsField.text),
                     label, qsTr("“%1” could not be sent: the server is not connected.").arg(label))
    }

    RequestTracker {
        id: replies
        quietSuccess: true
    }

    Connections {
        target: dialog.manager
        function onCreateWiredManualConnectionReply(id, status) {
            if (replies.answer(id, dialog.texts.errorText(status)) && replies.outcome === "done")
                dialog.close()
        }
    }

    // Four numbers of 0 to 255, each written without leading zeros.
    readonly property var ipv4Pattern: /^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$/

    preferredWidth: Style.dialogWidth
    title: qsTr("Manual address for %1").arg(interfaceName)
    footer: ColumnLayout {
        spacing: 0
        Label {
            objectName: "manualMissing"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingHuge
            Layout.rightMargin: Style.spacingHuge
            visible: text.length > 0
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: Style.secondaryColor
            font.pixelSize: Style.fontSizeSmall
            text: dialog.missing
        }
        DialogButtons {
            dialog: dialog
            Layout.fillWidth: true
            Button {
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "manualSubmitButton"
                text: qsTr("Apply")
                flat: true
                enabled: dialog.inputAcceptable && !replies.busy
                // Not an accepting button: the dialog waits for the server.
                DialogButtonBox.buttonRole: DialogButtonBox.ApplyRole
                onClicked: dialog.submit()
            }
        }
    }

    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: Style.spacingMedium
        rowSpacing: Style.spacing

        Label { text: qsTr("Address") }
        TextField {
            id: addressField
            validator: RegularExpressionValidator { regularExpression: dialog.ipv4Pattern }
            objectName: "manualAddressField"
            Layout.fillWidth: true
            placeholderText: qsTr("Required")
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
            validator: RegularExpressionValidator { regularExpression: dialog.ipv4Pattern }
            objectName: "manualGatewayField"
            Layout.fillWidth: true
            placeholderText: qsTr("Required")
            inputMethodHints: Qt.ImhPreferNumbers
            selectByMouse: true
        }
        Label { text: qsTr("Name server") }
        TextField {
            id: dnsField
            validator: RegularExpressionValidator { regularExpression: dialog.ipv4Pattern }
            objectName: "manualDnsField"
            Layout.fillWidth: true
            placeholderText: qsTr("Optional")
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
        Banner {
            objectName: "manualAnswer"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            tracker: replies
        }
    }
}
