// imagegen: draws the compiled-in artwork of Fonts/ into a directory.
//
//     imagegen -platform offscreen OUTPUT_DIR
//
// Every picture is listed in imageTable() with its file name, its size and
// how it is drawn. To add pictures, add rows to one of the tables below (or a
// new table and a renderer in render.cpp) and list the files in
// Fonts/resources.qrc.

#include "render.h"
#include "symbols.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

// Accent colours of the device families, used by the type pictures.
enum class Family { Lights, GenericControls, Blinds, ClimateControls, ClimateDisplays, GeneralControls };

// The switch covers every Family value. The grey after it is returned only for a value outside the
// enum.
QColor accentOf(Family family)
{
    switch (family) {
    case Family::Lights: return QColor(226, 150, 24);
    case Family::GenericControls: return QColor(34, 150, 120);
    case Family::Blinds: return QColor(74, 92, 176);
    case Family::ClimateControls: return QColor(214, 84, 52);
    case Family::ClimateDisplays: return QColor(28, 142, 200);
    case Family::GeneralControls: return QColor(136, 72, 164);
    }
    return QColor(128, 128, 128);
}

// Each entry gives one file drawn at devicePictureSize, with the accent colour chosen from its
// family. The badge defaults to a value-initialised Symbol, and the fill defaults to white.
struct DevicePicture
{
    const char *file;
    Family family;
    Symbol symbol;
    Symbol badge = {};
    GlyphFill fill = GlyphFill::White;
};

// Pictures of the device types, shown in the type combo.
const DevicePicture devicePictures[] = {
    { "light.png", Family::Lights, glyph::lightbulb },
    { "dimmer.png", Family::Lights, glyph::lightbulb, glyph::brightnessMedium },
    { "rgb.png", Family::Lights, glyph::lightbulb, glyph::palette, GlyphFill::Rainbow },
    { "onoff.png", Family::GenericControls, glyph::toggleOn },
    { "generic 1 byte.png", Family::GenericControls, glyph::pin },
    { "blind.png", Family::Blinds, glyph::rollerShades },
    { "regBlind.png", Family::Blinds, glyph::rollerShades, glyph::height },
    { "gradhermetic.png", Family::Blinds, glyph::blindsClosed },
    { "clima.png", Family::ClimateControls, glyph::acUnit, glyph::whatshot },
    { "control temp.png", Family::ClimateControls, glyph::thermostat, glyph::unfoldMore },
    { "temperatura.png", Family::ClimateDisplays, glyph::thermometerHalf },
    { "wind.png", Family::ClimateDisplays, glyph::air },
    { "brightness.png", Family::ClimateDisplays, glyph::lightMode },
    { "rain.png", Family::ClimateDisplays, glyph::umbrella },
    { "crepuscular.png", Family::ClimateDisplays, glyph::wbTwilight },
    { "exit_dev.png", Family::GeneralControls, glyph::powerSettingsNew },
    { "persianes avall.png", Family::GeneralControls, glyph::rollerShadesClosed, glyph::arrowDownward },
    { "ghost.png", Family::GeneralControls, glyph::ghost, glyph::schedule },
    { "escenaKNX.png", Family::GeneralControls, glyph::movieFilter },
};
const QSize devicePictureSize(300, 64);

struct ToolbarButton
{
    const char *name;  // writes NAME.png and NAME_pressed.png
    Symbol symbol;
};

// The project buttons of the top bar.
const ToolbarButton toolbarButtons[] = {
    { "new", glyph::noteAdd },
    { "open", glyph::folderOpen },
    { "save", glyph::save },
    { "info", glyph::info },
};
const QSize toolbarButtonSize(45, 24);

// The colours a room can take, by their keys; each gives KEY.png (the combo's
// item icon) and KEYBIG.png (the ground of the room's preview).
const struct
{
    const char *key;
    QColor colour;
} roomColours[] = {
    { "Red", QColor(206, 48, 44) },     { "Orange", QColor(232, 118, 26) }, { "Yellow", QColor(226, 180, 10) },
    { "Green", QColor(52, 152, 68) },   { "Blue", QColor(34, 104, 196) },   { "Pink", QColor(222, 88, 150) },
    { "Gray", QColor(124, 132, 142) },
};
const QSize colourSwatchSize(64, 64);
// Both sizes are drawn by the same renderColourSwatch call for each colour; only the requested
// size differs.
const QSize colourBackgroundSize(112, 112);

