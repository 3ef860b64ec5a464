#ifndef TRANSLATIONLOADER_H
#define TRANSLATIONLOADER_H

#include <QStringList>

class QCoreApplication;
class QTranslator;

// Loads Qt's own catalogue for the system locale into the translator and
// installs it, also when loading fails (a warning says so).
void installQtTranslator(QTranslator *translator);

// Loads and installs one catalogue per translation base found in the folder
// (files named base.locale.qm) for the default locale, with the translator's
// usual fallback from "de_AT" to "de"; the C locale reads as English. The
// application's base "zintu-app" is
// installed first, so that others, installed later and consulted first,
// translate a text that both carry. Returns the bases that loaded.
QStringList installApplicationTranslations(QCoreApplication *application,
                                           const QString &folder = QStringLiteral(":/translations"));

#endif // TRANSLATIONLOADER_H
