#include "ui/morvane.h"

#include "model/defaulttable.h"
#include "model/catalogue.h"

// The network defaults of the gateway, door-phone and camera types, from
// defaulttable.cpp.

void Morvane::inicialitzaMultim(dev_type *device)
{
    if (device)
        defaulttable::apply(*device, catalogue::typesNamed(device->type));
}
