// Compiled into every interface test: the web view is made ready before
// QTEST_MAIN creates the application object, as main() does before the
// program's start-up.

#include "platform/webviewpreparation.h"

#include <QtGlobal>

namespace {

void prepareWebViewBeforeTheApplication()
{
    prepareWebView();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(prepareWebViewBeforeTheApplication)
