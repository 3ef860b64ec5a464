import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0

// Creates an account, or changes an account's details and permissions.
Dialog {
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
    // The ids (as text) of the things the account may reach.
    property var chosenThings: []

    signal requestSent(int commandId, string label)

    function openFor(userInfo) {
        account = userInfo
        usernameField.text = userInfo ? userInfo.username : ""
        passwordField.text = ""
        displayNameField.text = userInfo ? userInfo.displayName : ""
        emailField.text = userInfo ? userInfo.email : ""
        // A new account may control all things, and no more, until chosen otherwise.
        setScopes(userInfo ? userInfo.scopes : 5)
        var chosen = []
        var allowed = userInfo ? userInfo.allowedThingIds : []
        for (var i = 0; i < allowed.length; ++i)
            chosen.push(String(allowed[i]))
        chosenThings = chosen
        open()
    }

    function setScopes(value) {
        adminBox.checked = (value & 65535) === 65535
        controlBox.checked = (value & 1) !== 0
        configureThingsBox.checked = (value & 3) === 3
        allThingsBox.checked = (value & 4) !== 0
        executeRulesBox.checked = (value & 16) !== 0
        configureRulesBox.checked = (value & 48) === 48
    }

    function scopes() {
        if (adminBox.checked)
            return 65535
        var value = 0
        if (configureThingsBox.checked)
            value |= 3
        else if (controlBox.checked)
            value |= 1
        if (allThingsBox.checked)
            value |= 4
        if (configureRulesBox.checked)
            value |= 48
        else if (executeRulesBox.checked)
            value |= 16
        return value
    }

    function chooseThing(thingId, chosen) {
        var list = chosenThings.filter(function(id) { return id !== String(thingId) })
        if (chosen)
            list.push(String(thingId))
        chosenThings = list
    }

    // The chosen things as the manager takes them; none when the account
    // reaches every thing anyway.
    function allowedThingIds() {
        var ids = []
        if (!thingChoice || adminBox.checked || allThingsBox.checked)
            return ids
        for (var i = 0; things && i < things.count; ++i) {
            var thing = things.get(i)
            if (chosenThings.indexOf(String(thing.id)) >= 0)
                ids.push(thing.id)
        }
        return ids
    }

    function sameThings(account) {
        var before = account.allowedThingIds.map(function(id) { return String(id) }).sort()
        var after = allowedThingIds().map(function(id) { return String(id) }).sort()
        return before.join() === after.join()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 460, 460)
    height: Math.min(parent ? parent.height - 32 : 640, implicitHeight)
    modal: true

    // The user name comes from the server: plain text only.
    header: Label {
        text: dialog.creating ? qsTr("New account") : qsTr("Account %1").arg(dialog.account.username)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 20
    }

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
            spacing: 4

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
                topPadding: 8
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
                topPadding: 8
                font.bold: true
                text: qsTr("Things this account reaches")
            }
            ColumnLayout {
                id: thingList
                Layout.fillWidth: true
                visible: dialog.detailsShown && dialog.thingChoice && !adminBox.checked && !allThingsBox.checked
                spacing: 0
                Repeater {
                    model: dialog.things
                    delegate: RowLayout {
                        Layout.fillWidth: true
                        CheckBox {
                            objectName: "thingChoice_" + model.name
                            checked: dialog.chosenThings.indexOf(String(model.id)) >= 0
                            onToggled: dialog.chooseThing(model.id, checked)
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
