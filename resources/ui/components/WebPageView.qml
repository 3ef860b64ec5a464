import QtQuick
import QtQuick.Controls
import Zintu 1.0

// A web page inside the program. Only web pages are loaded: an address that
// is none is never opened, and a page that goes on to one is stopped there.
// With stopsAt, the view also stops where the caller's way through the pages
// ends (the end of a sign-in) and hands that address over instead of loading
// it. Where the system has no web view, available is false and the caller
// offers another way.
Item {
    id: view

    // The page to open; a new address opens at once.
    property url address
    // Whether the page takes clicks and keys.
    property bool interactive: true
    // Whether the web view exists; a page that is not shown needs none.
    property bool active: true
    // function(address): true where the way through the pages ends.
    property var stopsAt: null
    // function(address): whether the page may go on to that address; where
    // it may not, nothing of it is loaded, loadState is "held" and
    // heldAddress names it until goOn() or open().
    property var admits: null

    readonly property bool available: platformView.status === Component.Ready
    // "" before anything opened, "loading", "loaded", "failed", "refused" (an
    // address that is no web page, which was not opened), "stopped" (at an
    // address of stopsAt, which was handed over) or "held" (at an address
    // that admits refused, which was not loaded).
    property string loadState: ""
    property url heldAddress
    readonly property real progress: loader.item ? loader.item.loadProgress / 100 : 0
    // Where the web view is; empty while there is none.
    readonly property url currentAddress: loader.item ? loader.item.url : ""

    signal stopped(url address)

    // Opens the address again, also when it is the one shown.
    function open() {
        var web = loader.item
        if (!web || address.toString().length === 0) {
            loadState = ""
            return
        }
        if (!WebAddresses.isWebPage(address)) {
            loadState = "refused"
            return
        }
        heldAddress = ""
        loadState = "loading"
        if (web.url.toString() === address.toString())
            web.reload()
        else
            web.url = address
    }

    // Goes on to the held address, once the caller admits it.
    function goOn() {
        var web = loader.item
        if (!web || loadState !== "held")
            return
        var next = heldAddress
        heldAddress = ""
        loadState = "loading"
        web.url = next
    }

    function hold(reached) {
        heldAddress = reached
        loadState = "held"
        halt()
    }

    // Every address the page goes to passes here before it shows.
    function follow(reached) {
        var web = loader.item
        if (!web || reached.toString().length === 0 || loadState === "stopped" || loadState === "refused"
                || loadState === "held")
            return
        if (stopsAt && stopsAt(reached.toString())) {
            loadState = "stopped"
            halt()
            stopped(reached)
        } else if (!WebAddresses.isWebPage(reached)) {
            loadState = "refused"
            halt()
        } else if (admits && !admits(reached)) {
            hold(reached)
        }
    }

    // Stops the web view once it is back from the news it is telling: a
    // web engine stopped from within its own navigation can fall over.
    function halt() {
        Qt.callLater(function() {
            if (loader.item)
                loader.item.stop()
        })
    }

    onAddressChanged: open()

    // Compiled once, to know whether the module is there before any web
    // view is made.
    property Component platformView: Qt.createComponent("PlatformWebView.qml")

    Loader {
        id: loader
        anchors.fill: parent
        active: view.active && view.available
        enabled: view.interactive
        sourceComponent: view.platformView
        onLoaded: {
            item.admits = Qt.binding(function() { return view.admits })
            view.open()
        }
        onActiveChanged: {
            if (!active)
                view.loadState = ""
        }
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onUrlChanged() { view.follow(loader.item.url) }
        function onHeld(address) {
            if (view.loadState !== "stopped" && view.loadState !== "refused")
                view.hold(address)
        }
        function onStarted(address) {
            view.follow(address)
            if (view.loadState === "loaded" || view.loadState === "failed")
                view.loadState = "loading"
        }
        function onSucceeded(address) {
            if (view.loadState === "loading")
                view.loadState = "loaded"
        }
        function onFailed(address) {
            view.follow(address)
            if (view.loadState === "loading")
                view.loadState = "failed"
        }
    }

    ProgressBar {
        objectName: "webPageProgress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: view.loadState === "loading"
        value: view.progress
    }
}
