/*
 * Builds a plain-text preview of a house configuration and saves it beside the configuration file.
 * The preview is a QTextDocument with a title, then each room's name, colour and image followed by
 * its numbered devices, then a closing trailer. Each device shows its type and the address lines
 * that typeLines lists for that type. Builder writes every run through one cursor; the run formats
 * come from Formats and all translated texts from Texts, read at the same indices as typeLines.
 * Saving renders the document into memory, writes it to a QSaveFile with savefile::writeAll and
 * commits through savefile::commit, with a FileSizeLimitGuard alive for the file's whole lifetime.
 */
#include "textpreview.h"

#include "placeholders.h"
#include "savefile.h"

#include "model/catalogue.h"
#include "model/devicefields.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QtAlgorithms>

#include <algorithm>
#include <array>

namespace textpreview {

using namespace catalogue;
using namespace devicefields;

namespace {

// The listing's texts are translated in the context "QObject"; only the
// file-name suffix is the window's own text.
QString translated(const char *source)
{
    // The context must be the same as the one in every QT_TRANSLATE_NOOP marker below, or the
    // lookup finds no translation and returns the source text unchanged.
    return QCoreApplication::translate("QObject", source);
}

QString translatedByTheWindow(const char *source)
{
    // Used only by previewFileName, whose marker names the same context.
    return QCoreApplication::translate("Morvane", source);
}

// Labels are translated whole, tabs and blanks included, so a translation
// can move them.
constexpr const char *onOff = QT_TRANSLATE_NOOP("QObject", "\t\t-   On / Off 1bit:   ");
constexpr const char *statusResend = QT_TRANSLATE_NOOP("QObject", "\t\t-   Reenvío estado 1bit:   ");
constexpr const char *value8 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Valor 8bits:   ");
constexpr const char *valueResend8 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Reenvío valor 8bits:   ");
constexpr const char *shortPress = QT_TRANSLATE_NOOP("QObject", "\t\t-   Accionamiento corto 1bit:   ");
constexpr const char *longPress = QT_TRANSLATE_NOOP("QObject", "\t\t-   Accionamiento largo 1bit:   ");
constexpr const char *positionResend = QT_TRANSLATE_NOOP("QObject", "\t\t-   Reenvío posición 8bits:   ");
constexpr const char *position8 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Posición 8bits:   ");
constexpr const char *temperature16 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Temperatura 16b:   ");
constexpr const char *wind16 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Viento 16b:   ");
constexpr const char *brightness16 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Luminosidad 16b:   ");
constexpr const char *rain16 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Lluvia 16b:   ");
constexpr const char *twilight16 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Crepuscular 16b:   ");
constexpr const char *centralFunction = QT_TRANSLATE_NOOP("QObject", "\t\t-   Función central 1bit:   ");
constexpr const char *sendValue = QT_TRANSLATE_NOOP("QObject", "\t\t-   Envío de valor 1:   ");
constexpr const char *sceneAddress = QT_TRANSLATE_NOOP("QObject", "\t\t-   Dirección escena 8bits:   ");
constexpr const char *sceneNumber = QT_TRANSLATE_NOOP("QObject", "\t\t-   Número de escena 8bits:   ");
constexpr const char *modeSelection = QT_TRANSLATE_NOOP("QObject", "\t\t-   Selección del modo KNX 8bits:   ");
constexpr const char *controllerLock = QT_TRANSLATE_NOOP("QObject", "\t\t-   Bloqueo del controlador 1bit:   ");
constexpr const char *controllerStatus = QT_TRANSLATE_NOOP("QObject", "\t\t-   Estado del controlador 8bits:   ");
constexpr const char *redPosition = QT_TRANSLATE_NOOP("QObject", "\t\t-   Posición Rojo 8bits:   ");
constexpr const char *greenPosition = QT_TRANSLATE_NOOP("QObject", "\t\t-   Posición Verde 8bits:   ");
constexpr const char *bluePosition = QT_TRANSLATE_NOOP("QObject", "\t\t-   Posición Azul 8bits:   ");
constexpr const char *redResend = QT_TRANSLATE_NOOP("QObject", "\t\t-   Reenvío posición Rojo 8bits:   ");
constexpr const char *greenResend = QT_TRANSLATE_NOOP("QObject", "\t\t-   Reenvío posición Verde 8bits:   ");
constexpr const char *blueResend = QT_TRANSLATE_NOOP("QObject", "\t\t-   Reenvío posición Azul 8bits:   ");
constexpr const char *preset1 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Valor predefinido 1:   ");
constexpr const char *preset2 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Valor predefinido 2:   ");
constexpr const char *setpoint16 = QT_TRANSLATE_NOOP("QObject", "\t\t-   Temperatura de consigna 16b:   ");
constexpr const char *raiseOpen = QT_TRANSLATE_NOOP("QObject", "\t\t-   Dirección de grupo subir persiana / abrir lamas:   ");
constexpr const char *lowerClose = QT_TRANSLATE_NOOP("QObject", "\t\t-   Dirección de grupo bajar persiana / cerrar lamas:   ");
constexpr const char *oneByteGroup = QT_TRANSLATE_NOOP("QObject", "\t\t-   Dirección de grupo 1byte:   ");
constexpr const char *comfortMode = QT_TRANSLATE_NOOP("QObject", "\t\t-   Modo confort 1b:   ");
constexpr const char *standbyMode = QT_TRANSLATE_NOOP("QObject", "\t\t-   Modo standby 1b:   ");
constexpr const char *nightMode = QT_TRANSLATE_NOOP("QObject", "\t\t-   Modo noche 1b:   ");
constexpr const char *extremesProtection = QT_TRANSLATE_NOOP("QObject", "\t\t-   Protección extremos 1b:   ");
constexpr const char *lock1b = QT_TRANSLATE_NOOP("QObject", "\t\t-   Bloqueo controlador 1b:   ");
constexpr const char *status8b = QT_TRANSLATE_NOOP("QObject", "\t\t-   Estado controlador 8b:   ");
constexpr const char *setpointChange = QT_TRANSLATE_NOOP("QObject", "\t\t-   Entrada modificación consigna 8b:   ");
constexpr const char *setpointChangeResend = QT_TRANSLATE_NOOP("QObject", "\t\t-   Reenvío modificación consigna 8b:   ");
constexpr const char *alarmStatus = QT_TRANSLATE_NOOP("QObject", "\t\t-   Estado alarma:   ");
// Used by the Tkm row for its first triple.
constexpr const char *destinationIp = QT_TRANSLATE_NOOP("QObject", "\t\t-   IP destino:   ");

// The detail lines of a type, in the order they are written. A triple line
// needs its three parts filled; the label may be missing, the value is
// written all the same. The single value (the general functions' value to
// send, the scene's number) is written even when empty; the generic one-byte
// pairs need the triple of the first value filled.
enum class Kind : quint8 { End, Triple, Single, Pairs };

// One detail line of a type: kind picks how it is written, and triple names the address triple
// that is tested with complete() and written.
struct Line
{
    Kind kind;
    TripleId triple;
    const char *label;  // nullptr: the value alone
};

// With no label, only the value line is written when the triple is complete.
constexpr Line triple(TripleId id, const char *label = nullptr) { return { Kind::Triple, id, label }; }
// The triple is TripleCount because it is never read: device() always writes fields[SentValue] for
// this kind.
constexpr Line single(const char *label) { return { Kind::Single, TripleCount, label }; }
// Carries the triple of the first generic value's field, so device() tests that triple with
// complete() before writing any of the pairs.
constexpr Line pairs() { return { Kind::Pairs, fields[genericValues[0].value].triple, nullptr }; }

// Eight is the length of the longest row (Rgb). Rows given fewer lines are value-initialised past
// their end, so those entries have kind End (value 0). A full row has no End entry, so every loop
// also stops at maxLines.
constexpr int maxLines = 8;
using Lines = std::array<Line, maxLines>;  // ends at the first End

struct TypeLines
{
    DevType type;
    Lines lines;
};

// What a type outside the tables gets (multimedia, KNX door phones, cameras,
// a text outside the catalogue).
constexpr Lines unlabelled = { triple(D1bit), triple(Dres1bit), triple(D8bit) };

// Indexed by the type's value; the static_assert below fails the build if a row is missing or out
// of place.
constexpr TypeLines typeLines[TypeCount] = {
    { Light, { triple(D1bit, onOff), triple(Dres1bit, statusResend) } },
    { Dimmer, { triple(D1bit, onOff), triple(Dres1bit, value8), triple(D8bit, valueResend8) } },
    { Rgb, { triple(D1bit, redPosition), triple(Dres1bit, greenPosition), triple(D8bit, bluePosition),
             triple(Dres8bit, redResend), triple(Camp5, greenResend), triple(Camp6, blueResend),
             triple(Camp7, preset1), triple(Camp8, preset2) } },
    { BoolControl, { triple(D1bit, onOff), triple(Dres1bit, statusResend) } },
    { GenOneByte, { triple(D1bit, oneByteGroup), triple(Dres1bit), triple(D8bit), pairs() } },
    { Blind, { triple(D1bit, shortPress), triple(Dres1bit, longPress) } },
    { RegBlind, { triple(D1bit, shortPress), triple(Dres1bit, longPress), triple(D8bit, positionResend),
                  triple(Dres8bit, position8) } },
    { GradBlind, { triple(D1bit, raiseOpen), triple(Dres1bit, lowerClose), triple(D8bit) } },
    { ClimaOneBit, { triple(D1bit, comfortMode), triple(Dres1bit, standbyMode), triple(D8bit, nightMode),
                     triple(Dres8bit, extremesProtection), triple(Camp5, lock1b), triple(Camp6, status8b) } },
    { Clima, { triple(D1bit, modeSelection), triple(Dres1bit, controllerLock), triple(D8bit, controllerStatus) } },
    { ContCelsius, { triple(D1bit, setpoint16), triple(D8bit) } },
    { ContCelsiusJung, { triple(D1bit, setpointChange), triple(Dres1bit, setpoint16),
                         triple(D8bit, setpointChangeResend) } },
    { VisuCelsius, { triple(D1bit, temperature16) } },
    { VisuWind, { triple(D1bit, wind16) } },
    { VisuLight, { triple(D1bit, brightness16) } },
    { VisuRain, { triple(D1bit, rain16) } },
    { VisuTwilight, { triple(D1bit, twilight16) } },
    { FcExit, { triple(D1bit, centralFunction), single(sendValue) } },
    { FcBlind, { triple(D1bit, centralFunction), single(sendValue) } },
    { FcSim, { triple(D1bit, centralFunction), single(sendValue) } },
    { KnxScene, { triple(D1bit, sceneAddress), single(sceneNumber) } },
    { TvIrt, unlabelled },
    { TvGc, unlabelled },
    { MmIrt, unlabelled },
    { MmGc, unlabelled },
    { TechAlarm, { triple(D1bit, alarmStatus) } },
    { Tkm, { triple(D1bit, destinationIp), triple(Dres1bit), triple(D8bit) } },
    { MobotixKnx, unlabelled },
    { AxisKnx, unlabelled },
    { Mobotix, unlabelled },
    { Axis, unlabelled },
};

// Evaluated at compile time, so typeLines[t] can be read as the row of type t with no search.
constexpr bool typeLinesInTypeOrder()
{
    for (int t = 0; t < TypeCount; ++t) {
        if (typeLines[t].type != t)
            return false;
    }
    return true;
}
static_assert(typeLinesInTypeOrder(), "one row per type, in DevType order");

// The labels of the generic one-byte control's values and texts, in the
// order of devicefields::genericValues.
struct ValueAndTextLabels
{
    const char *value;
    const char *text;
};

// A pair's labels share one index with genericValues; device() uses them only through
// genericPairs.
constexpr ValueAndTextLabels genericLabels[GenericValueCount] = {
    { QT_TRANSLATE_NOOP("QObject", "\t\t-   Primer valor a enviar (0-255):   "),
      QT_TRANSLATE_NOOP("QObject", "\t\t-   Texto primer valor:   ") },
    { QT_TRANSLATE_NOOP("QObject", "\t\t-   Segundo valor a enviar (0-255):   "),
      QT_TRANSLATE_NOOP("QObject", "\t\t-   Texto segundo valor:   ") },
    { QT_TRANSLATE_NOOP("QObject", "\t\t-   Tercer valor a enviar (0-255):   "),
      QT_TRANSLATE_NOOP("QObject", "\t\t-   Texto tercer valor:   ") },
    { QT_TRANSLATE_NOOP("QObject", "\t\t-   Cuarto valor a enviar (0-255):   "),
      QT_TRANSLATE_NOOP("QObject", "\t\t-   Texto cuarto valor:   ") },
    { QT_TRANSLATE_NOOP("QObject", "\t\t-   Quinto valor a enviar (0-255):   "),
      QT_TRANSLATE_NOOP("QObject", "\t\t-   Texto quinto valor:   ") },
};

// Every text of one document, translated once per build rather than once
// per device.
struct Texts
{
    QString title = translated(QT_TRANSLATE_NOOP("QObject", "Vista previa de la configuración\n"));
    QString roomName = translated(QT_TRANSLATE_NOOP("QObject", "\n%1"));
    QString roomOpen = translated(QT_TRANSLATE_NOOP("QObject", "  ( "));
    QString colourLabel = translated(QT_TRANSLATE_NOOP("QObject", "Color:"));
    QString colourValue = translated(QT_TRANSLATE_NOOP("QObject", " %1  y  "));
    QString imageLabel = translated(QT_TRANSLATE_NOOP("QObject", "Imagen:"));
    QString imageValue = translated(QT_TRANSLATE_NOOP("QObject", " %1 )\n"));
    QString deviceListHeading = translated(QT_TRANSLATE_NOOP("QObject", "\nLista de dispositivos\n\n"));
    QString deviceLine = translated(QT_TRANSLATE_NOOP("QObject", "\t%1.-   %2\n"));
    QString typeLabel = translated(QT_TRANSLATE_NOOP("QObject", "\t\t-   Tipo:   "));
    QString singleValue = translated(QT_TRANSLATE_NOOP("QObject", "%1\n"));
    QString tripleValue = translated(QT_TRANSLATE_NOOP("QObject", "%1  /  %2  /  %3\n"));
    QString webPage = translated(QT_TRANSLATE_NOOP("QObject", "\n\nPágina Web del Integrador:\t %1\n"));
    QString version = translated(QT_TRANSLATE_NOOP("QObject", "\n\nVersión del programa de configuración:\t2.1.1\n\n"));

