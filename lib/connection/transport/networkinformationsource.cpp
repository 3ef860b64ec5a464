#include "networkinformationsource.h"

NetworkInformationSource::NetworkInformationSource(QObject *parent)
    : QObject(parent)
{
}
