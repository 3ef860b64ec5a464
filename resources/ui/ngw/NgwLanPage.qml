import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import Zintu.Ngw 1.0
import "../components"

// The gateway LAN that the server runs: whether it is on, what of the
// server it reaches, whether it shares the server's internet connection,
// and how it is laid out. Each control sends its change with the other two
// settings and shows it while it is on its way; a refused change goes back,
// with the server's words under the controls. What opens the server wider
// (all its ports, its internet connection) or cuts the LAN asks first.
Item {
    id: page
    objectName: "ngwLanPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Gateway LAN")

    // After a reconnect: what the server said before the drop is read again.
    function refresh() {
        ngw.engine = null
        ngw.engine = Qt.binding(function() { return page.engine })
    }

    // The controls show the settings the manager builds on again: a control
    // changed by hand has lost its binding.
    function follow() {
        enabledSwitch.checked = Qt.binding(function() { return ngw.requestedEnabled })
        sharingSwitch.checked = Qt.binding(function() { return ngw.requestedInternetSharing })
        accessBox.currentIndex = Qt.binding(function() { return ngw.requestedGatewayServicesAccess })
    }

    function send(commandId, label) {
        replies.clear()
        replies.send(commandId, label)
        follow()
    }

    // The control goes back to the settings in force until it is confirmed.
    function askFirst(title, text, actionText, change, label) {
        replies.clear()
        follow()
        confirmDialog.ask(title, text, actionText, function() { page.send(change(), label) })
    }

    readonly property string lanName: ngw.lanInterface.length > 0 ? ngw.lanInterface : qsTr("the LAN interface")

    NgwManager {
        id: ngw
        objectName: "ngwManager"
        engine: page.engine
    }

    RequestTracker {
        id: replies
        // A change that went through shows in the controls.
        quietSuccess: true
    }

    Connections {
        target: ngw
        function onSetLanConfigurationReply(commandId, error, message) {
            var failed = error !== NgwManager.NgwErrorNoError
            replies.answer(commandId, failed ? (message.length > 0 ? message
                                                                   : qsTr("The server could not change the gateway LAN."))
                                             : "")
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "confirmDialog"
    }

    BusyIndicator {
        objectName: "ngwBusy"
        anchors.centerIn: parent
        running: ngw.loading
        visible: running
        z: 1
    }

    Flickable {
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

            // A configuration on its way, or that could not be read, is not
            // the server's: the form below waits for it, drawing nothing of
            // it ("Nothing of the server", "–") and changing nothing.
            ListPlaceholder {
                id: configurationState
                objectName: "ngwConfigurationPlaceholder"
                Layout.fillWidth: true
                loading: ngw.loading
                fetches: ngw
                lists: ["configuration"]
                count: 1
                loadingText: qsTr("Loading the gateway LAN's configuration…")
            }

            ColumnLayout {
                objectName: "ngwLanForm"
                Layout.fillWidth: true
                spacing: Style.spacingMedium
                visible: configurationState.isIn
                enabled: configurationState.isIn

                SettingsSection {
                    Layout.fillWidth: true
                    title: qsTr("Gateway LAN")

                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: qsTr("Run a local network of its own on the LAN interface")
                        }
                        Switch {
                            id: enabledSwitch
                            objectName: "ngwEnabledSwitch"
                            checked: ngw.requestedEnabled
                            onToggled: {
                                if (checked) {
                                    page.send(ngw.changeEnabled(true), qsTr("Switch the LAN on"))
                                    return
                                }
                                page.askFirst(qsTr("Switch the gateway LAN off?"),
                                              qsTr("The devices on %1 lose their network. If this app reaches the server through it, it loses the server.")
                                              .arg(page.lanName),
                                              qsTr("Switch off"), function() { return ngw.changeEnabled(false) },
                                              qsTr("Switch the LAN off"))
                            }
                        }
                    }

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("From the LAN, devices reach")
                    }
                    ComboBox {
                        id: accessBox
                        objectName: "ngwAccessBox"
                        Layout.fillWidth: true
                        model: [qsTr("Nothing of the server"), qsTr("The server's own services"), qsTr("All ports of the server")]
                        currentIndex: ngw.requestedGatewayServicesAccess
                        onActivated: function(index) {
                            var label = qsTr("Access: %1").arg(model[index])
                            if (index !== NgwManager.GatewayServicesAccessAllPorts) {
                                page.send(ngw.changeGatewayServicesAccess(index), label)
                                return
                            }
                            page.askFirst(qsTr("Open all ports?"),
                                          qsTr("Every device on %1 can then reach every service of the server, also those meant only for the home's own network and those without a login.")
                                          .arg(page.lanName),
                                          qsTr("Open all ports"), function() { return ngw.changeGatewayServicesAccess(index) }, label)
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: qsTr("Share the server's internet connection with the LAN")
                        }
                        Switch {
                            id: sharingSwitch
                            objectName: "ngwSharingSwitch"
                            checked: ngw.requestedInternetSharing
                            onToggled: {
                                if (!checked) {
                                    page.send(ngw.changeInternetSharing(false), qsTr("Stop sharing the internet connection"))
                                    return
                                }
                                page.askFirst(qsTr("Share the internet connection?"),
                                              qsTr("Every device on %1 can then reach the internet through the server, and the internet traffic of the home's connection carries theirs too.")
                                              .arg(page.lanName),
                                              qsTr("Share"), function() { return ngw.changeInternetSharing(true) },
                                              qsTr("Share the internet connection"))
                            }
                        }
                    }

                    // The answer to the controls above, under them.
                    Banner {
                        objectName: "ngwAnswer"
                        Layout.fillWidth: true
                        tracker: replies
                    }
                }

                SettingsSection {
                    Layout.fillWidth: true
                    title: qsTr("Layout")

                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: Style.spacingLarge
                        rowSpacing: Style.spacingSmall

                        NgwFieldName { text: qsTr("LAN interface") }
                        NgwFieldValue { objectName: "ngwLanInterface"; text: ngw.lanInterface || "–" }
                        NgwFieldName { text: qsTr("Internet through") }
                        NgwFieldValue { objectName: "ngwWanInterface"; text: ngw.wanInterface || "–" }
                        NgwFieldName { text: qsTr("Subnet") }
                        NgwFieldValue { objectName: "ngwLanCidr"; text: ngw.lanCidr || "–" }
                        NgwFieldName { text: qsTr("Server's address") }
                        NgwFieldValue { objectName: "ngwLanAddress"; text: ngw.lanAddress || "–" }
                        NgwFieldName { text: qsTr("Addresses handed out") }
                        NgwFieldValue {
                            objectName: "ngwDhcpRange"
                            text: ngw.dhcpStart.length > 0 || ngw.dhcpEnd.length > 0
                                  ? qsTr("%1 to %2").arg(ngw.dhcpStart).arg(ngw.dhcpEnd) : "–"
                        }
                        NgwFieldName { text: qsTr("Ports of the server's services") }
                        NgwFieldValue {
                            objectName: "ngwPorts"
                            text: ngw.configuredGatewayPorts.length > 0 ? ngw.configuredGatewayPorts.join(", ") : "–"
                        }
                    }
                }
            }
        }
    }
}
