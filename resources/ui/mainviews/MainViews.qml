import QtQuick
import Qt.labs.settings
import Zintu 1.0

// The main views of a server, in the order of its tabs (the first four in
// the places they had before they could be chosen): each one entry (name,
// title, icon, page document, whether its page takes the stack it opens
// pages on, and whether its page is made only when first shown instead of
// once the server's first fetch is on screen), so that adding a view is
// adding an entry. The ones the user enabled come from a proxy over the
// list.
QtObject {
    id: mainViews

    readonly property ListModel all: ListModel {
        ListElement { name: "things"; title: qsTr("Things"); icon: "qrc:/ui/icons/things.svg"; source: "../things/ThingsPage.qml"; takesStack: true; loadOnDemand: false }
        ListElement { name: "chargers"; title: qsTr("Chargers"); icon: "qrc:/ui/icons/charger.svg"; source: "../energy/ChargersPage.qml"; takesStack: false; loadOnDemand: false }
        ListElement { name: "favorites"; title: qsTr("Favourites"); icon: "qrc:/ui/icons/star.svg"; source: "../things/FavoritesPage.qml"; takesStack: true; loadOnDemand: true }
        ListElement { name: "groups"; title: qsTr("Groups"); icon: "qrc:/ui/icons/group.svg"; source: "../things/GroupsPage.qml"; takesStack: true; loadOnDemand: true }
        ListElement { name: "dashboard"; title: qsTr("Dashboard"); icon: "qrc:/ui/icons/dashboard.svg"; source: "../dashboard/DashboardPage.qml"; takesStack: true; loadOnDemand: true }
        ListElement { name: "rules"; title: qsTr("Rules"); icon: "qrc:/ui/icons/event.svg"; source: "../rules/RulesView.qml"; takesStack: true; loadOnDemand: true }
        ListElement { name: "energy"; title: qsTr("Energy"); icon: "qrc:/ui/icons/power.svg"; source: "../energy/EnergyView.qml"; takesStack: false; loadOnDemand: true }
    }

    // The user's choice, comma separated; empty until the user chose.
    readonly property Settings settings: Settings {
        category: "mainViews"
        property string enabledViews: ""
    }

    function allNames() {
        var names = []
        for (var i = 0; i < all.count; ++i)
            names.push(all.get(i).name)
        return names
    }

    // The start's "--default-views" where given, else every view.
    function defaultNames() {
        var filter = typeof defaultMainViewFilter === "string" ? defaultMainViewFilter : ""
        var names = filter.split(",").map(function(name) { return name.trim() }).filter(function(name) { return name.length > 0 })
        return names.length > 0 ? names : allNames()
    }

    readonly property var enabledNames: settings.enabledViews.length > 0 ? settings.enabledViews.split(",") : defaultNames()

    function setEnabled(name, enabled) {
        var names = enabledNames.slice()
        var at = names.indexOf(name)
        if (enabled && at < 0)
            names.push(name)
        else if (!enabled && at >= 0)
            names.splice(at, 1)
        // One view stays, or the window would have nothing to show.
        if (names.length > 0)
            settings.enabledViews = names.join(",")
    }

    readonly property SortFilterProxyModel enabled: SortFilterProxyModel {
        sourceModel: mainViews.all
        filterRoleName: "name"
        filterList: mainViews.enabledNames
    }
}
