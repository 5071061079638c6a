#pragma once

#include "model/catalogue.h"
#include "model/model.h"

// Houses for tests and benchmarks: devices of every type whose fields hold
// distinct, plausible values in exactly the fields that the device's type
// stores in a configuration file.

// One device of the given type; `seed` makes its values differ from those of
// other devices (names, addresses, codes). `type` and `family` hold the
// translated display names.
dev_type sampleDevice(catalogue::DevType type, int seed);

// The same device with every field its type writes left empty.
dev_type emptySampleDevice(catalogue::DevType type);

// A house of `rooms` rooms with `devicesPerRoom` devices each, the types
// cycling through all 31; room fields are filled too.
QList<room_type> sampleHouse(int rooms, int devicesPerRoom);

// One room per family holding one device of each of its types, made by
// `make` (type, seed), then a store room without devices; rooms with PINs,
// flags, colours and pictures. Type names are taken when called, so under a
// translation the devices carry the translated names.
QList<room_type> familyHouse(dev_type (*make)(catalogue::DevType, int) = sampleDevice);

// The fields of dev_type that a device of the given type writes to the file
// and reads back, as member pointers (plain fields) and mm indices.
// `name` and `type` are among them (the type comes back as the translated
// display name); `family` is not written, the reader derives it.
struct WrittenFields
{
    QList<QString dev_type::*> fields;
    QList<int> mm;
};
WrittenFields writtenFields(catalogue::DevType type);
