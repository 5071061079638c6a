/*
 * Builds sample devices and houses for the format tests from a compile-time table that holds one
 * Layout per device type. Each layout names the address triples its type fills and the extra group
 * of fields it carries. sampleDevice fills those from a seed, so the same type and seed always
 * give the same device. sampleHouse cycles through every type across its rooms, while familyHouse
 * makes one room per family plus an empty store room. writtenFields reads the same table to list
 * the members that a type's saved form holds, so tests can compare only those after a round trip.
 */
#include "samplehouse.h"

#include <array>

using namespace catalogue;

namespace {

// What a type stores besides its group addresses.
enum class Extra {
    None,
    OnOff,           // dres1bitMSB "1"/"0" of the general functions
    Scene,           // dres1bitMSB, the scene number
    RangeFlag,       // d8bitMSB "1"/"0"
    Colours,         // camp7 and camp8, the RGB presets
    GenericOneByte,  // five values and five texts in camp5..camp8
    Television,      // icon, mm 0..43
    Multimedia,      // icon, mm 0..25
    Tkm,             // camp71 address, camp8MSB port
    Network,         // camp71, camp8MSB, camp81 user, camp8LSB password
};

struct Layout
{
    DevType type;
    const char *name;  // plain text: files must not depend on the interface language
    // Only the first addressCount entries are used; the rest are value-initialised and ignored.
    std::array<TripleId, 6> addresses;
    int addressCount;
    Extra extra;
};

// Short aliases in the order the table uses them: every layout with addressCount n takes A1
// through An.
constexpr TripleId A1 = D1bit, A2 = Dres1bit, A3 = D8bit, A4 = Dres8bit, A5 = Camp5, A6 = Camp6;

// The table is indexed by DevType, so layouts[t] must describe type t. The names are UTF-8 bytes
// and are read with fromUtf8.
constexpr Layout layouts[TypeCount] = {
    { Light, "Lámpara techo", { A1, A2 }, 2, Extra::None },
    { Dimmer, "Foco regulable", { A1, A2, A3 }, 3, Extra::None },
    { Rgb, "Tira LED", { A1, A2, A3, A4, A5, A6 }, 6, Extra::Colours },
    { BoolControl, "Riego jardín", { A1, A2 }, 2, Extra::None },
    { GenOneByte, "Ventilador", { A1 }, 1, Extra::GenericOneByte },
    { Blind, "Persiana ventana", { A1, A2 }, 2, Extra::None },
    { RegBlind, "Persiana balcón", { A1, A2, A3, A4 }, 4, Extra::None },
    { GradBlind, "Toldo terraza", { A1, A2 }, 2, Extra::None },
    { ClimaOneBit, "Clima planta baja", { A1, A2, A3, A4, A5, A6 }, 6, Extra::None },
    { Clima, "Aire acondicionado", { A1, A2, A3 }, 3, Extra::None },
    { ContCelsius, "Termostato", { A1, A2 }, 2, Extra::RangeFlag },
    { ContCelsiusJung, "Termostato pasillo", { A1, A2, A3 }, 3, Extra::None },
    { VisuCelsius, "Temperatura exterior", { A1 }, 1, Extra::None },
    { VisuWind, "Anemómetro", { A1 }, 1, Extra::None },
    { VisuLight, "Luminosidad", { A1 }, 1, Extra::None },
    { VisuRain, "Sensor lluvia", { A1 }, 1, Extra::None },
    { VisuTwilight, "Sensor crepuscular", { A1 }, 1, Extra::None },
    { FcExit, "Apagar todo", { A1 }, 1, Extra::OnOff },
    { FcBlind, "Bajar todas", { A1 }, 1, Extra::OnOff },
    { FcSim, "Simulación", { A1 }, 1, Extra::OnOff },
    { KnxScene, "Escena cine", { A1 }, 1, Extra::Scene },
    { TvIrt, "Televisión salón", {}, 0, Extra::Television },
    { TvGc, "Televisión dormitorio", {}, 0, Extra::Television },
    { MmIrt, "Equipo música", {}, 0, Extra::Multimedia },
    { MmGc, "Reproductor vídeo", {}, 0, Extra::Multimedia },
    { TechAlarm, "Alarma inundación", { A1 }, 1, Extra::None },
    { Tkm, "Portero calle", {}, 0, Extra::Tkm },
    { MobotixKnx, "Portero jardín", { A1 }, 1, Extra::Network },
    { AxisKnx, "Portero garaje", { A1 }, 1, Extra::Network },
    { Mobotix, "Cámara entrada", {}, 0, Extra::Network },
    { Axis, "Cámara patio", {}, 0, Extra::Network },
};

// This is evaluated at compile time, so an entry out of place stops the build instead of letting a
// test pick the wrong layout.
constexpr bool layoutsInTypeOrder()
{
    for (int t = 0; t < TypeCount; ++t) {
        if (layouts[t].type != t)
            return false;
    }
    return true;
}
static_assert(layoutsInTypeOrder(), "one layout per type, in DevType order");

// Eight icons, chosen by seed % 8 in fillMultimedia.
const QString icons[] = { QStringLiteral("appletv"), QStringLiteral("dvd"), QStringLiteral("video"),
                          QStringLiteral("ipod"), QStringLiteral("musica"), QStringLiteral("tv"),
                          QStringLiteral("projector"), QStringLiteral("musica2") };

QString number(int n)
{
    return QString::number(n);
}

// A group address the writer accepts as it is: main 1..15, middle 0..7, sub 1..255.
void fillAddress(dev_type &d, TripleId id, int seed)
{
    // Mixing id into each part makes the triples of one device differ. With seed 5 and id 2: main
    // is 1 + 7 % 15 = 8, middle is (0 + 6) % 8 = 6, and sub is 1 + 189 % 255 = 190.
    const AddressTriple &t = addressTriples[id];
    d.*t.main = number(1 + (seed + id) % 15);
    d.*t.middle = number((seed / 15 + 3 * id) % 8);
    d.*t.sub = number(1 + (seed * 31 + id * 17) % 255);
}

// An infrared command: a Global Caché gateway takes a raw "sendir" line, an
// IRTrans gateway the names of a learnt remote and key.
QString irCode(bool globalCache, int key, int seed)
{
    if (!globalCache)
        return QStringLiteral("mando_%1,tecla_%2").arg(seed).arg(key);
    // The second numeric field varies as seed % 100 + key, and the loop adds one pair for each of
    // the low three bits of seed + key. With seed 3 and key 5 the field is 8, and 8 has those
    // three bits clear, so ",21,21" is added three times.
    QString code = QStringLiteral("sendir,1:1,%1,38000,1,1,343,171").arg(seed % 100 + key);
    for (int bitIndex = 0; bitIndex < 3; ++bitIndex)
        code += ((seed + key) >> bitIndex) & 1 ? QLatin1String(",21,64") : QLatin1String(",21,21");
    code += QLatin1String(",21,1517");
    return code;
}

void fillMultimedia(dev_type &d, int entries, bool globalCache, int seed)
{
    // The first five slots hold the gateway's settings, and only the second of them depends on the
    // gateway kind.
    d.icon = icons[seed % 8];
    d.mm[0] = QStringLiteral("192.168.10.%1").arg(10 + seed % 240);
    d.mm[1] = globalCache ? QStringLiteral("4998") : QStringLiteral("21000");
    d.mm[2] = number(20000 + seed % 10000);
    d.mm[3] = number(1 + seed % 3);
    d.mm[4] = QStringLiteral("mando_%1").arg(seed);
    // Slots 5 to entries - 1 each get one code, so 44 entries fill mm[5] to mm[43] and leave every
    // later slot empty; entries must not exceed the size of mm.
    for (int i = 5; i < entries; ++i)
        d.mm[i] = irCode(globalCache, i, seed);
}

void fillNetwork(dev_type &d, int seed, bool withAccount)
{
    // The last address part, 10 + seed % 190, stays within 10 to 199, and the port within 8000 to
    // 8999.
    d.camp71 = QStringLiteral("192.168.20.%1").arg(10 + seed % 190);
    d.camp8MSB = number(8000 + seed % 1000);
    if (withAccount) {
        d.camp81 = QStringLiteral("usuario%1").arg(seed);
        d.camp8LSB = QStringLiteral("Cl&ve<%1>").arg(seed);  // a password as typed, markup included
    }
}

} // namespace

