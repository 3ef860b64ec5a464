import QtQuick
import QtWebView

// The system's web view, in a document of its own: where its module is
// missing, only this document fails to load and WebPageView does without.
// It reports its loads in signals of its own, so that the documents that use
// it need not import the module.
WebView {
    id: web

    // function(address): whether the page may go to that address. Where the
    // web view runs on the web engine, every navigation of the page itself,
    // redirects included, is asked here before anything of it is fetched;
    // one that may not go is not fetched and held() names it. Elsewhere the
    // caller stops the page once it is reported at such an address.
    property var admits: null

    signal started(url address)
    signal succeeded(url address)
    signal failed(url address)
    signal held(url address)

    onLoadingChanged: function(request) {
        if (request.status === WebView.LoadStartedStatus)
            started(request.url)
        else if (request.status === WebView.LoadSucceededStatus)
            succeeded(request.url)
        else if (request.status === WebView.LoadFailedStatus)
            failed(request.url)
    }

    // The web engine's own view, which the web view places inside itself;
    // only it asks before a navigation goes out.
    property QtObject engineView: null
    function findEngineView() {
        var items = web.children
        for (var i = 0; i < items.length; ++i) {
            var item = items[i]
            if (item.navigationRequested !== undefined)
                return item
        }
        return null
    }
    onChildrenChanged: engineView = findEngineView()
    Component.onCompleted: engineView = findEngineView()

    Connections {
        target: web.engineView
        ignoreUnknownSignals: true
        function onNavigationRequested(request) {
            if (!request.isMainFrame || !web.admits || web.admits(request.url))
                return
            request.reject()
            web.held(request.url)
        }
    }
}
