import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's MQTT broker: the interfaces it listens on, and which clients
// may log in and to which topics they may publish and subscribe.
Item {
    id: page
    objectName: "mqttPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("MQTT broker")
    // The configuration manager fetches anew after a drop: the page comes
    // back as it was, with what was typed.
    readonly property bool keptAcrossReconnect: true
    readonly property ZintuConfiguration configuration: engine ? engine.zintuConfiguration : null

    function openPolicy(policy, isNew) {
        stack.push(Qt.resolvedUrl("MqttPolicyPage.qml"),
                   {"engine": engine, "stack": stack, "policy": policy, "isNew": isNew,
                    "originalClientId": isNew ? "" : policy.clientId})
    }

    ListenerTexts {
        id: listenerTexts
    }

    ConfigurationReplies {
        id: policyReplies
    }

    Connections {
        target: page.configuration
        function onDeleteMqttPolicyFinished(commandId, configurationError) {
            policyReplies.settleKey(commandId, configurationError)
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: page.configuration && page.configuration.fetchingData
    }

    Flickable {
        id: view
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

            ListenerSection {
                title: qsTr("Broker interfaces")
                maxHeight: view.height
                kind: "mqtt"
                configurations: page.configuration ? page.configuration.mqttServerConfigurations : null
                emptyText: qsTr("The broker listens nowhere.")
                loading: page.configuration !== null && page.configuration.loading
                lists: ["mqttServerConfigurations"]
                manager: page.configuration
                // A new interface asks for a login, and is encrypted where the
                // server can encrypt.
                onAddClicked: {
                    var encrypted = listenerTexts.encryptionOffered(page.configuration, page.engine.jsonRpcClient.encrypted)
                    listenerDialog.edit(page.configuration.createServerConfiguration("0.0.0.0", 1883 + configurations.count,
                                                                                     true, encrypted),
                                        true, false, kind)
                }
                onEditClicked: function(configuration) { listenerDialog.edit(configuration.clone(), false, false, kind) }
                onDeleteClicked: function(configuration) { track(page.configuration.deleteMqttServerConfiguration(configuration.id), configuration) }
            }

            // A policy whose client id is another's replaces it: a new one
            // is offered only while the policies are in, for the check.
            SettingsSection {
                title: qsTr("Client policies")
                addName: policiesPlaceholder.isIn ? "policyAddButton" : ""
                addText: qsTr("Add a client policy")
                onAddClicked: page.openPolicy(page.configuration.createMqttPolicy(), true)
            }

            // The answers to deletions, above the list whose rows sent them.
            Banner {
                objectName: "policyDeleteAnswer"
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                tracker: policyReplies
            }

            TextField {
                id: policySearch
                objectName: "policySearch"
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingLarge
                Layout.rightMargin: Style.spacingLarge
                visible: page.configuration !== null
                placeholderText: qsTr("Search by client, user or topic")
                selectByMouse: true
            }

            TextSearchProxy {
                id: policies
                objectName: "shownPolicies"
                list: page.configuration ? page.configuration.mqttPolicies : null
                filterText: policySearch.text
                searchKeys: ["clientId", "username", "allowedPublishTopicFilters", "allowedSubscribeTopicFilters"]
                sortKey: "clientId"
                tieKey: "username"
            }

            ListPlaceholder {
                id: policiesPlaceholder
                objectName: "policyListPlaceholder"
                Layout.fillWidth: true
                leftPadding: Style.spacingLarge
                rightPadding: Style.spacingLarge
                loading: page.configuration !== null && page.configuration.loading
                fetches: page.configuration
                lists: ["mqttPolicies"]
                count: policyRows.count
                emptyText: policySearch.text.trim().length > 0
                           ? qsTr("No client policy matches the search.") : qsTr("No client may log in.")
            }

            InlineList {
                id: policyRows
                objectName: "policyList"
                Layout.fillWidth: true
                maxHeight: view.height
                model: policies
                reuseItems: true

                delegate: ItemDelegate {
                    id: policyRow
                    objectName: index < 0 ? "" : "policyRow_" + model.clientId
                    width: ListView.view.width
                    enabled: policiesPlaceholder.isIn
                    readonly property string clientId: model.clientId

                    contentItem: RowLayout {
                        spacing: Style.spacing
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Style.spacingTiny
                            Label {
                                Layout.fillWidth: true
                                text: model.clientId
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            Label {
                                Layout.fillWidth: true
                                text: qsTr("User %1").arg(model.username)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Style.fontSizeSmall
                                color: Style.secondaryColor
                            }
                            Label {
                                Layout.fillWidth: true
                                text: qsTr("Publishes to %1 · subscribes to %2")
                                        .arg(model.allowedPublishTopicFilters.length > 0 ? model.allowedPublishTopicFilters.join(", ") : qsTr("nothing"))
                                        .arg(model.allowedSubscribeTopicFilters.length > 0 ? model.allowedSubscribeTopicFilters.join(", ") : qsTr("nothing"))
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font.pixelSize: Style.fontSizeSmall
                                color: Style.secondaryColor
                            }
                        }
                        ToolButton {
                            objectName: "policyEditButton_" + policyRow.clientId
                            icon.source: "qrc:/ui/icons/edit.svg"
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Edit")
                            onClicked: policyRow.clicked()
                        }
                        ToolButton {
                            objectName: "policyDeleteButton_" + policyRow.clientId
                            icon.source: "qrc:/ui/icons/delete.svg"
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Delete")
                            onClicked: {
                                var clientId = policyRow.clientId
                                confirmDialog.ask(qsTr("Delete client policy"),
                                                  qsTr("Delete the policy of “%1”? That client can no longer sign in to the broker, and loses its connection if it is connected now.").arg(clientId),
                                                  qsTr("Delete"), function() {
                                                      policyReplies.clear()
                                                      policyReplies.send(page.configuration.deleteMqttPolicy(clientId),
                                                                         qsTr("Delete the policy of %1").arg(clientId))
                                                  })
                            }
                        }
                    }
                    onClicked: page.openPolicy(policies.get(index).clone(), false)
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }

    ListenerDialog {
        id: listenerDialog
        objectName: "listenerDialog"
        manager: page.configuration
        send: function(configuration) { return page.configuration.setMqttServerConfiguration(configuration) }
    }
}
