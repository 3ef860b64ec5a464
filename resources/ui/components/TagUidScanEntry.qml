import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// Reads the UID of an RFID tag held to the device, for the code of a new
// tag. The button shows only where the device can scan tag UIDs; a scan
// that fails says why.
ColumnLayout {
    id: entry

    signal scanned(string code)

    spacing: Style.spacingSmall

    Button {
        objectName: "tagUidScanButton"
        visible: NfcHelper.tagUidScanningAvailable
        text: NfcHelper.scanning ? qsTr("Cancel scan") : qsTr("Scan tag")
        onClicked: {
            failure.text = ""
            if (NfcHelper.scanning)
                NfcHelper.stopTagUidScan()
            else
                NfcHelper.startTagUidScan()
        }
    }

    Label {
        id: failure
        objectName: "tagUidScanFailure"
        Layout.fillWidth: true
        visible: text.length > 0
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: Style.errorColor
    }

    Connections {
        target: NfcHelper
        function onTagDetected(tagInformation) {
            failure.text = ""
            entry.scanned(tagInformation.code)
        }
        function onScanFailed(message) {
            failure.text = message
        }
    }
}
