#pragma once

#include <QList>
#include <QString>

// One device of a room. Every value is text; flags are "1" and "0".
// The third and fourth triples are declared main, sub, middle: the order is
// internal, every view and the file present main, middle, sub.
struct dev_type
{
    QString name;
    QString type;    // translated display name of the device type
    QString family;  // translated display name of the family
    QString spare;   // unused

    QString d1bitMSB, d1bit1, d1bitLSB;
    QString dres1bitMSB, dres1bit1, dres1bitLSB;
    QString d8bitMSB, d8bitLSB, d8bit1;
    QString dres8bitMSB, dres8bitLSB, dres8bit1;
    QString camp5MSB, camp51, camp5LSB;
    QString camp6MSB, camp61, camp6LSB;
    QString camp7MSB, camp71, camp7LSB;
    QString camp8MSB, camp81, camp8LSB;

    QString icon;
    QString mm[45];  // 0..43 multimedia fields, 44 unused

    bool operator==(const dev_type &other) const;
    bool operator!=(const dev_type &other) const { return !(*this == other); }
};

struct room_type
{
    QString name;
    QString color;
    QString image;
    QString pin;
    QString isSecure;
    int numDev = 0;
    int devNameCounter = 0;
    QList<dev_type> devices;

    bool operator==(const room_type &other) const;
    bool operator!=(const room_type &other) const { return !(*this == other); }
};

// Both records are made of Qt's implicitly shared values, which may be moved
// in memory as they are: lists of them grow without copying element by element.
Q_DECLARE_TYPEINFO(dev_type, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(room_type, Q_RELOCATABLE_TYPE);

// An address triple of dev_type, always in main, middle, sub order.
struct AddressTriple
{
    QString dev_type::*main;
    QString dev_type::*middle;
    QString dev_type::*sub;
};

enum TripleId { D1bit, Dres1bit, D8bit, Dres8bit, Camp5, Camp6, Camp7, Camp8, TripleCount };

inline constexpr AddressTriple addressTriples[TripleCount] = {
    { &dev_type::d1bitMSB, &dev_type::d1bit1, &dev_type::d1bitLSB },
    { &dev_type::dres1bitMSB, &dev_type::dres1bit1, &dev_type::dres1bitLSB },
    { &dev_type::d8bitMSB, &dev_type::d8bit1, &dev_type::d8bitLSB },
    { &dev_type::dres8bitMSB, &dev_type::dres8bit1, &dev_type::dres8bitLSB },
    { &dev_type::camp5MSB, &dev_type::camp51, &dev_type::camp5LSB },
    { &dev_type::camp6MSB, &dev_type::camp61, &dev_type::camp6LSB },
    { &dev_type::camp7MSB, &dev_type::camp71, &dev_type::camp7LSB },
    { &dev_type::camp8MSB, &dev_type::camp81, &dev_type::camp8LSB },
};

// The largest parts of a group address. The editor marks a main or middle
// group above MarkedMainMiddle red, while the file takes one up to
// WrittenMainMiddle: the two have always differed by one. A sub group, and
// each part of the triples that hold one-byte values, goes up to ByteLimit.
inline constexpr int MarkedMainMiddle = 15;
inline constexpr int WrittenMainMiddle = 16;
inline constexpr int ByteLimit = 255;

// Group names of the triples ("d1bit", ..., "camp8"), for messages and tests.
const char *tripleName(TripleId id);
