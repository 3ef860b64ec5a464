#ifndef TERMINATIONSIGNALS_H
#define TERMINATIONSIGNALS_H

class QCoreApplication;

// SIGTERM, SIGINT and SIGHUP quit the application's event loop the way
// Ctrl+Q does, so that what runs at quit (the links closing politely) runs
// for them too, instead of the process ending where it stands.

// Catches the signals from now on, for the application that exists.
void catchTerminationSignals();

// Runs the application's event loop; returns its exit code.
int runEventLoop(QCoreApplication *application);

#endif // TERMINATIONSIGNALS_H
