#pragma once

#include "typerows.h"

#include <QString>

// How the refresh shows a device's stored values. Every edit that the type's
// rows place is filled from the field it stands for and, unless it takes
// free text, marked by its edit's limit, exactly as when typed; the
// multimedia edits are filled only from non-empty fields; each check box
// follows its flag field.
namespace refreshrules {

struct FlagField
{
    typerows::Content box;
    QString dev_type::*field;
};
inline constexpr FlagField flagFields[] = {
    { typerows::Content::OnOffCheck, &dev_type::dres1bitMSB },
    { typerows::Content::TempRangeCheck, &dev_type::d8bitMSB },
};

constexpr QString dev_type::*flagField(typerows::Content box)
{
    for (const FlagField &f : flagFields) {
        if (f.box == box)
            return f.field;
    }
    return nullptr;
}

// A flag reads as unset when it is empty or exactly "0"; the refresh then
// stores "0". Any other text checks the box, whose handler stores "1".
inline bool flagSet(const QString &value)
{
    return !value.isEmpty() && value != QLatin1String("0");
}

} // namespace refreshrules
