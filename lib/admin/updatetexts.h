#ifndef UPDATETEXTS_H
#define UPDATETEXTS_H

#include <QObject>
#include <QString>

class Packages;

// The words of the updates pages about what an installation will bring.
class UpdateTexts : public QObject
{
    Q_OBJECT

public:
    explicit UpdateTexts(QObject *parent = nullptr);

    // One line per package with an update, in the server's order: its name
    // and the versions before and after ("Core 1.12.0 → 1.13.0"); a package
    // not installed yet shows only the version it gets.
    Q_INVOKABLE QString updateList(const Packages *packages) const;
};

#endif // UPDATETEXTS_H
