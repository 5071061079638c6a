#pragma once

#include <QList>
#include <QString>

// Cached translations follow the installed translators by themselves: the
// cache is dropped whenever the application sees a language change.

// The ten device families and 31 device types: display names (Spanish source
// texts, translated in the context "Morvane"), the type key, the key the
// configuration file stores, the pair that tells apart types sharing that key,
// and the picture shown in the type combo.
namespace catalogue {

enum DevType {
    Light, Dimmer, Rgb,
    BoolControl, GenOneByte,
    Blind, RegBlind, GradBlind,
    ClimaOneBit, Clima, ContCelsius, ContCelsiusJung,
    VisuCelsius, VisuWind, VisuLight, VisuRain, VisuTwilight,
    FcExit, FcBlind, FcSim, KnxScene,
    TvIrt, TvGc, MmIrt, MmGc,
    TechAlarm,
    Tkm, MobotixKnx, AxisKnx,
    Mobotix, Axis,
    TypeCount
};

enum Family {
    Lights, GenericControls, Blinds, ClimateControls, ClimateDisplays,
    GeneralControls, MultimediaControls, Alarms, DoorPhones, IpCameras,
    FamilyCount
};

struct TypeInfo
{
    DevType type;
    Family family;
    const char *name;       // Spanish display name, the translation source
    const char *key;        // type key accepted by selectDevType
    const char *exportKey;  // value of "type" in the configuration file
    const char *toldApartBy;     // "moduleTYPE", "subtype" or nullptr
    const char *toldApartValue;  // its value, or nullptr
    const char *icon;       // file name under :/new/resources/Fonts/
};

extern const TypeInfo types[TypeCount];
extern const char *const familyNames[FamilyCount];

// A Spanish source text translated in the window's context ("Morvane"); the
// source itself when no translator has it.
QString translate(const char *source);

QString typeName(DevType type);   // translated display name
QString familyName(Family family);

// The types of a family in the order of the type combo.
QList<DevType> typesOfFamily(Family family);

// Which types a display text names, as a bit set over DevType. Normally one
// bit at most; a translation that gives two types one text sets both.
using TypeMask = quint32;
constexpr TypeMask bit(DevType type) { return TypeMask(1) << type; }
TypeMask typesNamed(const QString &display);  // by translated name
inline bool named(TypeMask mask, DevType type) { return mask & bit(type); }

// The three mapping slots of the window; a text outside the catalogue gives a null string.
QString selectDevType(const QString &key);
QString selectPlistDevType(const QString &display);
QString selectFamilyDevType(const QString &display);

// The order in which the display-name tests of the type and export-key
// mappings run. Every test runs, so where a translation gives two types one
// text, the later type decides.
extern const DevType nameTestOrder[TypeCount];

// The order in which the writer tries the per-type blocks of a device; with a
// translation that gives two types one text, both blocks are written in this
// order. It is nameTestOrder with one swap: the writer tries "Persiana
// gradhermetic" before "Control temperatura", the name tests the other way
// round. Files written so far follow it, so it stays.
extern const DevType writerBlockOrder[TypeCount];

// The types that share an exported key ("television", "multimedia",
// "generic_intercom", "ip_camera"). A file names the second type through its
// told-apart pair (for instance "moduleTYPE" "Global Cache"); any other value,
// or none, means the first.
struct SharedKey
{
    DevType first;
    DevType second;
};
inline constexpr SharedKey sharedKeys[] = {
    { TvIrt, TvGc }, { MmIrt, MmGc }, { MobotixKnx, AxisKnx }, { Mobotix, Axis },
};

} // namespace catalogue
