/*
 * Prepares the web view, then hands control to runProgram() and returns its result.
 */
#include "platform/webviewpreparation.h"
#include "startup/program.h"
#include "startup/startup.h"

#include <QUrl>

int main(int argc, char *argv[])
{
    prepareWebView();
    return runProgram(argc, argv, Startup::rootDocumentUrl());
}
