#pragma once

#include "model/catalogue.h"
#include "model/devicefields.h"
#include "model/model.h"

#include <QtGlobal>

// What the device panel shows below its name, family and type rows, type by
// type: one table of rows with their labels and the fields their edits stand
// for. The panel builder, the row operations, the refresh and the field
// handlers all read it, so a type's rows are written down once.
namespace typerows {

using catalogue::bit;
using catalogue::TypeMask;

enum class Content : quint8 {
    Triple,          // the three edits of an address triple, with their separators
    Edit,            // one edit alone
    OnOffCheck,      // onoffCheck, the value a central function sends
    TempRangeCheck,  // tempRangeCheck, the extended temperature range
    IconRow,         // the multimedia icon row, spanning both columns
    Multimedia,      // mm_0Edit .. mm_43Edit, one form row each, labelled by the form
};

enum RowFlag : quint8 {
    NoFlag = 0,
    Masked = 1,           // an edit that holds a password
    Television = 2,       // multimedia rows: the television's 44 fields and labels
    NoLedAndRemote = 4,   // multimedia rows: a Global Caché gateway has neither
};

struct Row
{
    TypeMask types;
    quint8 operation;   // the enable...EditLine operation that places it (1..5); 0: placed directly
    quint8 label;       // row1Label .. row11Label by number; 0: none (icon row, multimedia rows)
    const char *text;   // the label (Spanish source text, context "Morvane")
    Content content;
    int field;          // Triple: the TripleId; Edit: the FieldId of the edit; a check box: its flag's FieldId
    quint8 flags;
};

// The rows of every type, in the order the panel shows them.
extern const Row rows[];
extern const int rowCount;

// The types whose groups camp5 .. camp8 are address or colour triples; for
// every other type those edits hold values, texts and network settings.
inline constexpr TypeMask tripleValueGroups = bit(catalogue::Rgb) | bit(catalogue::ClimaOneBit);
// The types whose seventh and eighth triples are colours that read R, G, B
// (the climate control with 1 bit shows neither).
inline constexpr TypeMask colourTriples = bit(catalogue::Rgb);

// The one triple row that shows its main edit alone: the scene's second row,
// the scene number (its middle and sub edits are disabled and not placed).
constexpr bool showsMainEditOnly(TripleId group, TypeMask types)
{
    return group == devicefields::fields[devicefields::SentValue].triple && (types & bit(catalogue::KnxScene));
}

// Where a type's edits show another triple than the one they are named
// after: the regulable blind's position rows.
struct TripleSwap
{
    TypeMask types;
    TripleId a;
    TripleId b;
};
inline constexpr TripleSwap tripleSwaps[] = {
    { bit(catalogue::RegBlind), D8bit, Dres8bit },
};

// The field an edit stands for, for a device whose type is among `types`.
devicefields::FieldId storedField(devicefields::FieldId edit, TypeMask types);

// The flag field of a check box (OnOffCheck or TempRangeCheck), as its row
// names it.
devicefields::FieldId flagField(Content box);

// Visits every row of the types in `types`, type by type in the catalogue's
// name-test order (every test runs), each type's rows in table order.
template <typename Visit>
void forEachRow(TypeMask types, Visit visit)
{
    if (!types)
        return;
    for (catalogue::DevType type : catalogue::nameTestOrder) {
        if (!catalogue::named(types, type))
            continue;
        for (int i = 0; i < rowCount; ++i) {
            if (rows[i].types & bit(type))
                visit(rows[i]);
        }
    }
}

// The multimedia fields that a Multimedia row shows, in index order.
template <typename Visit>
void forEachMultimediaField(const Row &row, Visit visit)
{
    const int count = (row.flags & Television) ? devicefields::MultimediaFieldCount
                                               : devicefields::MultimediaDeviceFields;
    for (int i = 0; i < count; ++i) {
        if ((row.flags & NoLedAndRemote)
            && (i == devicefields::GatewayLed || i == devicefields::RemoteName))
            continue;
        visit(i);
    }
}

// The family combo's size setting for the type combo: a maximum width, or
// the fixed 200 x 30 with tiny icons of the families without type pictures.
struct TypeComboSize
{
    int maximumWidth;  // 0: fixed size with small icons
};
extern const TypeComboSize typeComboSizes[catalogue::FamilyCount];

} // namespace typerows
