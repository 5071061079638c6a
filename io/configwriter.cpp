/*
 * Turns the model's rooms into a PLIST document of key/string pairs and saves it so that the old
 * file is replaced only by a complete new one. writeDocument walks the rooms and writeRoom the
 * devices of each. A device whose type gives a non-zero type mask is copied into one reused work
 * device, normalised by the writer tables' steps, and its pairs are written block by block in
 * writerBlockOrder. Each value goes through safe(), which hands back the value itself or a copy
 * kept in a shared Scratch. saveConfiguration feeds a QSaveFile through WholeWrites and commits
 * only when every write got through.
 */
#include "configwriter.h"

#include "placeholders.h"
#include "savefile.h"
#include "writertables.h"

#include "model/catalogue.h"
#include "model/devicefields.h"

#include <QIODevice>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>

namespace configwriter {

using namespace catalogue;
using tables::Form;
using tables::When;

namespace {

// A part that is not a decimal number, or lies outside the int range, counts as 0.
int numberOf(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

// A triple is usable when none of its three parts is empty, main and middle are at most
// mainMiddleLimit and sub is at most ByteLimit. Since a non-numeric part counts as 0, "a/b/c"
// passes, while "1/2/" fails on its empty sub.
bool usable(const dev_type &d, TripleId id, int mainMiddleLimit)
{
    const AddressTriple &t = addressTriples[id];
    const QString &main = d.*t.main;
    const QString &middle = d.*t.middle;
    const QString &sub = d.*t.sub;
    return !main.isEmpty() && !middle.isEmpty() && !sub.isEmpty()
        && numberOf(main) <= mainMiddleLimit && numberOf(middle) <= mainMiddleLimit
        && numberOf(sub) <= ByteLimit;
}

// Overwrites all three parts, so the file holds 40/40/400 where the address was unusable.
void putNoAddress(dev_type &d, TripleId id)
{
    const AddressTriple &t = addressTriples[id];
    d.*t.main = placeholders::text(placeholders::noAddressMain);
    d.*t.middle = placeholders::text(placeholders::noAddressMiddle);
    d.*t.sub = placeholders::text(placeholders::noAddressSub);
}

// Decides whether a fill replaces the current value. With IfEmptyOrAbove255, "" and any number
// above ByteLimit are replaced, but "x" is kept because it counts as 0. A value outside the enum
// applies nowhere.
bool applies(When when, const QString &value)
{
    switch (when) {
    case When::Always:
        return true;
    case When::IfEmpty:
        return value.isEmpty();
    case When::IfEmptyOrAbove255:
        return value.isEmpty() || numberOf(value) > ByteLimit;
    case When::IfAbove255:
        return numberOf(value) > ByteLimit;
    }
    return false;
}

// Runs the table steps in their order, so each step sees the fields that earlier steps filled. A
// step whose gate triple is usable is skipped whole, and a step gated by TripleCount always runs.
// Fills touch only types in the mask, and only when their condition holds on the current value.
// Then, if the step asks for it and none of the device's types is in ownFills, the gate triple
// gets the no-address placeholder.
void normalise(dev_type &d, TypeMask mask)
{
    for (const tables::Step &step : tables::normalisationSteps()) {
        if (step.gate != TripleCount && usable(d, step.gate, step.mainMiddleLimit))
            continue;
        for (const tables::Fill &fill : step.fills) {
            if ((mask & fill.types) && applies(fill.when, d.*fill.field))
                d.*fill.field = fill.value;
        }
        if (step.placeholderOtherwise && !(mask & step.ownFills))
            putNoAddress(d, step.gate);
    }
}

// Checks each UTF-16 unit against the XML 1.0 rules. Controls other than tab, LF and CR fail,
// U+FFFE and U+FFFF fail, a high surrogate must be followed by a low one (the pair is then stepped
// over together), and a lone low surrogate fails. U+0020 to U+D7FF and U+E000 to U+FFFD pass.
bool allowedInXml(const QChar *p, const QChar *end)
{
    for (; p != end; ++p) {
        const char16_t c = p->unicode();
        if (c < 0x20) {
            if (c != u'\t' && c != u'\n' && c != u'\r')
                return false;
        } else if (c >= 0xD800) {
            if (c >= 0xFFFE)
                return false;
            if (QChar::isHighSurrogate(c)) {
                if (p + 1 == end || !p[1].isLowSurrogate())
                    return false;
                ++p;
            } else if (QChar::isLowSurrogate(c)) {
                return false;
            }
        }
    }
    return true;
}

// Scratch strings reused for every value of one document, so that joining
// an address or cleaning a value allocates only when a value outgrows them.
struct Scratch
{
    QString joined;
    QString cleaned;
};

// Keeps exactly what allowedInXml accepts and drops the rest unit by unit. "a", U+0001, "b"
// becomes "ab", and a high surrogate without its low partner is left out. resize(0) empties out
// but keeps its capacity for the next value.
void cleanInto(const QString &value, QString &out)
{
    out.resize(0);
    const QChar *p = value.constData();
    const QChar *end = p + value.size();
    for (; p != end; ++p) {
        const char16_t c = p->unicode();
        if (c < 0x20) {
            if (c == u'\t' || c == u'\n' || c == u'\r')
                out.append(*p);
        } else if (c < 0xD800 || (c >= 0xE000 && c < 0xFFFE)) {
            out.append(*p);
        } else if (QChar::isHighSurrogate(c) && p + 1 != end && p[1].isLowSurrogate()) {
            out.append(p, 2);
            ++p;
        }
    }
}

// QXmlStreamWriter drops a forbidden character itself but then reports an
// error, which must stay a sign of a failed device; clean values first.
const QString &safe(const QString &value, Scratch &scratch)
{
    // The result refers to value when nothing needs cleaning, else to scratch.cleaned, which the
    // next cleaning overwrites; writePair uses it at once.
    if (allowedInXml(value.constData(), value.constData() + value.size()))
        return value;
    cleanInto(value, scratch.cleaned);
    return scratch.cleaned;
}

const QString &keyTag()
{
    static const QString tag = QStringLiteral("key");
    return tag;
}

const QString &stringTag()
{
    static const QString tag = QStringLiteral("string");
    return tag;
}

void writePair(QXmlStreamWriter &w, const QString &key, const QString &value, Scratch &scratch)
{
    w.writeTextElement(keyTag(), key);
    w.writeTextElement(stringTag(), safe(value, scratch));
}

// The returned reference may point into scratch.joined, pair.text, the device or a static string,
// so it must be used before the next call with the same Scratch.
const QString &valueOf(const tables::Pair &pair, const dev_type &d, Scratch &scratch)
{
    switch (pair.form) {
    case Form::Address: {
        // Joined in one pass: a part holding "%1" stays as typed.
        const AddressTriple &t = addressTriples[pair.triple];
        QString &s = scratch.joined;
        s.resize(0);
        // For parts "1", "2" and "3" this gives "1/2/3".
        s.append(d.*t.main).append(u'/').append(d.*t.middle).append(u'/').append(d.*t.sub);
        return s;
    }
    case Form::Field: {
        const QString &v = d.*pair.field;
        // An empty field takes pair.text only when that text is non-null; with a null text the
        // value is written empty.
        return v.isEmpty() && !pair.text.isNull() ? pair.text : v;
    }
    case Form::Multimedia: {
        const QString &v = d.mm[pair.index];
        // Unlike a field, an empty multimedia slot always takes pair.text.
        return v.isEmpty() ? pair.text : v;
    }
    case Form::Literal:
        return pair.text;
    case Form::RangeFlag: {
        static const QString no = QStringLiteral("NO");
        static const QString yes = QStringLiteral("YES");
        // Only exactly "0" writes NO; an empty or any other value writes YES.
        return devicefields::fields[devicefields::RangeFlag].of(d) == u"0" ? no : yes;
    }
    }
    return pair.text;
}

// For each type the mask names, taken in writerBlockOrder rather than bit order, writes that
// type's pairs in table order; a zero mask writes nothing.
void writePairs(QXmlStreamWriter &w, const dev_type &normalised, TypeMask mask, Scratch &scratch)
{
    if (!mask)
        return;
    for (DevType type : writerBlockOrder) {
        if (!named(mask, type))
            continue;
        for (const tables::Pair &pair : tables::pairsOf(type)) {
            // The joined address lives in scratch.joined, cleaning uses scratch.cleaned.
            writePair(w, pair.key, valueOf(pair, normalised, scratch), scratch);
        }
    }
}

// Writes one room dict: the deviceList array first, then color, image, name, pin and isSecure.
// Every device gets name and type, even when its type yields no mask.
void writeRoom(QXmlStreamWriter &w, const room_type &room, Scratch &scratch, dev_type &work)
{
    w.writeStartElement(QStringLiteral("dict"));
    w.writeTextElement(keyTag(), QStringLiteral("deviceList"));
    w.writeStartElement(QStringLiteral("array"));
    // numDev is clamped to the list: numDev 5 with 3 devices writes 3, and a negative numDev
    // writes none.
    const int deviceCount = std::clamp<qsizetype>(room.numDev, 0, room.devices.size());
    for (int j = 0; j < deviceCount; ++j) {
        const dev_type &device = room.devices.at(j);
        const TypeMask mask = typesNamed(device.type);
        w.writeStartElement(QStringLiteral("dict"));
        writePair(w, QStringLiteral("name"), device.name, scratch);
        writePair(w, QStringLiteral("type"), selectPlistDevType(device.type), scratch);
        if (mask) {
            // Placeholders go into a copy; the model keeps its empty fields.
            work = device;
            normalise(work, mask);
            writePairs(w, work, mask, scratch);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    writePair(w, QStringLiteral("color"), room.color, scratch);
    writePair(w, QStringLiteral("image"), room.image, scratch);
    writePair(w, QStringLiteral("name"), room.name, scratch);
    // An empty pin is written as the noPin placeholder, and an empty isSecure as "0".
    writePair(w, QStringLiteral("pin"), room.pin.isEmpty() ? placeholders::text(placeholders::noPin) : room.pin, scratch);
    writePair(w, QStringLiteral("isSecure"),
              room.isSecure.isEmpty() ? QStringLiteral("0") : room.isSecure, scratch);
    w.writeEndElement();
}

} // namespace

void normaliseDevice(dev_type &device)
{
    normalise(device, typesNamed(device.type));
}

// The device is taken by value, so normalising never reaches the caller's device; the Scratch
// lives for this one device.
void writeDevicePairs(QXmlStreamWriter &writer, dev_type device)
{
    const TypeMask mask = typesNamed(device.type);
    normalise(device, mask);
    Scratch scratch;
    writePairs(writer, device, mask, scratch);
}

void writeDocument(QXmlStreamWriter &w, const QList<room_type> &rooms, int roomCount,
                   const QString &intWeb)
{
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    w.writeStartElement(QStringLiteral("plist"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("array"));

    Scratch scratch;
    dev_type work;
    // roomCount is clamped like numDev: below 0 writes no room, above the list size writes the
    // whole list.
    const int count = std::clamp<qsizetype>(roomCount, 0, rooms.size());
    for (int i = 0; i < count; ++i) {
        // A device that refused a write has lost the file already.
        if (w.hasError())
            break;
        writeRoom(w, rooms.at(i), scratch, work);
    }

    // The trailer is written even after the loop stopped on an error; the writer keeps hasError
    // set, so writeToDevice still fails.
    w.writeStartElement(QStringLiteral("dict"));
    writePair(w, QStringLiteral("int_web"), intWeb.isEmpty() ? placeholders::text(placeholders::product) : intWeb,
              scratch);
    writePair(w, QStringLiteral("config_version"), QStringLiteral("2.1.1"), scratch);
    w.writeEndElement();
    w.writeEndDocument();
}

namespace {

// Hands what is written to a file in large pieces, each written whole
// (savefile::writeAll), so that a disk that fills up in the middle of one
// gives the system's reason (the full disk, the file-size limit), which the
// warning then names.
class WholeWrites : public QIODevice
{
public:
    // Opened write-only and unbuffered, so each write of the XML writer reaches writeData at once
    // and is gathered only in pending.
    explicit WholeWrites(QIODevice &target)
        : target(target)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Writes what is still held; false, with the target's reason, when it
    // does not all get through.
    bool finish() { return drain(); }

protected:
    // The device is write-only, so a read always fails.
    qint64 readData(char *, qint64) override { return -1; }

    // Accepts every byte into pending and drains once at least 64 KiB are held. Returning -1 makes
    // the write fail, which QXmlStreamWriter then reports through hasError.
    qint64 writeData(const char *data, qint64 size) override
    {
        pending.append(data, size);
        if (pending.size() >= Piece && !drain())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype Piece = 64 * 1024;

    // Hands all of pending to the target in one writeAll. On failure pending is kept and the
    // target's reason becomes this device's errorString, which saveConfiguration reports.
    bool drain()
    {
        if (!savefile::writeAll(target, pending.constData(), pending.size())) {
            setErrorString(target.errorString());
            return false;
        }
        pending.resize(0);  // keeps the capacity for the next piece
        return true;
    }

    QIODevice &target;
    QByteArray pending;
};

} // namespace

// The reason is device.errorString(); through WholeWrites that is the target's reason copied in
// drain.
bool writeToDevice(QIODevice &device, const QList<room_type> &rooms, int roomCount,
                   const QString &intWeb, QString *error)
{
    if (!device.isWritable()) {
        if (error)
            *error = device.errorString();
        return false;
    }
    QXmlStreamWriter writer(&device);
    writeDocument(writer, rooms, roomCount, intWeb);
    if (writer.hasError()) {
        if (error)
            *error = device.errorString();
        return false;
    }
    return true;
}

bool saveConfiguration(const QString &fileName, const QList<room_type> &rooms, int roomCount,
                       const QString &intWeb, QString *error)
{
    // The guard lives until the function returns, so it covers the open, every write and the
    // commit.
    const savefile::FileSizeLimitGuard survivesTheLimit;
    QSaveFile file(fileName);
    // Unbuffered: the pieces go to the disk as they are handed over, so the
    // write that fails is the one that says why.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    WholeWrites whole(file);
    // finish runs only after the writer succeeded and writes the last piece, which is smaller than
    // 64 KiB. On either failure cancelWriting drops the new file, so no commit replaces the old
    // one.
    if (!writeToDevice(whole, rooms, roomCount, intWeb, error) || !whole.finish()) {
        if (error)
            *error = whole.errorString();
        file.cancelWriting();
        return false;
    }
    return savefile::commit(file, error);
}

QString projectNameFromSavePath(const QString &path)
{
    // Only the file name: a folder such as "mi.casa" keeps its dots.
    QString name = path.section(u'/', -1);
    // Every occurrence of "." plus the last extension is removed: "proyecto.cfg.cfg" loses both
    // ".cfg". A name without a dot is its own extension, so "casa" stays "casa".
    const QString extension = name.section(u'.', -1);
    name.remove(u'.' + extension);
    return name;
}

// Applies the same rules as safe(), but returns a string of its own that the caller may keep.
QString xmlSafe(const QString &value)
{
    if (allowedInXml(value.constData(), value.constData() + value.size()))
        return value;
    QString out;
    cleanInto(value, out);
    return out;
}

} // namespace configwriter
