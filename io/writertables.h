#pragma once

// The writer's per-type data: which placeholders normalisation puts where,
// and the ordered pairs each device type writes. Private to io/configwriter.

#include "model/catalogue.h"
#include "model/model.h"

#include <QString>

#include <vector>

namespace configwriter::tables {

// How a normalisation fill decides whether to overwrite its field.
enum class When : quint8 {
    Always,
    IfEmpty,
    IfEmptyOrAbove255,
    IfAbove255,
};

struct Fill
{
    catalogue::TypeMask types;  // the fill runs for devices of these types
    QString dev_type::*field;
    QString value;
    When when;
};

// One normalisation step: it runs when its gate triple is unusable (or
// always, for gate == TripleCount). The fills whose types match run in
// order; a device of none of `ownFills` gets the no-address placeholder
// when `placeholderOtherwise` is set.
struct Step
{
    TripleId gate;
    int mainMiddleLimit;
    catalogue::TypeMask ownFills;
    bool placeholderOtherwise;
    std::vector<Fill> fills;
};

const std::vector<Step> &normalisationSteps();

enum class Form : quint8 {
    Address,     // a triple as "main/middle/sub"
    Field,       // a field as stored; `ifEmpty` (when set) stands in for an empty one
    Multimedia,  // mm[index]; `ifEmpty` stands in for an empty one
    Literal,     // `text`
    RangeFlag,   // "NO" when the range flag (devicefields::RangeFlag) is "0", "YES" otherwise
};

struct Pair
{
    Pair(const char *k, Form f) : key(QString::fromLatin1(k)), form(f) {}

    QString key;
    Form form;
    TripleId triple = D1bit;
    QString dev_type::*field = nullptr;
    int index = 0;
    QString text;     // Literal: the value; Field/Multimedia: the stand-in for an empty value
};

// The pairs of each type after "name" and "type", indexed by DevType.
const std::vector<Pair> &pairsOf(catalogue::DevType type);

} // namespace configwriter::tables
