/*
 * Equality of device and room records, compared member by member, and the text name of each
 * address triple id.
 */
#include "model.h"

#include <algorithm>

bool dev_type::operator==(const dev_type &o) const
{
    // Every listed member and every entry of mm must match; both mm arrays have one type, so
    // std::equal covers their full length.
    return name == o.name && type == o.type && family == o.family && spare == o.spare
        && d1bitMSB == o.d1bitMSB && d1bit1 == o.d1bit1 && d1bitLSB == o.d1bitLSB
        && dres1bitMSB == o.dres1bitMSB && dres1bit1 == o.dres1bit1 && dres1bitLSB == o.dres1bitLSB
        && d8bitMSB == o.d8bitMSB && d8bitLSB == o.d8bitLSB && d8bit1 == o.d8bit1
        && dres8bitMSB == o.dres8bitMSB && dres8bitLSB == o.dres8bitLSB && dres8bit1 == o.dres8bit1
        && camp5MSB == o.camp5MSB && camp51 == o.camp51 && camp5LSB == o.camp5LSB
        && camp6MSB == o.camp6MSB && camp61 == o.camp61 && camp6LSB == o.camp6LSB
        && camp7MSB == o.camp7MSB && camp71 == o.camp71 && camp7LSB == o.camp7LSB
        && camp8MSB == o.camp8MSB && camp81 == o.camp81 && camp8LSB == o.camp8LSB
        && icon == o.icon && std::equal(std::begin(mm), std::end(mm), std::begin(o.mm));
}

bool room_type::operator==(const room_type &o) const
{
    return name == o.name && color == o.color && image == o.image && pin == o.pin
        && isSecure == o.isSecure && numDev == o.numDev && devNameCounter == o.devNameCounter
        && devices == o.devices;
}

const char *tripleName(TripleId id)
{
    static const char *const names[TripleCount] = { "d1bit", "dres1bit", "d8bit", "dres8bit",
                                                    "camp5", "camp6", "camp7", "camp8" };
    // An id outside the eight names, such as TripleCount, which the field table uses for fields
    // with no triple, gives an empty string.
    return id >= 0 && id < TripleCount ? names[id] : "";
}
