#pragma once

#include "model/catalogue.h"
#include "model/devicefields.h"

#include <QString>

#include <vector>

// How the device panel checks and marks what is typed into an edit: the
// largest value still drawn black, by edit and by type, or free text. The
// limit follows the edit, not the field it stands for. Widget-free, beside
// the field table, so the format tests can reach it too; the marking's look
// is the panel's (ui/device/fieldmarking.h).
namespace fieldlimits {

using catalogue::TypeMask;

// The edit takes any text: no check, no marking.
inline constexpr int FreeText = -1;

// The edit's limit when the type makes no exception: a main and a middle
// group up to MarkedMainMiddle and a sub group up to ByteLimit in the first
// six triples, every part of the seventh and eighth up to ByteLimit; the
// multimedia edits are free text.
constexpr int defaultLimit(devicefields::FieldId edit)
{
    if (edit >= devicefields::AddressPartCount)
        return FreeText;
    const devicefields::Field &f = devicefields::fields[edit];
    return (f.triple >= Camp7 || f.part == devicefields::Part::Sub) ? ByteLimit : MarkedMainMiddle;
}

struct Exception
{
    devicefields::FieldId edit;
    TypeMask types;
    int limit;
};
const std::vector<Exception> &exceptions();

// The limit of an edit for a device whose type is among `types`; the
// exceptions are tried in table order and a later one wins.
int limitFor(devicefields::FieldId edit, TypeMask types);

// An address part is taken when it is empty, or a number of at most three
// characters (signs and blanks included) as QString::toInt reads it.
bool accepted(const QString &text);

// The marking of a value: QString::toInt of the text (0 when it does not
// convert) against the limit; negative values are never red.
bool outOfRange(const QString &text, int limit);

} // namespace fieldlimits
