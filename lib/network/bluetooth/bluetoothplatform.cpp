/*
 * Hands out one process-wide QtBluetoothPlatform, built at the first call and shared by later
 * callers.
 */
#include "bluetoothplatform.h"

#include "network/bluetooth/qtbluetoothplatform.h"

BluetoothPlatform *BluetoothPlatform::system()
{
    static QtBluetoothPlatform platform;
    return &platform;
}
