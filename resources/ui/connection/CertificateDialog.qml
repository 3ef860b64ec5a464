import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server presented another certificate than the one pinned for it, or
// one whose faults only the user can vouch for (expired, not yet valid, from
// an authority this device does not know). The client has disconnected and
// waits; accepting pins the certificate and connects again.
ModalDialog {
    id: dialog

    property string serverUuid: ""
    // The server the certificate is to be trusted as, as this device knows
    // it (empty for an address whose server is not known yet), and the
    // address that showed the certificate.
    property string serverName: ""
    property string address: ""
    property var issuerInfo: ({})
    property var pem: ""
    // No certificate was remembered for this server yet, but a login token
    // is stored for it: the first encrypted link asks before the token goes.
    property bool firstCertificate: false
    // What is wrong with the certificate, in words; empty when it only
    // changed or was never seen.
    property string problem: ""

    readonly property string fingerprint: CertificateFingerprint.sha256(pem)

    preferredWidth: 520
    closePolicy: Popup.NoAutoClose
    title: firstCertificate ? qsTr("Trust this server's certificate?")
                            : qsTr("The server's certificate has changed")

    footer: DialogButtons {
        dialog: dialog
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
            objectName: "certificateProblem"
            Layout.fillWidth: true
            visible: dialog.problem.length > 0
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.bold: true
            color: Style.errorColor
            text: qsTr("This device cannot vouch for this certificate. %1").arg(dialog.problem)
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: dialog.problem.length > 0 && dialog.firstCertificate
                  ? qsTr("Compare the fingerprint with the one shown on the server before you trust it. Trusting it remembers this certificate for this server.")
                  : dialog.firstCertificate
                  ? qsTr("This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.")
                  : qsTr("This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.")
        }

        Label {
            objectName: "certificateServer"
            Layout.fillWidth: true
            visible: text.length > 0
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: dialog.serverName.length > 0 && dialog.address.length > 0
                  ? qsTr("Server: %1, at %2").arg(dialog.serverName).arg(dialog.address)
                  : dialog.serverName.length > 0 ? qsTr("Server: %1").arg(dialog.serverName)
                  : dialog.address.length > 0 ? qsTr("Server at %1").arg(dialog.address)
                  : ""
        }

        // The issuer's names read like the server's own unless labelled:
        // an authority's name, or the server's for a self-signed one.
        Label {
            objectName: "certificateIssuerHeading"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.bold: true
            text: qsTr("Issued by (the authority that signed this certificate):")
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
        // One piece per byte pair, so that a line ends only between pairs.
        Flow {
            objectName: "certificateFingerprint"
            Layout.fillWidth: true
            readonly property string text: dialog.fingerprint

            Repeater {
                model: CertificateFingerprint.sha256Pieces(dialog.pem)
                delegate: Label {
                    objectName: "fingerprintPiece"
                    text: modelData
                    textFormat: Text.PlainText
                    font.family: "DejaVu Sans Mono"
                }
            }
        }
    }
}
