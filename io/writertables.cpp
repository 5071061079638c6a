#include "writertables.h"

#include "model/devicefields.h"
#include "placeholders.h"

#include <array>

namespace configwriter::tables {

using namespace catalogue;

namespace {

constexpr TypeMask generalFunctions = bit(KnxScene) | bit(FcSim) | bit(FcBlind) | bit(FcExit);
constexpr TypeMask networkDevices = bit(MobotixKnx) | bit(AxisKnx) | bit(Mobotix) | bit(Axis);

QString noValue() { return placeholders::text(placeholders::noValue); }
QString product() { return placeholders::text(placeholders::product); }

Pair address(const char *key, TripleId triple)
{
    Pair p(key, Form::Address);
    p.triple = triple;
    return p;
}

Pair field(const char *key, QString dev_type::*member, const QString &ifEmpty = QString())
{
    Pair p(key, Form::Field);
    p.field = member;
    p.text = ifEmpty;
    return p;
}

Pair literal(const char *key, const char *text)
{
    Pair p(key, Form::Literal);
    p.text = QString::fromLatin1(text);
    return p;
}

Pair rangeFlag(const char *key)
{
    return Pair(key, Form::RangeFlag);
}

// The icon, then the gateway's fields in index order, which is the file's order.
std::vector<Pair> multimediaPairs(bool television)
{
    std::vector<Pair> pairs{ field("image", &dev_type::icon) };
    for (int index = 0; index < devicefields::MultimediaFieldCount; ++index) {
        const devicefields::MultimediaField &f = devicefields::multimediaFields[index];
        const char *key = television ? f.televisionKey : f.multimediaKey;
        if (!key)
            continue;
        Pair p(key, Form::Multimedia);
        p.index = index;
        p.text = placeholders::text(placeholders::noCode);
        pairs.push_back(p);
    }
    return pairs;
}

std::vector<Pair> networkPairs(bool withDoorOpener)
{
    std::vector<Pair> pairs{
        field("destinationIP", &dev_type::camp71),
        field("externalPORT", &dev_type::camp8MSB),
        field("username", &dev_type::camp81),
        field("password", &dev_type::camp8LSB),
    };
    if (withDoorOpener)
        pairs.push_back(address("open_door", D1bit));
    return pairs;
}

std::array<std::vector<Pair>, TypeCount> buildPairs()
{
    std::array<std::vector<Pair>, TypeCount> t;
    t[Light] = { address("switch", D1bit), address("status_light", Dres1bit) };
    t[Dimmer] = { address("switch", D1bit), address("position", Dres1bit),
                  address("status_dimmer", D8bit) };
    t[Blind] = { address("stop", D1bit), address("direction", Dres1bit) };
    t[RegBlind] = { address("stop", D1bit), address("direction", Dres1bit),
                    address("status_blind", D8bit), address("position", Dres8bit) };
    t[VisuCelsius] = { address("status_celsius", D1bit) };
    t[VisuWind] = { address("status_wind", D1bit) };
    t[VisuLight] = { address("status_light", D1bit) };
    t[VisuRain] = { address("status_rain", D1bit) };
    t[VisuTwilight] = { address("status_twilight", D1bit) };
    t[BoolControl] = { address("switch", D1bit), address("status_switch", Dres1bit) };
    t[FcExit] = { address("general_off", D1bit), field("general_val", &dev_type::dres1bitMSB) };
    t[FcBlind] = t[FcExit];
    t[FcSim] = { address("general_sim", D1bit), field("general_val", &dev_type::dres1bitMSB) };
    t[KnxScene] = { address("scene_dir", D1bit), field("scene_num", &dev_type::dres1bitMSB) };
    t[Clima] = { address("mode_dir", D1bit), address("block_dir", Dres1bit),
                 address("status_dir", D8bit) };
    t[Rgb] = { address("r_position", D1bit), address("g_position", Dres1bit),
               address("b_position", D8bit), address("r_status", Dres8bit),
               address("g_status", Camp5), address("b_status", Camp6),
               address("left_image", Camp7), address("right_image", Camp8) };
    t[GradBlind] = { address("open_dir", D1bit), address("close_dir", Dres1bit) };
    t[ContCelsius] = { address("status_celsius", D1bit), address("act_celsius", Dres1bit),
                       rangeFlag("range_extended") };
    // The fourth and fifth values get "1000" when empty whatever the gate of
    // their triple said: the block's own fill, before its first pair.
    t[GenOneByte] = { address("generic_adr", D1bit),
                      field("first_value", &dev_type::camp5LSB),
                      field("first_text", &dev_type::camp51),
                      field("second_value", &dev_type::camp5MSB),
                      field("second_text", &dev_type::camp6LSB),
                      field("third_value", &dev_type::camp61),
                      field("third_text", &dev_type::camp6MSB),
                      field("fourth_value", &dev_type::camp7LSB, noValue()),
                      field("fourth_text", &dev_type::camp71),
                      field("fifth_value", &dev_type::camp7MSB, noValue()),
                      field("fifth_text", &dev_type::camp8LSB) };
    t[ClimaOneBit] = { address("confort_dir", D1bit), address("standby_dir", Dres1bit),
                       address("night_dir", D8bit), address("extremes_dir", Dres8bit),
                       address("block_dir", Camp5), address("status_dir", Camp6) };
    t[ContCelsiusJung] = { address("act_celsius", D1bit), address("status_celsius", Dres1bit),
                           address("setpoint_celsius", D8bit) };
    t[TvIrt] = t[TvGc] = multimediaPairs(true);
    t[MmIrt] = t[MmGc] = multimediaPairs(false);
    t[TechAlarm] = { address("status_alarm", D1bit) };
    t[Tkm] = { field("destinationIP", &dev_type::camp71),
               field("destinationPORT", &dev_type::camp8MSB) };
    t[MobotixKnx] = t[AxisKnx] = networkPairs(true);
    t[Mobotix] = t[Axis] = networkPairs(false);

    // Types that share an exported key start with the pair that tells them
    // apart ("moduleTYPE", "subtype"); the catalogue holds it.
    for (const TypeInfo &info : types) {
        if (info.toldApartBy)
            t[info.type].insert(t[info.type].begin(), literal(info.toldApartBy, info.toldApartValue));
    }
    return t;
}

} // namespace

const std::vector<Pair> &pairsOf(DevType type)
{
    static const std::array<std::vector<Pair>, TypeCount> pairs = buildPairs();
    return pairs[type];
}

const std::vector<Step> &normalisationSteps()
{
    constexpr When Always = When::Always;
    constexpr When IfAbove255 = When::IfAbove255;
    constexpr When IfEmpty = When::IfEmpty;
    constexpr When IfEmptyOrAbove255 = When::IfEmptyOrAbove255;
    // Each step sees the fields as the steps before left them.
    static const std::vector<Step> steps = {
        { D1bit, 16, 0, true, {} },
        // The general functions keep their on/off value or scene number here.
        { Dres1bit, 16, generalFunctions, true, {} },
        // The temperature control keeps its range flag in d8bitMSB.
        { D8bit, 16, bit(ContCelsius), true,
          { { bit(ContCelsius), &dev_type::d8bitMSB, QStringLiteral("0"), IfEmpty } } },
        { Dres8bit, 16, 0, true, {} },
        { Camp5, 16, bit(GenOneByte), true,
          { { bit(GenOneByte), &dev_type::camp5LSB, noValue(), IfEmptyOrAbove255 },
            { bit(GenOneByte), &dev_type::camp5MSB, noValue(), IfEmptyOrAbove255 } } },
        { Camp6, 16, bit(GenOneByte), true,
          { { bit(GenOneByte), &dev_type::camp61, noValue(), IfEmptyOrAbove255 } } },
        { Camp7, 255, 0, false,
          { { bit(Rgb), &dev_type::camp7MSB, QStringLiteral("0"), Always },
            { bit(Rgb), &dev_type::camp71, QStringLiteral("0"), Always },
            { bit(Rgb), &dev_type::camp7LSB, QStringLiteral("255"), Always },
            { bit(GenOneByte), &dev_type::camp7LSB, noValue(), IfEmptyOrAbove255 },
            { bit(GenOneByte), &dev_type::camp7MSB, noValue(), IfEmptyOrAbove255 },
            { bit(Tkm), &dev_type::camp71, QStringLiteral("192.168.1.201"), IfEmpty },
            { networkDevices, &dev_type::camp71, product(), IfEmpty } } },
        { Camp8, 255, 0, false,
          { { bit(Rgb), &dev_type::camp8MSB, QStringLiteral("255"), Always },
            { bit(Rgb), &dev_type::camp81, QStringLiteral("0"), Always },
            { bit(Rgb), &dev_type::camp8LSB, QStringLiteral("0"), Always },
            { bit(Tkm), &dev_type::camp8MSB, QStringLiteral("80"), IfEmpty },
            { networkDevices, &dev_type::camp8MSB, product(), IfEmpty },
            { networkDevices, &dev_type::camp81, product(), IfEmpty },
            { networkDevices, &dev_type::camp8LSB, product(), IfEmpty } } },
        // The scene number, whatever the triples hold.
        { TripleCount, 0, 0, false,
          { { bit(KnxScene), &dev_type::dres1bitMSB, QStringLiteral("0"), IfEmpty },
            { bit(KnxScene), &dev_type::dres1bitMSB, QStringLiteral("255"), IfAbove255 } } },
    };
    return steps;
}

} // namespace configwriter::tables
