#pragma once

#include "model/catalogue.h"
#include "model/model.h"

// The network settings and infrared commands that gateway, door-phone and
// camera devices get when their family or type is chosen. Widget-free, beside
// the field table.
namespace defaulttable {

// Which keys a gateway's remote has: a television's, mm[5] .. mm[43], or a
// general multimedia device's, mm[5] .. mm[25].
enum class Keys : quint8 { Television, Multimedia };
// What each key field receives: an IRTrans gateway one command name per key,
// a Global Caché gateway "sendir," in each.
enum class Commands : quint8 { IrTrans, GlobalCache };

// A gateway type: its connection settings and what its key fields receive.
struct Gateway
{
    catalogue::DevType type;
    Keys keys;
    const char *port;     // private and public port
    Commands commands;
};
extern const Gateway gateways[4];

inline constexpr const char gatewayAddress[] = "192.168.1.101";
inline constexpr const char gatewayLed[] = "i";
inline constexpr const char remoteName[] = "Nombre del mando";
inline constexpr const char globalCacheCommand[] = "sendir,";

// The IRTrans command of each television key field (nullptr below mm[5]);
// a multimedia key sends the command of the television key with its file key.
extern const char *const irTransCommands[44];

// A door phone or camera: address, port and, for the KNX ones and the
// cameras, the user name and the password setting.
enum class Password : quint8 { Untouched, FromSetting };
struct NetworkDevice
{
    catalogue::DevType type;
    const char *address;
    const char *port;
    const char *user;   // nullptr: not set
    Password password;
};
extern const NetworkDevice networkDevices[5];

// Writes the defaults of every listed type among `types` into the device,
// in table order (gateways first, as the type tests run).
void apply(dev_type &device, catalogue::TypeMask types);

} // namespace defaulttable
