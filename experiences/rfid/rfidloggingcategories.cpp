/*
 * Defines the category under which the RFID manager writes its debug output.
 */
#include "experiences/rfid/rfidloggingcategories.h"

ZINTU_LOGGING_CATEGORY(dcRfidExperience, "RfidExperience")
