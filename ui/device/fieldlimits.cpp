#include "fieldlimits.h"

namespace fieldlimits {

using namespace catalogue;
using namespace devicefields;

namespace {

constexpr TypeMask generic = bit(GenOneByte);
constexpr TypeMask scene = bit(KnxScene);
constexpr TypeMask tkm = bit(Tkm);
constexpr TypeMask knxDoorPhones = bit(MobotixKnx) | bit(AxisKnx);
constexpr TypeMask cameras = bit(Mobotix) | bit(Axis);

} // namespace

// The generic control keeps five one-byte values and their texts in the
// groups camp5 .. camp8; the scene keeps its number in dres1bitMSB; door
// phones and cameras keep their address, port, user and password there.
const Exception exceptions[] = {
    { Dres1bitMSB, scene, 255 },
    { Camp5MSB, generic, 255 },
    { Camp51, generic, FreeText },
    { Camp6MSB, generic, FreeText },
    { Camp61, generic, 255 },
    { Camp6LSB, generic, FreeText },
    { Camp71, generic | tkm | knxDoorPhones | cameras, FreeText },
    { Camp8MSB, tkm | knxDoorPhones | cameras, FreeText },
    { Camp81, knxDoorPhones | cameras, FreeText },
    { Camp8LSB, generic | knxDoorPhones | cameras, FreeText },
};
const int exceptionCount = int(sizeof(exceptions) / sizeof(exceptions[0]));

int limitFor(FieldId edit, TypeMask types)
{
    int limit = defaultLimit(edit);
    for (const Exception &e : exceptions) {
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

QString markingStyle(bool red)
{
    return red ? QStringLiteral("QLineEdit {color: red; border-color: red; background-color: rgb(255,225,225);}")
               : QStringLiteral("QLineEdit {color: black;}");
}

} // namespace fieldlimits
