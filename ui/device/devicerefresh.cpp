#include "ui/morvane.h"

// Fills the device panel from the current device.

void Morvane::refreshDeviceEditFields()
{
}
