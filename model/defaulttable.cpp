/*
 * Fills a device's fields with defaults for the types in a mask. apply checks the mask against two
 * tables and writes matching rows in table order. Gateway rows write the address, ports, LED,
 * remote name and key commands into mm. Network rows then write the network settings of door
 * phones and cameras through the field table. When several types match, each row is applied and
 * later writes overwrite earlier ones.
 */
#include "defaulttable.h"

#include "model/devicefields.h"
#include "model/settings.h"

namespace defaulttable {

using namespace catalogue;

// The port fills both the private and the public port field, and Keys decides how many mm fields
// receive commands.
const Gateway gateways[4] = {
    { TvIrt, Keys::Television, "21000", Commands::IrTrans },
    { TvGc, Keys::Television, "4998", Commands::GlobalCache },
    { MmIrt, Keys::Multimedia, "21000", Commands::IrTrans },
    { MmGc, Keys::Multimedia, "4998", Commands::GlobalCache },
};

// Indexed by television mm index; entries 0 to 4 stay null because applyGateway fills those fields
// with gateway settings.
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
    { Tkm, "192.168.1.201", "51000", nullptr, Password::Untouched },
    { MobotixKnx, "192.168.1.70", "82", "admin", Password::FromSetting },
    { AxisKnx, "192.168.1.70", "82", "admin", Password::FromSetting },
    { Mobotix, "192.168.1.60", "81", "admin", Password::FromSetting },
    { Axis, "192.168.1.60", "81", "admin", Password::FromSetting },
};

namespace {

// The television field whose key a multimedia key field shares.
int televisionKeyOf(int multimediaIndex)
{
    // Example: multimedia field 8 has key "channelUP", television index 18, so it receives
    // irTransCommands[18], "chUP".
    return devicefields::televisionIndexOf(devicefields::multimediaFields[multimediaIndex].multimediaKey);
}

void applyGateway(dev_type &device, const Gateway &g)
{
    device.mm[devicefields::GatewayAddress] = QLatin1String(gatewayAddress);
    device.mm[devicefields::GatewayPort] = device.mm[devicefields::GatewayPublicPort] = QLatin1String(g.port);
    device.mm[devicefields::GatewayLed] = QLatin1String(gatewayLed);
    device.mm[devicefields::RemoteName] = QLatin1String(remoteName);
    const bool television = g.keys == Keys::Television;
    // A television fills key fields 5 to 43, a multimedia device 5 to 25, and fields above 25 keep
    // their earlier text.
    const int keys = television ? devicefields::MultimediaFieldCount : devicefields::MultimediaDeviceFields;
    for (int i = devicefields::RemoteName + 1; i < keys; ++i) {
        if (g.commands == Commands::GlobalCache)
            device.mm[i] = QLatin1String(globalCacheCommand);
        else
            device.mm[i] = QLatin1String(irTransCommands[television ? i : televisionKeyOf(i)]);
    }
}

void applyNetwork(dev_type &device, const NetworkDevice &n)
{
    using namespace devicefields;
    fields[NetworkAddress].of(device) = QLatin1String(n.address);
    fields[NetworkPort].of(device) = QLatin1String(n.port);
    // A null user, as for the TKM door phone, leaves the user field untouched; Password::Untouched
    // leaves the password the same way.
    if (n.user)
        fields[NetworkUser].of(device) = QLatin1String(n.user);
    if (n.password == Password::FromSetting)
        fields[NetworkPassword].of(device) = settings::defaultPassword();
}

} // namespace

void apply(dev_type &device, TypeMask types)
{
    // If the mask names both a television and a multimedia gateway, the later row rewrites
    // mm[0..25] and the television's keys above 25 remain.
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
