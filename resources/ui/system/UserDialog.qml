import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Creates an account, or changes an account's details and permissions.
ModalDialog {
    id: dialog

    property UserManager userManager: null
    property Things things: null
    // Whether the things are still on their way from the server.
    property bool thingsLoading: false
    // Whether the server takes display name, e-mail and scopes with a new
    // account (from 6.0), and per-thing access (from 8.4).
    property bool accountDetails: true
    property bool thingChoice: true

    // The account being changed; null while creating one.
    property UserInfo account: null
    readonly property bool creating: account === null
    readonly property bool detailsShown: !creating || accountDetails

    // The answers to this dialog's requests. The dialog stays open until the
    // server has taken every change; a refusal shows its reason next to the
    // field it is about, and what was typed stays.
    readonly property RequestTracker replies: RequestTracker {
        quietSuccess: true
    }
    // The field the last refusal was about: "username", "password" or "".
    property string refusedField: ""
    readonly property bool sending: replies.busy

    // Ends one of this dialog's requests; false for another's.
    function answer(commandId, error) {
        if (!replies.isPending(commandId))
            return false
        refusedField = userTexts.fieldOf(error)
        replies.answer(commandId, userTexts.errorText(error, replies.labelOf(commandId)),
                       error === UserManager.UserErrorNoError)
        if (!replies.busy && replies.outcome === "done")
            close()
        return true
    }

    function send(commandId, label) {
        replies.send(commandId, label)
    }

    UserTexts {
        id: userTexts
    }

    // The server's things, each ticked when the account may reach it.
    UserThingChoice {
        id: thingChoices
        things: dialog.things
    }
    // By name whatever the case, and steady among equal names.
    TextSearchProxy {
        id: shownThings
        objectName: "shownUserThings"
        list: thingChoices
        filterText: thingSearch.text
        searchKeys: ["name"]
        sortKey: "name"
        tieKey: "id"
    }

    function openFor(userInfo) {
        account = userInfo
        usernameField.text = userInfo ? userInfo.username : ""
        passwordField.text = ""
        displayNameField.text = userInfo ? userInfo.displayName : ""
        emailField.text = userInfo ? userInfo.email : ""
        // A new account may control all things, and no more, until chosen otherwise.
        setScopes(userInfo ? userInfo.scopes : (UserInfo.PermissionScopeControlThings | UserInfo.PermissionScopeAccessAllThings))
        thingChoices.chosenIds = userInfo ? userInfo.allowedThingIds : []
        replies.clear()
        refusedField = ""
        open()
    }

    function setScopes(value) {
        adminBox.checked = userTexts.includes(value, UserInfo.PermissionScopeAdmin)
        controlBox.checked = userTexts.includes(value, UserInfo.PermissionScopeControlThings)
        configureThingsBox.checked = userTexts.includes(value, UserInfo.PermissionScopeConfigureThings)
        allThingsBox.checked = userTexts.includes(value, UserInfo.PermissionScopeAccessAllThings)
        executeRulesBox.checked = userTexts.includes(value, UserInfo.PermissionScopeExecuteRules)
        configureRulesBox.checked = userTexts.includes(value, UserInfo.PermissionScopeConfigureRules)
    }

    function scopes() {
        return userTexts.scopesOf(adminBox.checked, controlBox.checked, configureThingsBox.checked,
                                  allThingsBox.checked, executeRulesBox.checked, configureRulesBox.checked)
    }

    // The chosen things as the manager takes them; none when the account
    // reaches every thing anyway.
    function allowedThingIds() {
        if (!thingChoice || adminBox.checked || allThingsBox.checked)
            return []
        return thingChoices.allowedIds()
    }

    function sameThings(account) {
        if (!thingChoice || adminBox.checked || allThingsBox.checked)
            return account.allowedThingIds.length === 0
        return thingChoices.sameAs(account.allowedThingIds)
    }

    preferredWidth: Style.dialogWidth
    height: Math.min(parent ? parent.height - 2 * Style.spacingLarge : 640, implicitHeight)
    // The user name comes from the server: the header draws it as plain text.
    title: dialog.creating ? qsTr("New account") : qsTr("Account %1").arg(dialog.account.username)

    closePolicy: sending ? Popup.NoAutoClose : Popup.CloseOnEscape

    function submit() {
        if (sending)
            return
        replies.clear()
        refusedField = ""
        if (creating) {
            var name = usernameField.text
            send(userManager.createUser(name, passwordField.text, displayNameField.text, emailField.text,
                                        scopes(), allowedThingIds()),
                 qsTr("Create %1").arg(name))
            return
        }
        var scopesChanged = scopes() !== Number(account.scopes) || !sameThings(account)
        // The manager refuses this one at once; nothing else goes out, so
        // that its reason stays shown.
        if (scopesChanged && userManager.takesLastAdministrator(account.username, scopes())) {
            replies.send(userManager.setUserScopes(account.username, scopes(), allowedThingIds()),
                         qsTr("Permissions of %1").arg(account.username), userManager.refusal)
            return
        }
        // What the own account may do changes at once, and only an
        // administrator can give a right back.
        if (scopesChanged && userManager.isOwnAccount(account.username)) {
            ownScopesQuestion.ask(qsTr("Change your own permissions"),
                                  qsTr("Pages and controls that your new permissions do not allow disappear at once, and only an administrator can give them back."),
                                  qsTr("Change my permissions"), function() { dialog.sendChanges(scopesChanged) })
            return
        }
        sendChanges(scopesChanged)
    }

    // Sends the changed details and permissions of the account.
    function sendChanges(scopesChanged) {
        var changed = false
        if (displayNameField.text !== account.displayName || emailField.text !== account.email) {
            send(userManager.setUserInfo(account.username, displayNameField.text, emailField.text),
                 qsTr("Change %1").arg(account.username))
            changed = true
        }
        if (scopesChanged) {
            send(userManager.setUserScopes(account.username, scopes(), allowedThingIds()),
                 qsTr("Permissions of %1").arg(account.username))
            changed = true
        }
        if (!changed)
            close()
    }

    ConfirmationDialog {
        id: ownScopesQuestion
        objectName: "ownScopesQuestion"
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight
        implicitHeight: form.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form
            width: parent.width
            spacing: Style.spacingSmall

            TextField {
                id: usernameField
                objectName: "newUsernameField"
                Layout.fillWidth: true
                visible: dialog.creating
                placeholderText: qsTr("User name")
                inputMethodHints: Qt.ImhNoAutoUppercase
            }
            Banner {
                objectName: "usernameAnswer"
                Layout.fillWidth: true
                tracker: dialog.replies
                visible: dialog.replies.isError && dialog.refusedField === "username"
            }
            TextField {
                id: passwordField
                objectName: "newUserPasswordField"
                Layout.fillWidth: true
                visible: dialog.creating
                placeholderText: qsTr("Password")
                echoMode: TextInput.Password
            }
            Banner {
                objectName: "newUserPasswordAnswer"
                Layout.fillWidth: true
                tracker: dialog.replies
                visible: dialog.replies.isError && dialog.refusedField === "password"
            }
            TextField {
                id: displayNameField
                objectName: "displayNameField"
                Layout.fillWidth: true
                visible: dialog.detailsShown
                placeholderText: qsTr("Display name")
            }
            TextField {
                id: emailField
                objectName: "emailField"
                Layout.fillWidth: true
                visible: dialog.detailsShown
                placeholderText: qsTr("E-mail")
                inputMethodHints: Qt.ImhEmailCharactersOnly
            }

            Label {
                visible: dialog.detailsShown
                topPadding: Style.spacing
                font.bold: true
                text: qsTr("May")
            }
            CheckBox {
                id: adminBox
                objectName: "scopeAdmin"
                visible: dialog.detailsShown
                text: qsTr("Administer the server")
            }
            CheckBox {
                id: controlBox
                objectName: "scopeControlThings"
                visible: dialog.detailsShown
                enabled: !adminBox.checked && !configureThingsBox.checked
                text: qsTr("Control things")
            }
            CheckBox {
                id: configureThingsBox
                objectName: "scopeConfigureThings"
                visible: dialog.detailsShown
                enabled: !adminBox.checked
                text: qsTr("Set up things")
            }
            CheckBox {
                id: allThingsBox
                objectName: "scopeAccessAllThings"
                visible: dialog.detailsShown && dialog.thingChoice
                enabled: !adminBox.checked
                text: qsTr("Reach all things")
            }
            CheckBox {
                id: executeRulesBox
                objectName: "scopeExecuteRules"
                visible: dialog.detailsShown
                enabled: !adminBox.checked && !configureRulesBox.checked
                text: qsTr("Run rules")
            }
            CheckBox {
                id: configureRulesBox
                objectName: "scopeConfigureRules"
                visible: dialog.detailsShown
                enabled: !adminBox.checked
                text: qsTr("Set up rules")
            }

            Label {
                visible: thingList.visible
                topPadding: Style.spacing
                font.bold: true
                text: qsTr("Things this account reaches")
            }
            TextField {
                id: thingSearch
                objectName: "thingSearch"
                Layout.fillWidth: true
                visible: thingList.visible
                placeholderText: qsTr("Search things")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }
            ColumnLayout {
                id: thingList
                Layout.fillWidth: true
                visible: dialog.detailsShown && dialog.thingChoice && !adminBox.checked && !allThingsBox.checked
                spacing: 0
                ListPlaceholder {
                    objectName: "thingChoicePlaceholder"
                    Layout.fillWidth: true
                    loading: dialog.thingsLoading
                    count: shownThings.count
                }
                // The choice is the model's: a row that comes into sight
                // again, or stands for another thing, shows its thing's.
                InlineList {
                    objectName: "thingChoiceList"
                    Layout.fillWidth: true
                    reuseItems: true
                    model: shownThings
                    delegate: RowLayout {
                        objectName: index < 0 ? "" : "thingChoiceRow_" + model.name
                        width: ListView.view.width
                        CheckBox {
                            objectName: index < 0 ? "" : "thingChoice_" + model.name
                            checked: model.chosen
                            onToggled: {
                                thingChoices.setChosen(shownThings.mapToSource(shownThings.index(index, 0)).row, checked)
                                checked = Qt.binding(function() { return model.chosen })
                            }
                        }
                        // The thing's name comes from the server: plain text only.
                        Label {
                            Layout.fillWidth: true
                            text: model.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    footer: ColumnLayout {
        spacing: 0
        // A refusal about no single field, or a request lost with the link.
        Banner {
            objectName: "userDialogAnswer"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingHuge
            Layout.rightMargin: Style.spacingHuge
            tracker: dialog.replies
            visible: dialog.replies.isError && dialog.refusedField === ""
        }
        DialogButtons {
            dialog: dialog
            Layout.fillWidth: true
            Button {
                objectName: "userDialogCancelButton"
                text: qsTr("Cancel")
                flat: true
                enabled: !dialog.sending
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "userDialogOkButton"
                text: dialog.creating ? qsTr("Create") : qsTr("Save")
                flat: true
                enabled: !dialog.sending
                         && (!dialog.creating || (usernameField.text.length > 0 && passwordField.text.length > 0))
                // Not the accept role: the dialog closes once the server
                // has taken the changes.
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: dialog.submit()
            }
        }
    }
}
