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

    // Others' accounts are an administrator's; everyone signed in has their
    // own password and devices.
    AdminPageAccess {
        id: access
        permissions: page.client ? page.client.permissions : 0
    }

    // After a drop the manager reads the new session's accounts. An open
    // account dialog holds one of the listed accounts: while it is open the
    // list stays, and follows the new session's notifications.
    property bool bound: true
    function refresh() {
        if (userDialog.opened)
            return
        bound = false
        bound = true
    }

    UserManager {
        id: userManager
        objectName: "userManager"
        engine: page.bound ? page.engine : null
    }

    UserTexts {
        id: userTexts
    }

    // The answers to requests, each next to the part of the page that sent
    // them: the own password, the accounts, the signed-in devices.
    RequestTracker {
        id: passwordReplies
    }
    RequestTracker {
        id: accountReplies
    }
    RequestTracker {
        id: tokenReplies
    }

    // A reply of the user manager ends the request of whichever part sent it.
    function answer(commandId, error) {
        if (userDialog.answer(commandId, error))
            return
        var tracker = passwordReplies.isPending(commandId) ? passwordReplies
                    : accountReplies.isPending(commandId) ? accountReplies
                    : tokenReplies.isPending(commandId) ? tokenReplies : null
        if (!tracker)
            return
        tracker.answer(commandId, userTexts.errorText(error, tracker.labelOf(commandId)),
                       error === UserManager.UserErrorNoError)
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
        id: view
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacingMedium

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: running
                running: userManager.loading
            }

            SettingsSection {
                objectName: "ownAccountSection"
                Layout.fillWidth: true
                title: qsTr("Your account")

                RowLayout {
                    Layout.fillWidth: true
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Style.spacingTiny
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Style.fontSizeLarge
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
                // What became of the change, once the dialog has gone.
                Banner {
                    objectName: "passwordAnswer"
                    Layout.fillWidth: true
                    tracker: passwordReplies
                    visible: text.length > 0 && !passwordDialog.visible
                }
            }

            SettingsSection {
                objectName: "accountsSection"
                Layout.fillWidth: true
                visible: access.allowed.userAccounts === true
                title: qsTr("Accounts")

                TextField {
                    id: userSearch
                    objectName: "userSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search by name, user name or e-mail")
                    selectByMouse: true
                }

                TextSearchProxy {
                    id: shownUsers
                    objectName: "shownUsers"
                    list: userManager.users
                    filterText: userSearch.text
                    searchKeys: ["username", "displayName", "email"]
                    sortKey: "username"
                }

                // The own account is always among them: no words for none.
                ListPlaceholder {
                    objectName: "noUserMatches"
                    Layout.fillWidth: true
                    loading: userManager.loading
                    fetches: userManager
                    lists: ["users"]
                    count: accounts.count
                    emptyText: userSearch.text.trim().length > 0 ? qsTr("No account matches the search.") : ""
                }

                InlineList {
                    id: accounts
                    objectName: "accountsList"
                    spacing: Style.spacing
                    Layout.fillWidth: true
                    maxHeight: view.height
                    model: shownUsers
                    reuseItems: true
                    delegate: RowLayout {
                        id: accountRow
                        objectName: index < 0 ? "" : "userRow_" + model.username
                        readonly property UserInfo account: shownUsers.get(index)
                        width: ListView.view.width
                        spacing: Style.spacing

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Style.spacingTiny
                            Label {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Style.fontSizeLarge
                                text: model.displayName.length > 0 ? model.displayName + " (" + model.username + ")" : model.username
                            }
                            Label {
                                objectName: "userDetails"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Style.secondaryColor
                                text: (model.email.length > 0 ? model.email + " · " : "") + userTexts.scopesText(model.scopes, model.allowedThingIds.length)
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
                                                  function() {
                                                      accountReplies.clear()
                                                      accountReplies.send(userManager.removeUser(name), qsTr("Remove %1").arg(name))
                                                  })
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
                Banner {
                    objectName: "usersAnswer"
                    Layout.fillWidth: true
                    tracker: accountReplies
                }
            }

            SettingsSection {
                objectName: "tokensSection"
                Layout.fillWidth: true
                title: qsTr("Signed-in devices")

                // Others' devices are an administrator's to see and sign
                // out; an account not known yet sees none.
                TokenInfosProxy {
                    id: shownTokens
                    objectName: "shownTokens"
                    tokenInfos: userManager.tokenInfos
                    everyAccount: access.allowed.userAccounts === true
                    username: userManager.userInfo.username
                }
                ListPlaceholder {
                    objectName: "noTokens"
                    Layout.fillWidth: true
                    loading: userManager.loading
                    fetches: userManager
                    lists: ["tokens"]
                    count: shownTokens.count
                    // Whether a device is this account's is not known
                    // before its name is.
                    emptyText: !shownTokens.everyAccount && shownTokens.username === "" ? ""
                               : access.allowed.userAccounts === true ? qsTr("No device is signed in with a token.")
                               : qsTr("No device of yours is listed as signed in.")
                }
                Banner {
                    objectName: "tokensAnswer"
                    Layout.fillWidth: true
                    tracker: tokenReplies
                }
                InlineList {
                    objectName: "tokensList"
                    spacing: Style.spacing
                    Layout.fillWidth: true
                    maxHeight: view.height
                    model: shownTokens
                    reuseItems: true
                    delegate: RowLayout {
                        objectName: index < 0 ? "" : "tokenRow_" + model.deviceName
                        width: ListView.view.width
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Style.spacingTiny
                            Label {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Style.fontSizeLarge
                                text: model.deviceName
                            }
                            Label {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Style.secondaryColor
                                text: qsTr("%1 · since %2").arg(model.username)
                                      .arg(userTexts.creationText(model.creationTime))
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
                                                  function() {
                                                      tokenReplies.clear()
                                                      tokenReplies.send(userManager.removeToken(tokenId), qsTr("Sign out %1").arg(device))
                                                  })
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

    // The new password stays in the dialog until the server took it: a
    // refusal (too weak, say) shows its reason under the fields, which keep
    // what was typed.
    ModalDialog {
        id: passwordDialog
        objectName: "passwordDialog"

        readonly property bool sending: passwordReplies.busy
        readonly property bool ready: newPasswordField.text.length > 0
                                      && repeatPasswordField.text === newPasswordField.text && !sending

        function openEmpty() {
            newPasswordField.text = ""
            repeatPasswordField.text = ""
            passwordReplies.clear()
            open()
            newPasswordField.forceActiveFocus()
        }

        function submit() {
            if (!ready)
                return
            passwordReplies.clear()
            passwordReplies.send(userManager.changePassword(newPasswordField.text), qsTr("Change password"))
        }

        title: qsTr("Change password")
        closePolicy: sending ? Popup.NoAutoClose : Popup.CloseOnEscape

        Connections {
            target: passwordReplies
            function onOutcomeChanged() {
                if (passwordReplies.outcome === "done")
                    passwordDialog.close()
            }
        }

        ColumnLayout {
            width: parent.width
            TextField {
                id: newPasswordField
                objectName: "newPasswordField"
                Layout.fillWidth: true
                placeholderText: qsTr("New password")
                echoMode: TextInput.Password
                onAccepted: repeatPasswordField.forceActiveFocus()
            }
            TextField {
                id: repeatPasswordField
                objectName: "repeatPasswordField"
                Layout.fillWidth: true
                placeholderText: qsTr("New password again")
                echoMode: TextInput.Password
                onAccepted: passwordDialog.submit()
            }
            Label {
                Layout.fillWidth: true
                visible: repeatPasswordField.text.length > 0 && repeatPasswordField.text !== newPasswordField.text
                color: Style.errorColor
                wrapMode: Text.WordWrap
                text: qsTr("The two passwords differ.")
            }
            Banner {
                objectName: "passwordDialogAnswer"
                Layout.fillWidth: true
                tracker: passwordReplies
                visible: text.length > 0 && passwordReplies.outcome !== "done"
            }
        }

        footer: DialogButtons {
            dialog: passwordDialog
            Button {
                objectName: "passwordCancelButton"
                text: qsTr("Cancel")
                flat: true
                enabled: !passwordDialog.sending
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "passwordOkButton"
                text: qsTr("Change")
                flat: true
                enabled: passwordDialog.ready
                // Not the accept role: the dialog closes only once the
                // server has taken the password.
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: passwordDialog.submit()
            }
        }
    }

    UserDialog {
        id: userDialog
        objectName: "userDialog"
        userManager: userManager
        things: page.engine ? page.engine.thingManager.things : null
        thingsLoading: page.engine !== null && page.engine.thingManager.fetchingData
        accountDetails: page.accountDetails
        thingChoice: page.thingChoice
        onOpened: accountReplies.clear()
    }
}
