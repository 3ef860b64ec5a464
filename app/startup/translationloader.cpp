#include "startup/translationloader.h"

#include "startup/applicationloggingcategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {
const QString applicationBase = QStringLiteral("zintu-app");
}

void installQtTranslator(QTranslator *translator)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qt_") + QLocale::system().name(), folder))
        qCWarning(dcApplication) << "Unable to load translations from" << folder;
    QCoreApplication::installTranslator(translator);
}

QStringList installApplicationTranslations(QCoreApplication *application, const QString &folder)
{
    // Sorted by name, then the application's own base first: the resource
    // system lists files in no useful order.
    QStringList files = QDir(folder).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    std::stable_partition(files.begin(), files.end(), [](const QString &file) {
        return file.section(QLatin1Char('.'), 0, 0) == applicationBase;
    });

    // The texts are written in English: without a language (the C locale of
    // a service or a bare system) they show as English, with the English
    // catalogue's plural forms, instead of trying every file in vain.
    const QString localeName = QLocale().language() == QLocale::C ? QStringLiteral("en") : QLocale().name();
    QStringList loaded;
    for (const QString &file : qAsConst(files)) {
        const QString base = file.section(QLatin1Char('.'), 0, 0);
        if (loaded.contains(base))
            continue;

        auto *translator = new QTranslator(application);
        if (translator->load(base + QLatin1Char('.') + localeName, folder)) {
            QCoreApplication::installTranslator(translator);
            loaded.append(base);
            qCInfo(dcApplication) << "Loaded translation" << base;
        } else {
            // Not remembered: every further file of this base is tried again.
            delete translator;
            qCInfo(dcApplication) << "Failed to load translation" << base;
        }
    }
    return loaded;
}
