#include "devicefields.h"

namespace devicefields {

QString fieldName(FieldId id)
{
    if (id < 0 || id >= FieldCount || !fields[id].edit)
        return QString();
    QString name = QString::fromLatin1(fields[id].edit);
    name.chop(4);  // "Edit"
    return name;
}

// The table lists the address parts triple by triple (main, middle, sub),
// then the multimedia fields by index, as FieldId counts them; a row out of
// place fails the build here.
static_assert([] {
    for (int i = 0; i < AddressPartCount; ++i) {
        if (fields[i].triple != TripleId(i / 3) || int(fields[i].part) != i % 3 || fields[i].mm != -1)
            return false;
    }
    for (int i = 0; i < MultimediaFieldCount; ++i) {
        if (fields[FirstMultimedia + i].mm != i)
            return false;
    }
    return true;
}());

} // namespace devicefields