struct NamedSymbol
{
    const char *name;  // the file is NAME.png
    Symbol symbol;
};

// The room pictures of the picker, written to Room/ under their names.
const NamedSymbol roomPictures[] = {
    { "Bathroom", glyph::bathtub },
    { "Dining Room", glyph::diningTable },
    { "Double Bedroom", glyph::kingBed },
    { "Exit", glyph::logout },
    { "Scenes", glyph::movieCreation },
    { "Garden", glyph::garden },
    { "Kitchen", glyph::cookingPot },
    { "Living Room", glyph::weekend },
    { "Parking", glyph::directionsCar },
    { "Study", glyph::menuBook },
    { "Weather", glyph::sunAndCloud },
    { "Single Bedroom", glyph::singleBed },
    { "Piscina", glyph::pool },
    { "Stairs", glyph::staircase },
    { "Ps3", glyph::sportsEsports },
    { "Vestidor", glyph::checkroom },
    { "Generic", glyph::home },
    { "Pastadents", glyph::toothbrush },
    { "Claus", glyph::keys },
    { "iMac", glyph::desktopMac },
    { "Llapissos", glyph::pencils },
    { "Osito", glyph::teddyBear },
    { "Neteja", glyph::cleaningServices },
    { "Poker", glyph::playingCards },
    { "Biberon", glyph::babyBottle },
    { "Chupete", glyph::pacifier },
    { "Cafe", glyph::steamingCoffee },
    { "Paraigues", glyph::umbrella },
    { "Tumbona", glyph::sunLounger },
    { "Billar", glyph::eightBall },
    { "Massapizza", glyph::localPizza },
    { "Biblio", glyph::bookshelf },
    { "Pingpong", glyph::tableTennis },
    { "Gym", glyph::fitnessCenter },
    { "Bodega", glyph::liquor },
    { "Temperatura", glyph::thermometerThreeQuarters },
    { "Persianes", glyph::blindsClosed },
    { "Musica", glyph::music },
    { "Llum", glyph::lightbulb },
    { "Camara", glyph::photoCamera },
    { "Altaveu", glyph::speaker },
};
const QSize roomPictureSize(96, 96);

// The icons a multimedia device can show.
const NamedSymbol mediaIcons[] = {
    { "appletv", glyph::mediaPlayer }, { "dvd", glyph::album },          { "video", glyph::videocam },
    { "ipod", glyph::musicPlayer },    { "musica", glyph::musicNote },   { "tv", glyph::tv },
    { "projector", glyph::projector }, { "musica2", glyph::headphones },
};
// Every media icon uses this one accent colour, whatever its symbol.
const QColor mediaAccent(38, 150, 160);
const QSize mediaIconSize(96, 96);

struct Image
{
    // The path is relative to the output directory and may include a subdirectory, as the room
    // pictures under "Room/" do.
    QString file;
    QSize size;
    // The renderer is given the size and must return an image of exactly that size; main treats
    // any other size as an error.
    std::function<QImage(QSize)> render;
};

