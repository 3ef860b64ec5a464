/*
 * Defines the logging categories that the NFC sources write to.
 */
#include "nfc/nfcloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcNfcHelper, "NfcHelper")
ZINTU_LOGGING_CATEGORY(dcNfcThingActionWriter, "NfcThingActionWriter")
