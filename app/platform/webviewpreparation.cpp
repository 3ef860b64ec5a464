/*
 * Settles context sharing in each build, then starts the web view module where it is compiled in.
 */
#include "platform/webviewpreparation.h"

#include <QCoreApplication>

#ifdef ZINTU_HAVE_WEBVIEW
#include <QtWebView/QtWebView>
#endif

void prepareWebView()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifdef ZINTU_HAVE_WEBVIEW
    QtWebView::initialize();
#endif
}
