#include "configreader.h"

#include "placeholders.h"
#include "readertables.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QXmlStreamReader>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

#include <utility>

namespace configreader {

using namespace tables;

namespace {

// One device dictionary being read. Every dictionary starts from an empty
// record: nothing of the device before it may leak into it.
struct DeviceState
{
    dev_type device;
    catalogue::TypeMask types = 0;  // the types that device.type names
    QString saved[SavedCount];

    void setType(const QString &type)
    {
        device.type = type;
        types = catalogue::typesNamed(type);
    }
};

void splitInto(dev_type &device, TripleId id, const QString &value)
{
    const AddressTriple &triple = addressTriples[id];
    const QStringView view(value);
    const qsizetype first = view.indexOf(u'/');
    if (first < 0) {
        device.*triple.main = value;
        (device.*triple.middle).clear();
        (device.*triple.sub).clear();
        return;
    }
    device.*triple.main = view.left(first).toString();
    const qsizetype second = view.indexOf(u'/', first + 1);
    if (second < 0) {
        device.*triple.middle = view.mid(first + 1).toString();
        (device.*triple.sub).clear();
        return;
    }
    device.*triple.middle = view.mid(first + 1, second - first - 1).toString();
    const qsizetype third = view.indexOf(u'/', second + 1);
    device.*triple.sub = (third < 0 ? view.mid(second + 1) : view.mid(second + 1, third - second - 1))
                             .toString();
}

void put(dev_type &device, const Destination &destination, QString value)
{
    switch (destination.put) {
    case Put::Whole:
        destination.target.of(device) = std::move(value);
        break;
    case Put::Split:
        splitInto(device, destination.triple, value);
        break;
    case Put::Flag:
        destination.target.of(device) = value == u"YES" ? QStringLiteral("1") : QStringLiteral("0");
        break;
    }
}

// Stores a saved value by the key's rows that hold for the device's type,
// as far as `limit` lets them.
void route(DeviceState &state, Saved key, catalogue::TypeMask limit)
{
    const RowRange &rows = routeRowsOf(key);
    for (int i = rows.begin; i < rows.end; ++i) {
        const RouteRow &row = routeRows[i];
        if (row.types & limit & state.types)
            put(state.device, row.destination, state.saved[key]);
    }
}

void resolveType(DeviceState &state, const QString &value)
{
    bool merged = false;
    for (const MergedKey &m : mergedKeys())
        merged = merged || value == m.exportKey;
    QString type = merged ? value : catalogue::selectDevType(value);
    // Two types share each merged key; the variant key says which one.
    for (const MergedKey &m : mergedKeys()) {
        if (type == m.exportKey) {
            const bool selected = state.saved[m.consults] == m.selecting;
            type = catalogue::selectDevType(selected ? m.selectedKey : m.otherKey);
        }
    }
    state.setType(type);
    state.device.family = catalogue::selectFamilyDevType(type);
    // Keys read before "type" are routed now that the type is known.
    for (int i = 0; i < routingPassCount; ++i) {
        const RoutingPass &pass = routingPasses[i];
        if (!state.saved[pass.key].isEmpty())
            route(state, pass.key, pass.types);
    }
}

// "moduleTYPE" or "subtype" read after "type".
void resolveLate(DeviceState &state, Saved key)
{
    for (const LateResolution &rule : lateResolutions()) {
        if (rule.key == key && catalogue::named(state.types, rule.from)
            && state.saved[key] == rule.selecting) {
            state.setType(catalogue::selectDevType(rule.toKey));
        }
    }
}

void applyKey(DeviceState &state, const KeyRow &row, QString &&value)
{
    switch (row.action) {
    case Action::Store:
        put(state.device, row.destination, std::move(value));
        break;
    case Action::Save:
        state.saved[row.saved] = std::move(value);
        route(state, row.saved, AnyType);
        resolveLate(state, row.saved);
        break;
    case Action::Type:
        resolveType(state, std::move(value));
        break;
    }
}

// The writer's placeholders stand for fields the user left empty.
void reversePlaceholders(DeviceState &state)
{
    dev_type &device = state.device;
    for (int i = 0; i < tripleReversalCount; ++i) {
        const TripleReversal &step = tripleReversals[i];
        if (step.types != AnyType && !(step.types & state.types))
            continue;
        const AddressTriple &triple = addressTriples[step.triple];
        if (device.*triple.main == step.main && device.*triple.middle == step.middle
            && device.*triple.sub == step.sub) {
            (device.*triple.main).clear();
            (device.*triple.middle).clear();
            (device.*triple.sub).clear();
        }
    }
    for (int i = 0; i < fieldReversalCount; ++i) {
        const FieldReversal &step = fieldReversals[i];
        if (!(step.types & state.types))
            continue;
        for (int f = 0; f < step.count; ++f) {
            QString &text = step.fields[f].of(device);
            if (text == step.placeholder)
                text.clear();
        }
    }
}

// One of Qt's own reading messages, from Qt's catalogue, so that it reads like
// every other reading error. It belongs to Qt, not to this program's texts.
QString qtReaderMessage(const char *source)
{
    static const char context[] = "QXmlStream";
    return QCoreApplication::translate(context, source);
}

// Reads the text of the element the reader stands on into `text`, leaving
// the reader on its end tag. Like QXmlStreamReader::readElementText(), but an
// entity reference that the reader could not resolve (an undeclared entity
// under an external document type) fails the read instead of silently
// vanishing from the value. A null `text` takes the text in one allocation;
// any other is a buffer that keeps its capacity from one call to the next.
bool readText(QXmlStreamReader &reader, QString &text)
{
    const bool fresh = text.isNull();
    if (!fresh)
        text.resize(0);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            if (fresh && text.isEmpty())
                text = reader.text().toString();
            else
                text.append(reader.text());
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::EntityReference:
            if (!reader.text().isEmpty()) {
                text.append(reader.text());
                break;
            }
            reader.raiseError(qtReaderMessage("Entity '%1' not declared.").arg(reader.name()));
            return false;
        case QXmlStreamReader::StartElement:
            reader.raiseError(qtReaderMessage("Expected character data."));
            return false;
        default:
            return false;
        }
    }
    return false;
}

