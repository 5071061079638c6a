#include "writertables.h"

#include "model/devicefields.h"
#include "placeholders.h"

#include <array>

namespace configwriter::tables {

using namespace catalogue;
using namespace devicefields;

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

Pair field(const char *key, FieldId id, const QString &ifEmpty = QString())
{
    return field(key, memberOf(id), ifEmpty);
}

std::vector<Pair> networkPairs(bool withDoorOpener)
{
    std::vector<Pair> pairs{
        field("destinationIP", NetworkAddress),
        field("externalPORT", NetworkPort),
        field("username", NetworkUser),
        field("password", NetworkPassword),
    };
    if (withDoorOpener)
        pairs.push_back(address("open_door", D1bit));
    return pairs;
}

// The generic control's values and texts, value before text. The fourth and
// fifth values get "1000" when empty whatever the gate of their triple said:
// the block's own fill, before its first pair.
std::vector<Pair> genericPairs()
{
    static const char *const keys[GenericValueCount][2] = {
        { "first_value", "first_text" }, { "second_value", "second_text" }, { "third_value", "third_text" },
        { "fourth_value", "fourth_text" }, { "fifth_value", "fifth_text" },
    };
    std::vector<Pair> pairs{ address("generic_adr", D1bit) };
    for (int i = 0; i < GenericValueCount; ++i) {
        pairs.push_back(field(keys[i][0], genericValues[i].value, i >= 3 ? noValue() : QString()));
        pairs.push_back(field(keys[i][1], genericValues[i].text));
    }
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
    t[FcExit] = { address("general_off", D1bit), field("general_val", SentValue) };
    t[FcBlind] = t[FcExit];
    t[FcSim] = { address("general_sim", D1bit), field("general_val", SentValue) };
    t[KnxScene] = { address("scene_dir", D1bit), field("scene_num", SentValue) };
    t[Clima] = { address("mode_dir", D1bit), address("block_dir", Dres1bit),
                 address("status_dir", D8bit) };
    t[Rgb] = { address("r_position", D1bit), address("g_position", Dres1bit),
               address("b_position", D8bit), address("r_status", Dres8bit),
               address("g_status", Camp5), address("b_status", Camp6),
               address("left_image", Camp7), address("right_image", Camp8) };
    t[GradBlind] = { address("open_dir", D1bit), address("close_dir", Dres1bit) };
    t[ContCelsius] = { address("status_celsius", D1bit), address("act_celsius", Dres1bit),
                       rangeFlag("range_extended") };
    t[GenOneByte] = genericPairs();
    t[ClimaOneBit] = { address("confort_dir", D1bit), address("standby_dir", Dres1bit),
                       address("night_dir", D8bit), address("extremes_dir", Dres8bit),
                       address("block_dir", Camp5), address("status_dir", Camp6) };
    t[ContCelsiusJung] = { address("act_celsius", D1bit), address("status_celsius", Dres1bit),
                           address("setpoint_celsius", D8bit) };
    t[TvIrt] = t[TvGc] = multimediaPairs(true);
    t[MmIrt] = t[MmGc] = multimediaPairs(false);
    t[TechAlarm] = { address("status_alarm", D1bit) };
    t[Tkm] = { field("destinationIP", NetworkAddress), field("destinationPORT", NetworkPort) };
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

namespace {

Fill fill(When when, TypeMask types, FieldId id, const QString &value)
{
    return { types, memberOf(id), value, when };
}
Fill always(TypeMask types, FieldId id, const QString &value) { return fill(When::Always, types, id, value); }
Fill ifEmpty(TypeMask types, FieldId id, const QString &value) { return fill(When::IfEmpty, types, id, value); }
Fill ifAbove255(TypeMask types, FieldId id, const QString &value) { return fill(When::IfAbove255, types, id, value); }

// The generic control's values in the triple, each set to "1000" when empty
// or above one byte.
std::vector<Fill> genericValuesOf(TripleId triple)
{
    std::vector<Fill> fills;
    for (const ValueWithText &v : genericValues) {
        if (fields[v.value].triple == triple)
            fills.push_back(fill(When::IfEmptyOrAbove255, bit(GenOneByte), v.value, noValue()));
    }
    return fills;
}

std::vector<Fill> operator+(std::vector<Fill> a, const std::vector<Fill> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A triple that holds a group address: unless usable as one (main and
// middle up to WrittenMainMiddle), its fills run and, for a device of none of
// `keepOwn`, the no-address placeholder goes in.
Step groupAddress(TripleId gate, TypeMask keepOwn = 0, std::vector<Fill> fills = {})
{
    return { gate, WrittenMainMiddle, keepOwn, true, std::move(fills) };
}

// A triple that some types use for one-byte values (every part up to
// ByteLimit): unless usable, only its fills run.
Step byteValues(TripleId gate, std::vector<Fill> fills)
{
    return { gate, ByteLimit, 0, false, std::move(fills) };
}

// Fills that run whatever the triples hold.
Step unconditional(std::vector<Fill> fills)
{
    return { TripleCount, 0, 0, false, std::move(fills) };
}

} // namespace

const std::vector<Step> &normalisationSteps()
{
    const QString zero = QStringLiteral("0");
    const QString full = QString::number(ByteLimit);
    // Each step sees the fields as the steps before left them.
    static const std::vector<Step> steps = {
        groupAddress(D1bit),
        // The general functions keep their on/off value or scene number here.
        groupAddress(Dres1bit, generalFunctions),
        // The temperature control keeps its range flag in this triple.
        groupAddress(D8bit, bit(ContCelsius), { ifEmpty(bit(ContCelsius), RangeFlag, zero) }),
        groupAddress(Dres8bit),
        groupAddress(Camp5, bit(GenOneByte), genericValuesOf(Camp5)),
        groupAddress(Camp6, bit(GenOneByte), genericValuesOf(Camp6)),
        // An RGB preset that is no colour is written as blue (the first)
        // and red (the second).
        byteValues(Camp7, std::vector<Fill>{ always(bit(Rgb), Camp7MSB, zero), always(bit(Rgb), Camp71, zero),
                                             always(bit(Rgb), Camp7LSB, full) }
                              + genericValuesOf(Camp7)
                              + std::vector<Fill>{ ifEmpty(bit(Tkm), NetworkAddress, QStringLiteral("192.168.1.201")),
                                                   ifEmpty(networkDevices, NetworkAddress, product()) }),
        byteValues(Camp8, { always(bit(Rgb), Camp8MSB, full), always(bit(Rgb), Camp81, zero),
                            always(bit(Rgb), Camp8LSB, zero),
                            ifEmpty(bit(Tkm), NetworkPort, QStringLiteral("80")),
                            ifEmpty(networkDevices, NetworkPort, product()),
                            ifEmpty(networkDevices, NetworkUser, product()),
                            ifEmpty(networkDevices, NetworkPassword, product()) }),
        // The scene number, whatever the triples hold.
        unconditional({ ifEmpty(bit(KnxScene), SentValue, zero), ifAbove255(bit(KnxScene), SentValue, full) }),
    };
    return steps;
}

} // namespace configwriter::tables
