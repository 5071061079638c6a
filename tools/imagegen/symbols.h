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

// Room pictures and multimedia icons that no glyph covers (drawings.cpp);
// some combine glyphs of the fonts with lines drawn here.
QPainterPath diningTableShape();  // a table between two chairs
QPainterPath cookingPotShape();   // a lidded pot with handles, steaming
QPainterPath sunAndCloudShape();  // a cloud in front of the sun
QPainterPath staircaseShape();    // steps rising to the right under a handrail
QPainterPath gardenShape();       // a tree with a flower at its foot
QPainterPath toothbrushShape();   // a toothbrush with paste over a tube
QPainterPath keysShape();         // two keys crossed
QPainterPath pencilsShape();      // three pencils fanned out
QPainterPath teddyBearShape();    // a sitting teddy bear
QPainterPath playingCardsShape(); // three cards fanned, suits cut out
QPainterPath babyBottleShape();   // a feeding bottle with teat and scale
QPainterPath singleBedShape();    // a narrow bed with one pillow
QPainterPath pacifierShape();     // a dummy: teat, shield and ring
QPainterPath coffeeShape();       // a steaming cup on its saucer
QPainterPath sunLoungerShape();   // a reclined lounger under the sun
QPainterPath eightBallShape();    // the eight ball before two other balls
QPainterPath bookshelfShape();    // books standing and leaning on a shelf
QPainterPath tableTennisShape();  // two bats crossed under a ball
QPainterPath mediaPlayerShape();  // a set-top box and its remote
QPainterPath musicPlayerShape();  // a pocket player with screen and wheel
QPainterPath projectorShape();    // a projector casting its beam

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
constexpr Symbol bathtub = mi(0xea41);
constexpr Symbol kingBed = mi(0xea45);
constexpr Symbol logout = mi(0xe9ba);
constexpr Symbol movieCreation = mi(0xe404);
constexpr Symbol park = mi(0xea63);
constexpr Symbol localFlorist = mi(0xe545);
constexpr Symbol weekend = mi(0xe16b);
constexpr Symbol directionsCar = mi(0xe531);
constexpr Symbol menuBook = mi(0xea19);
constexpr Symbol sunny = mi(0xe81a);
constexpr Symbol wbCloudy = mi(0xe42d);
constexpr Symbol pool = mi(0xeb48);
constexpr Symbol sportsEsports = mi(0xea28);
constexpr Symbol checkroom = mi(0xf19e);
constexpr Symbol home = mi(0xe88a);
constexpr Symbol desktopMac = mi(0xe30b);
constexpr Symbol cleaningServices = mi(0xf0ff);
constexpr Symbol localPizza = mi(0xe552);
constexpr Symbol fitnessCenter = mi(0xeb43);
constexpr Symbol liquor = mi(0xea60);
constexpr Symbol musicNote = mi(0xe405);
constexpr Symbol photoCamera = mi(0xe412);
constexpr Symbol speaker = mi(0xe32d);
constexpr Symbol album = mi(0xe019);
constexpr Symbol videocam = mi(0xe04b);
constexpr Symbol tv = mi(0xe333);
constexpr Symbol headphones = mi(0xf01f);
// Font Awesome 4
constexpr Symbol umbrella = fa(0xf0e9);
constexpr Symbol thermometerHalf = fa(0xf2c9);
constexpr Symbol thermometerThreeQuarters = fa(0xf2c8);
constexpr Symbol key = fa(0xf084);
constexpr Symbol coffee = fa(0xf0f4);
constexpr Symbol music = fa(0xf001);
// Built in code
constexpr Symbol ghost = drawn(ghostShape);
constexpr Symbol house = drawn(houseMark);
constexpr Symbol diningTable = drawn(diningTableShape);
constexpr Symbol cookingPot = drawn(cookingPotShape);
constexpr Symbol sunAndCloud = drawn(sunAndCloudShape);
constexpr Symbol staircase = drawn(staircaseShape);
constexpr Symbol garden = drawn(gardenShape);
constexpr Symbol toothbrush = drawn(toothbrushShape);
constexpr Symbol keys = drawn(keysShape);
constexpr Symbol pencils = drawn(pencilsShape);
constexpr Symbol teddyBear = drawn(teddyBearShape);
constexpr Symbol playingCards = drawn(playingCardsShape);
constexpr Symbol babyBottle = drawn(babyBottleShape);
constexpr Symbol singleBed = drawn(singleBedShape);
constexpr Symbol pacifier = drawn(pacifierShape);
constexpr Symbol steamingCoffee = drawn(coffeeShape);
constexpr Symbol sunLounger = drawn(sunLoungerShape);
constexpr Symbol eightBall = drawn(eightBallShape);
constexpr Symbol bookshelf = drawn(bookshelfShape);
constexpr Symbol tableTennis = drawn(tableTennisShape);
constexpr Symbol mediaPlayer = drawn(mediaPlayerShape);
constexpr Symbol musicPlayer = drawn(musicPlayerShape);
constexpr Symbol projector = drawn(projectorShape);
} // namespace glyph

// Registers both fonts with the application; false, with the reason in
// *error, when a font file is missing or unreadable.
bool loadIconFonts(QString *error);

// The outline of a line of the given width, as a filled path.
QPainterPath stroked(const QPainterPath &centreLine, qreal width, Qt::PenCapStyle cap);

// The outline of the symbol, scaled in proportion so that its ink just
// fits box, and centred in box. Stops the program when a font lacks the glyph.
QPainterPath symbolPath(const Symbol &symbol, const QRectF &box);
