/*
 * Hands the parent to QObject, so a non-null parent deletes the socket.
 */
#include "bluetoothsocketinterface.h"

BluetoothSocketInterface::BluetoothSocketInterface(QObject *parent)
    : QObject(parent)
{
}
