#ifndef APPLICATIONINFO_H
#define APPLICATIONINFO_H

#include <QString>

// The program's name and release, as the settings store, the window and the
// interface documents know them.
class ApplicationInfo
{
public:
    static QString name();
    // With the name, places the settings store and the standard locations.
    static QString organisationName();
    static QString version();
    static QString revision();
};

#endif // APPLICATIONINFO_H
