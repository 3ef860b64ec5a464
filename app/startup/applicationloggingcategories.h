#ifndef APPLICATIONLOGGINGCATEGORIES_H
#define APPLICATIONLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// Start-up, removing configured hosts and the privacy-policy helper.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcApplication)

// Nothing of the program logs here: the QML engine writes the documents'
// console output under "qml", and listing it gives it a level like the
// program's own categories.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(qml)

#endif // APPLICATIONLOGGINGCATEGORIES_H
