import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's user accounts with their permissions, the own password, and
// the devices signed in with a token, each of which can be signed out.
Item {
    id: page
    objectName: "usersPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Users")
    readonly property JsonRpcClient client: engine ? engine.jsonRpcClient : null
    // Below 6.0 a new account has only a name and a password; things are
    // chosen per account from 8.4.
    readonly property bool accountDetails: client !== null && client.ensureServerVersion("6.0")
    readonly property bool thingChoice: client !== null && client.ensureServerVersion("8.4")

    // The requests this page waits for (command id -> what was asked), and
    // the answer last shown.
    property var pendingCommands: ({})
    property string answerText: ""
    property bool answerIsError: false

    UserManager {
        id: userManager
        objectName: "userManager"
        engine: page.engine
    }

    // The server's error keys, for the errors that have no words of their own.
    readonly property var errorKeys: ["UserErrorNoError", "UserErrorBackendError", "UserErrorInvalidUserId",
                                      "UserErrorDuplicateUserId", "UserErrorBadPassword", "UserErrorTokenNotFound",
                                      "UserErrorPermissionDenied", "UserErrorInconsistantScopes"]

    function errorText(error, label) {
        switch (error) {
        case UserManager.UserErrorBadPassword:
            return qsTr("The server does not accept this password. Choose a longer or stronger one.")
        case UserManager.UserErrorPermissionDenied:
            return qsTr("You are not allowed to do this: “%1”.").arg(label)
        case UserManager.UserErrorBackendError:
            return qsTr("The server could not store “%1”. Try again later.").arg(label)
        }
        var key = error >= 0 && error < errorKeys.length ? errorKeys[error] : qsTr("no known reason")
        return qsTr("The server refused “%1” (%2).").arg(label).arg(key)
    }

    function send(commandId, label) {
        if (commandId < 0) {
            answerIsError = true
            answerText = qsTr("“%1” could not be sent.").arg(label)
            return
        }
        var pending = pendingCommands
        pending[commandId] = label
        pendingCommands = pending
        answerIsError = false
        answerText = qsTr("Sending “%1”…").arg(label)
    }

    function answer(commandId, error) {
        var label = pendingCommands[commandId]
        if (label === undefined)
            return
        var pending = pendingCommands
        delete pending[commandId]
        pendingCommands = pending
        answerIsError = error !== UserManager.UserErrorNoError
        answerText = answerIsError ? errorText(error, label) : qsTr("Done: “%1”.").arg(label)
    }

    // What a scope value lets an account do, in words; thingCount is the
    // number of things it was given one by one.
    function scopesText(scopes, thingCount) {
        if ((scopes & 65535) === 65535)
            return qsTr("Administrator")
        var parts = []
        if ((scopes & 3) === 3)
            parts.push(qsTr("configures things"))
        else if (scopes & 1)
            parts.push(qsTr("controls things"))
        if (scopes & 4)
            parts.push(qsTr("all things"))
        else if (thingCount === 1)
            parts.push(qsTr("reaches 1 thing"))
        else if (thingCount > 1)
            parts.push(qsTr("reaches %1 things").arg(thingCount))
        if ((scopes & 48) === 48)
            parts.push(qsTr("configures rules"))
        else if (scopes & 16)
            parts.push(qsTr("runs rules"))
        return parts.length > 0 ? parts.join(", ") : qsTr("No permissions")
    }

    Connections {
        target: userManager
        function onCreateUserReply(id, error) { page.answer(id, error) }
        function onChangePasswordReply(id, error) { page.answer(id, error) }
        function onRemoveTokenReply(id, error) { page.answer(id, error) }
        function onRemoveUserReply(id, error) { page.answer(id, error) }
        function onSetUserScopesReply(id, error) { page.answer(id, error) }
        function onSetUserInfoReply(id, error) { page.answer(id, error) }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 24, 720)
            x: (parent.width - width) / 2
            y: 12
            spacing: 12

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: running
                running: userManager.loading
            }

            Banner {
                objectName: "usersAnswer"
                Layout.fillWidth: true
                text: page.answerText
                error: page.answerIsError
            }

            SettingsSection {
                objectName: "ownAccountSection"
                Layout.fillWidth: true
                title: qsTr("Your account")

                RowLayout {
                    Layout.fillWidth: true
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 16
                            text: userManager.userInfo.displayName.length > 0 ? userManager.userInfo.displayName
                                                                               : userManager.userInfo.username
                        }
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                            text: userManager.userInfo.username
                        }
                    }
                    Button {
                        objectName: "changePasswordButton"
                        text: qsTr("Change password")
                        onClicked: passwordDialog.openEmpty()
                    }
                }
            }

            SettingsSection {
                objectName: "accountsSection"
                Layout.fillWidth: true
                title: qsTr("Accounts")

                Repeater {
                    id: accounts
                    objectName: "accountsList"
                    model: userManager.users
                    delegate: RowLayout {
                        id: accountRow
                        objectName: "userRow_" + model.username
                        readonly property UserInfo account: userManager.users.get(index)
                        Layout.fillWidth: true
                        spacing: 8

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 16
                                text: model.displayName.length > 0 ? model.displayName + " (" + model.username + ")" : model.username
                            }
                            Label {
                                objectName: "userDetails"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Style.secondaryColor
                                text: (model.email.length > 0 ? model.email + " · " : "") + page.scopesText(model.scopes, model.allowedThingIds.length)
                            }
                        }
                        ToolButton {
                            objectName: "editUser"
                            icon.source: "qrc:/ui/icons/settings.svg"
                            onClicked: userDialog.openFor(accountRow.account)
                        }
                        ToolButton {
                            objectName: "removeUser"
                            icon.source: "qrc:/ui/icons/delete.svg"
                            enabled: model.username !== userManager.userInfo.username
                            onClicked: {
                                var name = model.username
                                confirmDialog.ask(qsTr("Remove account"),
                                                  qsTr("Remove the account “%1”? Its devices are signed out.").arg(name),
                                                  qsTr("Remove"),
                                                  function() { page.send(userManager.removeUser(name), qsTr("Remove %1").arg(name)) })
                            }
                        }
                    }
                }
                Button {
                    objectName: "addUserButton"
                    icon.source: "qrc:/ui/icons/add.svg"
                    text: qsTr("Add account")
                    onClicked: userDialog.openFor(null)
                }
            }

            SettingsSection {
                objectName: "tokensSection"
                Layout.fillWidth: true
                title: qsTr("Signed-in devices")

                Label {
                    Layout.fillWidth: true
                    visible: userManager.tokenInfos.count === 0
                    color: Style.secondaryColor
                    text: qsTr("No device is signed in with a token.")
                }
                Repeater {
                    objectName: "tokensList"
                    model: userManager.tokenInfos
                    delegate: RowLayout {
                        objectName: "tokenRow_" + model.deviceName
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 16
                                text: model.deviceName
                            }
                            Label {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Style.secondaryColor
                                text: qsTr("%1 · since %2").arg(model.username)
                                      .arg(model.creationTime.toLocaleString(Qt.locale(), Locale.ShortFormat))
                            }
                        }
                        Button {
                            objectName: "revokeToken"
                            flat: true
                            text: qsTr("Sign out")
                            onClicked: {
                                var tokenId = model.id
                                var device = model.deviceName
                                confirmDialog.ask(qsTr("Sign out"), qsTr("Sign “%1” out? It has to sign in again.").arg(device),
                                                  qsTr("Sign out"),
                                                  function() { page.send(userManager.removeToken(tokenId), qsTr("Sign out %1").arg(device)) })
                            }
                        }
                    }
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }

    Dialog {
        id: passwordDialog
        objectName: "passwordDialog"

        function openEmpty() {
            newPasswordField.text = ""
            repeatPasswordField.text = ""
            open()
        }

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 420, 420)
        modal: true
        title: qsTr("Change password")
        onAccepted: page.send(userManager.changePassword(newPasswordField.text), qsTr("Change password"))

        ColumnLayout {
            width: parent.width
            TextField {
                id: newPasswordField
                objectName: "newPasswordField"
                Layout.fillWidth: true
                placeholderText: qsTr("New password")
                echoMode: TextInput.Password
            }
            TextField {
                id: repeatPasswordField
                objectName: "repeatPasswordField"
                Layout.fillWidth: true
                placeholderText: qsTr("New password again")
                echoMode: TextInput.Password
            }
            Label {
                Layout.fillWidth: true
                visible: repeatPasswordField.text.length > 0 && repeatPasswordField.text !== newPasswordField.text
                color: Style.errorColor
                text: qsTr("The two passwords differ.")
            }
        }

        footer: DialogButtonBox {
            Button {
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "passwordOkButton"
                text: qsTr("Change")
                flat: true
                enabled: newPasswordField.text.length > 0 && repeatPasswordField.text === newPasswordField.text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }

    UserDialog {
        id: userDialog
        objectName: "userDialog"
        userManager: userManager
        things: page.engine ? page.engine.thingManager.things : null
        accountDetails: page.accountDetails
        thingChoice: page.thingChoice
        onRequestSent: function(commandId, label) { page.send(commandId, label) }
    }
}
