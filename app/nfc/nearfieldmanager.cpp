/*
 * Makes NFC managers through a replaceable factory, falling back to Qt Nfc's when that factory is
 * empty.
 */
#include "nfc/nearfieldmanager.h"

#include "nfc/platformnearfieldmanager.h"

namespace {
NearFieldManager::Factory &factory()
{
    // Constructed on first use; the returned reference lets setFactory() assign to it.
    static NearFieldManager::Factory current;
    return current;
}
}

NearFieldManager::NearFieldManager(QObject *parent)
    : QObject(parent)
{
}

NearFieldManager *NearFieldManager::create(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return new PlatformNearFieldManager(parent);
}

void NearFieldManager::setFactory(Factory replacement)
{
    factory() = std::move(replacement);
}
