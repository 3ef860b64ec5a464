import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The person's part of a pairing, as the server's set-up method asks for
// it: a PIN, a press on the device's button, a user name and password, or a
// sign-in on the web. The sign-in page opens in the dialog and the pairing
// goes on by itself once the page reaches the address the sign-in ends on;
// the dialog stays open until the server answers, and asks again with its
// reason when it refuses. Where the system has no web view, or the page
// cannot be loaded, the page opens in the system's browser and the person
// pastes the address it ends on.
ModalDialog {
    id: dialog
    objectName: "pairingDialog"

    property string setupMethod: ""
    property string displayMessage: ""
    property string oAuthUrl: ""
    // function(address, signInAddress): whether the address ends the
    // sign-in that began at signInAddress.
    property var completesOAuth: function(address, signInAddress) { return false }
    // function(address): whether the server's sign-in address may be opened.
    property var opensOAuth: function(address) { return false }

    readonly property bool pin: setupMethod === "SetupMethodDisplayPin" || setupMethod === "SetupMethodEnterPin"
    readonly property bool userAndPassword: setupMethod === "SetupMethodUserAndPassword"
    readonly property bool oAuth: setupMethod === "SetupMethodOAuth"
    // The sign-in in the dialog's own web view; else in the browser.
    readonly property bool signInHere: oAuth && signIn.available && opensOAuth(oAuthUrl)
                                       && signIn.loadState !== "failed"
    // Where the sign-in ended: reached in the web view, or pasted.
    readonly property string signInEnd: signIn.loadState === "stopped" ? signIn.endAddress : oAuthAddressField.text.trim()
    // A sign-in that went through waits for the server's answer.
    property bool waiting: false
    readonly property bool ready: pin ? pinField.text.length > 0
                                : userAndPassword ? usernameField.text.length > 0 && passwordField.text.length > 0
                                : oAuth ? !waiting && completesOAuth(signInEnd, oAuthUrl)
                                : true

    signal confirmed(string secret, string username)
    signal canceled()

    title: qsTr("Pairing")
    closePolicy: Popup.NoAutoClose
    preferredWidth: signInHere ? Style.contentWidth : Style.dialogWidth + Style.spacingHuge + Style.spacingLarge

    function handles(method) {
        return ["SetupMethodDisplayPin", "SetupMethodEnterPin", "SetupMethodPushButton",
                "SetupMethodUserAndPassword", "SetupMethodOAuth"].indexOf(method) >= 0
    }

    // Why the dialog asks again (the device refused what was entered);
    // empty on the first ask.
    property string problem: ""

    function begin(method, message, url) {
        setupMethod = method
        displayMessage = message
        oAuthUrl = url
        pinField.text = ""
        usernameField.text = ""
        passwordField.text = ""
        oAuthAddressField.text = ""
        waiting = false
        open()
        // A pairing asked for again signs in anew, also at the same page.
        if (oAuth)
            signIn.open()
        if (pin)
            pinField.forceActiveFocus()
        else if (userAndPassword)
            usernameField.forceActiveFocus()
    }

    function confirm() {
        if (!ready)
            return
        var secret = pin ? pinField.text : userAndPassword ? passwordField.text : oAuth ? signInEnd : ""
        var username = userAndPassword ? usernameField.text : ""
        // The sign-in stays in view until the server has taken it.
        if (oAuth)
            waiting = true
        else
            close()
        confirmed(secret, username)
    }

    footer: DialogButtons {
        dialog: dialog
        Button {
            objectName: "pairingConfirm"
            text: qsTr("Continue")
            flat: true
            // A sign-in in the dialog goes on by itself.
            visible: !dialog.signInHere
            enabled: dialog.ready
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.confirm()
        }
        Button {
            objectName: "pairingCancel"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: dialog.canceled()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.spacing

        Label {
            objectName: "pairingMessage"
            Layout.fillWidth: true
            visible: text.length > 0
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: dialog.displayMessage
        }

        Label {
            objectName: "pairingProblem"
            Layout.fillWidth: true
            visible: text.length > 0
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: Style.errorColor
            text: dialog.problem.length > 0 ? qsTr("%1 Please try again.").arg(dialog.problem) : ""
        }

        TextField {
            id: pinField
            objectName: "pairingPin"
            visible: dialog.pin
            Layout.fillWidth: true
            placeholderText: qsTr("PIN")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            onAccepted: dialog.confirm()
        }

        TextField {
            id: usernameField
            objectName: "pairingUsername"
            visible: dialog.userAndPassword
            Layout.fillWidth: true
            placeholderText: qsTr("User name")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            selectByMouse: true
        }
        TextField {
            id: passwordField
            objectName: "pairingPassword"
            visible: dialog.userAndPassword
            Layout.fillWidth: true
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            onAccepted: dialog.confirm()
        }

        // Whose page the person types into, and whether it travels
        // encrypted: the view itself shows no address.
        Label {
            id: signInAddress
            objectName: "pairingSignInAddress"
            readonly property url shown: signIn.currentAddress.toString().length > 0 ? signIn.currentAddress
                                                                                     : dialog.oAuthUrl
            readonly property bool encrypted: WebAddresses.isEncrypted(shown)
            visible: dialog.signInHere && WebAddresses.hostOf(shown).length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: encrypted ? Style.secondaryColor : Style.errorColor
            font.bold: !encrypted
            text: encrypted ? qsTr("Sign-in page at %1, encrypted.").arg(WebAddresses.hostOf(shown))
                            : qsTr("Sign-in page at %1, not encrypted: what you type here can be read on the network.")
                              .arg(WebAddresses.hostOf(shown))
        }

        WebPageView {
            id: signIn
            objectName: "pairingSignIn"

            // The address the sign-in ended on, with the code it carries.
            property string endAddress: ""

            visible: dialog.signInHere
            active: dialog.oAuth && dialog.opened && dialog.opensOAuth(dialog.oAuthUrl)
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(Style.rowHeight * 4,
                                             Math.min(Style.contentWidth,
                                                      (dialog.parent ? dialog.parent.height : 0) - Style.rowHeight * 5))
            address: dialog.opensOAuth(dialog.oAuthUrl) ? dialog.oAuthUrl : ""
            stopsAt: function(address) { return dialog.completesOAuth(address, dialog.oAuthUrl) }
            onStopped: function(address) {
                endAddress = address.toString()
                dialog.confirm()
            }
        }
        Label {
            objectName: "pairingSignInState"
            visible: dialog.signInHere && text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: signIn.loadState === "refused" ? Style.errorColor : Style.secondaryColor
            text: dialog.waiting ? qsTr("Signed in. Finishing the pairing…")
                : signIn.loadState === "loading" ? qsTr("Loading the sign-in page…")
                : signIn.loadState === "refused" ? qsTr("The sign-in page went on to an address that is no web page; it was not opened.")
                : ""
        }
        BusyIndicator {
            visible: dialog.waiting
            running: visible
            Layout.alignment: Qt.AlignHCenter
        }

        // Without a web view: the browser, and the address pasted back.
        Label {
            objectName: "pairingSignInFailed"
            visible: dialog.oAuth && signIn.available && signIn.loadState === "failed"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.errorColor
            text: qsTr("The sign-in page could not be loaded here. Sign in in your browser instead.")
        }
        Label {
            visible: dialog.oAuth && !dialog.signInHere
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Sign in on this page in your browser:")
        }
        Label {
            objectName: "pairingOAuthUrl"
            visible: dialog.oAuth && !dialog.signInHere
            Layout.fillWidth: true
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            color: Style.accentColor
            text: dialog.oAuthUrl
        }
        Button {
            objectName: "pairingOpenBrowser"
            visible: dialog.oAuth && !dialog.signInHere
            enabled: dialog.opensOAuth(dialog.oAuthUrl)
            text: qsTr("Open in browser")
            onClicked: {
                if (dialog.opensOAuth(dialog.oAuthUrl))
                    Qt.openUrlExternally(dialog.oAuthUrl)
            }
        }
        Label {
            objectName: "pairingOAuthUrlRefused"
            visible: dialog.oAuth && !dialog.opensOAuth(dialog.oAuthUrl)
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.errorColor
            text: qsTr("The server gave no web page to sign in at, so nothing is opened.")
        }
        Label {
            visible: dialog.oAuth && !dialog.signInHere
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("When the browser says the sign-in is done, paste the address it shows here:")
        }
        TextField {
            id: oAuthAddressField
            objectName: "pairingOAuthAddress"
            visible: dialog.oAuth && !dialog.signInHere
            Layout.fillWidth: true
            placeholderText: "https://…"
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
            selectByMouse: true
            onAccepted: dialog.confirm()
        }
        Label {
            objectName: "pairingOAuthRefused"
            visible: dialog.oAuth && !dialog.signInHere && oAuthAddressField.text.trim().length > 0 && !dialog.ready
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Style.errorColor
            text: qsTr("This is not the address a finished sign-in ends on.")
        }
    }
}
