import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import ZintuApp.Utils 1.0
import "../components"

// The privacy policy, at the first start and again whenever the program
// carries a newer version than the one the user accepted.
ModalDialog {
    id: dialog
    objectName: "privacyPolicyDialog"
    preferredWidth: Style.contentWidth
    height: parent ? Math.min(parent.height - 2 * Style.spacingLarge, 720) : 480
    closePolicy: Popup.NoAutoClose

    readonly property bool due: PrivacyPolicyHelper.due

    function showIfDue() {
        if (due) {
            policyText.text = PrivacyPolicyHelper.text
            open()
        }
    }

    ScrollView {
        anchors.fill: parent
        clip: true
        Label {
            id: policyText
            objectName: "privacyPolicyText"
            width: dialog.availableWidth - Style.pageMargin
            wrapMode: Text.WordWrap
            textFormat: Text.MarkdownText
            onLinkActivated: function(link) { Qt.openUrlExternally(link) }
        }
    }

    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "privacyPolicyAcceptButton"
            text: qsTr("Accept")
            highlighted: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            FocusRing {
                anyFocus: true
            }
        }
    }

    onAccepted: PrivacyPolicyHelper.accept()
}