dev_type emptySampleDevice(DevType type)
{
    // Only name, type and family are set, and every other member keeps dev_type's default.
    dev_type d;
    d.name = QString::fromUtf8(layouts[type].name);
    d.type = typeName(type);
    d.family = familyName(types[type].family);
    return d;
}

dev_type sampleDevice(DevType type, int seed)
{
    const Layout &layout = layouts[type];
    dev_type d = emptySampleDevice(type);
    // The seed is appended so that devices of one type differ by name: Light with seed 3 becomes
    // "Lámpara techo 3".
    d.name += QLatin1Char(' ') + number(seed);
    for (int a = 0; a < layout.addressCount; ++a)
        fillAddress(d, layout.addresses[a], seed);

    switch (layout.extra) {
    case Extra::None:
        break;
    case Extra::OnOff:
        d.dres1bitMSB = number(seed % 2);
        break;
    case Extra::Scene:
        // Scene numbers run from 1 to 64.
        d.dres1bitMSB = number(1 + seed % 64);
        break;
    case Extra::RangeFlag:
        d.d8bitMSB = number(seed % 2);
        break;
    case Extra::Colours:
        // Never 0/0/0: that preset reads back as "not set".
        d.camp7MSB = number((37 * seed + 11) % 256);
        d.camp71 = number((53 * seed + 101) % 256);
        // Because 1 + x % 255 keeps camp7LSB and camp8MSB within 1 to 255, neither preset can be
        // all zeros even when its other two values come out as 0.
        d.camp7LSB = number(1 + (71 * seed) % 255);
        d.camp8MSB = number(1 + (89 * seed) % 255);
        d.camp81 = number((29 * seed + 7) % 256);
        d.camp8LSB = number((13 * seed + 200) % 256);
        break;
    case Extra::GenericOneByte:
        // Five values rise through the bands 0–49, 50–99, 100–149, 150–199 and 200–255, each next
        // to a text. One text holds &, < and >, so it comes back intact only if it is escaped.
        d.camp5LSB = number(seed % 50);
        d.camp51 = QStringLiteral("Parado %1").arg(seed);
        d.camp5MSB = number(50 + seed % 50);
        d.camp6LSB = QStringLiteral("Suave %1").arg(seed);
        d.camp61 = number(100 + seed % 50);
        d.camp6MSB = QStringLiteral("Medio & <normal> %1").arg(seed);
        d.camp7LSB = number(150 + seed % 50);
        d.camp71 = QStringLiteral("Fuerte %1").arg(seed);
        d.camp7MSB = number(200 + seed % 56);
        d.camp8LSB = QStringLiteral("Máximo %1").arg(seed);
        break;
    case Extra::Television:
        // Only TvGc and MmGc get raw-line codes; the other multimedia types get remote and key
        // names.
        fillMultimedia(d, 44, type == TvGc, seed);
        break;
    case Extra::Multimedia:
        fillMultimedia(d, 26, type == MmGc, seed);
        break;
    case Extra::Tkm:
        // Tkm stores an address and port but no account, so camp81 and camp8LSB stay empty.
        fillNetwork(d, seed, false);
        break;
    case Extra::Network:
        fillNetwork(d, seed, true);
        break;
    }
    return d;
}

