#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

// A pictogram: a glyph of one of the two icon fonts, or an outline built in
// code for what the fonts lack.
enum class IconFont { Material, Awesome };

struct Symbol
{
    IconFont font = IconFont::Material;
    char32_t code = 0;
    QPainterPath (*shape)() = nullptr;  // any coordinates; symbolPath fits it

    bool isNull() const { return code == 0 && !shape; }
};

constexpr Symbol mi(char32_t code) { return { IconFont::Material, code, nullptr }; }
constexpr Symbol fa(char32_t code) { return { IconFont::Awesome, code, nullptr }; }
constexpr Symbol drawn(QPainterPath (*shape)()) { return { IconFont::Material, 0, shape }; }

// Shapes built in code.
QPainterPath ghostShape();  // a sheet ghost with two eyes
QPainterPath houseMark();   // the application mark: a house carrying a signal

// The glyphs in use, named as in the fonts' own stylesheets
// (/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss and
// /usr/share/fonts-font-awesome/scss/_variables.scss).
namespace glyph {
// Material Icons
constexpr Symbol lightbulb = mi(0xe0f0);
constexpr Symbol brightnessMedium = mi(0xe1ae);
constexpr Symbol palette = mi(0xe40a);
constexpr Symbol toggleOn = mi(0xe9f6);
constexpr Symbol pin = mi(0xf045);
constexpr Symbol rollerShades = mi(0xec12);
constexpr Symbol rollerShadesClosed = mi(0xec11);
constexpr Symbol blindsClosed = mi(0xec1f);
constexpr Symbol height = mi(0xea16);
constexpr Symbol acUnit = mi(0xeb3b);
constexpr Symbol whatshot = mi(0xe80e);
constexpr Symbol thermostat = mi(0xf076);
constexpr Symbol unfoldMore = mi(0xe5d7);
constexpr Symbol air = mi(0xefd8);
constexpr Symbol lightMode = mi(0xe518);
constexpr Symbol wbTwilight = mi(0xe1c6);
constexpr Symbol powerSettingsNew = mi(0xe8ac);
constexpr Symbol arrowDownward = mi(0xe5db);
constexpr Symbol schedule = mi(0xe8b5);
constexpr Symbol movieFilter = mi(0xe43a);
constexpr Symbol noteAdd = mi(0xe89c);
constexpr Symbol folderOpen = mi(0xe2c8);
constexpr Symbol save = mi(0xe161);
constexpr Symbol info = mi(0xe88e);
// Font Awesome 4
constexpr Symbol umbrella = fa(0xf0e9);
constexpr Symbol thermometerHalf = fa(0xf2c9);
// Built in code
constexpr Symbol ghost = drawn(ghostShape);
constexpr Symbol house = drawn(houseMark);
} // namespace glyph

// Registers both fonts with the application; false, with the reason in
// *error, when a font file is missing or unreadable.
bool loadIconFonts(QString *error);

// The outline of the symbol, scaled in proportion so that its ink just
// fits box, and centred in box. Stops the program when a font lacks the glyph.
QPainterPath symbolPath(const Symbol &symbol, const QRectF &box);
