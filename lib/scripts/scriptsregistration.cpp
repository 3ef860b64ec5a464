/*
 * Makes the script classes known to QML in one module, version 1.0. Documents may create the
 * proxy, the autosaver, the highlighter and the completion themselves. The manager, the list, the
 * scripts and the completion rows can only be named as types there: an attempt to create one fails
 * with the reason text given here.
 */
#include "scripts/scriptsregistration.h"

#include "scripts/codecompletion.h"
#include "scripts/completionproxymodel.h"
#include "scripts/script.h"
#include "scripts/scriptautosaver.h"
#include "scripts/scriptmanager.h"
#include "scripts/scripts.h"
#include "scripts/scriptsproxymodel.h"
#include "scripts/scriptsyntaxhighlighter.h"

#include <QtQml>

// Must run before a document that imports the module is loaded.
void registerScriptsQmlTypes(const char *uri)
{
    qmlRegisterUncreatableType<ScriptManager>(uri, 1, 0, "ScriptManager", QStringLiteral("Get it from Engine"));
    // Spelt so on purpose: the reason texts are part of the module's interface.
    qmlRegisterUncreatableType<Scripts>(uri, 1, 0, "Scripts", QStringLiteral("Getit from ScriptManager"));
    qmlRegisterUncreatableType<Script>(uri, 1, 0, "Script", QStringLiteral("Getit from Scripts"));
    qmlRegisterType<ScriptsProxyModel>(uri, 1, 0, "ScriptsProxyModel");
    qmlRegisterType<ScriptAutoSaver>(uri, 1, 0, "ScriptAutoSaver");
    qmlRegisterType<ScriptSyntaxHighlighter>(uri, 1, 0, "ScriptSyntaxHighlighter");
    qmlRegisterType<CodeCompletion>(uri, 1, 0, "CodeCompletion");
    // The editor sees the filtered view under the model's name.
    qmlRegisterUncreatableType<CompletionProxyModel>(uri, 1, 0, "CompletionModel",
                                                     QStringLiteral("Get it from ScriptSyntaxHighlighter"));
}