QList<room_type> sampleHouse(int rooms, int devicesPerRoom)
{
    static const char *const roomNames[] = { "Salón", "Cocina", "Dormitorio", "Baño",
                                             "Estudio", "Terraza", "Garaje" };
    // There are seven names and colours but nine images, cycled by r % 7 and r % 9. Room index 7
    // therefore repeats room 0's name and colour, as "Salón 8", with a different image.
    static const char *const colours[] = { "Red", "Orange", "Yellow", "Green", "Blue", "Pink", "Gray" };
    static const char *const images[] = { "Living Room", "Kitchen", "Double Bedroom", "Bathroom",
                                          "Study", "Garden", "Parking", "Dining Room", "Stairs" };
    QList<room_type> house;
    house.reserve(rooms);
    int k = 0;
    for (int r = 0; r < rooms; ++r) {
        room_type room;
        room.name = QStringLiteral("%1 %2").arg(QString::fromUtf8(roomNames[r % 7])).arg(r + 1);
        room.color = QLatin1String(colours[r % 7]);
        room.image = QLatin1String(images[r % 9]);
        // PINs step by 4321 modulo 10000: room 0 gets 1234, room 1 gets 5555, and room 2 gets
        // 9876.
        int pin = (1234 + 4321 * r) % 10000;
        if (pin == 7391)  // the "no PIN" placeholder
            ++pin;
        // The PIN is zero-padded to four digits, so 42 becomes "0042".
        room.pin = QStringLiteral("%1").arg(pin, 4, 10, QLatin1Char('0'));
        room.isSecure = number(r % 2);
        room.devices.reserve(devicesPerRoom);
        // k counts devices across all rooms, so types continue where the previous room stopped and
        // every device gets its own seed, k + 1. With two rooms of three devices, room 1 holds
        // types 3, 4 and 5 with seeds 4, 5 and 6.
        for (int j = 0; j < devicesPerRoom; ++j, ++k)
            room.devices.append(sampleDevice(DevType(k % TypeCount), k + 1));
        room.numDev = room.devNameCounter = devicesPerRoom;
        house.append(room);
    }
    return house;
}

