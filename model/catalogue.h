#pragma once

#include <QList>
#include <QString>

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

// Translation in the window's context; the source text itself without a translator.
QString tr(const char *source);

QString typeName(DevType type);   // translated display name
QString familyName(Family family);

// The types of a family in the order of the type combo.
QList<DevType> typesOfFamily(Family family);

// Which types a display text names, as a bit set over DevType. Normally one
// bit at most; a translation that gives two types one text sets both.
using TypeMask = quint32;
constexpr TypeMask bit(DevType type) { return TypeMask(1) << type; }
TypeMask typesNamed(const QString &display);              // by translated name
TypeMask typesNamedUntranslated(const QString &display);  // by Spanish source name
inline bool named(TypeMask mask, DevType type) { return mask & bit(type); }

// The three mapping slots of the window; a text outside the catalogue gives a null string.
QString selectDevType(const QString &key);
QString selectPlistDevType(const QString &display);
QString selectFamilyDevType(const QString &display);

// Drops the cached translations; done automatically when a translator is
// installed or removed.
void invalidateTranslations();

} // namespace catalogue
