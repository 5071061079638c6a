#pragma once

#include <QString>
#include <QStringView>

// What a configuration file holds where the user left a field empty. The
// writer puts them in, the reader turns them back into empty fields; a real
// value of the same text reads back as empty too.
namespace placeholders {

inline constexpr QStringView noAddressMain = u"40";    // an unusable triple: "40/40/400"
inline constexpr QStringView noAddressMiddle = u"40";
inline constexpr QStringView noAddressSub = u"400";
inline constexpr QStringView noCode = u"$$$$$$";       // an infrared or network field of a gateway
inline constexpr QStringView noValue = u"1000";        // a value of the generic one-byte control
inline constexpr QStringView product = u"morvane";     // a network field, and an empty integrator page
inline constexpr QStringView noPin = u"7391";          // a room without PIN

// The placeholder as a QString sharing the static text (no allocation).
inline QString text(QStringView placeholder)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(placeholder.utf16()),
                                placeholder.size());
}

} // namespace placeholders
