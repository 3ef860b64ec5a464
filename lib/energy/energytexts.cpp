#include "energy/energytexts.h"

#include "energy/energymanager.h"

EnergyTexts::EnergyTexts(QObject *parent)
    : QObject(parent)
{
}

QString EnergyTexts::energyErrorText(int energyError)
{
    switch (energyError) {
    case EnergyManager::EnergyErrorNoError:
        return QString();
    case EnergyManager::EnergyErrorMissingParameter:
        return tr("a value is missing.");
    case EnergyManager::EnergyErrorInvalidParameter:
        return tr("a value is not valid.");
    }
    // No words for an error the namespace does not name: the request
    // tracker gives the server's own reason instead.
    return QString();
}
