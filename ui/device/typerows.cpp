/*
 * Holds the table of rows that each device type shows in the device panel, and the lookups built
 * on it. Each Row gives the types it applies to as a bit mask, the operation whose slots place and
 * remove it (0 for none), a row label number, the untranslated label text, what the row holds, a
 * field or triple id, and flags. placeRow reads rows from this table. storedField maps an address
 * edit to the field it stores into for a type, and flagField finds the field behind a check box.
 */
#include "typerows.h"

#include <QCoreApplication>

namespace typerows {

using namespace catalogue;
using namespace devicefields;

namespace {

constexpr TypeMask centralFunctions = bit(FcExit) | bit(FcBlind) | bit(FcSim);
constexpr TypeMask doorPhonesAndCameras = bit(Tkm) | bit(MobotixKnx) | bit(AxisKnx) | bit(Mobotix) | bit(Axis);
constexpr TypeMask knxDoorPhones = bit(MobotixKnx) | bit(AxisKnx);
// Tkm is in doorPhonesAndCameras but not in knxDoorPhonesAndCameras, so it gets the address and
// port rows but not the user and password rows.
constexpr TypeMask knxDoorPhonesAndCameras = knxDoorPhones | bit(Mobotix) | bit(Axis);
constexpr TypeMask gateways = bit(TvIrt) | bit(TvGc) | bit(MmIrt) | bit(MmGc);

// A triple row carries its group id in field and has no flags; the text stays untranslated until
// placeRow translates it.
constexpr Row triple(TypeMask types, int operation, int label, const char *text, TripleId group)
{
    return { types, quint8(operation), quint8(label), text, Content::Triple, group, NoFlag };
}

// flags defaults to NoFlag; the password row passes Masked, which placeRow turns into password
// echo.
constexpr Row edit(TypeMask types, int operation, int label, const char *text, FieldId field,
                   quint8 flags = NoFlag)
{
    return { types, quint8(operation), quint8(label), text, Content::Edit, field, flags };
}

// The field is the flag field that the chosen box reads and that the refresh writes "0" to when
// unset; box picks OnOffCheck or TempRangeCheck.
constexpr Row check(TypeMask types, int operation, int label, const char *text, Content box, FieldId flag)
{
    return { types, quint8(operation), quint8(label), text, box, flag, NoFlag };
}

// Multimedia rows have no operation, label or text, and field -1; the row, flags included, is
// handed to forEachMultimediaField, and Television picks the television wording for labels.
constexpr Row multimediaRows(TypeMask types, quint8 flags)
{
    return { types, 0, 0, nullptr, Content::Multimedia, -1, flags };
}

} // namespace

// Operation 0 marks rows that no enable or disable slot touches. RGB, the generic one-byte control
// and the one-bit climate control use only these, so their rows are placed only when the whole
// panel is laid out. One label number may serve rows of several types. Texts are marked for
// translation in the Morvane context and translated when placed, so changing a text, even its
// trailing spaces, tabs or line breaks, loses its existing translation.
const Row rows[] = {
    triple(bit(Light), 1, 1, QT_TRANSLATE_NOOP("Morvane", "On / Off 1bit:"), D1bit),
    triple(bit(Light), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Reenvío estado 1bit:"), Dres1bit),

    triple(bit(Dimmer), 1, 1, QT_TRANSLATE_NOOP("Morvane", "On / Off 1bit:"), D1bit),
    triple(bit(Dimmer), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Valor 8bits:"), Dres1bit),
    triple(bit(Dimmer), 3, 3, QT_TRANSLATE_NOOP("Morvane", "Reenvío valor 8bits:"), D8bit),

    triple(bit(Blind), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Accionamiento corto 1bit:"), D1bit),
    triple(bit(Blind), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Accionamiento largo 1bit:"), Dres1bit),

    // The edits of rows 3 and 4 hold each other's fields (tripleSwaps).
    triple(bit(RegBlind), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Accionamiento corto 1bit:  "), D1bit),
    triple(bit(RegBlind), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Accionamiento largo 1bit:  "), Dres1bit),
    triple(bit(RegBlind), 3, 3, QT_TRANSLATE_NOOP("Morvane", "Posición 8bits:"), D8bit),
    triple(bit(RegBlind), 4, 4, QT_TRANSLATE_NOOP("Morvane", "Reenvío posición 8bits:"), Dres8bit),

    triple(bit(VisuCelsius), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Temperatura 16b:"), D1bit),
    triple(bit(VisuWind), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Viento 16b:"), D1bit),
    triple(bit(VisuLight), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Luminosidad 16b:"), D1bit),
    triple(bit(VisuRain), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Lluvia 1b:"), D1bit),
    triple(bit(VisuTwilight), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Crepuscular 16b:"), D1bit),

    triple(bit(BoolControl), 1, 1, QT_TRANSLATE_NOOP("Morvane", "On / Off 1 bit:"), D1bit),
    triple(bit(BoolControl), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Reenvío estado 1 bit:"), Dres1bit),

    triple(centralFunctions, 1, 1, QT_TRANSLATE_NOOP("Morvane", "Función central 1bit:"), D1bit),
    check(centralFunctions, 2, 2, QT_TRANSLATE_NOOP("Morvane", "Envío de valor 1:"), Content::OnOffCheck, SentValue),

    // The scene's second triple row holds the scene number alone.
    triple(bit(KnxScene), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Dirección escena 8bits"), D1bit),
    triple(bit(KnxScene), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Número de escena 8bits"), Dres1bit),

    triple(bit(Clima), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Selección del modo KNX 8bits:"), D1bit),
    triple(bit(Clima), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Bloqueo del controlador 1bit:"), Dres1bit),
    triple(bit(Clima), 3, 3, QT_TRANSLATE_NOOP("Morvane", "Estado del controlador 8bits:"), D8bit),

    triple(bit(Rgb), 0, 1, QT_TRANSLATE_NOOP("Morvane", "Valor Rojo 8 bits:\t"), D1bit),
    triple(bit(Rgb), 0, 2, QT_TRANSLATE_NOOP("Morvane", "Valor Verde 8 bits:\t"), Dres1bit),
    triple(bit(Rgb), 0, 3, QT_TRANSLATE_NOOP("Morvane", "Valor Azul 8 bits:\t"), D8bit),
    triple(bit(Rgb), 0, 4, QT_TRANSLATE_NOOP("Morvane", "Reenvío valor Rojo 8 bits:\t"), Dres8bit),
    triple(bit(Rgb), 0, 5, QT_TRANSLATE_NOOP("Morvane", "Reenvío valor Verde 8 bits:\t"), Camp5),
    triple(bit(Rgb), 0, 6, QT_TRANSLATE_NOOP("Morvane", "Reenvío valor Azul 8 bits:\t"), Camp6),
    triple(bit(Rgb), 0, 7, QT_TRANSLATE_NOOP("Morvane", "Valor predefinido 1:\t"), Camp7),
    triple(bit(Rgb), 0, 8, QT_TRANSLATE_NOOP("Morvane", "Valor predefinido 2:\t"), Camp8),

    triple(bit(ContCelsius), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Salida modificación de \nconsigna 16b:"), D1bit),
    triple(bit(ContCelsius), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Entrada modificación de \nconsigna 16b:"), Dres1bit),
    check(bit(ContCelsius), 3, 3, QT_TRANSLATE_NOOP("Morvane", "Augmentar el rango de \ntemperatura hasta los 70ºC:"),
          Content::TempRangeCheck, RangeFlag),

    triple(bit(GradBlind), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Dirección de grupo\nsubir persianas/abrir lamas:"), D1bit),
    triple(bit(GradBlind), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Dirección de grupo\nbajar persianas/cerrar lamas:"), Dres1bit),

    // Five values and their texts, each edit on its own.
    triple(bit(GenOneByte), 0, 1, QT_TRANSLATE_NOOP("Morvane", "Dirección de grupo 1byte:"), D1bit),
    edit(bit(GenOneByte), 0, 2, QT_TRANSLATE_NOOP("Morvane", "Primer valor a enviar (0-255):"), genericValues[0].value),
    edit(bit(GenOneByte), 0, 3, QT_TRANSLATE_NOOP("Morvane", "Texto primer valor:"), genericValues[0].text),
    edit(bit(GenOneByte), 0, 4, QT_TRANSLATE_NOOP("Morvane", "Segundo valor a enviar (0-255):"), genericValues[1].value),
    edit(bit(GenOneByte), 0, 5, QT_TRANSLATE_NOOP("Morvane", "Texto segundo valor:   "), genericValues[1].text),
    edit(bit(GenOneByte), 0, 6, QT_TRANSLATE_NOOP("Morvane", "Tercer valor a enviar (0-255):"), genericValues[2].value),
    edit(bit(GenOneByte), 0, 7, QT_TRANSLATE_NOOP("Morvane", "Texto tercer valor:"), genericValues[2].text),
    edit(bit(GenOneByte), 0, 8, QT_TRANSLATE_NOOP("Morvane", "Cuarto valor a enviar (0-255):"), genericValues[3].value),
    edit(bit(GenOneByte), 0, 9, QT_TRANSLATE_NOOP("Morvane", "Texto cuarto valor:"), genericValues[3].text),
    edit(bit(GenOneByte), 0, 10, QT_TRANSLATE_NOOP("Morvane", "Quinto valor a enviar (0-255):"), genericValues[4].value),
    edit(bit(GenOneByte), 0, 11, QT_TRANSLATE_NOOP("Morvane", "Texto quinto valor:"), genericValues[4].text),

    triple(bit(ClimaOneBit), 0, 1, QT_TRANSLATE_NOOP("Morvane", "Modo confort 1b:"), D1bit),
    triple(bit(ClimaOneBit), 0, 2, QT_TRANSLATE_NOOP("Morvane", "Modo standby 1b:"), Dres1bit),
    triple(bit(ClimaOneBit), 0, 3, QT_TRANSLATE_NOOP("Morvane", "Modo noche 1b:"), D8bit),
    triple(bit(ClimaOneBit), 0, 4, QT_TRANSLATE_NOOP("Morvane", "Protección extremos 1b:"), Dres8bit),
    triple(bit(ClimaOneBit), 0, 5, QT_TRANSLATE_NOOP("Morvane", "Bloqueo controlador 1b:"), Camp5),
    triple(bit(ClimaOneBit), 0, 6, QT_TRANSLATE_NOOP("Morvane", "Estado controlador 8b:"), Camp6),

    triple(bit(ContCelsiusJung), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Entrada modificación consigna 8b:"), D1bit),
    triple(bit(ContCelsiusJung), 2, 2, QT_TRANSLATE_NOOP("Morvane", "Temperatura de consigna 16b:"), Dres1bit),
    triple(bit(ContCelsiusJung), 3, 3, QT_TRANSLATE_NOOP("Morvane", "Reenvío modificación consigna 8b:"), D8bit),

    { gateways, 1, 0, nullptr, Content::IconRow, -1, NoFlag },
    multimediaRows(bit(TvIrt), Television),
    multimediaRows(bit(TvGc), Television | NoLedAndRemote),
    multimediaRows(bit(MmIrt), NoFlag),
    multimediaRows(bit(MmGc), NoLedAndRemote),

    triple(bit(TechAlarm), 1, 1, QT_TRANSLATE_NOOP("Morvane", "Estado alarma 14 bytes:"), D1bit),

    edit(doorPhonesAndCameras, 1, 1, QT_TRANSLATE_NOOP("Morvane", "IP  privada destino:"), NetworkAddress),
    edit(doorPhonesAndCameras, 2, 2, QT_TRANSLATE_NOOP("Morvane", "Puerto público destino:"), NetworkPort),
    edit(knxDoorPhonesAndCameras, 3, 3, QT_TRANSLATE_NOOP("Morvane", "Nombre de usuario:"), NetworkUser),
    edit(knxDoorPhonesAndCameras, 4, 4, QT_TRANSLATE_NOOP("Morvane", "Contraseña:"), NetworkPassword, Masked),
    triple(knxDoorPhones, 5, 5, QT_TRANSLATE_NOOP("Morvane", "Accionamiento KNX:"), D1bit),
};

// Counted from the array itself, so rows can be added or removed without updating it.
const int rowCount = int(sizeof(rows) / sizeof(rows[0]));

// One entry per family, FamilyCount in all, in the order the comments name them; the last four
// families have 0.
const TypeComboSize typeComboSizes[FamilyCount] = {
    { 300 },  // Luces
    { 350 },  // Controles genéricos
    { 350 },  // Persianas
    { 425 },  // Controles climáticos
    { 330 },  // Visores climáticos
    { 335 },  // Controles generales
    { 0 },    // Controles multimedia
    { 0 },    // Alarmas
    { 0 },    // Videoporteros
    { 0 },    // Cámaras IP
};

FieldId storedField(FieldId edit, TypeMask types)
{
    // Address edits have ids below AddressPartCount, each one part of one triple; any later id is
    // a field stored under its own id.
    if (edit >= AddressPartCount)
        return edit;
    const TripleId group = fields[edit].triple;
    const Part part = fields[edit].part;
    // The first swap whose mask meets the types and names this group decides the result: an edit
    // of group a stores into the same part of group b, and the reverse. For example, under a swap
    // of a and b the Sub edit of a stores into addressPart(b, Part::Sub). With no such swap the
    // edit stores into its own field.
    for (const TripleSwap &swap : tripleSwaps) {
        if (!(types & swap.types))
            continue;
        if (group == swap.a)
            return addressPart(swap.b, part);
        if (group == swap.b)
            return addressPart(swap.a, part);
    }
    return edit;
}

// Returns the field of the first row whose content is the box; with this table OnOffCheck gives
// SentValue and TempRangeCheck gives RangeFlag.
FieldId flagField(Content box)
{
    for (int i = 0; i < rowCount; ++i) {
        if (rows[i].content == box)
            return FieldId(rows[i].field);
    }
    // Each check box has its row in the table: a table without one is a
    // fault of the build, never of the user's data.
    qFatal("no row of the table names the check box %d", int(box));
}

} // namespace typerows
