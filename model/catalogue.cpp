/*
 * Holds the fixed catalogue of device types and families and converts between internal keys,
 * translated display names, export keys and family names. Every lookup by display name goes
 * through a cache that translated() builds lazily from the types table, nameTestOrder and
 * familyTestOrder. An application-wide event filter drops that cache on any LanguageChange event,
 * and the next lookup rebuilds it. Internal keys use a separate, untranslated hash built once. An
 * unknown name or key yields an empty string or an empty mask, never an error.
 */
#include "catalogue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>

#include <array>

namespace catalogue {

// Each row gives the type, its family, a translatable display name, the internal key, the export
// key, and the optional pair that tells apart types sharing an export key, then an icon. For
// example, TvIrt and TvGc both export as "television" and differ by "moduleTYPE". The source
// strings use the "Morvane" context, so translate() finds them.
const TypeInfo types[TypeCount] = {
    { Light, Lights, QT_TRANSLATE_NOOP("Morvane", "Luz simple"), "light", "light", nullptr, nullptr, "light.png" },
    { Dimmer, Lights, QT_TRANSLATE_NOOP("Morvane", "Luz regulable"), "dimmer", "dimmer", nullptr, nullptr, "dimmer.png" },
    { Rgb, Lights, QT_TRANSLATE_NOOP("Morvane", "Luz RGB"), "rgb", "rgb", nullptr, nullptr, "rgb.png" },
    { BoolControl, GenericControls, QT_TRANSLATE_NOOP("Morvane", "Control 1 bit"), "bool_control", "bool_control", nullptr, nullptr, "onoff.png" },
    { GenOneByte, GenericControls, QT_TRANSLATE_NOOP("Morvane", "Control genérico 1byte"), "gen_onebyte", "gen_onebyte", nullptr, nullptr, "generic 1 byte.png" },
    { Blind, Blinds, QT_TRANSLATE_NOOP("Morvane", "Persiana simple"), "blind", "blind", nullptr, nullptr, "blind.png" },
    { RegBlind, Blinds, QT_TRANSLATE_NOOP("Morvane", "Persiana regulable"), "reg_blind", "reg_blind", nullptr, nullptr, "regBlind.png" },
    { GradBlind, Blinds, QT_TRANSLATE_NOOP("Morvane", "Persiana gradhermetic"), "grad_blind", "grad_blind", nullptr, nullptr, "gradhermetic.png" },
    { ClimaOneBit, ClimateControls, QT_TRANSLATE_NOOP("Morvane", "Control clima (con 1 bit)"), "clima_control_onebit", "clima_control_onebit", nullptr, nullptr, "clima.png" },
    { Clima, ClimateControls, QT_TRANSLATE_NOOP("Morvane", "Control clima"), "clima_control", "clima_control", nullptr, nullptr, "clima.png" },
    { ContCelsius, ClimateControls, QT_TRANSLATE_NOOP("Morvane", "Control temperatura"), "cont_celsius", "cont_celsius", nullptr, nullptr, "control temp.png" },
    { ContCelsiusJung, ClimateControls, QT_TRANSLATE_NOOP("Morvane", "Control temperatura termostato Jung"), "cont_celsius_jung", "cont_celsius_jung", nullptr, nullptr, "control temp.png" },
    { VisuCelsius, ClimateDisplays, QT_TRANSLATE_NOOP("Morvane", "Visor temperatura"), "visu_celsius", "visu_celsius", nullptr, nullptr, "temperatura.png" },
    { VisuWind, ClimateDisplays, QT_TRANSLATE_NOOP("Morvane", "Visor viento"), "visu_wind", "visu_wind", nullptr, nullptr, "wind.png" },
    { VisuLight, ClimateDisplays, QT_TRANSLATE_NOOP("Morvane", "Visor luminosidad"), "visu_light", "visu_light", nullptr, nullptr, "brightness.png" },
    { VisuRain, ClimateDisplays, QT_TRANSLATE_NOOP("Morvane", "Visor lluvia"), "visu_rain", "visu_rain", nullptr, nullptr, "rain.png" },
    { VisuTwilight, ClimateDisplays, QT_TRANSLATE_NOOP("Morvane", "Visor crepuscular"), "visu_twilight", "visu_twilight", nullptr, nullptr, "crepuscular.png" },
    { FcExit, GeneralControls, QT_TRANSLATE_NOOP("Morvane", "Apagado general"), "fc_exit", "fc_exit", nullptr, nullptr, "exit_dev.png" },
    { FcBlind, GeneralControls, QT_TRANSLATE_NOOP("Morvane", "Bajar persianas"), "fc_blind", "fc_blind", nullptr, nullptr, "persianes avall.png" },
    { FcSim, GeneralControls, QT_TRANSLATE_NOOP("Morvane", "Simulador presencia"), "fc_sim", "fc_sim", nullptr, nullptr, "ghost.png" },
    { KnxScene, GeneralControls, QT_TRANSLATE_NOOP("Morvane", "Escena KNX"), "knx_scene", "knx_scene", nullptr, nullptr, "escenaKNX.png" },
    { TvIrt, MultimediaControls, QT_TRANSLATE_NOOP("Morvane", "Televisión - IRTrans"), "televisionIRT", "television", "moduleTYPE", "IRTrans", "fully_transparent.png" },
    { TvGc, MultimediaControls, QT_TRANSLATE_NOOP("Morvane", "Televisión - Global Caché"), "televisionGC", "television", "moduleTYPE", "Global Cache", "fully_transparent.png" },
    { MmIrt, MultimediaControls, QT_TRANSLATE_NOOP("Morvane", "Multimedia - IRTrans"), "multimediaIRT", "multimedia", "moduleTYPE", "IRTrans", "fully_transparent.png" },
    { MmGc, MultimediaControls, QT_TRANSLATE_NOOP("Morvane", "Multimedia - Global Caché"), "multimediaGC", "multimedia", "moduleTYPE", "Global Cache", "fully_transparent.png" },
    { TechAlarm, Alarms, QT_TRANSLATE_NOOP("Morvane", "Alarma técnica"), "technical_alarm", "technical_alarm", nullptr, nullptr, "fully_transparent.png" },
    { Tkm, DoorPhones, QT_TRANSLATE_NOOP("Morvane", "Videoportero TKM"), "tkm", "tkm", nullptr, nullptr, "fully_transparent.png" },
    { MobotixKnx, DoorPhones, QT_TRANSLATE_NOOP("Morvane", "Videoportero KNX - Mobotix"), "mobotix-knx", "generic_intercom", "subtype", "mobotix-knx", "fully_transparent.png" },
    { AxisKnx, DoorPhones, QT_TRANSLATE_NOOP("Morvane", "Videoportero KNX - Axis"), "axis-knx", "generic_intercom", "subtype", "axis-knx", "fully_transparent.png" },
    { Mobotix, IpCameras, QT_TRANSLATE_NOOP("Morvane", "Mobotix"), "mobotix", "ip_camera", "subtype", "mobotix", "fully_transparent.png" },
    { Axis, IpCameras, QT_TRANSLATE_NOOP("Morvane", "Axis"), "axis", "ip_camera", "subtype", "axis", "fully_transparent.png" },
};

// Indexed by Family; translated() translates these through the same context.
const char *const familyNames[FamilyCount] = {
    QT_TRANSLATE_NOOP("Morvane", "Luces"),
    QT_TRANSLATE_NOOP("Morvane", "Controles genéricos"),
    QT_TRANSLATE_NOOP("Morvane", "Persianas"),
    QT_TRANSLATE_NOOP("Morvane", "Controles climáticos"),
    QT_TRANSLATE_NOOP("Morvane", "Visores climáticos"),
    QT_TRANSLATE_NOOP("Morvane", "Controles generales"),
    QT_TRANSLATE_NOOP("Morvane", "Controles multimedia"),
    QT_TRANSLATE_NOOP("Morvane", "Alarmas"),
    QT_TRANSLATE_NOOP("Morvane", "Videoporteros"),
    QT_TRANSLATE_NOOP("Morvane", "Cámaras IP"),
};

// Sets the insertion order for exportKeyByName. On a duplicate display name the later type
// overwrites the earlier one, so a type placed later here wins.
const DevType nameTestOrder[TypeCount] = {
    Light, Dimmer, Blind, RegBlind, VisuCelsius, VisuWind, VisuLight, VisuRain, VisuTwilight,
    BoolControl, FcExit, FcBlind, FcSim, KnxScene, Clima, Rgb, ContCelsius, GradBlind,
    GenOneByte, ClimaOneBit, ContCelsiusJung, TvIrt, TvGc, MmIrt, MmGc, TechAlarm, Tkm,
    MobotixKnx, AxisKnx, Mobotix, Axis,
};

// Lists every type once. It differs from nameTestOrder only in putting GradBlind before
// ContCelsius.
const DevType writerBlockOrder[TypeCount] = {
    Light, Dimmer, Blind, RegBlind, VisuCelsius, VisuWind, VisuLight, VisuRain, VisuTwilight,
    BoolControl, FcExit, FcBlind, FcSim, KnxScene, Clima, Rgb, GradBlind, ContCelsius,
    GenOneByte, ClimaOneBit, ContCelsiusJung, TvIrt, TvGc, MmIrt, MmGc, TechAlarm, Tkm,
    MobotixKnx, AxisKnx, Mobotix, Axis,
};

namespace {

// Sets the insertion order for familyByName. If one display name belongs to types of two families,
// the family placed later here wins.
constexpr std::array<Family, FamilyCount> familyTestOrder = {
    Lights, Blinds, ClimateDisplays, GenericControls, ClimateControls,
    GeneralControls, MultimediaControls, Alarms, DoorPhones, IpCameras,
};

// Translations are looked up once per translator change: the writer and
// reader test a device's type several times per device.
struct Translated
{
    // Cleared by LanguageWatcher; translated() rebuilds everything while this is false.
    bool valid = false;
    QString typeNames[TypeCount];
    QString familyNames[FamilyCount];
    // A mask rather than one type: types whose names translate to the same text merge by OR into
    // one entry.
    QHash<QString, TypeMask> typesByName;
    QHash<QString, QString> exportKeyByName;
    QHash<QString, QString> familyByName;
};

// A function-local static, so the cache is built on first use and not at program start.
Translated &translatedCache()
{
    static Translated cache;
    return cache;
}

class LanguageWatcher : public QObject
{
public:
    // An event filter on the application object sees events for every object, so any
    // LanguageChange marks the cache stale. The event is still passed on unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            translatedCache().valid = false;
        return QObject::eventFilter(watched, event);
    }
};

// Installs the watcher once per application instance. Before any QCoreApplication exists it does
// nothing, and a later call retries. If the application is destroyed, the QPointer becomes null,
// so a new application gets its own watcher.
void watchLanguage()
{
    static QPointer<QCoreApplication> watchedApp;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || watchedApp == app)
        return;
    watchedApp = app;
    auto *watcher = new LanguageWatcher;
    // Parenting to the application deletes the watcher together with it.
    watcher->setParent(app);
    app->installEventFilter(watcher);
}