// Calls `onChild` with the reader on each child element of the element it
// stands on; `onChild` consumes that element whole. True at the element's
// end tag, false at the reader's end or error.
template <typename OnChild>
bool readChildElements(QXmlStreamReader &reader, OnChild &&onChild)
{
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            return true;
        if (token == QXmlStreamReader::StartElement)
            onChild();
    }
    return false;
}

// Walks the children of the dictionary the reader stands on. A key's value
// is only the element that directly follows it: a key followed by another
// key, or by the dictionary's end, has none. `onKey` takes each key's text
// and returns a non-negative id when the key wants its value; `onValue` then
// gets the id with the reader on the value's start tag and consumes that
// element whole. Every other element is skipped whole, so nothing nested in
// it is taken for a pair of this dictionary. True at the dictionary's end
// tag, false at the reader's end or error (a key that cannot be read stops
// the reader too).
template <typename OnKey, typename OnValue>
bool readPairs(QXmlStreamReader &reader, QString &keyText, OnKey &&onKey, OnValue &&onValue)
{
    int pending = -1;
    return readChildElements(reader, [&] {
        if (reader.name() == u"key") {
            if (readText(reader, keyText))
                pending = onKey(std::as_const(keyText));
        } else if (pending >= 0) {
            onValue(std::exchange(pending, -1));
        } else {
            reader.skipCurrentElement();
        }
    });
}

// Calls `onChild` on every child element of the current element named
// `name`; skips other children whole. False at the reader's end or error.
template <typename OnChild>
bool readChildren(QXmlStreamReader &reader, QStringView name, OnChild &&onChild)
{
    return readChildElements(reader, [&] {
        if (reader.name() == name)
            onChild();
        else
            reader.skipCurrentElement();
    });
}

struct RoomKey
{
    const char *key;
    QString room_type::*field;
};

constexpr RoomKey roomKeys[] = {
    { "name", &room_type::name },
    { "color", &room_type::color },
    { "image", &room_type::image },
    { "pin", &room_type::pin },
    { "isSecure", &room_type::isSecure },
};
constexpr int DeviceListId = int(std::size(roomKeys));
constexpr int IntWebId = DeviceListId + 1;


