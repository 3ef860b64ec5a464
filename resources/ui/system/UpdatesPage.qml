import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's software: whether it is busy updating, checking for and
// installing updates, its packages (or, on a server that updates as one
// system, that system) and the repositories it installs from. Installing
// asks first, naming what comes and that the server restarts; where the
// server keeps backups, a backup can be made first, right here.
Item {
    id: page
    objectName: "updatesPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Updates")
    readonly property SystemController controller: engine ? engine.systemController : null
    readonly property bool available: controller !== null && controller.updateManagementAvailable
    readonly property bool systemUpdates: controller !== null
                                          && controller.updateManagementType === SystemController.UpdateTypeSystem
    readonly property Package systemPackage: systemUpdates && controller.packages.count > 0
                                             ? controller.packages.get(0) : null
    readonly property bool busy: controller !== null && (controller.updateManagementBusy || controller.updateRunning)

    // What the search field and the switch above the list ask for.
    property string search: ""
    property bool updatesOnly: false
    // The repository switches' requests; only a failure is shown.
    RequestTracker {
        id: repositoryReplies
        quietSuccess: true
    }

    // PermissionScopeAdmin: every scope.
    readonly property int adminScopes: 65535
    // The backups are a matter for administrators of servers from 9.0 on.
    readonly property bool offersBackups: engine !== null && engine.jsonRpcClient.ensureServerVersion("9.0")
                                          && (engine.jsonRpcClient.permissions & adminScopes) === adminScopes
    readonly property string serverName: engine && engine.jsonRpcClient.serverName.length > 0
                                         ? engine.jsonRpcClient.serverName : qsTr("the server")

    // From the click until the server has answered and is done looking.
    property bool checking: false
    property int checkId: -1

    RequestTracker {
        id: checkReplies
        quietSuccess: true
    }
    RequestTracker {
        id: installReplies
        // The installation shows in the status once it runs.
        quietSuccess: true
    }
    RequestTracker {
        id: backupReplies
    }

    UpdateTexts {
        id: updateTexts
    }
    BackupTexts {
        id: backupTexts
    }

    function startStep() {
        checkReplies.clear()
        installReplies.clear()
        backupReplies.clear()
    }

    function checkForUpdates() {
        startStep()
        checking = checkReplies.send(controller.checkForUpdates(), qsTr("Check for updates"),
                                     qsTr("The check could not be sent: the server is not connected."))
    }

    // The server may answer at once and look for a while after.
    function finishCheck() {
        if (checkId < 0 || controller.updateManagementBusy)
            return
        checkReplies.answer(checkId, "")
        checkId = -1
        checking = false
    }

    function askToInstall() {
        startStep()
        var count = updates.count
        var text = qsTr("Install %n update(s) on %1?", "", count).arg(serverName)
                + "\n\n" + updateTexts.updateList(controller.packages) + "\n\n"
                + qsTr("The server restarts while it installs: this app loses the connection for a while, and charging may pause until the server is back.")
        if (offersBackups)
            text += "\n\n" + qsTr("Has the server no recent backup? Cancel and make one first with “Make a backup”.")
        confirmDialog.ask(qsTr("Install %n update(s)?", "", count), text,
                          qsTr("Install"), function() {
                              installReplies.send(page.controller.updatePackages(), qsTr("Install updates"),
                                                  qsTr("The installation could not be sent: the server is not connected."))
                          })
    }

    function makeBackup() {
        startStep()
        backupReplies.send(engine.zintuConfiguration.createBackup(), qsTr("Make a backup"),
                           qsTr("The backup could not be asked for: the server is not connected."))
    }

    Connections {
        target: page.controller
        function onCheckForUpdatesReply(id, success) {
            if (!checkReplies.isPending(id))
                return
            if (!success) {
                checkReplies.answer(id, qsTr("The server could not look for updates."))
                page.checking = false
                return
            }
            page.checkId = id
            page.finishCheck()
        }
        function onUpdateManagementBusyChanged() {
            page.finishCheck()
        }
        function onUpdatePackagesReply(id, success) {
            installReplies.answer(id, success ? "" : qsTr("The server did not start the installation."))
        }
    }

    Connections {
        target: page.engine ? page.engine.zintuConfiguration : null
        function onCreateBackupFinished(commandId, configurationError) {
            var reason = backupTexts.configurationErrorText(configurationError)
            backupReplies.answer(commandId, reason.length > 0 ? qsTr("The backup was not made: %1").arg(reason) : "",
                                 ReplyInDelivery.namesNoError(configurationError))
        }
    }

    PackagesFilterModel {
        id: shownPackages
        objectName: "shownPackages"
        packages: page.controller ? page.controller.packages : null
        nameFilter: page.search
        updatesOnly: page.updatesOnly
    }

    PackagesFilterModel {
        id: updates
        packages: page.controller ? page.controller.packages : null
        updatesOnly: true
    }

    Connections {
        target: page.controller
        function onEnableRepositoryFinished(id, success) {
            repositoryReplies.answer(id, success ? "" : qsTr("Failure adding repository."))
        }
    }

    // Whether the server manages its updates comes with its capabilities:
    // until they came, or where they failed, the page says so instead.
    ListPlaceholder {
        id: capabilitiesPlaceholder
        objectName: "updatesCapabilitiesPlaceholder"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        visible: !page.available && text.length > 0
        horizontalAlignment: Text.AlignHCenter
        fetches: page.controller
        lists: ["capabilities"]
        count: 1
        notOfferedText: qsTr("This server does not manage its updates.")
    }

    Label {
        objectName: "updatesUnavailable"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        visible: !page.available && capabilitiesPlaceholder.isIn
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.secondaryColor
        text: qsTr("This server does not manage its updates.")
    }

    ListView {
        id: packageList
        objectName: "packageList"
        anchors.fill: parent
        visible: page.available
        clip: true
        model: page.systemUpdates ? null : shownPackages
        ScrollBar.vertical: ScrollBar {}

        header: ColumnLayout {
            width: packageList.width
            spacing: Style.spacingMedium

            SettingsSection {
                objectName: "updateStatusSection"
                Layout.fillWidth: true
                Layout.margins: Style.spacingMedium
                Layout.bottomMargin: 0
                title: qsTr("Status")

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Style.spacingMedium
                    BusyIndicator {
                        Layout.preferredWidth: Style.smallControlHeight
                        Layout.preferredHeight: Style.smallControlHeight
                        visible: page.busy
                        running: visible
                    }
                    Label {
                        objectName: "updateStatusText"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: !page.controller ? ""
                              : page.controller.updateRunning
                                ? (page.controller.updateProgress >= 0
                                   ? qsTr("Installing updates… %1 %").arg(page.controller.updateProgress)
                                   : qsTr("Installing updates…"))
                                : page.controller.updateManagementBusy ? qsTr("Looking for updates…")
                                // Why the packages are not known is said
                                // with them.
                                : !packagesPlaceholder.isIn
                                  ? (packagesPlaceholder.state === ListState.Failed
                                     || packagesPlaceholder.state === ListState.NotOffered ? "" : qsTr("Loading…"))
                                : updates.count === 0 ? qsTr("The server is up to date.")
                                : qsTr("%n update(s) available.", "", updates.count)
                    }
                }
                ProgressBar {
                    objectName: "updateProgressBar"
                    Layout.fillWidth: true
                    visible: page.controller !== null && page.controller.updateRunning
                    indeterminate: page.controller !== null && page.controller.updateProgress < 0
                    from: 0
                    to: 100
                    value: page.controller ? Math.max(0, page.controller.updateProgress) : 0
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Style.spacing
                    Button {
                        objectName: "checkForUpdatesButton"
                        text: qsTr("Check for updates")
                        enabled: !page.busy && !page.checking
                        onClicked: page.checkForUpdates()
                    }
                    Button {
                        objectName: "backupBeforeUpdateButton"
                        visible: page.offersBackups
                        text: qsTr("Make a backup")
                        enabled: !page.busy && !backupReplies.busy
                        onClicked: page.makeBackup()
                    }
                    Button {
                        objectName: "updateAllButton"
                        highlighted: true
                        text: qsTr("Update all")
                        // Asks with the updates it installs: the packages
                        // as the server holds them.
                        enabled: !page.busy && packagesPlaceholder.isIn && updates.count > 0
                        onClicked: page.askToInstall()
                    }
                }
                Label {
                    objectName: "checkAnswer"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: page.checking ? qsTr("Checking for updates…")
                          : checkReplies.outcome !== "done" ? ""
                          // Until the packages are in, what their placeholder
                          // says is all that is known of the updates.
                          : !packagesPlaceholder.isIn ? ""
                          : updates.count === 0 ? qsTr("Everything is up to date.")
                          : qsTr("%n update(s) available.", "", updates.count)
                }
                Banner {
                    objectName: "updateAnswer"
                    Layout.fillWidth: true
                    tracker: checkReplies.isError ? checkReplies : backupReplies.text.length > 0 ? backupReplies : installReplies
                }
            }

            // A server that updates as one system: its first package stands
            // for it.
            SettingsSection {
                objectName: "systemPackageSection"
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingMedium
                Layout.rightMargin: Style.spacingMedium
                visible: page.systemUpdates
                title: qsTr("System")

                ListPlaceholder {
                    objectName: "systemPackagePlaceholder"
                    Layout.fillWidth: true
                    fetches: page.controller
                    lists: ["capabilities", "packages"]
                    count: page.systemPackage !== null ? 1 : 0
                    emptyText: qsTr("The server has not told its version yet.")
                }
                GridLayout {
                    Layout.fillWidth: true
                    visible: page.systemPackage !== null
                    columns: 2
                    columnSpacing: Style.spacingLarge
                    Label { text: qsTr("Installed") }
                    Label {
                        objectName: "systemInstalledVersion"
                        textFormat: Text.PlainText
                        text: page.systemPackage ? page.systemPackage.installedVersion : ""
                    }
                    Label { text: qsTr("Available") }
                    Label {
                        textFormat: Text.PlainText
                        text: page.systemPackage ? page.systemPackage.candidateVersion : ""
                    }
                }
                Button {
                    objectName: "systemDetailsButton"
                    visible: page.systemPackage !== null
                    flat: true
                    text: qsTr("Details")
                    onClicked: page.stack.push(packagePageComponent, {"shownPackage": page.systemPackage, "controller": page.controller,
                                                                   "serverName": page.serverName, "offersBackups": page.offersBackups})
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingMedium
                Layout.rightMargin: Style.spacingMedium
                visible: !page.systemUpdates
                spacing: Style.spacingSmall

                Label {
                    text: qsTr("Packages")
                    font.bold: true
                    font.pixelSize: Style.fontSizeLarge
                    color: Style.accentColor
                }
                TextField {
                    id: searchField
                    objectName: "packageSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search packages")
                    leftPadding: (Style.spacingHuge + Style.spacingMedium)
                    selectByMouse: true
                    onTextChanged: page.search = text

                    TintedIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        x: Style.spacingSmall
                        source: "qrc:/ui/icons/search.svg"
                        color: Style.secondaryColor
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Switch {
                        id: updatesOnlySwitch
                        objectName: "updatesOnlySwitch"
                        text: qsTr("Updates only")
                        onCheckedChanged: page.updatesOnly = checked
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        objectName: "updatesCount"
                        color: Style.secondaryColor
                        textFormat: Text.PlainText
                        // No count while the packages come in, or could not.
                        text: packagesPlaceholder.isIn ? qsTr("%n update(s)", "", updates.count) : ""
                    }
                }
                ListPlaceholder {
                    id: packagesPlaceholder
                    objectName: "packagesPlaceholder"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    topPadding: Style.spacingMedium
                    loading: page.controller !== null && page.controller.loading
                    fetches: page.controller
                    lists: ["capabilities", "packages"]
                    count: shownPackages.count
                    emptyText: page.search.length > 0 ? qsTr("No package matches the search.")
                               : page.updatesOnly ? qsTr("No package has an update.")
                               : qsTr("The server lists no packages.")
                }
            }
        }

        delegate: ItemDelegate {
            objectName: "packageRow_" + model.id
            width: packageList.width
            contentItem: RowLayout {
                spacing: Style.spacingMedium
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Style.spacingTiny
                    Label {
                        Layout.fillWidth: true
                        text: model.displayName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Style.fontSizeLarge
                    }
                    Label {
                        Layout.fillWidth: true
                        text: model.installedVersion.length === 0 ? qsTr("Not installed")
                              : model.updateAvailable ? qsTr("%1 → %2").arg(model.installedVersion).arg(model.candidateVersion)
                              : model.installedVersion
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Style.secondaryColor
                    }
                }
                Label {
                    visible: model.updateAvailable
                    text: qsTr("Update")
                    color: Style.accentColor
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                }
            }
            onClicked: page.stack.push(packagePageComponent, {"shownPackage": shownPackages.get(index), "controller": page.controller,
                                                            "serverName": page.serverName, "offersBackups": page.offersBackups})
        }

        footer: Item {
            width: packageList.width
            height: repositoriesSection.implicitHeight + 2 * Style.pageMargin

            SettingsSection {
                id: repositoriesSection
                objectName: "repositoriesSection"
                width: parent.width - 2 * Style.pageMargin
                x: Style.pageMargin
                y: Style.pageMargin
                title: qsTr("Repositories")

                Banner {
                    objectName: "repositoryError"
                    Layout.fillWidth: true
                    tracker: repositoryReplies
                }
                ListPlaceholder {
                    id: repositoriesPlaceholder
                    objectName: "repositoriesPlaceholder"
                    Layout.fillWidth: true
                    loading: page.controller !== null && page.controller.loading
                    fetches: page.controller
                    lists: ["capabilities", "repositories"]
                    count: page.controller ? page.controller.repositories.count : 0
                    emptyText: qsTr("The server lists no repositories.")
                }
                InlineList {
                    objectName: "repositoryList"
                    spacing: Style.spacing
                    Layout.fillWidth: true
                    maxHeight: packageList.height
                    reuseItems: true
                    model: page.controller ? page.controller.repositories : null
                    delegate: RowLayout {
                        objectName: index < 0 ? "" : "repositoryRow_" + model.id
                        width: ListView.view.width
                        Label {
                            Layout.fillWidth: true
                            text: model.displayName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Switch {
                            objectName: index < 0 ? "" : "repositorySwitch_" + model.id
                            enabled: repositoriesPlaceholder.isIn
                            checked: model.enabled
                            onToggled: {
                                repositoryReplies.clear()
                                repositoryReplies.send(page.controller.enableRepository(model.id, checked),
                                                       checked ? qsTr("Use %1").arg(model.displayName)
                                                               : qsTr("Stop using %1").arg(model.displayName))
                                // The server's notification moves the switch.
                                checked = Qt.binding(function() { return model.enabled })
                            }
                        }
                    }
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmDialog
        objectName: "installUpdatesDialog"
        destructive: false
    }

    Component {
        id: packagePageComponent
        PackagePage {}
    }
}
