#include "bluetoothplatform.h"

#include "bluetooth/qtbluetoothplatform.h"

BluetoothPlatform *BluetoothPlatform::system()
{
    static QtBluetoothPlatform platform;
    return &platform;
}