// make is given each type and a seed; passing sampleDevice fills every field that the type's
// layout lists.
QList<room_type> familyHouse(dev_type (*make)(DevType, int))
{
    // Each family has its own name and image, indexed by f, while the colours still cycle by f %
    // 7.
    static const char *const names[FamilyCount] = { "Salón", "Despacho", "Dormitorio", "Pasillo",
                                                     "Terraza", "Recibidor", "Sala de cine",
                                                     "Lavadero", "Entrada", "Jardín" };
    static const char *const colours[] = { "Red", "Orange", "Yellow", "Green", "Blue", "Pink", "Gray" };
    static const char *const images[] = { "Living Room", "Study", "Double Bedroom", "Stairs",
                                          "Garden", "Exit", "Ps3", "Neteja", "Parking", "Piscina" };
    const auto roomOf = [](const QList<dev_type> &devices) {
        room_type room;
        room.devices = devices;
        room.numDev = room.devNameCounter = int(devices.size());
        return room;
    };
    QList<room_type> rooms;
    for (int f = 0; f < FamilyCount; ++f) {
        QList<dev_type> devices;
        for (DevType t : typesOfFamily(Family(f)))
            devices << make(t, 11 * (t + 1));
        room_type room = roomOf(devices);
        room.name = QString::fromUtf8(names[f]);
        room.color = QLatin1String(colours[f % 7]);
        room.image = QLatin1String(images[f]);
        room.pin = QStringLiteral("%1").arg((1234 + 1357 * f) % 10000, 4, 10, QLatin1Char('0'));
        room.isSecure = QString::number(f % 2);
        rooms << room;
    }
    // The store room comes after the family rooms, has no devices and puts markup characters in
    // its name, so the house holds FamilyCount + 1 rooms.
    room_type storeRoom = roomOf({});
    storeRoom.name = QStringLiteral("Trastero & <bodega>");
    storeRoom.color = QStringLiteral("Gray");
    storeRoom.image = QStringLiteral("Bodega");
    storeRoom.pin = QStringLiteral("0042");
    storeRoom.isSecure = QStringLiteral("0");
    rooms << storeRoom;
    return rooms;
}

WrittenFields writtenFields(DevType type)
{
    const Layout &layout = layouts[type];
    WrittenFields w;
    // The type comes back as the translated name; the family is derived from
    // it, not stored.
    w.fields = { &dev_type::name, &dev_type::type };
    // Each used triple adds its main, middle and sub members in that order.
    for (int a = 0; a < layout.addressCount; ++a) {
        const AddressTriple &t = addressTriples[layout.addresses[a]];
        w.fields << t.main << t.middle << t.sub;
    }
    switch (layout.extra) {
    case Extra::None:
        break;
    case Extra::OnOff:
    case Extra::Scene:
        // OnOff and Scene both keep their value in dres1bitMSB.
        w.fields << &dev_type::dres1bitMSB;
        break;
    case Extra::RangeFlag:
        w.fields << &dev_type::d8bitMSB;
        break;
    case Extra::Colours:
        for (TripleId id : { Camp7, Camp8 })
            w.fields << addressTriples[id].main << addressTriples[id].middle << addressTriples[id].sub;
        break;
    case Extra::GenericOneByte:
        // camp8MSB and camp81 are left out because sampleDevice leaves them unset for this type.
        w.fields << &dev_type::camp5LSB << &dev_type::camp51 << &dev_type::camp5MSB
                 << &dev_type::camp6LSB << &dev_type::camp61 << &dev_type::camp6MSB
                 << &dev_type::camp7LSB << &dev_type::camp71 << &dev_type::camp7MSB
                 << &dev_type::camp8LSB;
        break;
    case Extra::Television:
    case Extra::Multimedia:
        w.fields << &dev_type::icon;
        // The indices are 0 to 43 for televisions and 0 to 25 for other multimedia, the same
        // counts that sampleDevice passes to fillMultimedia.
        for (int i = 0; i < (layout.extra == Extra::Television ? 44 : 26); ++i)
            w.mm << i;
        break;
    case Extra::Tkm:
        // Tkm lists only the address and port that fillNetwork sets without an account.
        w.fields << &dev_type::camp71 << &dev_type::camp8MSB;
        break;
    case Extra::Network:
        w.fields << &dev_type::camp71 << &dev_type::camp8MSB << &dev_type::camp81 << &dev_type::camp8LSB;
        break;
    }
    return w;
}
