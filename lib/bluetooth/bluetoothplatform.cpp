/*
 * Picks the platform that system() hands out: an installed replacement first, otherwise one Qt
 * Bluetooth instance, built by the first call that needs it.
 */
#include "bluetoothplatform.h"

#include "bluetooth/qtbluetoothplatform.h"

namespace {

BluetoothPlatform *&replacement()
{
    static BluetoothPlatform *platform = nullptr;
    return platform;
}

} // namespace

BluetoothPlatform *BluetoothPlatform::system()
{
    if (replacement())
        return replacement();
    static QtBluetoothPlatform platform;
    return &platform;
}

void BluetoothPlatform::replaceSystemForTests(BluetoothPlatform *platform)
{
    replacement() = platform;
}
