import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.settings
import Zintu 1.0
import "../components"
import "../things"
import "../energy"
import "../settings"
import "../mainviews"

// A connected server: its main views (its things, its chargers, the user's
// favourites, groups and dashboard, its rules and its energy), each with its
// own stack of pages; the user chooses which of them are shown.
Page {
    id: mainView
    objectName: "serverMainView"

    property Item hostView: null
    readonly property Engine engine: hostView.engine
    // Null for a moment when the server is removed while shown.
    readonly property JsonRpcClient client: engine ? engine.jsonRpcClient : null

    // What the documents keep per server; the group goes when the server is
    // removed from the configured ones.
    Settings {
        id: serverSettings
        category: String(mainView.client.serverUuid)
        property int currentSection: 0
    }

    MainViews {
        id: mainViews
    }

    function stacks() {
        var list = []
        for (var i = 0; i < sectionStacks.count; ++i) {
            if (sectionStacks.itemAt(i))
                list.push(sectionStacks.itemAt(i))
        }
        return list
    }

    // The stack of the view shown; null only while the views are made.
    property int stacksMade: 0
    readonly property StackView shownStack: stacksMade > 0
                                            ? sectionStacks.itemAt(sections.currentIndex) || sectionStacks.itemAt(0) : null

    function currentStack() {
        return shownStack
    }

    // One page back in the shown section; nothing while the page waits for
    // the server.
    // A page with unsaved work may ask first through leaveRequested().
    function goBack() {
        if (frozen || !shownStack || shownStack.depth <= 1)
            return
        var top = shownStack.currentItem
        if (top && typeof top.leaveRequested === "function" && !top.leaveRequested())
            return
        shownStack.pop()
    }

    // From a drop until the reconnect's fetch is done, the sections show
    // the page as it was at the drop, greyed under a bar, and take no input.
    // Then each page comes back as it can: a thing page with the new
    // session's thing of its "thingId" (closed when the thing is gone), a
    // page with a refresh() function after calling it, a page whose
    // "keptAcrossReconnect" is true as it is. Any other page is closed with
    // those above it: what it fetched belongs to the session that ended.
    property bool frozen: false
    readonly property bool reconnecting: hostView.reconnecting
    // The picture is taken before the engine empties its models for the
    // next session: the drop reaches the page first.
    onReconnectingChanged: {
        if (reconnecting && !frozen) {
            sectionsPicture.takenHeight = sectionPages.height
            sectionsPicture.take(Overlay.overlay)
            frozen = true
        }
    }

    function restored(page) {
        if (page.thingId !== undefined) {
            var thing = engine.thingManager.things.getThing(page.thingId)
            if (thing)
                page.thing = thing
            return thing !== null
        }
        if (typeof page.refresh === "function") {
            page.refresh()
            return true
        }
        return page.keptAcrossReconnect === true
    }

    function thaw() {
        var stacks = mainView.stacks()
        for (var s = 0; s < stacks.length; ++s) {
            var stack = stacks[s]
            for (var i = 0; i < stack.depth; ++i) {
                var page = stack.get(i, StackView.DontLoad)
                if (page && !restored(page) && i > 0) {
                    stack.pop(stack.get(i - 1, StackView.DontLoad), StackView.Immediate)
                    break
                }
            }
        }
        frozen = false
        sectionsPicture.release()
    }

    Connections {
        target: mainView.engine ? mainView.engine.thingManager : null
        function onFetchingDataChanged() {
            if (mainView.frozen && mainView.client.connected && !mainView.engine.thingManager.fetchingData)
                mainView.thaw()
        }
    }

    // What the session user's scopes let them open: a page the server would
    // refuse is not offered.
    readonly property AdminPageAccess access: AdminPageAccess {
        objectName: "serverMenuAccess"
        permissions: mainView.client ? mainView.client.permissions : 0
    }

    FetchShown {
        id: fetchShown
        engine: mainView.engine
        window: mainView.Window.window
    }

    ConnectionTexts {
        id: connectionTexts
        engine: mainView.engine
    }

    // An experience's pages open on the current section's stack; their
    // module is loaded only then.
    function openExperiencePage(document) {
        var stack = currentStack()
        stack.push(Qt.resolvedUrl(document), {"engine": mainView.engine, "stack": stack})
    }

    header: PageHeader {
        title: mainView.shownStack && mainView.shownStack.depth > 1 && mainView.shownStack.currentItem.title
               ? mainView.shownStack.currentItem.title : mainView.client.serverName
        showBack: mainView.shownStack !== null && mainView.shownStack.depth > 1
        backEnabled: !mainView.frozen
        onMenuClicked: mainView.hostView.menuRequested()
        onBackClicked: mainView.goBack()

        ToolButton {
            id: serverMenuButton
            objectName: "serverMenuButton"
            icon.source: "qrc:/ui/icons/more.svg"
            // The bar below offers leaving; nothing else opens meanwhile.
            enabled: !mainView.frozen
            // The menu is made when first opened, so that the page does not
            // wait for it at the server's first fetch; it is kept once made.
            property FittingMenu serverMenu: null
            onClicked: {
                if (!serverMenu)
                    serverMenu = serverMenuComponent.createObject(serverMenuButton)
                serverMenu.open()
            }

            Component {
                id: serverMenuComponent
                FittingMenu {
                    objectName: "serverMenu"
                    // Under the button, as one of its children would be,
                    // its right edge on the button's: placed inside the
                    // window by itself, it is not moved there by the popup,
                    // which misplaces it after a close during its opening.
                    parent: serverMenuButton
                    x: parent.width - width
                    y: parent.height
                    // Where the link leads and how safe it is, above the
                    // choices; it takes no input.
                    Item {
                        objectName: "linkSecurityEntry"
                        implicitWidth: 320
                        implicitHeight: menuLink.implicitHeight + Style.spacingLarge
                        ColumnLayout {
                            id: menuLink
                            x: Style.spacingLarge
                            y: Style.spacing
                            width: parent.width - 2 * Style.spacingLarge
                            spacing: Style.spacingSmall
                            RowLayout {
                                Layout.fillWidth: true
                                visible: serverAddress.text.length > 0
                                spacing: Style.spacing
                                TintedIcon {
                                    Layout.alignment: Qt.AlignTop
                                    size: Style.smallIconSize
                                    source: "qrc:/ui/icons/server.svg"
                                    color: Style.secondaryColor
                                }
                                Label {
                                    id: serverAddress
                                    objectName: "serverAddressText"
                                    Layout.fillWidth: true
                                    wrapMode: Text.WrapAnywhere
                                    textFormat: Text.PlainText
                                    text: mainView.client && mainView.client.currentAddress.length > 0
                                          ? qsTr("Connected to %1").arg(mainView.client.currentAddress) : ""
                                    color: Style.secondaryColor
                                }
                            }
                            LinkSecurity {
                                Layout.fillWidth: true
                                client: mainView.client
                            }
                        }
                    }
                    MenuItem {
                        objectName: "serverSettingsItem"
                        text: qsTr("Server settings")
                        icon.source: "qrc:/ui/icons/settings.svg"
                        onTriggered: mainView.currentStack().push(serverSettingsPage, {"stack": mainView.currentStack()})
                    }
                    MenuItem {
                        objectName: "serverLogItem"
                        text: qsTr("Server log")
                        icon.source: "qrc:/ui/icons/log.svg"
                        visible: mainView.access.allowed.serverLog === true
                        height: visible ? implicitHeight : 0
                        onTriggered: mainView.currentStack().push(Qt.resolvedUrl("../logs/ServerLogPage.qml"),
                                                                  {"engine": mainView.engine, "stack": mainView.currentStack()})
                    }
                    MenuItem {
                        objectName: "airConditioningItem"
                        text: qsTr("Air conditioning")
                        visible: mainView.access.allowed.airConditioning === true
                                 && mainView.client !== null && mainView.client.experiences["AirConditioning"] !== undefined
                        height: visible ? implicitHeight : 0
                        onTriggered: mainView.openExperiencePage("../airconditioning/ZonesPage.qml")
                    }
                    MenuItem {
                        objectName: "chargingReportsItem"
                        text: qsTr("Charging reports")
                        visible: mainView.client !== null && mainView.client.experiences["ChargingSessions"] !== undefined
                        height: visible ? implicitHeight : 0
                        onTriggered: mainView.openExperiencePage("../energy/ChargingReportsPage.qml")
                    }
                    MenuItem {
                        objectName: "supportItem"
                        text: qsTr("Support")
                        onTriggered: mainView.openExperiencePage("../energy/SupportPage.qml")
                    }
                    MenuItem {
                        objectName: "evDashItem"
                        text: qsTr("EV dashboard")
                        icon.source: "qrc:/ui/icons/charger.svg"
                        visible: mainView.access.allowed.evDash === true
                                 && mainView.client !== null && mainView.client.experiences["EvDash"] !== undefined
                        height: visible ? implicitHeight : 0
                        onTriggered: mainView.openExperiencePage("../evdash/EvDashSettingsPage.qml")
                    }
                    MenuItem {
                        objectName: "rfidItem"
                        text: qsTr("RFID tags")
                        icon.source: "qrc:/ui/icons/lock.svg"
                        visible: mainView.access.allowed.rfid === true
                                 && mainView.client !== null && mainView.client.experiences["Rfid"] !== undefined
                        height: visible ? implicitHeight : 0
                        onTriggered: mainView.openExperiencePage("../rfid/RfidTagsPage.qml")
                    }
                    MenuItem {
                        objectName: "ngwItem"
                        text: qsTr("Gateway LAN")
                        icon.source: "qrc:/ui/icons/network.svg"
                        visible: mainView.access.allowed.ngw === true
                                 && mainView.client !== null && mainView.client.experiences["Ngw"] !== undefined
                        height: visible ? implicitHeight : 0
                        onTriggered: mainView.openExperiencePage("../ngw/NgwLanPage.qml")
                    }
                    MenuItem {
                        objectName: "mainViewsItem"
                        text: qsTr("Main views…")
                        icon.source: "qrc:/ui/icons/dashboard.svg"
                        onTriggered: mainView.currentStack().push(Qt.resolvedUrl("../mainviews/MainViewsPage.qml"),
                                                                  {"mainViews": mainViews})
                    }
                    MenuItem {
                        objectName: "themeItem"
                        text: qsTr("Theme…")
                        icon.source: "qrc:/ui/icons/theme.svg"
                        onTriggered: mainView.hostView.themeRequested()
                    }
                    MenuItem {
                        objectName: "leaveServerItem"
                        text: qsTr("Leave this server")
                        icon.source: "qrc:/ui/icons/logout.svg"
                        onTriggered: mainView.hostView.leave()
                    }
                }
            }
        }
    }

    footer: TabBar {
        id: sections
        objectName: "sectionTabs"
        // The picture of the sections stays that of the section shown.
        enabled: !mainView.frozen
        readonly property bool narrow: width < 600
        // Whether a section's name does not fit under its icon in an equal
        // share of a narrow bar.
        readonly property bool compact: {
            if (!narrow)
                return false
            const share = width / Math.max(1, count)
            for (let i = 0; i < count; ++i) {
                const tab = itemAt(i)
                if (tab && tab.nameWidth + tab.leftPadding + tab.rightPadding > share)
                    return true
            }
            return false
        }
        // The room for the tabs, and that of the shown section's whole name
        // while compact.
        readonly property real room: availableWidth - Math.max(0, count - 1) * spacing
        // Read by index: the bar's current item is not told when the tabs
        // come after the index.
        readonly property Item shownTab: count > 0 ? itemAt(currentIndex) : null
        readonly property real shownWidth: shownTab ? Math.min(shownTab.nameWidth + shownTab.leftPadding
                                                               + shownTab.rightPadding, room / 3) : 0
        currentIndex: serverSettings.currentSection
        onCurrentIndexChanged: serverSettings.currentSection = currentIndex

        Repeater {
            model: mainViews.enabled
            // A narrow window puts the sections' names under their icons,
            // small; many views in a wide one keep them beside their icons,
            // small. Where the names do not all fit under their icons (many
            // views on a phone, longer words of another language), the shown
            // section keeps its whole name and the others show their icons,
            // naming themselves when held.
            delegate: FittingTabButton {
                objectName: model.name + "Tab"
                text: model.title
                icon.source: model.icon
                readonly property bool narrow: sections.narrow
                readonly property bool crowded: sections.width / Math.max(1, sections.count) < 150
                display: sections.compact && !checked ? AbstractButton.IconOnly
                                                      : narrow ? AbstractButton.TextUnderIcon : AbstractButton.TextBesideIcon
                leftPadding: narrow ? Style.spacingSmall : undefined
                rightPadding: narrow ? Style.spacingSmall : undefined
                // The bar's shares are given here, always: where the bar
                // shares out the room itself, it drops a width binding of
                // its tabs.
                width: !sections.compact ? sections.room / Math.max(1, sections.count)
                                         : checked ? sections.shownWidth
                                                   : (sections.room - sections.shownWidth) / Math.max(1, sections.count - 1)
                font.pixelSize: narrow || crowded ? Style.fontSizeCaption : Style.fontSizeBody
                font.capitalization: narrow || crowded ? Font.MixedCase : Font.AllUppercase
            }
        }
    }

    // The notices above the sections, never over them: the top of a page
    // (the things' search field, say) stays in view and usable beside them.
    Column {
        id: notices
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        z: 1

        Pane {
            id: reconnectingBar
            objectName: "reconnectingBar"
            visible: mainView.frozen
            width: notices.width
            padding: Style.spacing
            leftPadding: Style.spacingLarge
            Material.elevation: 4
            Material.background: Style.tileColor

            RowLayout {
                anchors.fill: parent
                spacing: Style.spacingMedium
                BusyIndicator {
                    Layout.preferredWidth: Style.smallControlHeight
                    Layout.preferredHeight: Style.smallControlHeight
                    running: reconnectingBar.visible && !connectionTexts.failing
                    visible: running
                }
                TintedIcon {
                    visible: connectionTexts.failing
                    source: "qrc:/ui/icons/warning.svg"
                    color: Style.errorColor
                }
                Label {
                    objectName: "reconnectingText"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: mainView.client.connected ? qsTr("Connected again. Loading…") : connectionTexts.reconnectingText()
                }
                // The wait until the next attempt, and a way to cut it short.
                Label {
                    objectName: "reconnectCountdown"
                    visible: !mainView.client.connected && mainView.hostView.retry.secondsUntilRetry > 0
                    color: Style.secondaryColor
                    textFormat: Text.PlainText
                    text: connectionTexts.retryCountdownText(mainView.hostView.retry.secondsUntilRetry)
                }
                Button {
                    objectName: "reconnectTryNowButton"
                    visible: !mainView.client.connected
                    enabled: mainView.hostView.retry.secondsUntilRetry > 0
                    flat: true
                    text: qsTr("Try now")
                    onClicked: mainView.hostView.retry.tryNow()
                }
                Button {
                    objectName: "reconnectLeaveButton"
                    flat: true
                    text: qsTr("Leave")
                    onClicked: mainView.hostView.leave()
                }
            }
        }

        // The server came back after a drop, the same server (by the
        // identity its handshake gives) but at another address, whichever
        // entry of it the link went through: said, or the switch to another
        // address of it would go unnoticed. The session decides; the notice
        // is shown for a while once the page is back, or until it is closed.
        Pane {
            id: addressNotice
            objectName: "reconnectAddressNotice"
            readonly property string previousAddress: mainView.client ? mainView.client.previousAddress : ""
            property bool dismissed: false
            onPreviousAddressChanged: dismissed = false
            readonly property string text: previousAddress.length > 0 && !dismissed
                                           ? qsTr("Reconnected to %1 at %2 (was %3).")
                                             .arg(mainView.client.serverName).arg(mainView.client.currentAddress)
                                             .arg(previousAddress)
                                           : ""
            visible: text.length > 0 && !mainView.frozen
            onVisibleChanged: if (visible) addressNoticeTimer.restart()
            width: notices.width
            padding: Style.spacing
            leftPadding: Style.spacingLarge
            Material.elevation: 4
            Material.background: Style.tileColor

            Timer {
                id: addressNoticeTimer
                interval: 10000
                onTriggered: addressNotice.dismissed = true
            }

            RowLayout {
                anchors.fill: parent
                spacing: Style.spacingMedium
                TintedIcon {
                    source: "qrc:/ui/icons/info.svg"
                    color: Style.secondaryColor
                }
                Label {
                    objectName: "reconnectAddressText"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: addressNotice.text
                }
                Button {
                    objectName: "reconnectAddressClose"
                    flat: true
                    text: qsTr("Close")
                    onClicked: addressNotice.dismissed = true
                }
            }
        }
    }

    StackLayout {
        id: sectionPages
        anchors.top: notices.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        currentIndex: sections.currentIndex
        enabled: !mainView.frozen
        // Drawn by the picture meanwhile.
        opacity: sectionsPicture.taken ? 0 : 1

        Repeater {
            id: sectionStacks
            model: mainViews.enabled
            onItemAdded: mainView.stacksMade++
            onItemRemoved: mainView.stacksMade++
            delegate: StackView {
                id: sectionStack
                objectName: model.name + "Stack"
                clip: true
                // A view made on demand gets its page when first shown:
                // its charts, requests and models over all things are not
                // wanted before (they would be built during the first fetch).
                // Any other view not shown gets its page once the first
                // fetch is on screen, for the same reason.
                readonly property bool shown: sections.currentIndex === index
                property bool made: false
                function make() {
                    if (made)
                        return
                    made = true
                    var properties = {"engine": mainView.engine}
                    if (model.takesStack)
                        properties["stack"] = sectionStack
                    push(Qt.resolvedUrl(model.source), properties, StackView.Immediate)
                }
                onShownChanged: if (shown) make()
                readonly property bool due: !model.loadOnDemand && fetchShown.reached
                onDueChanged: if (due) make()
                Component.onCompleted: if (shown || due) make()
            }
        }
    }

    // While frozen the sections are drawn as they were at the drop: the
    // last values stay in view. The picture keeps its size below the bar
    // that comes with it; its foot is cut off.
    Item {
        anchors.fill: sectionPages
        clip: true
        StillPicture {
            id: sectionsPicture
            objectName: "sectionsPicture"
            property real takenHeight: 0
            width: parent.width
            height: taken ? takenHeight : parent.height
            sourceItem: sectionPages
        }
    }

    Rectangle {
        objectName: "reconnectingVeil"
        anchors.fill: sectionPages
        visible: mainView.frozen
        color: Qt.rgba(Style.backgroundColor.r, Style.backgroundColor.g, Style.backgroundColor.b, 0.55)
        // Clicks and wheel turns end here while the page waits.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: function(wheel) { wheel.accepted = true }
        }
    }



    Component {
        id: serverSettingsPage
        ServerSettingsPage {
            engine: mainView.engine
        }
    }
}
