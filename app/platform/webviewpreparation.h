#ifndef WEBVIEWPREPARATION_H
#define WEBVIEWPREPARATION_H

// Makes the web view ready for the pages that show one (a sign-in, a
// dashboard tile). Call before the application object exists: the web
// view's engine draws with the windows' graphics context, which it can share
// only when that is settled first. Without the web view module it does
// nothing, and the pages do without.
//
// Its pages load directly, never through a proxy: the engine takes Qt's
// application-wide proxy, which the program's start makes none. The
// engine's own proxy switches would choose per address, but it heeds them
// only while Qt takes the system's proxy for every socket.
void prepareWebView();

#endif // WEBVIEWPREPARATION_H
