import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Edits one client policy of the MQTT broker: a copy, which this page owns.
// Saving sends it and the page closes once the server has taken it; a
// refusal shows its reason beside the button and keeps what was typed. A
// changed client id is a rename, which the configuration manager completes
// (deleting the old client id) once the server announces the new one.
Item {
    id: page
    objectName: "mqttPolicyPage"

    property Engine engine: null
    property StackView stack: null
    property MqttPolicy policy: null
    property bool isNew: false
    // The client id the policy had when the page opened; empty for a new one.
    property string originalClientId: ""

    readonly property string title: isNew ? qsTr("New client policy") : qsTr("Client policy")
    // The page owns its copy: after a drop it comes back with what was typed.
    readonly property bool keptAcrossReconnect: true
    readonly property ZintuConfiguration configuration: engine ? engine.zintuConfiguration : null
    readonly property string clientId: clientIdField.text.trim()
    // Whether another policy has the client id is known only while the
    // policies are in; saving over one not known would replace it.
    readonly property bool policiesIn: policiesPlaceholder.isIn
    readonly property bool duplicate: configuration !== null && clientId !== originalClientId
                                      && configuration.mqttPolicies.count >= 0
                                      && configuration.mqttPolicies.getPolicy(clientId) !== null

    // The form as it opened, to tell whether leaving drops anything typed.
    property string openedForm: ""
    property bool discarded: false
    Component.onCompleted: openedForm = formText()

    function formText() {
        return JSON.stringify([clientIdField.text, usernameField.text, passwordField.text,
                               policy ? policy.allowedPublishTopicFilters : [],
                               policy ? policy.allowedSubscribeTopicFilters : []])
    }

    // Back asks before it drops what was typed, as the rule editor does.
    function leaveRequested() {
        if (saveReplies.busy)
            return false
        if (discarded || formText() === openedForm)
            return true
        discardDialog.open()
        return false
    }

    function save() {
        policy.clientId = clientId
        policy.username = usernameField.text
        policy.password = passwordField.text
        var commandId = !isNew && clientId !== originalClientId ? configuration.renameMqttPolicy(originalClientId, policy)
                                                                : configuration.updateMqttPolicy(policy)
        saveReplies.clear()
        saveReplies.send(commandId, qsTr("Save the policy of %1").arg(clientId))
    }

    ConfigurationReplies {
        id: saveReplies
    }

    Connections {
        target: page.configuration
        function onSetMqttPolicyFinished(commandId, configurationError) {
            if (saveReplies.settleKey(commandId, configurationError) && page.stack && page.stack.currentItem === page)
                page.stack.pop()
        }
    }

    ConfirmationDialog {
        id: discardDialog
        objectName: "discardDialog"
        actionText: qsTr("Discard")
        title: qsTr("Discard changes?")
        text: page.isNew ? qsTr("The new policy is not saved.") : qsTr("The changes to this policy are not saved.")
        onAccepted: {
            page.discarded = true
            if (page.stack && page.stack.currentItem === page)
                page.stack.pop()
        }
    }

    Component.onDestruction: {
        if (policy)
            policy.destroy()
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width, Style.contentWidth)
            x: (parent.width - width) / 2
            spacing: 0

            SettingsSection {
                title: qsTr("Client")
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                columns: 2
                columnSpacing: Style.spacingMedium

                Label {
                    text: qsTr("Client id")
                }
                TextField {
                    id: clientIdField
                    objectName: "policyClientIdField"
                    Layout.fillWidth: true
                    text: page.policy ? page.policy.clientId : ""
                    inputMethodHints: Qt.ImhNoAutoUppercase
                }
                Item {
                    visible: page.duplicate
                    implicitWidth: 1
                }
                Label {
                    objectName: "duplicateClientIdText"
                    Layout.fillWidth: true
                    visible: page.duplicate
                    text: qsTr("Another policy has this client id already.")
                    wrapMode: Text.WordWrap
                    color: Style.errorColor
                }
                Label {
                    text: qsTr("User name")
                }
                TextField {
                    id: usernameField
                    objectName: "policyUsernameField"
                    Layout.fillWidth: true
                    text: page.policy ? page.policy.username : ""
                    inputMethodHints: Qt.ImhNoAutoUppercase
                }
                Label {
                    text: qsTr("Password")
                }
                TextField {
                    id: passwordField
                    objectName: "policyPasswordField"
                    Layout.fillWidth: true
                    text: page.policy ? page.policy.password : ""
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                }
            }

            TopicFilterList {
                title: qsTr("May publish to")
                kind: "publish"
                filters: page.policy ? page.policy.allowedPublishTopicFilters : []
                onEdited: function(filters) { page.policy.allowedPublishTopicFilters = filters }
            }

            TopicFilterList {
                title: qsTr("May subscribe to")
                kind: "subscribe"
                filters: page.policy ? page.policy.allowedSubscribeTopicFilters : []
                onEdited: function(filters) { page.policy.allowedSubscribeTopicFilters = filters }
            }

            ListPlaceholder {
                id: policiesPlaceholder
                objectName: "policiesPlaceholder"
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                Layout.topMargin: Style.spacingLarge
                fetches: page.configuration
                lists: ["mqttPolicies"]
                count: 1
                loadingText: qsTr("Loading the other client policies…")
            }

            Banner {
                objectName: "policySaveAnswer"
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                Layout.topMargin: Style.spacingLarge
                tracker: saveReplies
            }

            Button {
                objectName: "policySaveButton"
                Layout.alignment: Qt.AlignRight
                Layout.margins: Style.spacingLarge
                text: qsTr("Save")
                highlighted: true
                enabled: page.policiesIn && page.clientId.length > 0 && !page.duplicate && !saveReplies.busy
                onClicked: page.save()
            }
        }
    }
}
