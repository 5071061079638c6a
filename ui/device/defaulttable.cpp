/*
 * Holds the default values for gateway and network device types and writes them into a device
 * record. apply walks both tables and, for each entry whose type the mask names, overwrites the
 * matching fields of the record. An entry whose type is not named leaves the record as it was.
 * When a mask names several entries, they are applied in table order, so a later entry overwrites
 * the fields an earlier one wrote.
 */
#include "defaulttable.h"

#include "model/devicefields.h"
#include "model/settings.h"

namespace defaulttable {

using namespace catalogue;

const Gateway gateways[4] = {
    { TvIrt, true, "21000", true },
    { TvGc, true, "4998", false },
    { MmIrt, false, "21000", true },
    { MmGc, false, "4998", false },
};

// Read by television field index: directly for television gateways, and through televisionKeyOf
// for the key fields of the other gateways.
const char *const irTransCommands[44] = {
    nullptr, nullptr, nullptr, nullptr, nullptr,
    "eject", "on/off", "av",
    "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero",
    "chUP", "chDOWN", "mute", "volUP", "volDOWN",
    "guide", "txt", "info", "menu",
    "ok", "up", "down", "left", "right",
    "red", "blue", "green", "yellow",
    "skipR", "skipL", "play", "rec", "pause",
    "stop", "backward", "forward",
};

const NetworkDevice networkDevices[5] = {
    { Tkm, "192.168.1.201", "51000", nullptr, false },
    { MobotixKnx, "192.168.1.70", "82", "admin", true },
    { AxisKnx, "192.168.1.70", "82", "admin", true },
    { Mobotix, "192.168.1.60", "81", "admin", true },
    { Axis, "192.168.1.60", "81", "admin", true },
};

namespace {

// The television field whose key a multimedia key field shares.
int televisionKeyOf(int multimediaIndex)
{
    // Maps a multimedia field to the television field carrying the same key, so both kinds of
    // device share one command name per key.
    return devicefields::televisionIndexOf(devicefields::multimediaFields[multimediaIndex].multimediaKey);
}

void applyGateway(dev_type &device, const Gateway &g)
{
    device.mm[0] = QLatin1String(gatewayAddress);
    device.mm[1] = device.mm[2] = QLatin1String(g.port);
    device.mm[devicefields::GatewayLed] = QLatin1String(gatewayLed);
    device.mm[devicefields::RemoteName] = QLatin1String(remoteName);
    // Television gateways fill every multimedia field; the others stop at MultimediaDeviceFields.
    const int keys = g.television ? devicefields::MultimediaFieldCount : devicefields::MultimediaDeviceFields;
    for (int i = devicefields::RemoteName + 1; i < keys; ++i) {
        // Gateways without irTrans get the same command text in every key field; the others get
        // each key's name from irTransCommands.
        if (!g.irTrans)
            device.mm[i] = QLatin1String(globalCacheCommand);
        else
            device.mm[i] = QLatin1String(irTransCommands[g.television ? i : televisionKeyOf(i)]);
    }
}

void applyNetwork(dev_type &device, const NetworkDevice &n)
{
    device.camp71 = QLatin1String(n.address);
    device.camp8MSB = QLatin1String(n.port);
    // A null user or a false password flag leaves camp81 or camp8LSB as it was; the password
    // itself comes from settings, not from the table.
    if (n.user)
        device.camp81 = QLatin1String(n.user);
    if (n.password)
        device.camp8LSB = settings::defaultPassword();
}

} // namespace

void apply(dev_type &device, TypeMask types)
{
    for (const Gateway &g : gateways) {
        if (named(types, g.type))
            applyGateway(device, g);
    }
    for (const NetworkDevice &n : networkDevices) {
        if (named(types, n.type))
            applyNetwork(device, n);
    }
}

} // namespace defaulttable