const Translated &translated()
{
    watchLanguage();
    Translated &c = translatedCache();
    if (c.valid)
        return c;
    // Resetting to a fresh value empties the old hashes, so names from the previous language
    // cannot linger. References already handed out point at this same object and see the rebuilt
    // contents.
    c = Translated();
    for (const TypeInfo &info : types) {
        c.typeNames[info.type] = translate(info.name);
        c.typesByName[c.typeNames[info.type]] |= bit(info.type);
    }
    for (int f = 0; f < FamilyCount; ++f)
        c.familyNames[f] = translate(catalogue::familyNames[f]);
    // Indexes types by DevType, so it depends on each row of types sitting at the index of its own
    // type.
    for (DevType t : nameTestOrder)
        c.exportKeyByName.insert(c.typeNames[t], QString::fromLatin1(types[t].exportKey));
    for (Family f : familyTestOrder) {
        for (const TypeInfo &info : types) {
            if (info.family == f)
                c.familyByName.insert(c.typeNames[info.type], c.familyNames[f]);
        }
    }
    c.valid = true;
    return c;
}

// Keys are not translated, so this hash is built once and never invalidated.
const QHash<QString, DevType> &typeKeys()
{
    static const QHash<QString, DevType> keys = [] {
        QHash<QString, DevType> h;
        for (const TypeInfo &info : types)
            h.insert(QString::fromLatin1(info.key), info.type);
        return h;
    }();
    return keys;
}

} // namespace