    // Labels of typeLines, by type (TypeCount: types outside the tables).
    std::array<std::array<QString, maxLines>, TypeCount + 1> lineLabels;
    std::array<QString, GenericValueCount> valueLabels, textLabels;

    // Fills lineLabels at the same [row][i] position as typeLines, so device() finds a line's
    // label by index alone. Lines with a null label keep an empty string, and the extra row at
    // index TypeCount stays empty, which matches unlabelled having no labels.
    Texts()
    {
        for (int t = 0; t < TypeCount; ++t) {
            for (int i = 0; i < maxLines; ++i) {
                if (const char *label = typeLines[t].lines[i].label)
                    lineLabels[t][i] = translated(label);
            }
        }
        for (int p = 0; p < GenericValueCount; ++p) {
            valueLabels[p] = translated(genericLabels[p].value);
            textLabels[p] = translated(genericLabels[p].text);
        }
    }
};

// The five run formats. Weights on Qt 6's scale: Bold is the old 75, Thin
// the old 0.
struct Formats
{
    QTextCharFormat title, roomName, label, value, deviceLine;

    explicit Formats(const QTextCharFormat &start)
    {
        // Starts from the cursor's format, so any document defaults the run formats do not set are
        // kept.
        QTextCharFormat base = start;
        base.setFontFamilies({ QStringLiteral("Calibri") });

        title = base;
        title.setFontWeight(QFont::Bold);
        title.setFontPointSize(18);

        roomName = base;
        roomName.setFontWeight(QFont::Thin);
        roomName.setFontItalic(true);
        roomName.setFontPointSize(12);
        roomName.setUnderlineStyle(QTextCharFormat::SingleUnderline);

        label = base;
        label.setFontWeight(QFont::Bold);
        label.setFontItalic(false);
        label.setFontPointSize(11);
        label.setUnderlineStyle(QTextCharFormat::NoUnderline);

        // Copied after label is finished, so value takes its size 11, no italic and no underline
        // and differs only in weight; deviceLine then adds italic on top of value.
        value = label;
        value.setFontWeight(QFont::Thin);

        deviceLine = value;
        deviceLine.setFontItalic(true);
    }
};

// True only when all three parts are non-empty; a single empty part drops the whole line from the
// listing.
bool complete(const dev_type &d, TripleId id)
{
    const AddressTriple &t = addressTriples[id];
    return !(d.*t.main).isEmpty() && !(d.*t.middle).isEmpty() && !(d.*t.sub).isEmpty();
}

// The row of typeLines for a device's type text; TypeCount for a text outside
// the catalogue. Should a translation give two types one text, the first
// type of the catalogue decides.
int rowOf(const QString &type)
{
    // The index of the lowest set bit is used as the row. For example, a mask of 0b100 gives row
    // 2, and an empty mask gives TypeCount, which makes device() use unlabelled.
    const TypeMask mask = typesNamed(type);
    return mask ? qCountTrailingZeroBits(mask) : int(TypeCount);
}

class Builder
{
public:
    // formats reads the cursor's char format here, which works only because cursor is declared
    // before formats and is therefore constructed first.
    explicit Builder(QTextDocument &document)
        : cursor(&document)
        , formats(cursor.charFormat())
    {
    }

