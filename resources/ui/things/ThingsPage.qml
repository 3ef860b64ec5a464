import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's things with their most telling values, grouped by kind and
// filtered by the search text and the quick filters. A thing's menu makes it
// a favourite or puts it in a group.
FocusScope {
    id: page
    objectName: "thingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property Things things: engine ? engine.thingManager.things : null
    property string title: ""

    ValueFormatter {
        id: formatter
    }

    ThingsProxy {
        id: shownThings
        objectName: "shownThings"
        engine: page.engine
        nameFilter: searchField.text
        groupByInterface: true
        filterBatteryCritical: batteryFilter.checked
        filterDisconnected: disconnectedFilter.checked
        filterSetupFailed: setupFailedFilter.checked
        filterUpdates: updatesFilter.checked
    }
    // The kinds a thing is grouped under, in the page's own order; the
    // things of no kind come last. A tile counts, its page lists and the
    // list's section groups the things of one kind: one rule, the class's
    // base interface.
    readonly property var categories: ["light", "heating", "thermostat", "sensor", "chargers", "electricvehicle",
                                       "smartmeter", "powersocket", "shutter", "blind", "awning", "garagedoor",
                                       "media", "button", "weather", "irrigation", "ventilation", "cleaningrobot",
                                       "notifications", "inputtrigger", "outputtrigger", "barcodescanner",
                                       "fingerprintreader", "account", "gateway"]

    // The tiles are those of the things that the search leaves.
    ThingsProxy {
        id: allThings
        engine: page.engine
        nameFilter: searchField.text
    }

    InterfacesModel {
        id: interfacesModel
        objectName: "interfacesModel"
        engine: page.engine
        things: allThings
        baseInterfaces: true
        shownInterfaces: page.categories
        showUncategorized: true
    }

    InterfacesSortModel {
        id: sortedInterfaces
        objectName: "sortedInterfaces"
        interfacesModel: interfacesModel
    }

    // The pages opened from here are read when first wanted, or once the
    // fetched list is on screen: not while it is being made.
    property var pageComponents: ({})
    function pageComponent(document) {
        var component = pageComponents[document]
        if (!component) {
            component = Qt.createComponent(document, Component.PreferSynchronous, page)
            pageComponents[document] = component
        }
        return component
    }
    FetchShown {
        engine: page.engine
        window: page.Window.window
        onReachedChanged: {
            page.pageComponent("ThingPage.qml")
            page.pageComponent("InterfacePage.qml")
            page.pageComponent("AddThingWizard.qml")
        }
    }

    // The page lists what the tile counted: the same kinds, and the things
    // the search leaves.
    function openCategory(name) {
        page.stack.push(pageComponent("InterfacePage.qml"),
                        {"interfaceName": name, "engine": page.engine, "stack": page.stack,
                         "nameFilter": searchField.text})
    }

    readonly property bool filtered: searchField.text.trim().length > 0 || batteryFilter.checked
                                     || disconnectedFilter.checked || setupFailedFilter.checked || updatesFilter.checked

    Component.onCompleted: searchField.forceActiveFocus()

    function openThing(thing) {
        if (!thing)
            return
        thingList.focusWanted = thingList.activeFocus
        page.stack.push(pageComponent("ThingPage.qml"), {"thing": thing, "engine": page.engine})
    }

    // Back on this page, the keys go where they were, unless they were
    // pressed here already while the page slid in.
    StackView.onActivated: if (!page.activeFocus) (thingList.focusWanted ? thingList : searchField).forceActiveFocus()

    // A wide window keeps the names near their values: one centred column.
    ColumnLayout {
        id: column
        objectName: "thingsColumn"
        width: Math.min(parent.width, 960)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        TextField {
            id: searchField
            objectName: "thingSearch"
            Layout.fillWidth: true
            Layout.margins: Style.spacingMedium
            placeholderText: qsTr("Search things")
            leftPadding: Style.smallControlHeight
            selectByMouse: true
            // Escape empties the search first; Down goes to the list.
            Keys.onEscapePressed: function(event) {
                if (text.length > 0)
                    text = ""
                else
                    event.accepted = false
            }
            Keys.onDownPressed: thingList.takeFocus()
            onAccepted: thingList.takeFocus()

            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                x: Style.spacingSmall
                source: "qrc:/ui/icons/search.svg"
                color: Style.secondaryColor
            }
        }

        // Quick filters: each shows only the things with that trouble.
        Flow {
            objectName: "quickFilters"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingMedium
            Layout.rightMargin: Style.spacingMedium
            Layout.bottomMargin: Style.spacingSmall
            spacing: Style.spacingSmall
            FilterChip {
                id: batteryFilter
                objectName: "filterBatteryCritical"
                text: qsTr("Low battery")
            }
            FilterChip {
                id: disconnectedFilter
                objectName: "filterDisconnected"
                text: qsTr("Offline")
            }
            FilterChip {
                id: setupFailedFilter
                objectName: "filterSetupFailed"
                text: qsTr("Setup failed")
            }
            FilterChip {
                id: updatesFilter
                objectName: "filterUpdates"
                text: qsTr("Updates")
            }
        }

        // One tile per category, with the number of its things.
        Flow {
            objectName: "categoryTiles"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingMedium
            Layout.rightMargin: Style.spacingMedium
            Layout.bottomMargin: Style.spacingSmall
            spacing: Style.spacingSmall
            Repeater {
                model: sortedInterfaces
                delegate: ItemDelegate {
                    id: tile
                    objectName: "categoryTile_" + model.name
                    required property var model
                    readonly property int thingCount: categoryThings.count
                    width: 150
                    height: Style.rowHeight
                    focusPolicy: Qt.TabFocus
                    background: Rectangle {
                        radius: Style.radiusLarge
                        color: tile.down ? Style.accentColor : "transparent"
                        border.width: 1
                        border.color: Style.secondaryColor
                    }
                    FocusRing {
                        radius: Style.radiusLarge
                    }
                    ThingsProxy {
                        id: categoryThings
                        engine: page.engine
                        baseInterface: tile.model.name
                        nameFilter: searchField.text
                    }
                    contentItem: ColumnLayout {
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: formatter.groupName(tile.model.name)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.bold: true
                        }
                        Label {
                            objectName: "categoryCount"
                            text: qsTr("%n thing(s)", "", tile.thingCount)
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    onClicked: page.openCategory(tile.model.name)
                    Keys.onReturnPressed: page.openCategory(tile.model.name)
                    Keys.onEnterPressed: page.openCategory(tile.model.name)
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            visible: thingList.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: page.engine && page.engine.thingManager.fetchingData ? qsTr("Loading things…")
                  : page.filtered ? qsTr("No thing matches the search and the filters.")
                  : qsTr("This server has no things yet.")
        }

        ListView {
            id: thingList
            objectName: "thingsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: shownThings
            // A search that changes the rows shown takes the rows that left
            // for those that came, instead of making them anew.
            reuseItems: true
            // One stop for Tab; the arrow keys move through the things and
            // Enter opens one.
            activeFocusOnTab: true
            keyNavigationWraps: false
            property bool focusWanted: false
            function takeFocus() {
                if (count === 0)
                    return
                if (currentIndex < 0)
                    currentIndex = 0
                forceActiveFocus()
            }
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            Keys.onReturnPressed: if (currentItem) page.openThing(currentItem.thing)
            Keys.onEnterPressed: if (currentItem) page.openThing(currentItem.thing)
            Keys.onUpPressed: function(event) {
                if (currentIndex <= 0)
                    searchField.forceActiveFocus()
                else
                    decrementCurrentIndex()
            }
            // Narrow windows show fewer values per row, so that neither the
            // name nor a caption is cut.
            readonly property int summaryCount: width < 520 ? 1 : width < 760 ? 2 : 3
            ScrollBar.vertical: ScrollBar {}
            // The last row scrolls clear of the floating Add thing button.
            bottomMargin: addThingButton.height + 2 * Style.spacingLarge

            section.property: "baseInterface"
            section.delegate: SectionLabel {
                width: thingList.width
                text: formatter.groupName(section)
                textFormat: Text.PlainText
            }

            delegate: ThingRow {
                objectName: "thingRow_" + model.name
                width: thingList.width
                thing: page.things ? page.things.getThing(model.id) : null
                summaryCount: thingList.summaryCount
                focusPolicy: Qt.NoFocus
                highlighted: thingList.activeFocus && ListView.isCurrentItem
                onClicked: {
                    thingList.currentIndex = index
                    page.openThing(thing)
                }
                onMenuRequested: {
                    tagsMenu.thing = thing
                    tagsMenu.popup()
                }
            }
        }
    }

    ThingTagsMenu {
        id: tagsMenu
        engine: page.engine
        onNewGroupRequested: function(thing) { newGroupDialog.begin(thing) }
    }

    NewGroupDialog {
        id: newGroupDialog
        engine: page.engine
    }

    // Setting things up is for accounts that may.
    AdminPageAccess {
        id: access
        permissions: page.engine ? page.engine.jsonRpcClient.permissions : 0
    }

    // A new thing is set up in a wizard on the section's stack.
    Button {
        id: addThingButton
        objectName: "addThingButton"
        visible: access.allowed.thingSetup
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Style.spacingLarge
        highlighted: true
        icon.source: "qrc:/ui/icons/add.svg"
        text: qsTr("Add thing")
        enabled: page.engine !== null && !page.engine.thingManager.fetchingData
        onClicked: page.stack.push(page.pageComponent("AddThingWizard.qml"), {"engine": page.engine, "stack": page.stack})
    }
}
