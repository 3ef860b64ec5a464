#ifndef APPLICATIONREGISTRATION_H
#define APPLICATIONREGISTRATION_H

#include <QString>

// The application's own registrations for the interface documents, made by
// the program entry after Zintu::Core::registerQmlTypes() and before the root
// document loads. Each is made once per process.

// The style's documents "Style" (singleton) and "Background" from
// ":/styles/<style>/", and the singleton "Configuration", in "Zintu" 1.0. The
// style is fixed for the run: a change takes effect at the next start.
void registerStyleTypes(const QString &style);

// The application's types in "Zintu" 1.0 and the interface utilities in
// "ZintuApp.Utils" 1.0.
void registerApplicationTypes();

#endif // APPLICATIONREGISTRATION_H