    void title()
    {
        // The title run goes into the first block. Later text goes into the new justified block
        // that insertBlock opens.
        cursor.insertText(texts.title, formats.title);
        QTextBlockFormat block = cursor.blockFormat();
        block.setAlignment(Qt::AlignJustify);
        cursor.insertBlock(block);
    }

    void room(const room_type &room)
    {
        // roomName begins with a newline, so each room starts on a line of its own after the
        // previous room's devices.
        cursor.insertText(texts.roomName.arg(room.name), formats.roomName);
        cursor.insertText(texts.roomOpen, formats.value);
        cursor.insertText(texts.colourLabel, formats.label);
        cursor.insertText(texts.colourValue.arg(room.color), formats.value);
        cursor.insertText(texts.imageLabel, formats.label);
        cursor.insertText(texts.imageValue.arg(room.image), formats.value);
        cursor.insertText(texts.deviceListHeading, formats.label);
        // Caps the device count at the list's size and raises a negative count to zero. For
        // example, numDev 5 with three devices lists three, numbered 1 to 3.
        const qsizetype count = std::clamp<qsizetype>(room.numDev, 0, room.devices.size());
        for (qsizetype j = 0; j < count; ++j)
            device(room.devices.at(j), j + 1);
    }

    void trailer(const QString &intWeb)
    {
        // An empty web address is replaced by the product placeholder text, so the trailer line is
        // never left blank.
        cursor.insertText(texts.webPage.arg(intWeb.isEmpty() ? placeholders::text(placeholders::product) : intWeb),
                          formats.title);
        cursor.insertText(texts.version, formats.title);
    }

