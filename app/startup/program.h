#ifndef PROGRAM_H
#define PROGRAM_H

class QUrl;

// The whole program: the start-up in its order, then the event loop until
// the application quits; returns the exit code. main() runs it with the
// program's root document, the start-up tests with documents of their own
// that report what the documents see.
int runProgram(int &argc, char **argv, const QUrl &rootDocument);

#endif // PROGRAM_H