std::vector<Image> imageTable()
{
    // The fixed pictures come first, and the loops below append entries generated from the tables.
    // For example, the four toolbar buttons give eight files, a normal one and a pressed one each.
    std::vector<Image> images = {
        { "logo2.png", { 256, 256 }, renderLogo },
        { "logo_tree10.png", { 277, 160 }, [](QSize s) { return renderWatermark(s, QColor(60, 88, 124, 30)); } },
        // Large enough to cover the information panel, which does not repeat it.
        { "texture.png", { 1024, 1024 }, [](QSize s) { return renderTexture(s, 128); } },
        { "barra superior.png", { 1280, 85 }, [](QSize s) { return renderTopBar(s, 60); } },
        { "barra inferior.png", { 1280, 25 }, renderBottomBar },
        { "separador_fosc.png", { 174, 25 }, renderSectionHeader },
        { "fully_transparent.png", { 32, 32 }, renderTransparent },
    };
    for (const ToolbarButton &button : toolbarButtons) {
        // The symbol is copied into a local so that each lambda captures it by value and carries
        // its own copy.
        const Symbol symbol = button.symbol;
        images.push_back({ QString::fromLatin1(button.name) + ".png", toolbarButtonSize,
                           [symbol](QSize s) { return renderButton(s, symbol, false); } });
        images.push_back({ QString::fromLatin1(button.name) + "_pressed.png", toolbarButtonSize,
                           [symbol](QSize s) { return renderButton(s, symbol, true); } });
    }
    for (const DevicePicture &picture : devicePictures) {
        // The style is built once per picture and captured by value, so the renderer needs nothing
        // from the table later.
        const DevicePictureStyle style { accentOf(picture.family), picture.symbol, picture.badge, picture.fill };
        images.push_back({ QString::fromLatin1(picture.file), devicePictureSize,
                           [style](QSize s) { return renderDevicePicture(s, style); } });
    }
    for (const auto &entry : roomColours) {
        const QColor colour = entry.colour;
        images.push_back({ QString::fromLatin1(entry.key) + ".png", colourSwatchSize,
                           [colour](QSize s) { return renderColourSwatch(s, colour); } });
        images.push_back({ QString::fromLatin1(entry.key) + "BIG.png", colourBackgroundSize,
                           [colour](QSize s) { return renderColourSwatch(s, colour); } });
    }
    for (const NamedSymbol &picture : roomPictures) {
        const Symbol symbol = picture.symbol;
        // These paths point into the Room directory, which main creates before any image is
        // rendered.
        images.push_back({ "Room/" + QString::fromLatin1(picture.name) + ".png", roomPictureSize,
                           [symbol](QSize s) { return renderRoomPicture(s, symbol); } });
    }
    for (const NamedSymbol &icon : mediaIcons) {
        const Symbol symbol = icon.symbol;
        images.push_back({ QString::fromLatin1(icon.name) + ".png", mediaIconSize,
                           [symbol](QSize s) { return renderMediaIcon(s, mediaAccent, symbol); } });
    }
    return images;
}

bool save(const QImage &rendered, const QString &path)
{
    // The image is copied so that the converted format and the changed metadata stay local; the
    // caller's image is left as it was.
    QImage image = rendered;
    // Only premultiplied images are converted; other formats are saved as they are.
    if (image.format() == QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // Fixed metadata, so that a run on another machine gives the same bytes.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // Quality 0 is the strongest zlib compression; PNG stays lossless.
    return image.save(path, "PNG", 0);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // QGuiApplication removes the options it handles, such as -platform, from the arguments, so a
    // valid call leaves only the program name and OUTPUT_DIR.
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: imagegen -platform offscreen OUTPUT_DIR\n";
        // Exit code 2 marks a usage error; every other failure returns 1.
        return 2;
    }
    const QDir out(args.at(1));
    // The output directory must already exist; only the Room subdirectory is created.
    if (!out.exists()) {
        err << "imagegen: no directory " << args.at(1) << "\n";
        return 1;
    }
    QString error;
    // The fonts are loaded before any image is rendered, and a failure stops the run before
    // anything is written.
    if (!loadIconFonts(&error)) {
        err << "imagegen: " << error << "\n";
        return 1;
    }
    if (!out.mkpath(QStringLiteral("Room"))) {
        err << "imagegen: cannot make " << out.filePath(QStringLiteral("Room")) << "\n";
        return 1;
    }
    // The run stops at the first image that fails. Files written before that point stay on disk.
    for (const Image &entry : imageTable()) {
        const QImage image = entry.render(entry.size);
        // The size check catches a renderer that ignores the size it was given before any such
        // file is saved.
        if (image.size() != entry.size) {
            err << "imagegen: " << entry.file << " came out the wrong size\n";
            return 1;
        }
        if (!save(image, out.filePath(entry.file))) {
            err << "imagegen: cannot write " << out.filePath(entry.file) << "\n";
            return 1;
        }
    }
    return 0;
}