    // One edit for the whole listing: the document announces its change
    // once, not after every run.
    void begin() { cursor.beginEditBlock(); }
    // Must be paired with begin(); buildDocument calls begin() before the title and end() after
    // the trailer.
    void end() { cursor.endEditBlock(); }

private:
    void device(const dev_type &d, qsizetype number)
    {
        // One pass for both markers: a name holding "%2" stays as typed.
        cursor.insertText(texts.deviceLine.arg(QString::number(number), d.name), formats.deviceLine);
        cursor.insertText(texts.typeLabel, formats.label);
        cursor.insertText(texts.singleValue.arg(d.type), formats.value);

        // A type text outside the catalogue gives row TypeCount. That row takes unlabelled as its
        // lines, and its labels in Texts are all empty.
        const int row = rowOf(d.type);
        const Lines &lines = row < TypeCount ? typeLines[row].lines : unlabelled;
        for (int i = 0; i < maxLines && lines[i].kind != Kind::End; ++i) {
            const Line &line = lines[i];
            const QString &label = texts.lineLabels[row][i];
            switch (line.kind) {
            case Kind::Triple:
                // A triple with an empty part writes neither its label nor its value, so the
                // device's remaining lines simply move up.
                if (complete(d, line.triple)) {
                    if (line.label)
                        cursor.insertText(label, formats.label);
                    tripleValue(d, line.triple);
                }
                break;
            // Written unconditionally, so an empty value to send still shows its label followed by
            // an empty line.
            case Kind::Single:
                cursor.insertText(label, formats.label);
                cursor.insertText(texts.singleValue.arg(fields[SentValue].of(d)), formats.value);
                break;
            case Kind::Pairs:
                // Gated on the first generic value's triple; when it is complete, genericPairs
                // then checks each pair on its own.
                if (complete(d, line.triple))
                    genericPairs(d);
                break;
            case Kind::End:
                break;
            }
        }
    }