// A dictionary of the top array: a room when it holds "deviceList" or a room
// key, the trailer when it holds "int_web". Each starts from an empty record.
void readRoomDictionary(QXmlStreamReader &reader, Configuration &configuration)
{
    room_type room;
    bool isRoom = false;
    bool isTrailer = false;
    const auto onKey = [&](const QString &text) {
        if (text == u"deviceList") {
            isRoom = true;
            return DeviceListId;
        }
        if (text == u"int_web") {
            isTrailer = true;
            configuration.intWebKeySeen = true;
            return IntWebId;
        }
        for (int i = 0; i < DeviceListId; ++i) {
            if (text == QLatin1String(roomKeys[i].key)) {
                isRoom = true;
                return i;
            }
        }
        return -1;
    };
    const auto onValue = [&](int id) {
        const QStringView element = reader.name();
        if (id == DeviceListId && element == u"array") {
            room.devices = readDeviceList(reader);
        } else if (id != DeviceListId && element == u"string") {
            QString value;
            if (!readText(reader, value))
                return;
            if (id == IntWebId) {
                configuration.hasIntWeb = true;
                configuration.intWeb = std::move(value);
            } else {
                room.*roomKeys[id].field = std::move(value);
            }
        } else {
            reader.skipCurrentElement();
        }
    };
    QString keyText;
    if (!readPairs(reader, keyText, onKey, onValue) || isTrailer || !isRoom)
        return;
    if (room.pin == placeholders::noPin)
        room.pin.clear();
    room.numDev = room.devNameCounter = int(room.devices.size());
    configuration.rooms.append(std::move(room));
}

} // namespace

QList<dev_type> readDeviceList(QXmlStreamReader &reader)
{
    QList<dev_type> devices;
    if (!reader.isStartElement())
        return devices;
    QString keyText;
    readChildren(reader, u"dict", [&] {
        DeviceState state;
        const auto onKey = [](const QString &text) { return findKey(text); };
        const auto onValue = [&](int row) {
            QString value;
            if (reader.name() != u"string")
                reader.skipCurrentElement();
            else if (readText(reader, value))
                applyKey(state, keyRows[row], std::move(value));
        };
        // A dictionary cut short by the end of the input is no device.
        if (!readPairs(reader, keyText, onKey, onValue))
            return;
        reversePlaceholders(state);
        devices.append(std::move(state.device));
    });
    return devices;
}

ReadOutcome readConfiguration(QIODevice &device)
{
    ReadOutcome outcome;
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly)) {
        outcome.errorString = device.errorString();
        return outcome;
    }
    QXmlStreamReader reader(&device);
    Configuration &configuration = outcome.configuration;
    // The root element, plist, holds the top array of rooms; its version is
    // not looked at. Any other root is no configuration.
    bool rootSeen = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!std::exchange(rootSeen, true) && reader.qualifiedName() != u"plist") {
            outcome.notConfiguration = true;
            outcome.rootElement = reader.qualifiedName().toString();
            return outcome;  // nothing is read before the root
        }
        readChildren(reader, u"array", [&] {
            readChildren(reader, u"dict", [&] { readRoomDictionary(reader, configuration); });
        });
    }
    // Reading goes on to the document's end, so a truncated file or
    // trailing garbage fails the whole read.
    if (reader.hasError()) {
        outcome.errorString = reader.errorString();
        outcome.line = reader.lineNumber();
        outcome.column = reader.columnNumber();
        outcome.configuration = Configuration();
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

OpenResult openRegularFile(QFile &file, QString *error)
{
    const auto failed = [error](const QString &reason) {
        if (error)
            *error = reason;
        return OpenResult::Failed;
    };
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe's open would wait for a writer), then
    // looked at through the open descriptor, so that what is checked is what
    // is read.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(qt_error_string(errno));
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return OpenResult::NotARegularFile;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(file.errorString());
    }
    return OpenResult::Opened;
#else
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile())
        return OpenResult::NotARegularFile;
    return file.open(QIODevice::ReadOnly) ? OpenResult::Opened : failed(file.errorString());
#endif
}

QString projectNameFromOpenPath(const QString &path)
{
    return path.section(QLatin1Char('/'), -1, -1).section(QLatin1Char('.'), 0, 0);
}

} // namespace configreader
