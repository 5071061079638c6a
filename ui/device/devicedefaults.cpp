#include "ui/morvane.h"

// The network defaults of the gateway, door-phone and camera types.

void Morvane::inicialitzaMultim(dev_type *)
{
}
