import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.EvDash 1.0
import "../components"
import "../system"

// The server's EV dashboard: the switch that turns it on, where it is
// reached on the local network, and the accounts that may log in to it.
Item {
    id: page
    objectName: "evDashSettingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("EV dashboard")

    // After a reconnect: what the server said before the drop is fetched again.
    function refresh() {
        evDash.engine = null
        evDash.engine = Qt.binding(function() { return page.engine })
    }

    EvDashTexts {
        id: texts
    }

    function answer(commandId, error) {
        if (accountDialog.answer(commandId, error))
            return
        var label = replies.labelOf(commandId)
        if (label === undefined)
            return
        replies.answer(commandId, error === EvDashManager.EvDashErrorNoError ? "" : texts.errorText(error, label))
    }

    EvDashManager {
        id: evDash
        objectName: "evDashManager"
        engine: page.engine
    }

    // Where the dashboard is reached: from the interfaces, else the devices.
    NetworkInfo {
        id: networkInfo
        engine: page.engine
    }
    NetworkManager {
        id: networkManager
        engine: page.engine
    }
    EvDashAddress {
        id: dashboardAddress
        networkInfo: networkInfo
        networkManager: networkManager
    }

    RequestTracker {
        id: replies
    }

    Connections {
        target: evDash
        function onSetEnabledReply(commandId, error) { page.answer(commandId, error) }
        function onAddUserReply(commandId, error) { page.answer(commandId, error) }
        function onRemoveUserReply(commandId, error) { page.answer(commandId, error) }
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

            Banner {
                objectName: "evDashAnswer"
                Layout.fillWidth: true
                text: replies.text
                error: replies.isError
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTr("Dashboard")

                // Whether the dashboard is on is the server's answer: until
                // it came, the switch would say off and switch it anew.
                ListPlaceholder {
                    id: switchState
                    objectName: "evDashEnabledPlaceholder"
                    Layout.fillWidth: true
                    fetches: evDash
                    lists: ["enabled"]
                    count: 1
                }
                RowLayout {
                    objectName: "evDashEnabledRow"
                    Layout.fillWidth: true
                    visible: switchState.isIn
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("Offer the EV dashboard on the local network")
                    }
                    Switch {
                        id: enabledSwitch
                        objectName: "evDashEnabledSwitch"
                        checked: evDash.enabled
                        onToggled: {
                            var on = checked
                            replies.send(evDash.setEnabled(on), on ? qsTr("Switch the dashboard on")
                                                                   : qsTr("Switch the dashboard off"))
                            // The server's answer decides.
                            checked = Qt.binding(function() { return evDash.enabled })
                        }
                    }
                }
                Label {
                    objectName: "evDashAddress"
                    Layout.fillWidth: true
                    visible: dashboardAddress.address.length > 0
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    color: Style.secondaryColor
                    text: qsTr("Reached in a browser on the local network at the server's address %1.").arg(dashboardAddress.address)
                }
            }

            SettingsSection {
                Layout.fillWidth: true
                title: qsTr("Accounts")

                ListPlaceholder {
                    id: accountsState
                    objectName: "evDashAccountsPlaceholder"
                    Layout.fillWidth: true
                    fetches: evDash
                    lists: ["users"]
                    count: accountList.count
                    emptyText: qsTr("No account may log in to the dashboard yet.")
                }
                InlineList {
                    id: accountList
                    objectName: "evDashAccounts"
                    spacing: Style.spacing
                    Layout.fillWidth: true
                    maxHeight: view.height
                    reuseItems: true
                    model: evDash.users
                    delegate: RowLayout {
                        objectName: index < 0 ? "" : "evDashAccount_" + model.name
                        width: ListView.view.width
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Style.fontSizeLarge
                            text: model.name
                        }
                        ToolButton {
                            objectName: "removeEvDashAccount"
                            icon.source: "qrc:/ui/icons/delete.svg"
                            onClicked: {
                                var name = model.name
                                confirmDialog.ask(qsTr("Remove account"),
                                                  qsTr("Remove the account “%1”? It can no longer log in to the dashboard.").arg(name),
                                                  qsTr("Remove"),
                                                  function() { replies.send(evDash.removeUser(name), qsTr("Remove %1").arg(name)) })
                            }
                        }
                    }
                }
                // Offered once the accounts are in, beside them.
                Button {
                    objectName: "addEvDashAccountButton"
                    visible: accountsState.isIn
                    icon.source: "qrc:/ui/icons/add.svg"
                    text: qsTr("Add account")
                    onClicked: accountDialog.openEmpty()
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }

    // The new account stays in the dialog until the server took it: a
    // refusal (the name taken, a weak password) shows its reason next to
    // the field, which keeps what was typed.
    ModalDialog {
        id: accountDialog
        objectName: "evDashAccountDialog"
        title: qsTr("New dashboard account")

        property string refusedField: ""
        readonly property bool sending: addReplies.busy
        readonly property bool ready: usernameField.text.length > 0 && passwordField.text.length > 0 && !sending

        RequestTracker {
            id: addReplies
            quietSuccess: true
        }

        function openEmpty() {
            usernameField.text = ""
            passwordField.text = ""
            refusedField = ""
            addReplies.clear()
            open()
            usernameField.forceActiveFocus()
        }

        function submit() {
            if (!ready)
                return
            addReplies.clear()
            refusedField = ""
            addReplies.send(evDash.addUser(usernameField.text, passwordField.text),
                            qsTr("Add %1").arg(usernameField.text))
        }

        // Ends the dialog's request; false for another's.
        function answer(commandId, error) {
            var label = addReplies.labelOf(commandId)
            if (label === undefined)
                return false
            refusedField = texts.fieldOf(error)
            addReplies.answer(commandId, error === EvDashManager.EvDashErrorNoError ? "" : texts.errorText(error, label))
            if (addReplies.outcome === "done") {
                close()
                replies.clear()
                replies.send(commandId, label)
                replies.done(commandId)
            }
            return true
        }

        closePolicy: sending ? Popup.NoAutoClose : Popup.CloseOnEscape

        ColumnLayout {
            width: parent.width
            TextField {
                id: usernameField
                objectName: "evDashUsernameField"
                Layout.fillWidth: true
                placeholderText: qsTr("User name")
                onAccepted: passwordField.forceActiveFocus()
            }
            Banner {
                objectName: "evDashUsernameAnswer"
                Layout.fillWidth: true
                tracker: addReplies
                visible: addReplies.isError && accountDialog.refusedField === "username"
            }
            TextField {
                id: passwordField
                objectName: "evDashPasswordField"
                Layout.fillWidth: true
                placeholderText: qsTr("Password")
                echoMode: TextInput.Password
                onAccepted: accountDialog.submit()
            }
            Banner {
                objectName: "evDashPasswordAnswer"
                Layout.fillWidth: true
                tracker: addReplies
                visible: addReplies.isError && accountDialog.refusedField === "password"
            }
            Banner {
                objectName: "evDashAccountAnswer"
                Layout.fillWidth: true
                tracker: addReplies
                visible: addReplies.isError && accountDialog.refusedField === ""
            }
        }

        footer: DialogButtons {
            dialog: accountDialog
            Button {
                objectName: "evDashAccountCancel"
                text: qsTr("Cancel")
                flat: true
                enabled: !accountDialog.sending
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "evDashAccountAdd"
                text: qsTr("Add")
                flat: true
                enabled: accountDialog.ready
                // Not the accept role: the dialog closes once the server
                // has taken the account.
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: accountDialog.submit()
            }
        }
    }
}