// Returns the source text unchanged when no installed translator has an entry for it.
QString translate(const char *source)
{
    return QCoreApplication::translate("Morvane", source);
}

QString typeName(DevType type)
{
    return translated().typeNames[type];
}

QString familyName(Family family)
{
    return translated().familyNames[family];
}

// Follows the row order of the types table, not nameTestOrder.
QList<DevType> typesOfFamily(Family family)
{
    QList<DevType> list;
    for (const TypeInfo &info : types) {
        if (info.family == family)
            list.append(info.type);
    }
    return list;
}

// Returns 0 for an unknown name, because QHash::value default-constructs the mask.
TypeMask typesNamed(const QString &display)
{
    return translated().typesByName.value(display);
}

// Maps an internal key to the current display name. For example, "televisionIRT" gives the
// translation of "Televisión - IRTrans", and an unknown key gives an empty string.
QString selectDevType(const QString &key)
{
    const auto it = typeKeys().constFind(key);
    return it == typeKeys().constEnd() ? QString() : typeName(*it);
}

// Maps a display name to its export key. For example, "Televisión - IRTrans" gives "television",
// and an unknown name gives an empty string.
QString selectPlistDevType(const QString &display)
{
    return translated().exportKeyByName.value(display);
}

// Maps a type's display name to the translated name of its family. An unknown name gives an empty
// string.
QString selectFamilyDevType(const QString &display)
{
    return translated().familyByName.value(display);
}

} // namespace catalogue
