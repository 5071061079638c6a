#include "fieldlimits.h"

namespace fieldlimits {

using namespace catalogue;
using namespace devicefields;

namespace {

constexpr TypeMask generic = bit(GenOneByte);
constexpr TypeMask tkm = bit(Tkm);
constexpr TypeMask knxDoorPhones = bit(MobotixKnx) | bit(AxisKnx);
constexpr TypeMask cameras = bit(Mobotix) | bit(Axis);

} // namespace

// Where a type keeps other values in its address edits: the scene its number,
// the generic control its five one-byte values and their texts, the door
// phones and cameras their network settings. The generic control's values
// that lie in a sub group or the last two triples have the one-byte limit
// already; listing them all costs nothing.
const std::vector<Exception> &exceptions()
{
    static const std::vector<Exception> table = [] {
        std::vector<Exception> t{ { SentValue, bit(KnxScene), ByteLimit } };
        for (const ValueWithText &v : genericValues) {
            t.push_back({ v.value, generic, ByteLimit });
            t.push_back({ v.text, generic, FreeText });
        }
        t.push_back({ NetworkAddress, tkm | knxDoorPhones | cameras, FreeText });
        t.push_back({ NetworkPort, tkm | knxDoorPhones | cameras, FreeText });
        t.push_back({ NetworkUser, knxDoorPhones | cameras, FreeText });
        t.push_back({ NetworkPassword, knxDoorPhones | cameras, FreeText });
        return t;
    }();
    return table;
}

int limitFor(FieldId edit, TypeMask types)
{
    int limit = defaultLimit(edit);
    for (const Exception &e : exceptions()) {
        if (e.edit == edit && (e.types & types))
            limit = e.limit;
    }
    return limit;
}

bool accepted(const QString &text)
{
    if (text.isEmpty())
        return true;
    bool ok = false;
    text.toInt(&ok, 10);
    return ok && text.size() <= 3;
}

bool outOfRange(const QString &text, int limit)
{
    return limit != FreeText && text.toInt(nullptr, 10) > limit;
}

} // namespace fieldlimits
