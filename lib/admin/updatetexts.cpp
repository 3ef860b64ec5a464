/*
 * Builds the text that lists pending updates, one line per package, from the rows of a package
 * list.
 */
#include "admin/updatetexts.h"

#include "admin/package.h"
#include "admin/packages.h"

#include <QStringList>

UpdateTexts::UpdateTexts(QObject *parent)
    : QObject(parent)
{
}

QString UpdateTexts::updateList(const Packages *packages) const
{
    QStringList lines;
    // Without a list the loop never runs, and the text is empty.
    for (int row = 0; packages && row < packages->rowCount(); ++row) {
        const Package *package = packages->get(row);
        if (!package || !package->updateAvailable())
            continue;
        // One arg() call fills all the places at once, so a "%1" within a name stays as it is.
        lines << (package->installedVersion().isEmpty()
                          ? tr("%1 %2 (new)").arg(package->displayName(), package->candidateVersion())
                          : tr("%1 %2 → %3")
                                    .arg(package->displayName(), package->installedVersion(),
                                         package->candidateVersion()));
    }
    return lines.join(QLatin1Char('\n'));
}