    void tripleValue(const dev_type &d, TripleId id)
    {
        // Filled in one pass, so a part holding "%1".."%3" stays as typed.
        const AddressTriple &t = addressTriples[id];
        // The three parts go into the "main  /  middle  /  sub" template of Texts, so a
        // translation may change the separators.
        cursor.insertText(texts.tripleValue.arg(d.*t.main, d.*t.middle, d.*t.sub), formats.value);
    }

    void genericPairs(const dev_type &d)
    {
        for (int p = 0; p < GenericValueCount; ++p) {
            const QString &value = fields[genericValues[p].value].of(d);
            const QString &text = fields[genericValues[p].text].of(d);
            // A pair is written only when both its value and its text are set. For example, value
            // "10" with an empty text skips that pair, while the pairs after it are still
            // considered.
            if (value.isEmpty() || text.isEmpty())
                continue;
            cursor.insertText(texts.valueLabels[p], formats.label);
            cursor.insertText(texts.singleValue.arg(value), formats.value);
            cursor.insertText(texts.textLabels[p], formats.label);
            cursor.insertText(texts.singleValue.arg(text), formats.value);
        }
    }

    // Declaration order matters: the constructor builds formats from cursor, so cursor must come
    // first.
    QTextCursor cursor;
    const Formats formats;
    const Texts texts;
};

} // namespace

QString previewFileName(const QString &configPath)
{
    // Only the file name: a folder such as "casas.old" keeps its dots.
    const qsizetype slash = configPath.lastIndexOf(u'/');
    // With no slash, slash is -1, so the whole path is taken as the name and the folder prefix
    // below is empty.
    QString name = configPath.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.remove(name.mid(dot));
    // For example, "dir/casas.old/casa.conf" gives "dir/casas.old/casa_vista_previa.txt" when the
    // suffix is untranslated.
    return configPath.left(slash + 1) + name + translatedByTheWindow(QT_TRANSLATE_NOOP("Morvane", "_vista_previa"))
        + QStringLiteral(".txt");
}

// The caller owns the returned document. A roomCount above rooms.size() is capped and a negative
// one lists no rooms, while the title and trailer are always written.
std::unique_ptr<QTextDocument> buildDocument(const QList<room_type> &rooms, int roomCount,
                                             const QString &intWeb)
{
    auto document = std::make_unique<QTextDocument>();
    // Built once and never edited: no undo history to keep.
    document->setUndoRedoEnabled(false);
    Builder builder(*document);
    builder.begin();
    builder.title();
    const qsizetype count = std::clamp<qsizetype>(roomCount, 0, rooms.size());
    for (qsizetype i = 0; i < count; ++i)
        builder.room(rooms.at(i));
    builder.trailer(intWeb);
    builder.end();
    return document;
}

bool writeDocument(QIODevice &device, const QTextDocument &document, QString *error)
{
    // A device that is not open for writing fails here with its own error text, before any
    // rendering work is done.
    if (!device.isWritable()) {
        if (error)
            *error = device.errorString();
        return false;
    }
    // The text writer does not report a failing device: it writes into
    // memory here, and the bytes go to the device in one checked write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The "txt" format writes the document's plain text, without any of the run formats.
    QTextDocumentWriter writer(&buffer, QByteArrayLiteral("txt"));
    if (!writer.write(&document)) {
        if (error)
            *error = translated(QT_TRANSLATE_NOOP("QObject", "El documento no se ha podido convertir en texto."));
        return false;
    }
    buffer.close();
    // A partial write continues with the remaining bytes, so a full disk reports its reason
    // through the device's errorString().
    if (!savefile::writeAll(device, bytes.constData(), bytes.size())) {
        if (error)
            *error = device.errorString();
        return false;
    }
    return true;
}

namespace {

bool commitInto(QSaveFile &file, const QTextDocument &document, QString *error)
{
    // On a failed write the temporary file is discarded, so the target is left as it was; a commit
    // failure is handled inside savefile::commit.
    if (!writeDocument(file, document, error)) {
        file.cancelWriting();
        return false;
    }
    return savefile::commit(file, error);
}

} // namespace

bool saveDocument(const QString &fileName, const QTextDocument &document, QString *error)
{
    // For the file's whole life: closing it flushes what it still buffers.
    const savefile::FileSizeLimitGuard survivesTheLimit;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return commitInto(file, document, error);
}

bool savePreview(const QString &configPath, const QList<room_type> &rooms, int roomCount,
                 const QString &intWeb, std::unique_ptr<QTextDocument> *built, QString *error)
{
    const savefile::FileSizeLimitGuard survivesTheLimit;
    // The file is opened before the document is built, so a target that cannot be opened fails
    // before any building work, and *built is then left untouched.
    QSaveFile file(previewFileName(configPath));
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    std::unique_ptr<QTextDocument> document = buildDocument(rooms, roomCount, intWeb);
    const bool saved = commitInto(file, *document, error);
    // The built document is handed over even when the save failed, so the caller can still show
    // the preview.
    if (built)
        *built = std::move(document);
    return saved;
}

} // namespace textpreview
