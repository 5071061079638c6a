#pragma once

// The device reader's tables: what each key of a device dictionary stores,
// how the type-dependent keys are routed once the type is known, how the
// merged type keys resolve, and which placeholders are turned back into
// empty fields. For io/configreader.cpp, and for the reader's test, which
// checks the tables themselves.

#include "model/catalogue.h"
#include "model/model.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace configreader::tables {

using catalogue::TypeMask;

// A text field of dev_type: a member, or a slot of mm.
struct Field
{
    QString dev_type::*member = nullptr;
    int mm = -1;

    QString &of(dev_type &device) const { return member ? device.*member : device.mm[mm]; }
};

constexpr Field field(QString dev_type::*member) { return Field{ member, -1 }; }
constexpr Field mmSlot(int slot) { return Field{ nullptr, slot }; }

// The keys whose destination depends on the device type keep their last value
// of the dictionary, so that a key read before "type" can be routed once the
// type is known.
enum Saved : quint8 {
    SavedStop, SavedStatusCelsius, SavedActCelsius, SavedStatusLight, SavedPosition,
    SavedBlockDir, SavedStatusDir, SavedDestinationIP, SavedDestinationPORT,
    SavedChannelUP, SavedChannelDW, SavedMute, SavedVolumeUP, SavedVolumeDW,
    SavedOk, SavedUp, SavedDown, SavedLeft, SavedRight,
    SavedSkipR, SavedSkipL, SavedPlay, SavedRec, SavedPause, SavedBackward, SavedForward,
    SavedDestinationExternalPORT, SavedModuleTYPE, SavedSubtype,
    SavedCount,
    NotSaved = SavedCount
};

enum class Put : quint8 {
    Whole,  // the value unchanged into one field
    Split,  // cut at "/" into the main, middle and sub part of a triple
    Flag,   // "YES" gives "1", anything else "0"
};

struct Destination
{
    Put put;
    Field target;            // Whole and Flag
    TripleId triple;         // Split
};

constexpr Destination whole(QString dev_type::*member) { return { Put::Whole, field(member), TripleCount }; }
constexpr Destination wholeMm(int slot) { return { Put::Whole, mmSlot(slot), TripleCount }; }
constexpr Destination split(TripleId triple) { return { Put::Split, Field{}, triple }; }
constexpr Destination flag(QString dev_type::*member) { return { Put::Flag, field(member), TripleCount }; }

enum class Action : quint8 {
    Store,  // the destination, whatever the type
    Save,   // saved, then routed under the current type
    Type,   // the device type
};

struct KeyRow
{
    const char *key;
    Action action;
    Destination destination;  // Store
    Saved saved;              // Save
};

// Every device key the reader knows, in the order of the file format's key
// groups; keys sharing a destination are alternatives of one group.
extern const KeyRow keyRows[];
extern const int keyRowCount;

// The index into keyRows of the key with exactly this text, or -1.
int findKey(QStringView text);

// A routing row of a saved value: stored into `destination` when the
// device is one of `types`. Rows of one key are adjacent and run in table
// order, so of two rows whose types overlap the later one wins.
struct RouteRow
{
    Saved key;
    TypeMask types;
    Destination destination;
};
extern const RouteRow routeRows[];
extern const int routeRowCount;

// The rows of one saved key, as a range of routeRows.
struct RowRange { int begin = 0, end = 0; };
const RowRange &routeRowsOf(Saved key);

// A pass of the routing that follows "type": the saved key's rows, limited
// to the types of the pass. Why their order matters: readertables.cpp.
struct RoutingPass
{
    Saved key;
    TypeMask types;
};
extern const RoutingPass routingPasses[];
extern const int routingPassCount;

// The four exported keys that two types share (catalogue::sharedKeys); the
// saved value of `consults` picks the variant.
struct MergedKey
{
    QString exportKey;
    Saved consults;
    QString selecting;
    QString selectedKey;
    QString otherKey;
};
const std::vector<MergedKey> &mergedKeys();

// "moduleTYPE" or "subtype" after "type": moves the first variant to the
// second one, never back.
struct LateResolution
{
    Saved key;
    catalogue::DevType from;
    QString selecting;
    QString toKey;
};
const std::vector<LateResolution> &lateResolutions();

// Placeholders turned back into empty fields at the end of each device, in
// this order. A triple is emptied only when all three parts match; a field
// list is tested field by field.
constexpr TypeMask AnyType = ~TypeMask(0);

struct TripleReversal
{
    TripleId triple;
    TypeMask types;  // AnyType: also a device without type
    QStringView main;
    QStringView middle;
    QStringView sub;
};

struct FieldReversal
{
    TypeMask types;
    QStringView placeholder;
    const Field *fields;
    int count;
};

// Completion runs the triple steps first, then the field steps.
extern const TripleReversal tripleReversals[];
extern const int tripleReversalCount;
extern const FieldReversal fieldReversals[];
extern const int fieldReversalCount;

} // namespace configreader::tables
