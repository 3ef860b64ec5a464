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
    return tr("the server's answer could not be read.");
}
