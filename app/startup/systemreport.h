#ifndef SYSTEMREPORT_H
#define SYSTEMREPORT_H

#include <QStringList>

class PlatformHelper;
class QScreen;

// The start-up report of the system the program runs on, as info messages of
// the category "Application": the program and command line, the device and
// operating system, the locale, the TLS library and the primary screen.
void reportSystem(const QStringList &arguments, const PlatformHelper *platformHelper);

// The screen lines of the report. Without a screen (a headless system, or all
// screens unplugged) the report says so instead.
void reportScreen(const QScreen *screen);

#endif // SYSTEMREPORT_H
