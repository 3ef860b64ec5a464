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
    // Whether the server takes display name, e-mail and scopes with a new
    // account (from 6.0), and per-thing access (from 8.4).
    property bool accountDetails: true
    property bool thingChoice: true

    // The account being changed; null while creating one.
    property UserInfo account: null
    readonly property bool creating: account === null
    readonly property bool detailsShown: !creating || accountDetails

    signal requestSent(int commandId, string label)

    UserTexts {
        id: userTexts
    }

    // The server's things, each ticked when the account may reach it.
    UserThingChoice {
        id: thingChoices
        things: dialog.things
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

    onAccepted: {
        if (creating) {
            var name = usernameField.text
            requestSent(userManager.createUser(name, passwordField.text, displayNameField.text, emailField.text,
                                               scopes(), allowedThingIds()),
                        qsTr("Create %1").arg(name))
            return
        }
        if (displayNameField.text !== account.displayName || emailField.text !== account.email)
            requestSent(userManager.setUserInfo(account.username, displayNameField.text, emailField.text),
                        qsTr("Change %1").arg(account.username))
        if (scopes() !== Number(account.scopes) || !sameThings(account))
            requestSent(userManager.setUserScopes(account.username, scopes(), allowedThingIds()),
                        qsTr("Permissions of %1").arg(account.username))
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
            TextField {
                id: passwordField
                objectName: "newUserPasswordField"
                Layout.fillWidth: true
                visible: dialog.creating
                placeholderText: qsTr("Password")
                echoMode: TextInput.Password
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
            ColumnLayout {
                id: thingList
                Layout.fillWidth: true
                visible: dialog.detailsShown && dialog.thingChoice && !adminBox.checked && !allThingsBox.checked
                spacing: 0
                Repeater {
                    model: thingChoices
                    delegate: RowLayout {
                        Layout.fillWidth: true
                        CheckBox {
                            objectName: "thingChoice_" + model.name
                            checked: model.chosen
                            onToggled: thingChoices.setChosen(index, checked)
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

    footer: DialogButtonBox {
        Button {
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "userDialogOkButton"
            text: dialog.creating ? qsTr("Create") : qsTr("Save")
            flat: true
            enabled: !dialog.creating || (usernameField.text.length > 0 && passwordField.text.length > 0)
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
