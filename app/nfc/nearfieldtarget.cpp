/*
 * Holds only the base constructor, which passes the parent on to QObject.
 */
#include "nfc/nearfieldtarget.h"

NearFieldTarget::NearFieldTarget(QObject *parent)
    : QObject(parent)
{
}
