import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server presented another certificate than the one pinned for it. The
// client has disconnected; accepting pins the new one and connects again.
ModalDialog {
    id: dialog

    property string serverUuid: ""
    property var issuerInfo: ({})
    property var pem: ""
    // No certificate was remembered for this server yet, but a login token
    // is stored for it: the first encrypted link asks before the token goes.
    property bool firstCertificate: false

    readonly property string fingerprint: CertificateFingerprint.sha256(pem)

    preferredWidth: 520
    closePolicy: Popup.NoAutoClose
    title: firstCertificate ? qsTr("Trust this server's certificate?")
                            : qsTr("The server's certificate has changed")

    footer: DialogButtonBox {
        Button {
            objectName: "rejectCertificateButton"
            text: qsTr("Don't connect")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "acceptCertificateButton"
            text: qsTr("Trust and connect")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: Style.spacingMedium

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: dialog.firstCertificate
                  ? qsTr("This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.")
                  : qsTr("This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.")
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Style.spacingMedium
            rowSpacing: Style.spacingSmall

            Repeater {
                model: Object.keys(dialog.issuerInfo).filter(function(key) { return key !== "fingerprint" })
                delegate: Label {
                    Layout.row: index
                    Layout.column: 0
                    text: modelData
                    textFormat: Text.PlainText
                    font.bold: true
                }
            }
            Repeater {
                model: Object.keys(dialog.issuerInfo).filter(function(key) { return key !== "fingerprint" })
                delegate: Label {
                    Layout.row: index
                    Layout.column: 1
                    Layout.fillWidth: true
                    text: String(dialog.issuerInfo[modelData])
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                }
            }
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("SHA-256 fingerprint")
            font.bold: true
        }
        Label {
            objectName: "certificateFingerprint"
            Layout.fillWidth: true
            text: dialog.fingerprint
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            font.family: "DejaVu Sans Mono"
        }
    }
}
