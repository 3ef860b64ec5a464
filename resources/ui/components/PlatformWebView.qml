import QtQuick
import QtWebView

// The system's web view, in a document of its own: where its module is
// missing, only this document fails to load and WebPageView does without.
// It reports its loads in signals of its own, so that the documents that use
// it need not import the module.
WebView {
    id: web

    signal started(url address)
    signal succeeded(url address)
    signal failed(url address)

    onLoadingChanged: function(request) {
        if (request.status === WebView.LoadStartedStatus)
            started(request.url)
        else if (request.status === WebView.LoadSucceededStatus)
            succeeded(request.url)
        else if (request.status === WebView.LoadFailedStatus)
            failed(request.url)
    }
}
