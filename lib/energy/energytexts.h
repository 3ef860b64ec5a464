#ifndef ENERGYTEXTS_H
#define ENERGYTEXTS_H

#include <QObject>
#include <QString>

// The words of the energy pages for the energy experiences' errors, which
// the "Energy" and the charging experiences share by key name and value.
class EnergyTexts : public QObject
{
    Q_OBJECT

public:
    explicit EnergyTexts(QObject *parent = nullptr);

    // Why the server refused a request, to follow "was refused: "; empty for
    // no error.
    Q_INVOKABLE static QString energyErrorText(int energyError);
};

#endif // ENERGYTEXTS_H
