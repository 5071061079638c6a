/*
 * Holds the constant tables that the configuration reader follows for each device dictionary.
 * keyRows gives every key an action: store the value at once into a destination, save it under a
 * Saved slot, or take it as the device type. findKey finds a key's row through an open-addressing
 * table built on first use. After "type", routingPasses run in order, and routeRows, found per
 * Saved slot by routeRowsOf, send each saved value to the destination of the device's type.
 * mergedKeys and lateResolutions come from sharedKeys, and the reversal tables list placeholder
 * values that become empty fields again.
 */
#include "readertables.h"

#include "model/devicefields.h"
#include "placeholders.h"

#include <array>

namespace configreader::tables {

using namespace catalogue;
using namespace devicefields;

namespace {

// A stored key carries its destination and the NotSaved slot.
constexpr KeyRow store(const char *key, Destination destination)
{
    return { key, Action::Store, destination, NotSaved };
}

// A saved key's destination is the fixed Whole/TripleCount entry; where its value goes is chosen
// after "type" from routeRows by the device's type.
constexpr KeyRow save(const char *key, Saved saved)
{
    return { key, Action::Save, Destination{ Put::Whole, Field{}, TripleCount }, saved };
}

// The multimedia slot a key stands for on a television or a general
// multimedia device; a key the field table does not know fails the build.
constexpr int tv(const char *key)
{
    const int index = devicefields::televisionIndexOf(key);
    return index >= 0 ? index : throw "no television key";
}

constexpr int mmd(const char *key)
{
    const int index = devicefields::multimediaIndexOf(key);
    return index >= 0 ? index : throw "no multimedia key";
}

// Destinations into one whole multimedia slot, indexed by the television or the multimedia field
// index of the key.
constexpr Destination toTv(const char *key) { return wholeMm(tv(key)); }
constexpr Destination toMm(const char *key) { return wholeMm(mmd(key)); }
// Destinations into the value or the text member of the i-th generic triple; the rows below use i
// from 0 to 4.
constexpr Destination genericValue(int i) { return whole(memberOf(genericValues[i].value)); }
constexpr Destination genericText(int i) { return whole(memberOf(genericValues[i].text)); }

// Both kinds keep the gateway's ports in the same slots, so one row serves both.
static_assert(tv("destinationPORT") == mmd("destinationPORT"));
static_assert(tv("destinationExternalPORT") == mmd("destinationExternalPORT"));

// Type groups shared by the route rows, the passes and the reversal tables below.
constexpr TypeMask Television = bit(TvGc) | bit(TvIrt);
constexpr TypeMask Multimedia = bit(MmGc) | bit(MmIrt);
constexpr TypeMask Cameras = bit(Mobotix) | bit(Axis);
constexpr TypeMask KnxDoorPhones = bit(MobotixKnx) | bit(AxisKnx);

} // namespace

// A row's position is the number findKey returns for its key. Several keys share one destination:
// "switch", "mode_dir" and "open_door", among others, all store through split(D1bit). Save rows
// name only their Saved slot, and "type" is the one row with its own action.
constexpr KeyRow keyRows[] = {
    store("name", whole(&dev_type::name)),
    store("switch", split(D1bit)), store("mode_dir", split(D1bit)), store("r_position", split(D1bit)),
    store("open_dir", split(D1bit)), store("generic_adr", split(D1bit)), store("confort_dir", split(D1bit)),
    store("open_door", split(D1bit)),
    save("stop", SavedStop),
    save("status_celsius", SavedStatusCelsius),
    save("act_celsius", SavedActCelsius),
    store("range_extended", flag(memberOf(RangeFlag))),
    save("status_light", SavedStatusLight),
    save("position", SavedPosition),
    store("r_status", split(Dres8bit)), store("extremes_dir", split(Dres8bit)),
    save("block_dir", SavedBlockDir),
    store("direction", split(Dres1bit)),
    store("status_switch", split(Dres1bit)), store("standby_dir", split(Dres1bit)),
    store("status_dimmer", split(D8bit)), store("setpoint_celsius", split(D8bit)),
    save("status_dir", SavedStatusDir),
    store("status_blind", split(D8bit)), store("b_position", split(D8bit)), store("night_dir", split(D8bit)),
    store("status_wind", split(D1bit)), store("status_rain", split(D1bit)), store("status_twilight", split(D1bit)),
    store("general_off", split(D1bit)), store("general_sim", split(D1bit)), store("scene_dir", split(D1bit)),
    // The on/off value or scene number: the rest of the triple stays as it is.
    store("general_val", whole(memberOf(SentValue))), store("scene_num", whole(memberOf(SentValue))),
    store("g_status", split(Camp5)),
    store("b_status", split(Camp6)),
    store("left_image", split(Camp7)),
    store("right_image", split(Camp8)),
    store("g_position", split(Dres1bit)), store("close_dir", split(Dres1bit)),
    // The generic one-byte control keeps its values and texts in the last four triples.
    store("first_value", genericValue(0)), store("first_text", genericText(0)),
    store("second_value", genericValue(1)), store("second_text", genericText(1)),
    store("third_value", genericValue(2)), store("third_text", genericText(2)),
    store("fourth_value", genericValue(3)), store("fourth_text", genericText(3)),
    store("fifth_value", genericValue(4)), store("fifth_text", genericText(4)),
    { "type", Action::Type, Destination{ Put::Whole, Field{}, TripleCount }, NotSaved },
    store("image", whole(&dev_type::icon)),
    save("destinationIP", SavedDestinationIP),
    save("destinationPORT", SavedDestinationPORT),
    store("destinationLED", toTv("destinationLED")),
    store("remote", toTv("remote")),
    store("eject", toTv("eject")),
    store("power", toTv("power")),
    store("av", toTv("av")),
    // The digit keys only a television writes land in its slots for every type.
    store("one", toTv("one")), store("two", toTv("two")), store("three", toTv("three")),
    store("four", toTv("four")), store("five", toTv("five")), store("six", toTv("six")),
    store("seven", toTv("seven")), store("eight", toTv("eight")), store("nine", toTv("nine")),
    store("zero", toTv("zero")),
    save("channelUP", SavedChannelUP),
    save("channelDW", SavedChannelDW),
    save("mute", SavedMute),
    save("volumeUP", SavedVolumeUP),
    save("volumeDW", SavedVolumeDW),
    store("guide", toTv("guide")), store("return", toTv("return")), store("info", toTv("info")),
    store("exit", toTv("exit")),
    save("ok", SavedOk),
    save("up", SavedUp),
    save("down", SavedDown),
    save("left", SavedLeft),
    save("right", SavedRight),
    store("red", toTv("red")), store("blue", toTv("blue")), store("green", toTv("green")),
    store("yellow", toTv("yellow")),
    save("skipR", SavedSkipR),
    save("skipL", SavedSkipL),
    save("play", SavedPlay),
    save("rec", SavedRec),
    save("pause", SavedPause),
    save("backward", SavedBackward),
    save("forward", SavedForward),
    save("destinationExternalPORT", SavedDestinationExternalPORT),
    store("status_alarm", split(D1bit)),
    save("moduleTYPE", SavedModuleTYPE),
    store("externalPORT", whole(memberOf(NetworkPort))),
    store("username", whole(memberOf(NetworkUser))),
    store("password", whole(memberOf(NetworkPassword))),
    save("subtype", SavedSubtype),
};
const int keyRowCount = int(std::size(keyRows));

namespace {

// Every key of every device is looked up, so the lookup is a small open
// addressing table on a cheap hash rather than a QHash, whose string hash
// costs more than the rest of handling a pair.
constexpr int KeySlots = 256;  // a power of two, well above the key count

// This is 32-bit FNV-1a over UTF-16 units, so a key built from Latin-1 and the same text read from
// the file hash alike. Only the low eight bits pick a slot.
quint32 keyHash(QStringView text)
{
    quint32 h = 2166136261u;  // FNV-1a over the UTF-16 units
    for (QChar c : text)
        h = (h ^ c.unicode()) * 16777619u;
    return h;
}

// A slot whose row is -1 is empty.
struct KeySlot
{
    QString text;
    int row = -1;
};

} // namespace

// The table is built once, on the first call, by giving each row the slot of its hash or the next
// free one after it.
int findKey(QStringView text)
{
    static const std::array<KeySlot, KeySlots> table = [] {
        std::array<KeySlot, KeySlots> t;
        for (int row = 0; row < keyRowCount; ++row) {
            const QString key = QString::fromLatin1(keyRows[row].key);
            quint32 i = keyHash(key) & (KeySlots - 1);
            // A taken slot sends the key on to the next one, wrapping after 255: a key hashing to
            // slot 17 while 17 is taken goes to 18. This loop, and the lookup below, end only
            // because the hundred or so keys leave most of the 256 slots empty, so adding keys
            // must keep free slots.
            while (t[i].row >= 0)
                i = (i + 1) & (KeySlots - 1);
            t[i] = KeySlot{ key, row };
        }
        return t;
    }();
    // Lookup walks the same path as the build did. It returns the row whose text matches, or -1 at
    // the first empty slot, so an unknown key gives -1.
    for (quint32 i = keyHash(text) & (KeySlots - 1);; i = (i + 1) & (KeySlots - 1)) {
        const KeySlot &slot = table[i];
        if (slot.row < 0 || slot.text == text)
            return slot.row;
    }
}

// Gives, by device type, where each saved value goes. One Saved slot may have several rows:
// SavedStop goes to the television or multimedia "stop" slot, or for blinds to split(D1bit). All
// rows of one Saved slot must stay next to each other, since routeRowsOf keeps only their first
// and last index. The port rows for television and multimedia both use toTv, which the
// static_asserts above allow.
constexpr RouteRow routeRows[] = {
    { SavedStop, Television, toTv("stop") },
    { SavedStop, Multimedia, toMm("stop") },
    { SavedStop, bit(Blind) | bit(RegBlind), split(D1bit) },
    { SavedStatusCelsius, bit(ContCelsiusJung), split(Dres1bit) },
    { SavedStatusCelsius, bit(ContCelsius) | bit(VisuCelsius), split(D1bit) },
    { SavedActCelsius, bit(ContCelsiusJung), split(D1bit) },
    { SavedActCelsius, bit(ContCelsius), split(Dres1bit) },
    { SavedStatusLight, bit(Light), split(Dres1bit) },
    { SavedStatusLight, bit(VisuLight), split(D1bit) },
    { SavedPosition, bit(Dimmer), split(Dres1bit) },
    { SavedPosition, bit(RegBlind), split(Dres8bit) },
    { SavedBlockDir, bit(Clima), split(Dres1bit) },
    { SavedBlockDir, bit(ClimaOneBit), split(Camp5) },
    { SavedStatusDir, bit(Clima), split(D8bit) },
    { SavedStatusDir, bit(ClimaOneBit), split(Camp6) },
    { SavedDestinationIP, Television, toTv("destinationIP") },
    { SavedDestinationIP, Multimedia, toMm("destinationIP") },
    { SavedDestinationIP, bit(Tkm) | Cameras | KnxDoorPhones, whole(memberOf(NetworkAddress)) },
    { SavedDestinationPORT, Television | Multimedia, toTv("destinationPORT") },
    { SavedDestinationPORT, bit(Tkm), whole(memberOf(NetworkPort)) },
    { SavedDestinationExternalPORT, Television | Multimedia, toTv("destinationExternalPORT") },
    { SavedChannelUP, Television, toTv("channelUP") }, { SavedChannelUP, Multimedia, toMm("channelUP") },
    { SavedChannelDW, Television, toTv("channelDW") }, { SavedChannelDW, Multimedia, toMm("channelDW") },
    { SavedMute, Television, toTv("mute") }, { SavedMute, Multimedia, toMm("mute") },
    { SavedVolumeUP, Television, toTv("volumeUP") }, { SavedVolumeUP, Multimedia, toMm("volumeUP") },
    { SavedVolumeDW, Television, toTv("volumeDW") }, { SavedVolumeDW, Multimedia, toMm("volumeDW") },
    { SavedOk, Television, toTv("ok") }, { SavedOk, Multimedia, toMm("ok") },
    { SavedUp, Television, toTv("up") }, { SavedUp, Multimedia, toMm("up") },
    { SavedDown, Television, toTv("down") }, { SavedDown, Multimedia, toMm("down") },
    { SavedLeft, Television, toTv("left") }, { SavedLeft, Multimedia, toMm("left") },
    { SavedRight, Television, toTv("right") }, { SavedRight, Multimedia, toMm("right") },
    { SavedSkipR, Television, toTv("skipR") }, { SavedSkipR, Multimedia, toMm("skipR") },
    { SavedSkipL, Television, toTv("skipL") }, { SavedSkipL, Multimedia, toMm("skipL") },
    { SavedPlay, Television, toTv("play") }, { SavedPlay, Multimedia, toMm("play") },
    { SavedRec, Television, toTv("rec") }, { SavedRec, Multimedia, toMm("rec") },
    { SavedPause, Television, toTv("pause") }, { SavedPause, Multimedia, toMm("pause") },
    { SavedBackward, Television, toTv("backward") }, { SavedBackward, Multimedia, toMm("backward") },
    { SavedForward, Television, toTv("forward") }, { SavedForward, Multimedia, toMm("forward") },
};
const int routeRowCount = int(std::size(routeRows));

// The ranges are computed once by walking the rows backwards. The first row met for a slot, its
// last one, sets end, and each row met moves begin down. SavedStop gives begin 0 and end 3, and
// SavedDestinationIP gives begin 15 and end 18. A slot with no rows, such as SavedModuleTYPE or
// SavedSubtype, keeps begin equal to end, an empty range.
const RowRange &routeRowsOf(Saved key)
{
    static const std::array<RowRange, SavedCount> ranges = [] {
        std::array<RowRange, SavedCount> r{};
        for (int i = routeRowCount - 1; i >= 0; --i) {
            RowRange &range = r[routeRows[i].key];
            if (range.begin == range.end)
                range.end = i + 1;
            range.begin = i;
        }
        return r;
    }();
    return ranges[key];
}

// The routing that follows "type". Within one dictionary a slot keeps the
// value written last. A key stored at once writes when it is read; a key
// whose slot depends on the type, read before "type", writes only here, so
// it wins over a stored key that stands between it and "type"
// ("channelUP", "one", "type" of a multimedia device leave channelUP's value
// in mm[8]). The passes run in this order, and where two of them filled one
// slot for the same type the later would win; no two do today (the reader's
// tests list every slot that two keys share, and say which keys a change
// adds or takes away). The order is the format's: the address keys, the
// remote's keys with "forward" first, then the gateways' and the door
// phones' network keys.
const RoutingPass routingPasses[] = {
    { SavedStop, Television },
    { SavedStop, Multimedia },
    { SavedStop, bit(Blind) | bit(RegBlind) },
    { SavedStatusCelsius, bit(ContCelsiusJung) | bit(ContCelsius) | bit(VisuCelsius) },
    { SavedActCelsius, bit(ContCelsiusJung) | bit(ContCelsius) },
    { SavedStatusLight, bit(Light) | bit(VisuLight) },
    { SavedPosition, bit(Dimmer) | bit(RegBlind) },
    { SavedBlockDir, bit(Clima) | bit(ClimaOneBit) },
    { SavedStatusDir, bit(Clima) | bit(ClimaOneBit) },
    { SavedForward, Television }, { SavedForward, Multimedia },
    { SavedBackward, Television }, { SavedBackward, Multimedia },
    { SavedPause, Television }, { SavedPause, Multimedia },
    { SavedRec, Television }, { SavedRec, Multimedia },
    { SavedPlay, Television }, { SavedPlay, Multimedia },
    { SavedSkipL, Television }, { SavedSkipL, Multimedia },
    { SavedSkipR, Television }, { SavedSkipR, Multimedia },
    { SavedRight, Television }, { SavedRight, Multimedia },
    { SavedLeft, Television }, { SavedLeft, Multimedia },
    { SavedDown, Television }, { SavedDown, Multimedia },
    { SavedUp, Television }, { SavedUp, Multimedia },
    { SavedOk, Television }, { SavedOk, Multimedia },
    { SavedVolumeUP, Television }, { SavedVolumeUP, Multimedia },
    { SavedVolumeDW, Television }, { SavedVolumeDW, Multimedia },
    { SavedMute, Television }, { SavedMute, Multimedia },
    { SavedChannelUP, Television }, { SavedChannelUP, Multimedia },
    { SavedChannelDW, Television }, { SavedChannelDW, Multimedia },
    { SavedDestinationExternalPORT, Television },
    { SavedDestinationExternalPORT, Multimedia },
    { SavedDestinationIP, Television | Multimedia },
    { SavedDestinationPORT, Television | Multimedia },
    { SavedDestinationIP, bit(Tkm) },
    { SavedDestinationPORT, bit(Tkm) },
    { SavedDestinationIP, Cameras | KnxDoorPhones },
};
const int routingPassCount = int(std::size(routingPasses));

namespace {

// Only the exact name "moduleTYPE" selects SavedModuleTYPE; any other name selects SavedSubtype.
Saved savedOf(const char *toldApartBy)
{
    return QLatin1String(toldApartBy) == QLatin1String("moduleTYPE") ? SavedModuleTYPE : SavedSubtype;
}

QString keyOf(DevType type)
{
    return QString::fromLatin1(types[type].key);
}

} // namespace

// Built once on the first call, with one entry per sharedKeys pair in the same order. Each entry
// takes the second type's export key, the Saved slot its toldApartBy names, its toldApartValue and
// its own key, then the first type's key.
const std::vector<MergedKey> &mergedKeys()
{
    static const std::vector<MergedKey> keys = [] {
        std::vector<MergedKey> k;
        for (const SharedKey &shared : sharedKeys) {
            const TypeInfo &second = types[shared.second];
            k.push_back({ QString::fromLatin1(second.exportKey), savedOf(second.toldApartBy),
                          QString::fromLatin1(second.toldApartValue), keyOf(shared.second),
                          keyOf(shared.first) });
        }
        return k;
    }();
    return keys;
}

// Also one entry per sharedKeys pair in the same order, so entry i here and entry i of mergedKeys
// describe the same pair. Each entry holds the Saved slot to look at, the first type, the value
// that picks the second type, and the second type's key.
const std::vector<LateResolution> &lateResolutions()
{
    static const std::vector<LateResolution> rules = [] {
        std::vector<LateResolution> r;
        for (const SharedKey &shared : sharedKeys) {
            const TypeInfo &second = types[shared.second];
            r.push_back({ savedOf(second.toldApartBy), shared.first,
                          QString::fromLatin1(second.toldApartValue), keyOf(shared.second) });
        }
        return r;
    }();
    return rules;
}

using namespace placeholders;

// These are the placeholder triples read back as empty. The four device triples count for any
// type, while Camp5 and Camp6 count only for the types named.
const TripleReversal tripleReversals[] = {
    { D1bit, AnyType, noAddressMain, noAddressMiddle, noAddressSub },
    { Dres1bit, AnyType, noAddressMain, noAddressMiddle, noAddressSub },
    { D8bit, AnyType, noAddressMain, noAddressMiddle, noAddressSub },
    { Dres8bit, AnyType, noAddressMain, noAddressMiddle, noAddressSub },
    { Camp5, bit(ClimaOneBit) | bit(Rgb), noAddressMain, noAddressMiddle, noAddressSub },
    { Camp6, bit(ClimaOneBit) | bit(Rgb), noAddressMain, noAddressMiddle, noAddressSub },
    // An RGB preset read as black stands for no preset.
    { Camp7, bit(Rgb), u"0", u"0", u"0" },
    { Camp8, bit(Rgb), u"0", u"0", u"0" },
};
const int tripleReversalCount = int(std::size(tripleReversals));

namespace {

// Field arrays built at compile time with static storage, so fieldReversals can point into them
// for the whole run.
constexpr auto genericValueFields = [] {
    std::array<Field, GenericValueCount> fields{};
    for (int i = 0; i < GenericValueCount; ++i)
        fields[i] = field(memberOf(genericValues[i].value));
    return fields;
}();

constexpr auto multimediaSlots = [] {
    std::array<Field, devicefields::MultimediaFieldCount> fields{};
    for (int i = 0; i < devicefields::MultimediaFieldCount; ++i)
        fields[i] = mmSlot(i);
    return fields;
}();

constexpr auto networkSettingFields = [] {
    std::array<Field, std::size(networkFields)> fields{};
    for (std::size_t i = 0; i < std::size(networkFields); ++i)
        fields[i] = field(memberOf(networkFields[i]));
    return fields;
}();

} // namespace

// Each row names the types it applies to, the placeholder and the fields checked. Multimedia and
// television devices share one slot array: a multimedia device checks its first
// MultimediaDeviceFields slots, and a television checks all MultimediaFieldCount slots.
const FieldReversal fieldReversals[] = {
    { bit(GenOneByte), noValue, genericValueFields.data(), int(genericValueFields.size()) },
    { Multimedia, noCode, multimediaSlots.data(), devicefields::MultimediaDeviceFields },
    { Television, noCode, multimediaSlots.data(), devicefields::MultimediaFieldCount },
    { Cameras | KnxDoorPhones, product, networkSettingFields.data(), int(networkSettingFields.size()) },
};
const int fieldReversalCount = int(std::size(fieldReversals));

} // namespace configreader::tables
