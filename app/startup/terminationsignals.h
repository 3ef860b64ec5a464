#ifndef TERMINATIONSIGNALS_H
#define TERMINATIONSIGNALS_H

class QCoreApplication;

// SIGTERM, SIGINT and SIGHUP quit the application's event loop the way
// Ctrl+Q does, so that what runs at quit (work due at quit finished, see
// WorkAtQuit, then the links closing politely) runs for them too, instead
// of the process ending where it stands. A signal that comes while the quit
// waits for that work ends the loop at once.

// Catches the signals from now on; needs no application object, so that it
// can come first in the start. A signal before this call still ends the
// process at once. One that the process was started ignoring (under nohup,
// say) stays ignored.
void catchTerminationSignals();

// Runs the application's event loop; returns its exit code. A signal caught
// before it runs quits it as soon as it runs: the start delivers events of
// its own (connecting, loading the interface), and a quit that one of them
// asked for would be lost, for the loop was not running yet.
int runEventLoop(QCoreApplication *application);

#endif // TERMINATIONSIGNALS_H
