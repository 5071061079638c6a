#pragma once

#include "model.h"

#include <QString>
#include <QtGlobal>

// The editable text fields of a device, once: the 24 parts of the eight
// address triples, the 44 multimedia fields and the icon. For each: the
// device panel's edit that shows it, where it lives in dev_type, and for the
// multimedia fields the file keys and the panel labels. The writer, the
// reader, the editor and the tests take these facts from here.
namespace devicefields {

enum class Part : quint8 { Main, Middle, Sub, None };

struct Field
{
    const char *edit;               // the panel's edit for it; nullptr for the icon
    QString dev_type::*member;      // the member, or nullptr for a multimedia field
    int mm;                         // the index into dev_type::mm, or -1
    TripleId triple;                // the triple of an address part, else TripleCount
    Part part;

    QString &of(dev_type &device) const { return member ? device.*member : device.mm[mm]; }
    const QString &of(const dev_type &device) const
    {
        return member ? device.*member : device.mm[mm];
    }
};

// Fields in the order the panel creates their edits: the address parts
// triple by triple (main, middle, sub), then mm_0Edit .. mm_43Edit, then the icon.
enum FieldId : int {
    D1bitMSB, D1bit1, D1bitLSB,
    Dres1bitMSB, Dres1bit1, Dres1bitLSB,
    D8bitMSB, D8bit1, D8bitLSB,
    Dres8bitMSB, Dres8bit1, Dres8bitLSB,
    Camp5MSB, Camp51, Camp5LSB,
    Camp6MSB, Camp61, Camp6LSB,
    Camp7MSB, Camp71, Camp7LSB,
    Camp8MSB, Camp81, Camp8LSB,
    AddressPartCount,
    FirstMultimedia = AddressPartCount,
    Icon = FirstMultimedia + 44,
    FieldCount
};

// Address parts that some types use for other values than group addresses.
// The general functions' value to send ("1" or "0"), and the scene's number.
inline constexpr FieldId SentValue = Dres1bitMSB;
// The temperature control's extended range ("1" or "0").
inline constexpr FieldId RangeFlag = D8bitMSB;
// The panel's check boxes show those two as flags: unset when empty or
// exactly "0", set for any other text.
inline bool flagSet(const QString &value)
{
    return !value.isEmpty() && value != QLatin1String("0");
}

// The generic one-byte control's five values to send (0-255), each with its
// text, in the order the panel, the file and the preview list them.
struct ValueWithText
{
    FieldId value;
    FieldId text;
};
inline constexpr int GenericValueCount = 5;
inline constexpr ValueWithText genericValues[GenericValueCount] = {
    { Camp5LSB, Camp51 }, { Camp5MSB, Camp6LSB }, { Camp61, Camp6MSB }, { Camp7LSB, Camp71 }, { Camp7MSB, Camp8LSB },
};

// The network settings of the door phones and IP cameras; a TKM door phone
// has the address and the port only.
inline constexpr FieldId NetworkAddress = Camp71;
inline constexpr FieldId NetworkPort = Camp8MSB;
inline constexpr FieldId NetworkUser = Camp81;
inline constexpr FieldId NetworkPassword = Camp8LSB;
inline constexpr FieldId networkFields[] = { NetworkAddress, NetworkPort, NetworkUser, NetworkPassword };

constexpr int MultimediaFieldCount = 44;   // a television's fields
constexpr int MultimediaDeviceFields = 26; // a general multimedia device uses mm[0] .. mm[25]

constexpr FieldId multimediaField(int index) { return FieldId(FirstMultimedia + index); }
constexpr FieldId addressPart(TripleId triple, Part part) { return FieldId(3 * triple + int(part)); }

namespace detail {
constexpr Field address(const char *edit, QString dev_type::*member, TripleId triple, Part part)
{
    return { edit, member, -1, triple, part };
}
constexpr Field multimedia(const char *edit, int index)
{
    return { edit, nullptr, index, TripleCount, Part::None };
}
} // namespace detail

inline constexpr Field fields[FieldCount] = {
    detail::address("d1bitMSBEdit", &dev_type::d1bitMSB, D1bit, Part::Main),
    detail::address("d1bit1Edit", &dev_type::d1bit1, D1bit, Part::Middle),
    detail::address("d1bitLSBEdit", &dev_type::d1bitLSB, D1bit, Part::Sub),
    detail::address("dres1bitMSBEdit", &dev_type::dres1bitMSB, Dres1bit, Part::Main),
    detail::address("dres1bit1Edit", &dev_type::dres1bit1, Dres1bit, Part::Middle),
    detail::address("dres1bitLSBEdit", &dev_type::dres1bitLSB, Dres1bit, Part::Sub),
    detail::address("d8bitMSBEdit", &dev_type::d8bitMSB, D8bit, Part::Main),
    detail::address("d8bit1Edit", &dev_type::d8bit1, D8bit, Part::Middle),
    detail::address("d8bitLSBEdit", &dev_type::d8bitLSB, D8bit, Part::Sub),
    detail::address("dres8bitMSBEdit", &dev_type::dres8bitMSB, Dres8bit, Part::Main),
    detail::address("dres8bit1Edit", &dev_type::dres8bit1, Dres8bit, Part::Middle),
    detail::address("dres8bitLSBEdit", &dev_type::dres8bitLSB, Dres8bit, Part::Sub),
    detail::address("camp5MSBEdit", &dev_type::camp5MSB, Camp5, Part::Main),
    detail::address("camp51Edit", &dev_type::camp51, Camp5, Part::Middle),
    detail::address("camp5LSBEdit", &dev_type::camp5LSB, Camp5, Part::Sub),
    detail::address("camp6MSBEdit", &dev_type::camp6MSB, Camp6, Part::Main),
    detail::address("camp61Edit", &dev_type::camp61, Camp6, Part::Middle),
    detail::address("camp6LSBEdit", &dev_type::camp6LSB, Camp6, Part::Sub),
    detail::address("camp7MSBEdit", &dev_type::camp7MSB, Camp7, Part::Main),
    detail::address("camp71Edit", &dev_type::camp71, Camp7, Part::Middle),
    detail::address("camp7LSBEdit", &dev_type::camp7LSB, Camp7, Part::Sub),
    detail::address("camp8MSBEdit", &dev_type::camp8MSB, Camp8, Part::Main),
    detail::address("camp81Edit", &dev_type::camp81, Camp8, Part::Middle),
    detail::address("camp8LSBEdit", &dev_type::camp8LSB, Camp8, Part::Sub),
    detail::multimedia("mm_0Edit", 0), detail::multimedia("mm_1Edit", 1),
    detail::multimedia("mm_2Edit", 2), detail::multimedia("mm_3Edit", 3),
    detail::multimedia("mm_4Edit", 4), detail::multimedia("mm_5Edit", 5),
    detail::multimedia("mm_6Edit", 6), detail::multimedia("mm_7Edit", 7),
    detail::multimedia("mm_8Edit", 8), detail::multimedia("mm_9Edit", 9),
    detail::multimedia("mm_10Edit", 10), detail::multimedia("mm_11Edit", 11),
    detail::multimedia("mm_12Edit", 12), detail::multimedia("mm_13Edit", 13),
    detail::multimedia("mm_14Edit", 14), detail::multimedia("mm_15Edit", 15),
    detail::multimedia("mm_16Edit", 16), detail::multimedia("mm_17Edit", 17),
    detail::multimedia("mm_18Edit", 18), detail::multimedia("mm_19Edit", 19),
    detail::multimedia("mm_20Edit", 20), detail::multimedia("mm_21Edit", 21),
    detail::multimedia("mm_22Edit", 22), detail::multimedia("mm_23Edit", 23),
    detail::multimedia("mm_24Edit", 24), detail::multimedia("mm_25Edit", 25),
    detail::multimedia("mm_26Edit", 26), detail::multimedia("mm_27Edit", 27),
    detail::multimedia("mm_28Edit", 28), detail::multimedia("mm_29Edit", 29),
    detail::multimedia("mm_30Edit", 30), detail::multimedia("mm_31Edit", 31),
    detail::multimedia("mm_32Edit", 32), detail::multimedia("mm_33Edit", 33),
    detail::multimedia("mm_34Edit", 34), detail::multimedia("mm_35Edit", 35),
    detail::multimedia("mm_36Edit", 36), detail::multimedia("mm_37Edit", 37),
    detail::multimedia("mm_38Edit", 38), detail::multimedia("mm_39Edit", 39),
    detail::multimedia("mm_40Edit", 40), detail::multimedia("mm_41Edit", 41),
    detail::multimedia("mm_42Edit", 42), detail::multimedia("mm_43Edit", 43),
    { nullptr, &dev_type::icon, -1, TripleCount, Part::None },
};

// The member of an address part or of the icon, for tables of member pointers.
constexpr QString dev_type::*memberOf(FieldId id)
{
    return fields[id].member;
}

// The field an edit of the panel is named after ("d1bitMSB" for
// "d1bitMSBEdit"), for messages and tests. Empty for the icon.
QString fieldName(FieldId id);

// The multimedia fields by index: the key that a television and a general
// multimedia device write for it (nullptr: that kind has no such field) and
// the panel's label for each kind (Spanish source texts, translated in the
// context "Morvane"). The file writes the fields in index order.
struct MultimediaField
{
    const char *televisionKey;
    const char *multimediaKey;
    const char *televisionLabel;
    const char *multimediaLabel;
};

inline constexpr MultimediaField multimediaFields[MultimediaFieldCount] = {
    { "destinationIP", "destinationIP", QT_TRANSLATE_NOOP("Morvane", "IP Privada destino:"), QT_TRANSLATE_NOOP("Morvane", "IP Privada destino:") },
    { "destinationPORT", "destinationPORT", QT_TRANSLATE_NOOP("Morvane", "Puerto Privado destino:"), QT_TRANSLATE_NOOP("Morvane", "Puerto Privado destino:") },
    { "destinationExternalPORT", "destinationExternalPORT", QT_TRANSLATE_NOOP("Morvane", "Puerto Público destino:"), QT_TRANSLATE_NOOP("Morvane", "Puerto Público destino:") },
    { "destinationLED", "destinationLED", QT_TRANSLATE_NOOP("Morvane", "LED destino:"), QT_TRANSLATE_NOOP("Morvane", "LED destino:") },
    { "remote", "remote", QT_TRANSLATE_NOOP("Morvane", "Mando a distancia:"), QT_TRANSLATE_NOOP("Morvane", "Mando a distancia:") },
    { "eject", "eject", QT_TRANSLATE_NOOP("Morvane", "Expulsar:"), QT_TRANSLATE_NOOP("Morvane", "Expulsar:") },
    { "power", "power", QT_TRANSLATE_NOOP("Morvane", "Encender:"), QT_TRANSLATE_NOOP("Morvane", "Encender:") },
    { "av", "av", QT_TRANSLATE_NOOP("Morvane", "AV:"), QT_TRANSLATE_NOOP("Morvane", "AV:") },
    { "one", "channelUP", QT_TRANSLATE_NOOP("Morvane", "Uno:"), QT_TRANSLATE_NOOP("Morvane", "Subir canal:") },
    { "two", "channelDW", QT_TRANSLATE_NOOP("Morvane", "Dos:"), QT_TRANSLATE_NOOP("Morvane", "Bajar canal:") },
    { "three", "mute", QT_TRANSLATE_NOOP("Morvane", "Tres:"), QT_TRANSLATE_NOOP("Morvane", "Silencio:") },
    { "four", "volumeUP", QT_TRANSLATE_NOOP("Morvane", "Cuatro:"), QT_TRANSLATE_NOOP("Morvane", "Subir volumen:") },
    { "five", "volumeDW", QT_TRANSLATE_NOOP("Morvane", "Cinco:"), QT_TRANSLATE_NOOP("Morvane", "Bajar volumen:") },
    { "six", "ok", QT_TRANSLATE_NOOP("Morvane", "Seis:"), QT_TRANSLATE_NOOP("Morvane", "Aceptar:") },
    { "seven", "up", QT_TRANSLATE_NOOP("Morvane", "Siete:"), QT_TRANSLATE_NOOP("Morvane", "Arriba:") },
    { "eight", "down", QT_TRANSLATE_NOOP("Morvane", "Ocho:"), QT_TRANSLATE_NOOP("Morvane", "Abajo:") },
    { "nine", "left", QT_TRANSLATE_NOOP("Morvane", "Nueve:"), QT_TRANSLATE_NOOP("Morvane", "Izquierda:") },
    { "zero", "right", QT_TRANSLATE_NOOP("Morvane", "Cero:"), QT_TRANSLATE_NOOP("Morvane", "Derecha:") },
    { "channelUP", "skipR", QT_TRANSLATE_NOOP("Morvane", "Subir canal:"), QT_TRANSLATE_NOOP("Morvane", "Saltar Derecha:") },
    { "channelDW", "skipL", QT_TRANSLATE_NOOP("Morvane", "Bajar canal:"), QT_TRANSLATE_NOOP("Morvane", "Saltar Izquierda:") },
    { "mute", "play", QT_TRANSLATE_NOOP("Morvane", "Silencio:"), QT_TRANSLATE_NOOP("Morvane", "Play:") },
    { "volumeUP", "rec", QT_TRANSLATE_NOOP("Morvane", "Subir volumen:"), QT_TRANSLATE_NOOP("Morvane", "Grabar:") },
    { "volumeDW", "pause", QT_TRANSLATE_NOOP("Morvane", "Bajar volumen:"), QT_TRANSLATE_NOOP("Morvane", "Pausa:") },
    { "guide", "stop", QT_TRANSLATE_NOOP("Morvane", "Guía:"), QT_TRANSLATE_NOOP("Morvane", "Stop:") },
    { "return", "backward", QT_TRANSLATE_NOOP("Morvane", "Teletexto:"), QT_TRANSLATE_NOOP("Morvane", "Atrás:") },
    { "info", "forward", QT_TRANSLATE_NOOP("Morvane", "Información:"), QT_TRANSLATE_NOOP("Morvane", "Adelante:") },
    { "exit", nullptr, QT_TRANSLATE_NOOP("Morvane", "Menú:"), nullptr },
    { "ok", nullptr, QT_TRANSLATE_NOOP("Morvane", "Aceptar:"), nullptr },
    { "up", nullptr, QT_TRANSLATE_NOOP("Morvane", "Arriba:"), nullptr },
    { "down", nullptr, QT_TRANSLATE_NOOP("Morvane", "Abajo:"), nullptr },
    { "left", nullptr, QT_TRANSLATE_NOOP("Morvane", "Izquierda:"), nullptr },
    { "right", nullptr, QT_TRANSLATE_NOOP("Morvane", "Derecha:"), nullptr },
    { "red", nullptr, QT_TRANSLATE_NOOP("Morvane", "Rojo:"), nullptr },
    { "blue", nullptr, QT_TRANSLATE_NOOP("Morvane", "Azul:"), nullptr },
    { "green", nullptr, QT_TRANSLATE_NOOP("Morvane", "Verde:"), nullptr },
    { "yellow", nullptr, QT_TRANSLATE_NOOP("Morvane", "Amarillo:"), nullptr },
    { "skipR", nullptr, QT_TRANSLATE_NOOP("Morvane", "Saltar Derecha:"), nullptr },
    { "skipL", nullptr, QT_TRANSLATE_NOOP("Morvane", "Saltar Izquierda:"), nullptr },
    { "play", nullptr, QT_TRANSLATE_NOOP("Morvane", "Play:"), nullptr },
    { "rec", nullptr, QT_TRANSLATE_NOOP("Morvane", "Grabar:"), nullptr },
    { "pause", nullptr, QT_TRANSLATE_NOOP("Morvane", "Pausa:"), nullptr },
    { "stop", nullptr, QT_TRANSLATE_NOOP("Morvane", "Stop:"), nullptr },
    { "backward", nullptr, QT_TRANSLATE_NOOP("Morvane", "Atrás:"), nullptr },
    { "forward", nullptr, QT_TRANSLATE_NOOP("Morvane", "Adelante:"), nullptr },
};

// The gateway's fields before the remote's keys: its address, its private
// and public port, its LED and the remote's name. The Global Caché types
// neither show nor need the LED and the remote's name.
inline constexpr int GatewayAddress = 0;
inline constexpr int GatewayPort = 1;
inline constexpr int GatewayPublicPort = 2;
inline constexpr int GatewayLed = 3;
inline constexpr int RemoteName = 4;

namespace detail {
constexpr bool sameText(const char *a, const char *b)
{
    if (!a || !b)
        return false;
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}
} // namespace detail

// The multimedia index that a key stands for on a television, or on a
// general multimedia device; -1 when that kind writes no such key.
constexpr int televisionIndexOf(const char *key)
{
    for (int i = 0; i < MultimediaFieldCount; ++i) {
        if (detail::sameText(multimediaFields[i].televisionKey, key))
            return i;
    }
    return -1;
}

constexpr int multimediaIndexOf(const char *key)
{
    for (int i = 0; i < MultimediaFieldCount; ++i) {
        if (detail::sameText(multimediaFields[i].multimediaKey, key))
            return i;
    }
    return -1;
}

// The pictures a multimedia device can take as its icon, in the picker's
// order; the first is what a new device or a type change gives it.
inline constexpr const char *multimediaIcons[] = {
    "appletv", "dvd", "video", "ipod", "musica", "tv", "projector", "musica2",
};
inline constexpr const char *defaultIcon = multimediaIcons[0];

} // namespace devicefields
