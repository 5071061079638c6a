/*
 * Tests the configuration reader by building small property-list XML documents from compact
 * "key=value" layouts and comparing what the reader returns with expected records. Records are
 * turned into text first, so a failed comparison shows only the fields that differ. Device-level
 * rows feed readDeviceList directly, while whole-file rows go through readConfiguration on an
 * in-memory buffer. Other rows derive expectations from the reader's key tables, cover damaged,
 * truncated and odd files, and round-trip houses through the writer. Helpers live in the unnamed
 * namespace, and the test slots use them in the Qt Test data/run pairs.
 */
#include "io/configreader.h"
#include "io/configwriter.h"
#include "io/readertables.h"
#include "model/catalogue.h"
#include "support/samplehouse.h"
#include "support/formatsupport.h"

#include <QBuffer>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

using configreader::Configuration;
using configreader::ReadOutcome;

namespace {

// ---------------------------------------------------------------------------
// Device records as text, for expectations and readable failures.

using testsupport::fieldNamed;
using testsupport::NamedMember;

// Sets "field=value" entries; "kind=<type key>" stands for the type and
// family that the catalogue gives for that key.
void assign(dev_type &device, const QStringList &entries)
{
    for (const QString &entry : entries) {
        // An entry with no '=' gives eq = -1, so left(-1) and mid(0) both return the whole entry;
        // expectations therefore always spell out name and value.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        const QString name = entry.left(eq);
        const QString value = entry.mid(eq + 1);
        if (name == QLatin1String("kind")) {
            // The type string comes from the catalogue rather than the row, so expectations follow
            // the catalogue's current (possibly translated) name for the key; the family is
            // derived from that type the same way typeResolution checks the reader does.
            device.type = catalogue::selectDevType(value);
            device.family = catalogue::selectFamilyDevType(device.type);
            continue;
        }
        // Any other name is resolved to a dev_type member by fieldNamed, which returns a
        // reference; a second entry for the same field overwrites the first, mirroring the
        // reader's "later value wins".
        fieldNamed(device, name) = value;
    }
}

// Starts from a default dev_type, so every field the entries do not name stays empty and shows
// nowhere in describe.
dev_type expectedDevice(const QStringList &entries)
{
    dev_type device;
    assign(device, entries);
    return device;
}

// Two devices have equal descriptions exactly when their named members and multimedia slots match,
// because empty fields are left out on both sides; e.g. a device with name A and d1bitMSB 1 gives
// "name=A; d1bitMSB=1", named members first in namedMembers order.
QString describe(const dev_type &device)
{
    QStringList parts;
    dev_type copy = device;
    for (const NamedMember &f : testsupport::namedMembers()) {
        if (!(copy.*f.member).isEmpty())
            parts << f.name + QLatin1Char('=') + copy.*f.member;
    }
    // Multimedia slots follow the named members, each tagged with its index, e.g. mm8=UNO, so a
    // value routed to the wrong slot shows which one.
    for (int i = 0; i < 45; ++i) {
        if (!copy.mm[i].isEmpty())
            parts << QStringLiteral("mm%1=").arg(i) + copy.mm[i];
    }
    // The "; " separator matches the layout syntax, so expected and actual lines read alike in a
    // failure message.
    return parts.join(QLatin1String("; "));
}

// One line per device in list order, so comparing two such lists also checks the device count and
// order.
QStringList describe(const QList<dev_type> &devices)
{
    QStringList list;
    for (const dev_type &d : devices)
        list << describe(d);
    return list;
}

// Builds each expected device from its entry list and describes it, giving the same shape as
// describe(QList) for a direct QCOMPARE.
QStringList describeAll(const QList<QStringList> &expected)
{
    QStringList list;
    for (const QStringList &entries : expected)
        list << describe(expectedDevice(entries));
    return list;
}

// Rooms as "name|color|image|pin|isSecure|device names".
QString describe(const room_type &room)
{
    // Only device names are listed here; full devices appear in dump.
    QStringList names;
    for (const dev_type &d : room.devices)
        names << d.name;
    // isSecure is a string field like the rest; empty fields leave empty slots between the bars,
    // e.g. a room with only name A and colour Red gives "A|Red||||".
    return QStringList{ room.name, room.color, room.image, room.pin, room.isSecure,
                        names.join(QLatin1Char(',')) }
        .join(QLatin1Char('|'));
}

// Everything a read gives, devices in full.
QString dump(const Configuration &c)
{
    // One line per room with its two counters, one indented line per device, then a line for
    // int_web, so a single QCOMPARE of two dumps covers everything a read produced.
    QStringList lines;
    for (const room_type &room : c.rooms) {
        lines << QStringLiteral("room %1 numDev=%2 devNameCounter=%3")
                     .arg(describe(room)).arg(room.numDev).arg(room.devNameCounter);
        for (const dev_type &d : room.devices)
            lines << QStringLiteral("  device ") + describe(d);
    }
    // Both flags print as 0 or 1; together they separate "no int_web key", "key without string
    // value" and "key with value", the three forms rooms checks.
    lines << QStringLiteral("int_web seen=%1 value=%2 %3")
                 .arg(int(c.intWebKeySeen)).arg(int(c.hasIntWeb)).arg(c.intWeb);
    return lines.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------------------
// Building documents.

QString escaped(const QString &text)
{
    // Escapes &, <, > and double quotes to entities that XML also understands, so a name such as
    // "Salón & <cocina>" reaches the reader as typed.
    return text.toHtmlEscaped();
}

// A dictionary from "key=value; key; <raw xml>" entries, separated by "; ": "key=value" is a
// key and its string, a bare word is a key alone, "<..." is put in as is.
QString dictXml(const QString &layout)
{
    QString xml = QStringLiteral("<dict>");
    // SkipEmptyParts makes an empty layout give an empty dictionary, which is how tests express a
    // device without keys.
    for (const QString &entry : layout.split(QLatin1String("; "), Qt::SkipEmptyParts)) {
        // Raw entries let a row put a non-string value, a nested structure or odd markup right
        // after a key.
        if (entry.startsWith(QLatin1Char('<'))) {
            xml += entry;
            continue;
        }
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        // A bare word has eq = -1, so the whole entry is the key and no string follows; e.g.
        // "name; switch=1/2/3" gives a name key directly followed by the switch key and its value.
        xml += QStringLiteral("<key>%1</key>").arg(escaped(eq < 0 ? entry : entry.left(eq)));
        if (eq >= 0)
            xml += QStringLiteral("<string>%1</string>").arg(escaped(entry.mid(eq + 1)));
    }
    return xml + QStringLiteral("</dict>");
}

QString listXml(const QStringList &deviceLayouts)
{
    QString xml = QStringLiteral("<array>");
    // Each layout becomes one device dictionary inside an array, the shape of a room's deviceList
    // value.
    for (const QString &layout : deviceLayouts)
        xml += dictXml(layout);
    return xml + QStringLiteral("</array>");
}

QByteArray plist(const QString &topArrayContent)
{
    // The content goes inside the plist root's top array, where the room dictionaries and the
    // int_web trailer sit; encoded as UTF-8 to match the declaration.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>")
            + topArrayContent + QStringLiteral("</array></plist>\n"))
        .toUtf8();
}

ReadOutcome readBytes(const QByteArray &bytes)
{
    // QBuffer takes a non-const QByteArray pointer, so the bytes are copied; buffer and copy live
    // only for this read.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The outcome carries either the configuration or the error text with its line and column,
    // plus the not-a-configuration flag.
    return configreader::readConfiguration(buffer);
}

using testsupport::fixture;

// Reads one device list through the device-level reader, the way the room
// reader calls it, and checks where it leaves the reader.
QList<dev_type> readList(const QString &list, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    // The list is wrapped in a room dictionary with a colour pair after it, so a reader that stops
    // early or runs past the array's end tag is caught by the checks below.
    const QByteArray xml = (QStringLiteral("<dict><key>deviceList</key>") + list
                            + QStringLiteral("<key>color</key><string>Red</string></dict>"))
                               .toUtf8();
    QXmlStreamReader reader(xml);
    // Advances to the array's start tag, the position the room reader is in when it hands the list
    // over.
    while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == u"array"))
        reader.readNext();
    // Failures are reported through qFail with the file and line captured by the default arguments
    // at the call site, so a failing row points at the test that called this helper.
    const QList<dev_type> devices = configreader::readDeviceList(reader);
    // Left on the list's end tag: the next element is the room's "color" key.
    if (reader.hasError())
        QTest::qFail(qPrintable(QStringLiteral("reading error: ") + reader.errorString()), file, line);
    else if (!reader.isEndElement() || reader.name() != u"array")
        QTest::qFail("reader not left on the list's end tag", file, line);
    else if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"key")
        QTest::qFail("the list's end tag was passed", file, line);
    return devices;
}

dev_type readOne(const QString &layout, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    // A single layout becomes a one-device list; a count other than one fails the test, and
    // value(0) then returns a default device instead of indexing an empty list.
    const QList<dev_type> devices = readList(listXml({ layout }), file, line);
    if (devices.size() != 1)
        QTest::qFail(qPrintable(QStringLiteral("%1 devices read").arg(devices.size())), file, line);
    return devices.value(0);
}

QStringList triple(const char *group, const QString &main, const QString &middle, const QString &sub)
{
    // Builds the three entries of one address triple, e.g. triple("d1bit", "1", "2", "3") gives
    // d1bitMSB=1, d1bit1=2 and d1bitLSB=3, the way a "main/middle/sub" value is split.
    const QString g = QString::fromLatin1(group);
    return { g + QStringLiteral("MSB=") + main, g + QStringLiteral("1=") + middle,
             g + QStringLiteral("LSB=") + sub };
}

QString deepNesting(const char *element, int depth)
{
    const QString open = QStringLiteral("<%1>").arg(QLatin1String(element));
    const QString close = QStringLiteral("</%1>").arg(QLatin1String(element));
    // depth opening tags then as many closing ones, e.g. depth 2 gives <dict><dict></dict></dict>:
    // well-formed but as deep as asked.
    return open.repeated(depth) + close.repeated(depth);
}

// ---------------------------------------------------------------------------
// The key tables as data: which keys fill which field of a device.

namespace tables = configreader::tables;

QString nameOf(const tables::Field &field)
{
    // A field without a member pointer is a multimedia slot and is named by its index, e.g. mm23,
    // matching describe's spelling.
    if (!field.member)
        return QStringLiteral("mm%1").arg(field.mm);
    // Other fields take their dev_type name from namedMembers, so table fields and described
    // fields use one vocabulary.
    for (const NamedMember &m : testsupport::namedMembers()) {
        if (m.member == field.member)
            return m.name;
    }
    // A member missing from namedMembers gets a fixed marker, so it shows up in sharedSlots'
    // output instead of vanishing.
    return QStringLiteral("(unnamed field)");
}

QStringList fieldsOf(const tables::Destination &destination)
{
    // Only a Split destination fills more than one field; any other kind fills its single target.
    if (destination.put != tables::Put::Split)
        return { nameOf(destination.target) };
    // The destination's triple index selects main, middle and sub members, which come out in that
    // order, the order fieldsOf callers rely on when reading parts.at(0..2).
    const AddressTriple &t = addressTriples[destination.triple];
    return { nameOf(tables::field(t.main)), nameOf(tables::field(t.middle)), nameOf(tables::field(t.sub)) };
}

// The fields that a saved key's routing rows fill for these types, sorted.
QStringList routedFields(tables::Saved key, catalogue::TypeMask types)
{
    QStringList fields;
    // The routing rows of one saved key form the half-open range [begin, end) in routeRows; each
    // row names the types it applies to as a bit mask.
    const tables::RowRange &rows = tables::routeRowsOf(key);
    for (int i = rows.begin; i < rows.end; ++i) {
        // A row counts when its mask shares a bit with the given mask; a zero mask matches no row
        // and gives an empty list.
        if (tables::routeRows[i].types & types)
            fields << fieldsOf(tables::routeRows[i].destination);
    }
    // Deduplicated and sorted so lists gathered by different paths compare equal with ==.
    fields.removeDuplicates();
    fields.sort();
    return fields;
}

// The slots that two or more keys fill on a device of some type, with their
// keys: the slots named as in dev_type, a triple whose parts have the same
// keys as one slot; a type-dependent key followed by the types it is routed
// for. A type-dependent key that fills other fields when it stands before
// "type" than after it (the passes that "type" runs do not match the rows)
// is a line of `routingFaults`.
QMap<QString, QStringList> sharedSlots(QStringList &routingFaults)
{
    // One key's claim on a field, with the mask of the types on which it fills it.
    struct Filler
    {
        QString key;
        catalogue::TypeMask types;
    };
    QHash<QString, QList<Filler>> fillers;  // by field, in the order of the key table
    QMap<QString, QStringList> found;
    // Consecutive calls for the same field and key merge into one Filler by OR-ing masks, so a key
    // routed type by type ends up as a single entry listing all its types.
    const auto fill = [&](const QString &field, const QString &key, catalogue::TypeMask types) {
        QList<Filler> &list = fillers[field];
        if (list.isEmpty() || list.last().key != key)
            list << Filler{ key, 0 };
        list.last().types |= types;
    };
    // Walks the key table in order, so fillers keep table order: Store rows fill their destination
    // on every type, Save rows are routed type by type.
    for (int k = 0; k < tables::keyRowCount; ++k) {
        const tables::KeyRow &row = tables::keyRows[k];
        const QString key = QLatin1String(row.key);
        if (row.action == tables::Action::Store) {
            for (const QString &field : fieldsOf(row.destination))
                fill(field, key, tables::AnyType);
        }
        // Rows that neither store nor save fill no device field; a Store row also ends here after
        // filling.
        if (row.action != tables::Action::Save)
            continue;
        for (int t = 0; t < catalogue::TypeCount; ++t) {
            // The mask holding just this type's bit.
            const catalogue::TypeMask type = catalogue::bit(catalogue::DevType(t));
            // After "type" a value is routed at once; before it, by the passes that "type" runs.
            const QStringList fields = routedFields(row.saved, type);
            QStringList early;
            // Before "type" the key is kept and each routing pass for this saved key later routes
            // it with the pass's own types; intersecting with this type keeps only what the passes
            // would give here.
            for (int p = 0; p < tables::routingPassCount; ++p) {
                if (tables::routingPasses[p].key == row.saved)
                    early << routedFields(row.saved, tables::routingPasses[p].types & type);
            }
            // Normalised like fields, so the comparison ignores order and repeats.
            early.removeDuplicates();
            early.sort();
            // A mismatch means the stored result would depend on where "type" stands in the file;
            // it is recorded, and the after-type fields still feed the sharing check below.
            if (early != fields)
                routingFaults << QStringLiteral("%1 on %2 fills [%3] after \"type\", [%4] before it")
                                     .arg(key, QLatin1String(catalogue::types[t].key),
                                          fields.join(QLatin1String(", ")), early.join(QLatin1String(", ")));
            for (const QString &field : fields)
                fill(field, key, type);
        }
    }

    // The keys of a field, or none when no type has two of them.
    const auto keysOf = [&](const QString &field) {
        // A field is shared only if some single type has two or more fillers on it; two keys
        // filling it on disjoint types, e.g. stop on blinds and status_light on a light display,
        // do not count by themselves.
        const QList<Filler> list = fillers.value(field);
        bool shared = false;
        for (int t = 0; t < catalogue::TypeCount; ++t) {
            const auto on = [t](const Filler &f) { return f.types & catalogue::bit(catalogue::DevType(t)); };
            shared = shared || std::count_if(list.cbegin(), list.cend(), on) > 1;
        }
        QStringList keys;
        for (const Filler &f : list) {
            QStringList types;
            // Store keys carry AnyType and are listed bare, because the loop condition stops at
            // once; routed keys list their types in catalogue order, e.g. "stop (blind,
            // reg_blind)".
            for (int t = 0; f.types != tables::AnyType && t < catalogue::TypeCount; ++t) {
                if (f.types & catalogue::bit(catalogue::DevType(t)))
                    types << QLatin1String(catalogue::types[t].key);
            }
            keys << (types.isEmpty() ? f.key : f.key + QStringLiteral(" (%1)").arg(types.join(QLatin1String(", "))));
        }
        // Returns the full key list when shared, otherwise empty, which add treats as "not a
        // shared slot".
        return shared ? keys : QStringList();
    };
    const auto add = [&](const QString &slot, const QStringList &keys) {
        // Only shared slots enter the map, so the map lists exactly the slots with competing keys.
        if (!keys.isEmpty())
            found.insert(slot, keys);
    };
    // A triple whose three parts have the same key lists is reported once under its own name, e.g.
    // d1bit; otherwise each part stands alone, as with d8bitMSB, which the range flag also fills.
    for (int t = 0; t < TripleCount; ++t) {
        const QStringList parts = fieldsOf(tables::split(TripleId(t)));
        const QStringList keys = keysOf(parts.at(0));
        if (keys == keysOf(parts.at(1)) && keys == keysOf(parts.at(2))) {
            add(QLatin1String(tripleName(TripleId(t))), keys);
        } else {
            for (const QString &part : parts)
                add(part, keysOf(part));
        }
    }
    // Name and icon are the only named members outside the triples that are checked here.
    for (const QString &field : { QStringLiteral("name"), QStringLiteral("icon") })
        add(field, keysOf(field));
    // Every multimedia slot, counted from the array's own size rather than a fixed number.
    for (int i = 0; i < int(std::size(dev_type().mm)); ++i)
        add(QStringLiteral("mm%1").arg(i), keysOf(QStringLiteral("mm%1").arg(i)));
    return found;
}

} // namespace

// Qt Test runs every private slot as a test function; a slot ending in _data fills the rows that
// its namesake then runs once per row.
class TestReader : public QObject
{
    Q_OBJECT

private slots:
    void keyTable_data();
    void keyTable();
    void addressSplitAndFlag_data();
    void addressSplitAndFlag();
    void routing_data();
    void routing();
    void slotsSharedByKeys();
    void typeResolution_data();
    void typeResolution();
    void completion_data();
    void completion();
    void deviceDictionaries_data();
    void deviceDictionaries();
    void deviceListEndsAtError();
    void rooms_data();
    void rooms();
    void damagedFiles_data();
    void damagedFiles();
    void otherRootsAreNoConfiguration_data();
    void otherRootsAreNoConfiguration();
    void everyTruncationFails();
    void unopenableDevice();
    void oddFiles_data();
    void oddFiles();
    void externalEntityIsNotFetched();
    void largeValue();
    void englishInterface();
    void writtenHouseReadsBack();
    void emptyFieldsReadBackEmpty();
    void goldenFilesRewriteUnchanged_data();
    void goldenFilesRewriteUnchanged();
    void projectName_data();
    void projectName();
};

// Each key of a device dictionary lands in its field, whatever the type,
// and in no other field.
void TestReader::keyTable_data()
{
    // Each row is one device layout and the entries of the device it must read into.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("expected");

    // Markup characters survive because dictXml escapes them before the reader sees them.
    QTest::addRow("name") << "name=Salón & <cocina>" << QStringList{ "name=Salón & <cocina>" };
    // Store keys that fill the whole d1bit triple from a "main/middle/sub" value; no type is
    // given, so the key is stored regardless of type.
    for (const char *key : { "switch", "mode_dir", "r_position", "open_dir", "generic_adr", "confort_dir",
                             "open_door", "status_wind", "status_rain", "status_twilight", "general_off",
                             "general_sim", "scene_dir", "status_alarm" })
        QTest::addRow("%s", key) << QString::fromLatin1(key) + "=1/2/3" << triple("d1bit", "1", "2", "3");
    for (const char *key : { "direction", "status_switch", "standby_dir", "g_position", "close_dir" })
        QTest::addRow("%s", key) << QString::fromLatin1(key) + "=4/5/6" << triple("dres1bit", "4", "5", "6");
    for (const char *key : { "status_dimmer", "setpoint_celsius", "status_blind", "b_position", "night_dir" })
        QTest::addRow("%s", key) << QString::fromLatin1(key) + "=7/8/9" << triple("d8bit", "7", "8", "9");
    for (const char *key : { "r_status", "extremes_dir" })
        QTest::addRow("%s", key) << QString::fromLatin1(key) + "=1/3/5" << triple("dres8bit", "1", "3", "5");
    QTest::addRow("g_status") << "g_status=2/4/6" << triple("camp5", "2", "4", "6");
    QTest::addRow("b_status") << "b_status=3/5/7" << triple("camp6", "3", "5", "7");
    QTest::addRow("left_image") << "left_image=10/20/30" << triple("camp7", "10", "20", "30");
    QTest::addRow("right_image") << "right_image=40/50/60" << triple("camp8", "40", "50", "60");
    // general_val takes the main part alone, so direction's middle and sub parts stay.
    QTest::addRow("general_val keeps the rest of its triple")
        << "direction=4/5/6; general_val=1" << QStringList{ "dres1bitMSB=1", "dres1bit1=5", "dres1bitLSB=6" };
    QTest::addRow("scene_num") << "scene_num=12" << QStringList{ "dres1bitMSB=12" };
    // The pairs do not map one triple per value/text: they run through camp5 to camp8 in the
    // listed order, e.g. first_value goes to camp5LSB, first_text to camp51, second_value to
    // camp5MSB.
    QTest::addRow("generic values and texts")
        << "first_value=1; first_text=uno; second_value=2; second_text=dos; third_value=3; third_text=tres; "
           "fourth_value=4; fourth_text=cuatro; fifth_value=5; fifth_text=cinco"
        << QStringList{ "camp5LSB=1", "camp51=uno", "camp5MSB=2", "camp6LSB=dos", "camp61=3",
                        "camp6MSB=tres", "camp7LSB=4", "camp71=cuatro", "camp7MSB=5", "camp8LSB=cinco" };
    QTest::addRow("image") << "image=appletv" << QStringList{ "icon=appletv" };
    // Each pair is a key and the multimedia slot index it stores into on any type.
    const char *const mmKeys[][2] = {
        { "destinationLED", "3" }, { "remote", "4" }, { "eject", "5" }, { "power", "6" }, { "av", "7" },
        { "one", "8" }, { "two", "9" }, { "three", "10" }, { "four", "11" }, { "five", "12" },
        { "six", "13" }, { "seven", "14" }, { "eight", "15" }, { "nine", "16" }, { "zero", "17" },
        { "guide", "23" }, { "return", "24" }, { "info", "25" }, { "exit", "26" },
        { "red", "32" }, { "blue", "33" }, { "green", "34" }, { "yellow", "35" },
    };
    for (const auto &k : mmKeys) {
        // Each value is the key prefixed with IR-, so a value in the wrong slot shows which key
        // put it there.
        QTest::addRow("%s", k[0]) << QStringLiteral("%1=IR-%1").arg(QLatin1String(k[0]))
                                  << QStringList{ QStringLiteral("mm%1=IR-%2").arg(QLatin1String(k[1]), QLatin1String(k[0])) };
    }
    QTest::addRow("externalPORT, username, password")
        << "externalPORT=8080; username=admin; password=s3cr&t"
        << QStringList{ "camp8MSB=8080", "camp81=admin", "camp8LSB=s3cr&t" };
    // Store keys land even on a type that has no use for them, here the switch and image keys on a
    // camera type.
    QTest::addRow("stored for a type whose keys do not include it")
        << "type=axis; switch=1/2/3; image=tv"
        << QStringList{ "kind=axis", "d1bitMSB=1", "d1bit1=2", "d1bitLSB=3", "icon=tv" };
    // one stores into mm8, the slot channelUP uses on multimediaIRT, so the later key's value
    // wins.
    QTest::addRow("a digit key overwrites the multimedia channelUP slot")
        << "type=multimediaIRT; channelUP=CH; one=UNO" << QStringList{ "kind=multimediaIRT", "mm8=UNO" };
    QTest::addRow("a key given twice keeps the later value") << "name=A; name=B" << QStringList{ "name=B" };
}

// The check of the one-device tables: the device read from `layout` is
// exactly the expected record.
static void compareOneDevice()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, expected);
    // Both sides go through describe, so a failure lists just the fields that are set on each
    // side.
    QCOMPARE(describe(readOne(layout)), describe(expectedDevice(expected)));
}

void TestReader::keyTable()
{
    // Shares the one-device check, fed by keyTable_data's rows.
    compareOneDevice();
}

void TestReader::addressSplitAndFlag_data()
{
    // Rows on how an address value splits at '/' and how the range flag becomes 1 or 0.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("expected");

    // A value without '/' fills the main part only.
    QTest::addRow("main part alone") << "switch=5" << QStringList{ "d1bitMSB=5" };
    // An empty piece leaves its part empty, which describe then leaves out.
    QTest::addRow("empty middle piece") << "switch=1//3" << QStringList{ "d1bitMSB=1", "d1bitLSB=3" };
    QTest::addRow("pieces after the third are dropped") << "switch=1/2/3/4" << triple("d1bit", "1", "2", "3");
    // A later value replaces the whole triple, so an empty one clears all three parts.
    QTest::addRow("an empty value empties the triple") << "switch=1/2/3; switch=" << QStringList{};
    // Two pieces set main and middle, and the earlier sub part is cleared rather than kept.
    QTest::addRow("two pieces empty the sub part") << "switch=1/2/3; switch=7/8" << QStringList{ "d1bitMSB=7", "d1bit1=8" };
    // No trimming and no number check: blanks and a value beyond 32 bits are stored as they stand.
    QTest::addRow("parts are stored as typed") << "switch= a/2 /300000000000" << triple("d1bit", " a", "2 ", "300000000000");
    // Only the exact string YES gives 1 in d8bitMSB; anything else, lower-case yes and empty
    // included, gives 0.
    QTest::addRow("YES") << "range_extended=YES" << QStringList{ "d8bitMSB=1" };
    QTest::addRow("NO") << "range_extended=NO" << QStringList{ "d8bitMSB=0" };
    QTest::addRow("yes in lower case") << "range_extended=yes" << QStringList{ "d8bitMSB=0" };
    QTest::addRow("empty flag") << "range_extended=" << QStringList{ "d8bitMSB=0" };
}

void TestReader::addressSplitAndFlag()
{
    compareOneDevice();
}

// A type-dependent key lands where its type says, whether it stands before
// or after "type" in the dictionary.
void TestReader::routing_data()
{
    // Each row names a type layout, one type-dependent pair and the fields the pair must fill on
    // that type.
    QTest::addColumn<QString>("typeSpec");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QStringList>("fields");

    // An empty field list means the pair fills no field on that type; the row still checks the
    // type itself reads back.
    const auto row = [](const char *name, const QString &typeSpec, const QString &pair, const QStringList &fields) {
        QTest::addRow("%s", name) << typeSpec << pair << fields;
    };
    row("stop, television", "type=televisionIRT", "stop=ST", { "mm41=ST" });
    row("stop, multimedia", "type=multimediaGC", "stop=ST", { "mm23=ST" });
    row("stop, blind", "type=blind", "stop=1/2/3", triple("d1bit", "1", "2", "3"));
    row("stop, regulated blind", "type=reg_blind", "stop=1/2/3", triple("d1bit", "1", "2", "3"));
    // stop fills the d1bit triple on blinds only; on a light it leaves every field empty.
    row("stop, light: kept only", "type=light", "stop=1/2/3", {});
    row("status_celsius, Jung thermostat", "type=cont_celsius_jung", "status_celsius=1/2/3", triple("dres1bit", "1", "2", "3"));
    row("status_celsius, temperature control", "type=cont_celsius", "status_celsius=1/2/3", triple("d1bit", "1", "2", "3"));
    row("status_celsius, temperature display", "type=visu_celsius", "status_celsius=1/2/3", triple("d1bit", "1", "2", "3"));
    row("act_celsius, Jung thermostat", "type=cont_celsius_jung", "act_celsius=1/2/3", triple("d1bit", "1", "2", "3"));
    row("act_celsius, temperature control", "type=cont_celsius", "act_celsius=1/2/3", triple("dres1bit", "1", "2", "3"));
    row("act_celsius, temperature display: kept only", "type=visu_celsius", "act_celsius=1/2/3", {});
    row("status_light, light", "type=light", "status_light=1/2/3", triple("dres1bit", "1", "2", "3"));
    row("status_light, light display", "type=visu_light", "status_light=1/2/3", triple("d1bit", "1", "2", "3"));
    row("position, dimmer", "type=dimmer", "position=1/2/3", triple("dres1bit", "1", "2", "3"));
    row("position, regulated blind", "type=reg_blind", "position=1/2/3", triple("dres8bit", "1", "2", "3"));
    row("position, blind: kept only", "type=blind", "position=1/2/3", {});
    row("block_dir, climate", "type=clima_control", "block_dir=1/2/3", triple("dres1bit", "1", "2", "3"));
    row("block_dir, climate with 1 bit", "type=clima_control_onebit", "block_dir=1/2/3", triple("camp5", "1", "2", "3"));
    row("status_dir, climate", "type=clima_control", "status_dir=1/2/3", triple("d8bit", "1", "2", "3"));
    row("status_dir, climate with 1 bit", "type=clima_control_onebit", "status_dir=1/2/3", triple("camp6", "1", "2", "3"));
    // A television with this variant key resolves to the same type as televisionGC, as
    // typeResolution checks.
    row("destinationIP, television", "type=television; moduleTYPE=Global Cache", "destinationIP=10.0.0.1", { "mm0=10.0.0.1" });
    row("destinationIP, multimedia", "type=multimediaIRT", "destinationIP=10.0.0.1", { "mm0=10.0.0.1" });
    // The five camera and door-phone type keys all put the address into camp71.
    for (const char *key : { "tkm", "mobotix", "axis", "mobotix-knx", "axis-knx" })
        row(qPrintable(QStringLiteral("destinationIP, %1").arg(QLatin1String(key))),
            QStringLiteral("type=%1").arg(QLatin1String(key)), "destinationIP=10.0.0.1", { "camp71=10.0.0.1" });
    row("destinationIP, light: kept only", "type=light", "destinationIP=10.0.0.1", {});
    row("destinationPORT, television", "type=televisionGC", "destinationPORT=4998", { "mm1=4998" });
    row("destinationPORT, multimedia", "type=multimediaIRT", "destinationPORT=4998", { "mm1=4998" });
    row("destinationPORT, TKM door phone", "type=tkm", "destinationPORT=80", { "camp8MSB=80" });
    // generic_intercom with this subtype resolves to axis-knx, where the port fills nothing.
    row("destinationPORT, KNX door phone: kept only", "type=generic_intercom; subtype=axis-knx", "destinationPORT=80", {});
    row("destinationExternalPORT, television", "type=televisionIRT", "destinationExternalPORT=81", { "mm2=81" });
    row("destinationExternalPORT, multimedia", "type=multimediaGC", "destinationExternalPORT=81", { "mm2=81" });
    row("destinationExternalPORT, TKM: kept only", "type=tkm", "destinationExternalPORT=81", {});
    // Each entry is a key, its slot on a television and its slot on a multimedia device; the same
    // key lands in different slots per family.
    const char *const media[][3] = {
        { "channelUP", "18", "8" }, { "channelDW", "19", "9" }, { "mute", "20", "10" },
        { "volumeUP", "21", "11" }, { "volumeDW", "22", "12" }, { "ok", "27", "13" },
        { "up", "28", "14" }, { "down", "29", "15" }, { "left", "30", "16" }, { "right", "31", "17" },
        { "skipR", "36", "18" }, { "skipL", "37", "19" }, { "play", "38", "20" }, { "rec", "39", "21" },
        { "pause", "40", "22" }, { "backward", "42", "24" }, { "forward", "43", "25" },
    };
    // Three rows per key: television, multimedia and a dimmer, where the key fills nothing.
    for (const auto &m : media) {
        const QString pair = QStringLiteral("%1=IR-%1").arg(QLatin1String(m[0]));
        const QString value = QStringLiteral("=IR-") + QLatin1String(m[0]);
        row(qPrintable(QStringLiteral("%1, television").arg(QLatin1String(m[0]))), "type=television", pair,
            { QStringLiteral("mm") + QLatin1String(m[1]) + value });
        row(qPrintable(QStringLiteral("%1, multimedia").arg(QLatin1String(m[0]))),
            "type=multimedia; moduleTYPE=Global Cache", pair, { QStringLiteral("mm") + QLatin1String(m[2]) + value });
        row(qPrintable(QStringLiteral("%1, dimmer: kept only").arg(QLatin1String(m[0]))), "type=dimmer", pair, {});
    }
}

void TestReader::routing()
{
    QFETCH(QString, typeSpec);
    QFETCH(QString, pair);
    QFETCH(QStringList, fields);

    // The type the layout resolves to, read on its own.
    const dev_type typed = readOne(typeSpec);
    // Guards the row itself: a layout resolving to no type would compare devices without a type
    // and test no routing.
    QVERIFY2(!typed.type.isEmpty(), qPrintable(typeSpec));
    // The type and family are copied from the bare read, so rows need not spell the catalogue's
    // translated names.
    dev_type expected = expectedDevice(fields);
    expected.type = typed.type;
    expected.family = typed.family;

    // With "type" first, the pair is routed as it is read.
    QCOMPARE(describe(readOne(typeSpec + "; " + pair)), describe(expected));
    // With "type" last, the pair is kept and routed by the passes "type" runs; both orders must
    // give the same device.
    QCOMPARE(describe(readOne(pair + "; " + typeSpec)), describe(expected));
}

// The slots of a device that more than one key fills, from the key tables.
// Of two such keys in one dictionary the value stored last wins: the later
// key's, but a type-dependent key read before "type" is stored only when
// "type" comes. A key with types in brackets fills the slot on those types
// only.
void TestReader::slotsSharedByKeys()
{
    // Hand-kept list of the slots the key tables let more than one key fill; any change to the
    // tables that adds or removes sharing shows up as a difference.
    QMap<QString, QStringList> expected = {
        { "d1bit", { "switch", "mode_dir", "r_position", "open_dir", "generic_adr", "confort_dir", "open_door",
                     "stop (blind, reg_blind)", "status_celsius (cont_celsius, visu_celsius)",
                     "act_celsius (cont_celsius_jung)", "status_light (visu_light)", "status_wind", "status_rain",
                     "status_twilight", "general_off", "general_sim", "scene_dir", "status_alarm" } },
        // The sent value and the scene number take the main part alone.
        { "dres1bitMSB", { "status_celsius (cont_celsius_jung)", "act_celsius (cont_celsius)",
                           "status_light (light)", "position (dimmer)", "block_dir (clima_control)", "direction",
                           "status_switch", "standby_dir", "general_val", "scene_num", "g_position", "close_dir" } },
        { "dres1bit1", { "status_celsius (cont_celsius_jung)", "act_celsius (cont_celsius)", "status_light (light)",
                         "position (dimmer)", "block_dir (clima_control)", "direction", "status_switch",
                         "standby_dir", "g_position", "close_dir" } },
        { "dres1bitLSB", { "status_celsius (cont_celsius_jung)", "act_celsius (cont_celsius)",
                           "status_light (light)", "position (dimmer)", "block_dir (clima_control)", "direction",
                           "status_switch", "standby_dir", "g_position", "close_dir" } },
        // So does the range flag.
        { "d8bitMSB", { "range_extended", "status_dimmer", "setpoint_celsius", "status_dir (clima_control)",
                        "status_blind", "b_position", "night_dir" } },
        { "d8bit1", { "status_dimmer", "setpoint_celsius", "status_dir (clima_control)", "status_blind",
                      "b_position", "night_dir" } },
        { "d8bitLSB", { "status_dimmer", "setpoint_celsius", "status_dir (clima_control)", "status_blind",
                        "b_position", "night_dir" } },
        { "dres8bit", { "position (reg_blind)", "r_status", "extremes_dir" } },
        // The generic control's values and texts and the network settings share the last triples.
        { "camp5MSB", { "block_dir (clima_control_onebit)", "g_status", "second_value" } },
        { "camp51", { "block_dir (clima_control_onebit)", "g_status", "first_text" } },
        { "camp5LSB", { "block_dir (clima_control_onebit)", "g_status", "first_value" } },
        { "camp6MSB", { "status_dir (clima_control_onebit)", "b_status", "third_text" } },
        { "camp61", { "status_dir (clima_control_onebit)", "b_status", "third_value" } },
        { "camp6LSB", { "status_dir (clima_control_onebit)", "b_status", "second_text" } },
        { "camp7MSB", { "left_image", "fifth_value" } },
        { "camp71", { "left_image", "fourth_text", "destinationIP (tkm, mobotix-knx, axis-knx, mobotix, axis)" } },
        { "camp7LSB", { "left_image", "fourth_value" } },
        { "camp8MSB", { "right_image", "destinationPORT (tkm)", "externalPORT" } },
        { "camp81", { "right_image", "username" } },
        { "camp8LSB", { "right_image", "fifth_text", "password" } },
    };
    // The television's digit keys land in the multimedia device's slots too.
    const char *const multimedia[][3] = {
        { "mm8", "one", "channelUP" }, { "mm9", "two", "channelDW" }, { "mm10", "three", "mute" },
        { "mm11", "four", "volumeUP" }, { "mm12", "five", "volumeDW" }, { "mm13", "six", "ok" },
        { "mm14", "seven", "up" }, { "mm15", "eight", "down" }, { "mm16", "nine", "left" },
        { "mm17", "zero", "right" }, { "mm23", "guide", "stop" }, { "mm24", "return", "backward" },
        { "mm25", "info", "forward" },
    };
    // Each slot listed here is filled by a digit or menu key on every type, and by the named key
    // on the two multimedia types.
    for (const auto &m : multimedia)
        expected.insert(m[0], { m[1], QLatin1String(m[2]) + QLatin1String(" (multimediaIRT, multimediaGC)") });
    QStringList differences;
    // Routing faults start the differences list, so one failure message shows both order-dependent
    // keys and changed sharing.
    const QMap<QString, QStringList> actual = sharedSlots(differences);
    // Keys of the first list missing from the second, joined for the message; order is ignored.
    const auto notIn = [](const QStringList &keys, const QStringList &other) {
        QStringList rest;
        for (const QString &key : keys) {
            if (!other.contains(key))
                rest << key;
        }
        return rest.join(QLatin1String("; "));
    };
    // Every slot in either map is checked, so slots that became shared and slots that stopped
    // being shared are both reported.
    QStringList all = expected.keys() + actual.keys();
    all.removeDuplicates();
    for (const QString &slot : std::as_const(all)) {
        const QStringList was = expected.value(slot), is = actual.value(slot);
        const QString added = notIn(is, was), gone = notIn(was, is);
        if (was.isEmpty()) {
            differences << QStringLiteral("%1 is now filled by more than one key: %2").arg(slot, added);
        } else if (is.isEmpty()) {
            differences << QStringLiteral("%1 is no longer filled by more than one key (was: %2)").arg(slot, gone);
        } else {
            if (!added.isEmpty())
                differences << QStringLiteral("%1 is now also filled by: %2").arg(slot, added);
            if (!gone.isEmpty())
                differences << QStringLiteral("%1 is no longer filled by: %2").arg(slot, gone);
        }
    }
    // QVERIFY2 would cut a long list short.
    if (!differences.isEmpty())
        QFAIL(qPrintable(differences.join(QLatin1Char('\n'))));
}

void TestReader::typeResolution_data()
{
    // Each row is a layout and the catalogue key of the type the reader must give, many of them
    // with the variant key on both sides of "type".
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("typeKey");  // empty: no type

    const auto row = [](const char *layout, const char *key) { QTest::addRow("%s", layout) << layout << key; };
    row("type=light", "light");
    row("type=gen_onebyte", "gen_onebyte");
    row("type=cont_celsius_jung", "cont_celsius_jung");
    row("type=technical_alarm", "technical_alarm");
    // A television without a variant key falls back to the first variant; only the exact variant
    // string selects the other.
    row("type=television", "televisionIRT");
    row("type=television; moduleTYPE=Global Cache", "televisionGC");
    row("moduleTYPE=Global Cache; type=television", "televisionGC");
    row("type=multimedia; moduleTYPE=Global Cache", "multimediaGC");
    // The variant value must match exactly: other case, an accented letter or a trailing blank
    // keep the first variant.
    row("type=multimedia; moduleTYPE=global cache", "multimediaIRT");
    row("moduleTYPE=Global Caché; type=multimedia", "multimediaIRT");
    row("moduleTYPE=Global Cache ; type=multimedia", "multimediaIRT");
    // The camera and intercom types each default to their first variant and move only for their
    // own subtype value; the other family's subtype value is ignored.
    row("type=ip_camera", "mobotix");
    row("type=ip_camera; subtype=axis", "axis");
    row("subtype=axis; type=ip_camera", "axis");
    row("type=ip_camera; subtype=mobotix", "mobotix");
    row("subtype=axis-knx; type=ip_camera", "mobotix");
    row("type=generic_intercom", "mobotix-knx");
    row("type=generic_intercom; subtype=axis-knx", "axis-knx");
    row("subtype=axis-knx; type=generic_intercom", "axis-knx");
    row("type=generic_intercom; subtype=axis", "mobotix-knx");
    // A file may name the variant itself; the variant key then has no say.
    row("type=axis; subtype=mobotix", "axis");
    row("subtype=mobotix; type=axis", "axis");
    row("type=televisionGC; moduleTYPE=IRTrans", "televisionGC");
    row("moduleTYPE=IRTrans; type=televisionGC", "televisionGC");
    row("type=televisionIRT; moduleTYPE=Global Cache", "televisionGC");
    row("type=mobotix; subtype=axis", "axis");
    row("type=mobotix-knx; subtype=axis-knx", "axis-knx");
    row("type=multimediaIRT; subtype=axis", "multimediaIRT");
    // Late resolution only moves to the second variant.
    row("type=television; moduleTYPE=Global Cache; moduleTYPE=IRTrans", "televisionGC");
    row("type=ip_camera; subtype=axis; subtype=mobotix", "axis");
    // A variant key on a type without variants changes nothing.
    row("type=light; moduleTYPE=Global Cache", "light");
    // A variant key alone gives no type and no family.
    row("moduleTYPE=Global Cache", "");
    // Of two type keys the later one wins.
    row("type=light; type=blind", "blind");
    // Type keys match exactly: a translated name, other case, a leading blank or an empty value
    // give no type.
    row("type=Luz simple", "");
    row("type=Light", "");
    row("type= light", "");
    row("type=", "");
}

void TestReader::typeResolution()
{
    QFETCH(QString, layout);
    QFETCH(QString, typeKey);
    const dev_type device = readOne(layout);
    // Expected type and family come from the catalogue, so the check holds whatever language the
    // catalogue names are in.
    const QString type = catalogue::selectDevType(typeKey);
    QCOMPARE(device.type, type);
    QCOMPARE(device.family, catalogue::selectFamilyDevType(type));
    // A known key must give a non-empty family and no key an empty one, so the two comparisons
    // above cannot pass by both sides being empty.
    QCOMPARE(device.family.isEmpty(), typeKey.isEmpty());
}

// The writer's placeholders read back as empty fields, only where the
// writer puts them.
void TestReader::completion_data()
{
    // Each row is a layout holding writer placeholders and the device it must read into once they
    // are cleared.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("expected");

    const auto row = [](const char *name, const char *layout, const QStringList &expected) {
        QTest::addRow("%s", name) << layout << expected;
    };
    // 40/40/400 is cleared on the triples where the writer puts it for that type, and on a device
    // without type too.
    row("no address on a light", "type=light; switch=40/40/400; status_light=40/40/400", { "kind=light" });
    row("no address on a device without type", "switch=40/40/400", {});
    // The match is exact on all three pieces: 401, two pieces or a trailing blank keep the value.
    row("40/40/401 is an address", "type=light; switch=40/40/401", { "kind=light", "d1bitMSB=40", "d1bit1=40", "d1bitLSB=401" });
    row("a partial match stays", "type=light; switch=40/40", { "kind=light", "d1bitMSB=40", "d1bit1=40" });
    row("blanks make no placeholder", "type=light; switch=40/40/400 ", { "kind=light", "d1bitMSB=40", "d1bit1=40", "d1bitLSB=400 " });
    row("second to fourth triples", "type=reg_blind; direction=40/40/400; status_blind=40/40/400; position=40/40/400",
        { "kind=reg_blind" });
    row("fifth and sixth triples of an RGB light", "type=rgb; g_status=40/40/400; b_status=40/40/400", { "kind=rgb" });
    row("fifth and sixth triples of a 1-bit climate control",
        "type=clima_control_onebit; block_dir=40/40/400; status_dir=40/40/400", { "kind=clima_control_onebit" });
    // camp5 holds this placeholder only for the types above, so on a light the value stays.
    row("fifth triple of a light stays", "type=light; g_status=40/40/400", QStringList{ "kind=light" } + triple("camp5", "40", "40", "400"));
    // Black presets are cleared only on rgb; the writer's default presets, and a black preset on
    // another type, are real values and stay.
    row("black RGB presets are no presets", "type=rgb; left_image=0/0/0; right_image=0/0/0", { "kind=rgb" });
    row("the writer's default presets stay", "type=rgb; left_image=0/0/255; right_image=255/0/0",
        QStringList{ "kind=rgb" } + triple("camp7", "0", "0", "255") + triple("camp8", "255", "0", "0"));
    row("black preset of a light stays", "type=light; left_image=0/0/0", QStringList{ "kind=light" } + triple("camp7", "0", "0", "0"));
    // 1000 is cleared in the generic type's value slots and in its second and third text;
    // first_text and fifth_text keep it, and 7 is untouched.
    row("generic values", "type=gen_onebyte; first_value=1000; first_text=1000; second_value=1000; third_value=1000; "
                          "fourth_value=1000; fifth_value=1000; fifth_text=1000; second_text=7",
        { "kind=gen_onebyte", "camp51=1000", "camp8LSB=1000", "camp6LSB=7" });
    row("1000 on another type stays", "type=light; first_value=1000", { "kind=light", "camp5LSB=1000" });
    // $$$$$$ is cleared only in the slots where the writer puts it: here remote, forward and
    // destinationIP empty, while exit keeps it in mm26.
    row("multimedia fields", "type=multimediaIRT; forward=$$$$$$; destinationIP=$$$$$$; remote=$$$$$$; exit=$$$$$$",
        { "kind=multimediaIRT", "mm26=$$$$$$" });
    row("television fields", "type=televisionGC; forward=$$$$$$; yellow=$$$$$$; destinationExternalPORT=$$$$$$",
        { "kind=televisionGC" });
    row("$$$$$$ on a light stays", "type=light; remote=$$$$$$", { "kind=light", "mm4=$$$$$$" });
    // On a camera only the password slot holds the placeholder word; the address, port and user
    // are real values.
    row("camera: only the placeholder field empties",
        "type=axis; destinationIP=192.168.1.60; externalPORT=81; username=admin; password=morvane",
        { "kind=axis", "camp71=192.168.1.60", "camp8MSB=81", "camp81=admin" });
    // On a KNX door phone every network field and the address placeholder are cleared.
    row("KNX door phone with every placeholder",
        "type=mobotix-knx; destinationIP=morvane; externalPORT=morvane; username=morvane; password=morvane; "
        "open_door=40/40/400",
        { "kind=mobotix-knx" });
    // The door-phone defaults are written as real values and stay, and so does the placeholder
    // word in this type's address slot.
    row("TKM defaults stay", "type=tkm; destinationIP=192.168.1.201; destinationPORT=80",
        { "kind=tkm", "camp71=192.168.1.201", "camp8MSB=80" });
    row("the product word on a TKM stays", "type=tkm; destinationIP=morvane", { "kind=tkm", "camp71=morvane" });
    // Scene number 0 is a real value, not a placeholder.
    row("scene number 0 stays", "type=knx_scene; scene_num=0", { "kind=knx_scene", "dres1bitMSB=0" });
}

void TestReader::completion()
{
    compareOneDevice();
}

// Each device dictionary is one device built from its own pairs; nothing
// odd in one pair costs a neighbouring pair or device.
void TestReader::deviceDictionaries_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<QStringList>>("expected");

    // A device mixing a resolved variant type, Store keys and an address, used to show that none
    // of it leaks into the following dictionaries.
    const QString full = "name=Tele; type=television; moduleTYPE=Global Cache; image=tv; destinationLED=L; "
                         "one=UNO; power=P; switch=1/1/1";
    const QList<QStringList> none;

    // An empty list, or one holding only white space and a comment, gives no devices.
    QTest::addRow("empty-element list") << "<array/>" << none;
    QTest::addRow("list with white space and a comment") << "<array>\n  <!-- nada -->\n</array>" << none;
    QTest::addRow("devices in file order") << listXml({ "name=A", "name=B", "name=C" })
                                           << QList<QStringList>{ { "name=A" }, { "name=B" }, { "name=C" } };
    // An empty dictionary still makes one device with every field empty.
    QTest::addRow("a device without keys") << listXml({ "" }) << QList<QStringList>{ {} };
    QTest::addRow("nothing carries over to the next device")
        << listXml({ full, "switch=1/2/3", "" })
        << QList<QStringList>{ { "name=Tele", "kind=televisionGC", "icon=tv", "mm3=L", "mm8=UNO", "mm6=P",
                                 "d1bitMSB=1", "d1bit1=1", "d1bitLSB=1" },
                               triple("d1bit", "1", "2", "3"),
                               {} };
    // A key without value is dropped, and the following key still pairs with its own string.
    QTest::addRow("a key followed by a key") << listXml({ "name; switch=1/2/3" })
                                             << QList<QStringList>{ triple("d1bit", "1", "2", "3") };
    // A routed key without value leaves nothing for "type" to route later.
    QTest::addRow("a routed key followed by type") << listXml({ "stop; type=blind" })
                                                   << QList<QStringList>{ { "kind=blind" } };
    QTest::addRow("a key last in its device") << listXml({ "name=A; switch", "name=B; switch=1/2/3" })
                                              << QList<QStringList>{ { "name=A" },
                                                                     QStringList{ "name=B" } + triple("d1bit", "1", "2", "3") };
    QTest::addRow("a key last in the list") << listXml({ "name=A", "name=B; image" })
                                            << QList<QStringList>{ { "name=A" }, { "name=B" } };
    // Values that are not strings are skipped with their keys, and the reader stays in step for
    // the pairs after them.
    QTest::addRow("values that are not strings")
        << listXml({ "name; <integer>7</integer>; switch; <true/>; image; <data>AAAA</data>; type=light; name=A" })
        << QList<QStringList>{ { "kind=light", "name=A" } };
    // A later type key with a non-string value leaves the earlier type and its routed fields in
    // place.
    QTest::addRow("type without a string value keeps the type")
        << listXml({ "type=light; status_light=1/2/3; type; <integer>1</integer>" })
        << QList<QStringList>{ QStringList{ "kind=light" } + triple("dres1bit", "1", "2", "3") };
    QTest::addRow("type without a value") << listXml({ "type; name=A" }) << QList<QStringList>{ { "name=A" } };
    // A nested dictionary is skipped whole: its pairs do not reach the device, and its end tag
    // does not end the device.
    QTest::addRow("a dictionary as value")
        << listXml({ "name; <dict><key>name</key><string>X</string><key>type</key><string>blind</string></dict>; "
                     "switch=1/2/3",
                     "name=B" })
        << QList<QStringList>{ triple("d1bit", "1", "2", "3"), { "name=B" } };
    QTest::addRow("an array as value")
        << listXml({ "name=A; switch; <array><dict><key>name</key><string>X</string></dict></array>; image=tv" })
        << QList<QStringList>{ { "name=A", "icon=tv" } };
    // A string with no key before it is ignored.
    QTest::addRow("a string without key") << listXml({ "<string>suelto</string>; name=A; <string>B</string>" })
                                          << QList<QStringList>{ { "name=A" } };
    // Keys match exactly, so other case or surrounding blanks make an unknown key.
    QTest::addRow("keys in another case or with blanks")
        << listXml({ "<key>Name</key><string>X</string><key> name</key><string>Y</string>"
                     "<key>name </key><string>Z</string>" })
        << QList<QStringList>{ {} };
    // Room and trailer keys mean nothing inside a device; a nested deviceList is skipped with its
    // array.
    QTest::addRow("room and trailer keys in a device")
        << listXml({ "deviceList; <array><dict><key>name</key><string>X</string></dict></array>; color=Red; "
                     "pin=1; isSecure=1; int_web=w; config_version=2.1.1; name=A" })
        << QList<QStringList>{ { "name=A" } };
    // Comments, processing instructions and white space between a key and its value are passed
    // over.
    QTest::addRow("comments and instructions between key and value")
        << listXml({ "<key>name</key><!-- c --><?pi x?>\n<string>A</string>" }) << QList<QStringList>{ { "name=A" } };
    // Text is joined from all its pieces: the comment splits the key, and the CDATA section and
    // character references add to the string, giving "A" + "&B" + "C" + "&".
    QTest::addRow("text in pieces")
        << listXml({ "<key>na<!-- c -->me</key><string>A<![CDATA[&B]]>&#67;&amp;</string>" })
        << QList<QStringList>{ { "name=A&BC&" } };
    // Pairs standing directly in the list, outside a dictionary, make no device.
    QTest::addRow("pairs directly in the list")
        << "<array><key>name</key><string>X</string>" + dictXml("name=A") + "</array>"
        << QList<QStringList>{ { "name=A" } };
    // A nested array in the list is skipped with every dictionary inside it, so B is lost and C
    // still reads.
    QTest::addRow("an array in the list")
        << "<array>" + dictXml("name=A") + "<array>" + dictXml("name=B") + "</array><array/>" + dictXml("name=C")
               + "</array>"
        << QList<QStringList>{ { "name=A" }, { "name=C" } };
    // Other elements are skipped, while an empty dictionary still makes a device.
    QTest::addRow("other elements in the list")
        << "<array><string>x</string><integer>1</integer>" + dictXml("name=A") + "<dict/></array>"
        << QList<QStringList>{ { "name=A" }, {} };
}

void TestReader::deviceDictionaries()
{
    QFETCH(QString, list);
    QFETCH(QList<QStringList>, expected);
    // Compares whole lists, so device count and order are part of the check.
    QCOMPARE(describe(readList(list)), describeAll(expected));
}

// A list cut short gives the devices completed before the cut and leaves
// the reader in its error state.
void TestReader::deviceListEndsAtError()
{
    // The second dictionary is left open, so the document ends inside a device.
    const QByteArray xml = "<array><dict><key>name</key><string>A</string></dict>"
                           "<dict><key>name</key><string>B</string>";
    QXmlStreamReader reader(xml);
    // The first readNext reports the document start, the second the array's start tag, where
    // readDeviceList expects to begin.
    reader.readNext();
    reader.readNext();
    QVERIFY(reader.isStartElement());
    const QList<dev_type> devices = configreader::readDeviceList(reader);
    // B is dropped: only dictionaries finished before the cut become devices.
    QCOMPARE(describe(devices), QStringList{ "name=A" });
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.error(), QXmlStreamReader::PrematureEndOfDocumentError);
}

// Each room dictionary starts empty and is committed at its own end; the
// dictionary holding "int_web" is the trailer.
void TestReader::rooms_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("rooms");
    QTest::addColumn<QString>("intWeb");  // "none", "key" (no value) or "=value"

    // The int_web dictionary with a version key, as the writer ends a file.
    const QString trailer = dictXml("int_web=www.ejemplo.es; config_version=2.1.1");
    const QString salon = dictXml("deviceList; " + listXml({ "name=Luz", "name=Tele" })
                                  + "; color=Blue; image=Livingroom; name=Salón; pin=1234; isSecure=1");
    // 7391 is the writer's no-PIN placeholder, so this room reads back with an empty pin.
    const QString bano = dictXml("deviceList; <array/>; color=Pink; image=Bathroom; name=Baño; pin=7391; isSecure=0");

    // Rows give room descriptions as name|color|image|pin|isSecure|devices and the int_web state.
    QTest::addRow("writer layout") << plist(salon + bano + trailer)
                                   << QStringList{ "Salón|Blue|Livingroom|1234|1|Luz,Tele", "Baño|Pink|Bathroom||0|" }
                                   << "=www.ejemplo.es";
    QTest::addRow("a room without device list")
        << plist(dictXml("name=A; color=Red") + trailer) << QStringList{ "A|Red||||" } << "=www.ejemplo.es";
    // Each dictionary starts a fresh room, so B has no colour and the next room has no name.
    QTest::addRow("nothing carries over to the next room")
        << plist(salon + dictXml("name=B") + dictXml("color=Red")) << QStringList{ "Salón|Blue|Livingroom|1234|1|Luz,Tele", "B|||||", "|Red||||" }
        << "none";
    // Only exactly 7391 is the placeholder; 07391 stays as written.
    QTest::addRow("no-PIN placeholder") << plist(dictXml("name=A; pin=7391") + dictXml("name=B; pin=07391"))
                                        << QStringList{ "A|||||", "B|||07391||" } << "none";
    QTest::addRow("trailer only") << plist(trailer) << QStringList{} << "=www.ejemplo.es";
    QTest::addRow("int_web without value") << plist(salon + dictXml("int_web; config_version=2.1.1"))
                                           << QStringList{ "Salón|Blue|Livingroom|1234|1|Luz,Tele" } << "key";
    QTest::addRow("the last int_web wins") << plist(dictXml("int_web=a; int_web=b")) << QStringList{} << "=b";
    // A dictionary holding int_web is the trailer whatever else it holds, so its room keys and
    // device list make no room.
    QTest::addRow("the trailer adds no room") << plist(dictXml("name=A; deviceList; " + listXml({ "name=X" }) + "; int_web=w"))
                                              << QStringList{} << "=w";
    // A dictionary with no room key makes no room.
    QTest::addRow("dictionaries without room keys") << plist("<dict/>" + dictXml("config_version=2.1.1; extra=1"))
                                                    << QStringList{} << "none";
    // A deviceList key alone is enough to make a room.
    QTest::addRow("a device list makes a room") << plist(dictXml("deviceList; " + listXml({ "name=X" })) + dictXml("name=B"))
                                                << QStringList{ "|||||X", "B|||||" } << "none";
    QTest::addRow("the last room without trailer") << plist(salon) << QStringList{ "Salón|Blue|Livingroom|1234|1|Luz,Tele" } << "none";
    // The trailer may come first; rooms still keep file order.
    QTest::addRow("trailer before the rooms") << plist(trailer + salon + bano)
                                              << QStringList{ "Salón|Blue|Livingroom|1234|1|Luz,Tele", "Baño|Pink|Bathroom||0|" }
                                              << "=www.ejemplo.es";
    QTest::addRow("a room key last without value") << plist(dictXml("name=A; color") + dictXml("name=B; color=Red") + trailer)
                                                   << QStringList{ "A|||||", "B|Red||||" } << "=www.ejemplo.es";
    QTest::addRow("a room key with a value that is not a string")
        << plist(dictXml("name=A; color; <integer>1</integer>; image=I") + dictXml("int_web; <true/>"))
        << QStringList{ "A||I|||" } << "key";
    // The second device list replaces the first rather than adding to it.
    QTest::addRow("of two device lists the second wins")
        << plist(dictXml("deviceList; " + listXml({ "name=X" }) + "; name=A; deviceList; " + listXml({ "name=Y", "name=Z" })))
        << QStringList{ "A|||||Y,Z" } << "none";
    // A deviceList whose value is not an array gives no devices; in the second room the bare key
    // is followed by name, which still reads.
    QTest::addRow("a device list key without array")
        << plist(dictXml("name=A; deviceList; <string>B</string>") + dictXml("deviceList; name=C; image=D"))
        << QStringList{ "A|||||", "C||D|||" } << "none";
    QTest::addRow("a device list last in its room")
        << plist(dictXml("name=A; color=Red; deviceList; " + listXml({ "name=X" }))) << QStringList{ "A|Red||||X" } << "none";
    // A nested array in the top array is skipped with its dictionaries.
    QTest::addRow("an array in the top array") << plist("<array>" + dictXml("name=X") + "</array>" + dictXml("name=A"))
                                               << QStringList{ "A|||||" } << "none";
    QTest::addRow("pairs in the top array") << plist("<key>name</key><string>X</string>" + dictXml("name=A"))
                                            << QStringList{ "A|||||" } << "none";
    // Dictionaries count only inside the top array; directly under the root they are ignored.
    QTest::addRow("dictionaries outside an array")
        << QByteArray("<plist>" + dictXml("name=A; int_web=w").toUtf8() + "<array/></plist>") << QStringList{} << "none";
}

void TestReader::rooms()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, rooms);
    QFETCH(QString, intWeb);

    // Every row is a well-formed file, so the read must succeed before rooms are compared.
    const ReadOutcome outcome = readBytes(document);
    QVERIFY2(outcome.ok, qPrintable(outcome.errorString));
    const Configuration &c = outcome.configuration;
    QStringList read;
    for (const room_type &room : c.rooms) {
        read << describe(room);
        // Both counters are set to the device count on read.
        QCOMPARE(room.numDev, int(room.devices.size()));
        QCOMPARE(room.devNameCounter, int(room.devices.size()));
    }
    QCOMPARE(read, rooms);
    // Maps the two flags onto the column's three forms: none when no int_web key appeared, key
    // when it appeared without a string value, "=value" otherwise.
    const QString web = !c.intWebKeySeen ? QStringLiteral("none")
        : !c.hasIntWeb                   ? QStringLiteral("key")
                                         : QLatin1Char('=') + c.intWeb;
    QCOMPARE(web, intWeb);
}

// A damaged file fails as a whole, with the XML reader's message and where
// it stopped.
void TestReader::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");  // -1: not checked
    QTest::addColumn<int>("column");

    // Rows come from fixture files; the message is QXmlStreamReader's own text, so expectations
    // follow Qt's wording.
    const auto row = [](const char *file, const char *message, int line, int column) {
        QTest::addRow("%s", file) << fixture(QString::fromLatin1(file)) << message << line << column;
    };
    row("reader-empty.cfg", "Premature end of document.", 1, 0);
    row("reader-not-xml.cfg", "Start tag expected.", 1, 1);
    row("reader-truncated-device.cfg", "Premature end of document.", 30, 0);
    row("reader-truncated-room.cfg", "Premature end of document.", 92, 0);
    // Qt drops the buffered chunk before undecodable bytes, so the position is its own.
    row("reader-invalid-utf8.cfg", "Encountered incorrectly encoded content.", -1, -1);
    row("reader-entity-bomb.cfg", "Entity expands to more characters than the entity expansion limit.", 20, 34);
    row("reader-mismatched-tags.cfg", "Opening and ending tag mismatch.", 17, 24);
    row("reader-trailing-content.cfg", "Extra content at end of document.", 123, 21);
    row("reader-string-with-element.cfg", "Expected character data.", 10, 35);
    // Under an external document type Qt reports an undeclared entity as a
    // reference it cannot resolve; its text would silently go missing.
    row("reader-undeclared-entity.cfg", "Entity 'nbsp' not declared.", 10, 37);

    // 100000 arrays opened and never closed; the replace removes the end tags plist() added for
    // the top array and the root, so nothing is closed.
    QTest::addRow("deep nesting left open")
        << plist(dictXml("name=A") + QStringLiteral("<array>").repeated(100000)).replace("</array></plist>\n", "")
        << "Premature end of document." << -1 << -1;
    // An element inside a key's text is an error rather than something skipped.
    QTest::addRow("a key holding an element") << plist(dictXml("<key>na<b/>me</key><string>A</string>"))
                                              << "Expected character data." << 2 << 45;
}

void TestReader::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);

    const ReadOutcome outcome = readBytes(content);
    // Every row must fail with exactly the XML reader's message.
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.errorString, message);
    if (line >= 0) {
        QCOMPARE(outcome.line, qint64(line));
        QCOMPARE(outcome.column, qint64(column));
    } else {
        // Rows without a checked position still need a line of at least 1.
        QVERIFY(outcome.line >= 1);
    }
    // A failed read returns no rooms and no int_web state, so nothing half-read reaches the
    // caller.
    QVERIFY(outcome.configuration.rooms.isEmpty());
    QVERIFY(!outcome.configuration.intWebKeySeen);
}

// A well-formed document with another root than plist is no configuration:
// refused at its root element, whatever follows, and told apart from a
// damaged file.
void TestReader::otherRootsAreNoConfiguration_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("root");
    // Each row is a well-formed start with another root and the root name the outcome must report.
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    QTest::addRow("a web page") << declaration + "<!DOCTYPE html>\n<html><body><p>Hola</p></body></html>\n"
                                << "html";
    QTest::addRow("rooms without their plist")
        << declaration + ("<array>" + dictXml("deviceList; " + listXml({ "name=X" }) + "; name=A") + "</array>").toUtf8()
        << "array";
    // The qualified name is reported; a plist element in a namespace is not the plist root.
    QTest::addRow("a plist of another namespace") << QByteArray("<p:plist xmlns:p=\"urn:otro\"><array/></p:plist>")
                                                  << "p:plist";
    // Refused at the root although the document would fail later as truncated, so the root check
    // runs before any further reading.
    QTest::addRow("left open after its root") << declaration + "<html><body>" << "html";
}

void TestReader::otherRootsAreNoConfiguration()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, root);
    const ReadOutcome outcome = readBytes(content);
    QVERIFY(!outcome.ok);
    // notConfiguration separates this case from a damaged file, which fails the same ok flag.
    QVERIFY(outcome.notConfiguration);
    QCOMPARE(outcome.rootElement, root);
    QVERIFY(outcome.configuration.rooms.isEmpty());
    QVERIFY(!outcome.configuration.intWebKeySeen);
}

// However the file is cut before its root's end tag, the read fails.
void TestReader::everyTruncationFails()
{
    const QByteArray base = fixture(QStringLiteral("reader-base.cfg"));
    // end is the offset just past the root's end tag; every shorter prefix, from zero bytes up,
    // must fail with a message.
    const qsizetype end = base.lastIndexOf("</plist>") + qsizetype(strlen("</plist>"));
    for (qsizetype cut = 0; cut < end; ++cut) {
        const ReadOutcome outcome = readBytes(base.left(cut));
        // A prefix that reads as ok, or fails without a message, fails the test at that cut.
        if (outcome.ok || outcome.errorString.isEmpty())
            QFAIL(qPrintable(QStringLiteral("cut at byte %1 read as complete").arg(cut)));
    }
    // The prefix ending at the end tag must read, which also confirms the loop's bound is right.
    QVERIFY(readBytes(base.left(end)).ok);
}

void TestReader::unopenableDevice()
{
    // A path that does not exist, so opening fails before any XML is read.
    QFile missing(QStringLiteral(MORVANE_TEST_DATA "/no-such-file.cfg"));
    const ReadOutcome outcome = configreader::readConfiguration(missing);
    QVERIFY(!outcome.ok);
    // Failing to open is reported as a failed read with a message, not as an empty configuration.
    QVERIFY(!outcome.errorString.isEmpty());
}

// Well-formed odd files: each is the base house with odd parts added, and
// reads exactly as the base.
void TestReader::oddFiles_data()
{
    // Each row is a whole file that must read into exactly the base house.
    QTest::addColumn<QByteArray>("content");

    for (const char *file : { "reader-key-without-value.cfg", "reader-non-string-value.cfg", "reader-nested-dict.cfg",
                              "reader-stray-arrays.cfg", "reader-unknown-keys.cfg", "reader-markup-variants.cfg" })
        QTest::addRow("%s", file) << fixture(QString::fromLatin1(file));

    const QByteArray base = fixture(QStringLiteral("reader-base.cfg"));
    // Inserts text before the first occurrence of anchor in the base file; Q_ASSERT stops a debug
    // build if the fixture lacks the anchor.
    const auto insert = [&](const char *anchor, const QString &before) {
        QByteArray content = base;
        const qsizetype at = content.indexOf(anchor);
        Q_ASSERT(at >= 0);
        return content.insert(at, before.toUtf8());
    };
    // 100000 well-formed levels; the room case splits them in half across arrays and dictionaries.
    const int depth = 100000;
    // An unknown key whose value is a deep dictionary, placed before the first switch key.
    QTest::addRow("deep nesting as a device value")
        << insert("<key>switch</key>", "<key>extra</key>" + deepNesting("dict", depth));
    QTest::addRow("deep nesting in a room")
        << insert("<key>color</key>", deepNesting("array", depth / 2) + deepNesting("dict", depth / 2));
    // The anchors include the fixture's indentation, so they hit a device dictionary and the
    // trailer dictionary.
    QTest::addRow("deep nesting in the device list") << insert("<dict>\n                    <key>name</key>",
                                                               deepNesting("array", depth));
    QTest::addRow("deep nesting in the top array") << insert("<dict>\n            <key>int_web</key>",
                                                             deepNesting("dict", depth));
}

void TestReader::oddFiles()
{
    QFETCH(QByteArray, content);
    // The base is read in the same run, so each row is compared with the reader's current result
    // for it.
    const ReadOutcome expected = readBytes(fixture(QStringLiteral("reader-base.cfg")));
    QVERIFY(expected.ok);
    const ReadOutcome outcome = readBytes(content);
    // On failure the message carries the error text and its position.
    QVERIFY2(outcome.ok, qPrintable(QStringLiteral("%1 at %2:%3").arg(outcome.errorString).arg(outcome.line).arg(outcome.column)));
    // Dumps cover every room, device field and int_web flag, so any difference from the base
    // fails.
    QCOMPARE(dump(outcome.configuration), dump(expected.configuration));
}

// An external entity is neither fetched nor expanded.
void TestReader::externalEntityIsNotFetched()
{
    const ReadOutcome outcome = readBytes(fixture(QStringLiteral("reader-external-entity.cfg")));
    QVERIFY(outcome.ok);
    // The file still reads with its three rooms; the name built from the entity comes back empty
    // while the neighbouring switch value reads normally.
    QCOMPARE(outcome.configuration.rooms.size(), qsizetype(3));
    QCOMPARE(outcome.configuration.rooms[0].devices[0].name, QString());
    QCOMPARE(outcome.configuration.rooms[0].devices[0].d1bitMSB, QStringLiteral("1"));
}

// A device name over 50 MiB must read whole, and the rest of the house must read exactly as the
// base.
void TestReader::largeValue()
{
    const QByteArray base = fixture(QStringLiteral("reader-base.cfg"));
    // 52428800 x's between "Luz " and " & fin"; escaping turns & into &amp;, so the value ends
    // with an entity after the long run.
    const QString big = QStringLiteral("Luz ") + QString(50 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral(" & fin");
    QByteArray content = base;
    // Replaces the base file's first device name with the large value.
    content.replace("<string>Luz techo</string>", "<string>" + big.toHtmlEscaped().toUtf8() + "</string>");
    QVERIFY(content.size() > 50 * 1024 * 1024);

    const ReadOutcome outcome = readBytes(content);
    QVERIFY(outcome.ok);
    Configuration c = outcome.configuration;
    QVERIFY(c.rooms[0].devices[0].name == big);
    // With the name put back, the dump must equal the base's, so the large value changed nothing
    // else.
    c.rooms[0].devices[0].name = QStringLiteral("Luz techo");
    QCOMPARE(dump(c), dump(readBytes(base).configuration));
}

// Types are compared by their translated names, so an English interface
// reads the same file into the same fields.
void TestReader::englishInterface()
{
    // installEnglish returns the installed translator or null; it is removed and deleted right
    // after the read so later tests run untranslated.
    QTranslator *english = testsupport::installEnglish();
    QVERIFY(english);
    const ReadOutcome outcome = readBytes(fixture(QStringLiteral("reader-base.cfg")));
    QCoreApplication::removeTranslator(english);
    delete english;

    QVERIFY(outcome.ok);
    const QList<dev_type> &salon = outcome.configuration.rooms[0].devices;
    QCOMPARE(salon[0].type, QStringLiteral("Simple light"));
    // The three parts are joined to check the whole triple in one comparison.
    QCOMPARE(salon[0].dres1bitMSB + salon[0].dres1bit1 + salon[0].dres1bitLSB, QStringLiteral("124"));
    QCOMPARE(salon[1].type, QStringLiteral("Television - Global Caché"));
    QCOMPARE(salon[1].mm[0], QStringLiteral("192.168.1.50"));
    QCOMPARE(salon[1].mm[41], QStringLiteral("ST0P"));
    // Placeholder slots still clear under English names.
    QCOMPARE(salon[1].mm[43], QString());
    const dev_type &camera = outcome.configuration.rooms[1].devices[1];
    QCOMPARE(camera.camp81, QStringLiteral("admin"));
    QCOMPARE(camera.camp8LSB, QString());
    // The untranslated catalogue name shows the translator is gone again.
    QCOMPARE(catalogue::selectDevType(QStringLiteral("light")), QStringLiteral("Luz simple"));
}

// Writes rooms and the int_web value through the writer into memory and returns the bytes; a
// writer failure fails the calling test at its own file and line.
static QByteArray written(const QList<room_type> &rooms, const QString &intWeb, const char *file = __builtin_FILE(),
                          int line = __builtin_LINE())
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!configwriter::writeToDevice(buffer, rooms, int(rooms.size()), intWeb, &error))
        QTest::qFail(qPrintable(QStringLiteral("the writer failed: %1").arg(error)), file, line);
    return bytes;
}

// What the writer saves comes back field for field, for every type.
void TestReader::writtenHouseReadsBack()
{
    // A generated house covering every type, written and read back.
    const QList<room_type> house = sampleHouse(3, 2 * catalogue::TypeCount);
    const ReadOutcome outcome = readBytes(written(house, QStringLiteral("www.ejemplo.es")));
    QVERIFY(outcome.ok);
    Configuration expected;
    expected.rooms = house;
    // The writer wrote int_web with this value, so both flags are expected true.
    expected.intWebKeySeen = expected.hasIntWeb = true;
    expected.intWeb = QStringLiteral("www.ejemplo.es");
    // The dump holds every device field, so any field the writer loses or the reader misplaces
    // fails here.
    QCOMPARE(dump(outcome.configuration), dump(expected));
}

// Fields left empty come back empty, but for the values the writer puts in
// as real ones (door-phone address and port, colour presets, scene number,
// range flag, security flag, integrator page).
void TestReader::emptyFieldsReadBackEmpty()
{
    room_type room;
    // One empty device per type, in DevType order, so the assign calls below can index them by
    // type.
    for (int t = 0; t < catalogue::TypeCount; ++t)
        room.devices << emptySampleDevice(catalogue::DevType(t));
    room.numDev = room.devNameCounter = int(room.devices.size());
    // An empty int_web makes the writer put in its own word, which then reads back as a real
    // value.
    const ReadOutcome outcome = readBytes(written({ room }, QString()));
    QVERIFY(outcome.ok);

    Configuration expected;
    expected.rooms = { room };
    room_type &back = expected.rooms[0];
    // The writer writes the security flag as 0, which reads back as such.
    back.isSecure = QStringLiteral("0");
    // These assignments add exactly the values the writer puts in as real ones, as listed in the
    // comment above.
    assign(back.devices[catalogue::Tkm], { "camp71=192.168.1.201", "camp8MSB=80" });
    assign(back.devices[catalogue::Rgb], triple("camp7", "0", "0", "255") + triple("camp8", "255", "0", "0"));
    assign(back.devices[catalogue::KnxScene], { "dres1bitMSB=0" });
    assign(back.devices[catalogue::ContCelsius], { "d8bitMSB=0" });
    expected.intWebKeySeen = expected.hasIntWeb = true;
    expected.intWeb = QStringLiteral("morvane");
    QCOMPARE(dump(outcome.configuration), dump(expected));
}

// Reading a saved file and saving it again gives the same bytes.
void TestReader::goldenFilesRewriteUnchanged_data()
{
    QTest::addColumn<QString>("file");
    // Each golden file is written output; a read followed by a write must reproduce it.
    for (const char *file : { "writer-empty-house.cfg", "writer-all-types.cfg", "writer-all-types-empty.cfg" })
        QTest::addRow("%s", file) << QString::fromLatin1(file);
}

void TestReader::goldenFilesRewriteUnchanged()
{
    QFETCH(QString, file);
    const QByteArray golden = fixture(file);
    const ReadOutcome outcome = readBytes(golden);
    QVERIFY(outcome.ok);
    const Configuration &c = outcome.configuration;
    // Each golden file has an int_web value, which the rewrite passes back to the writer.
    QVERIFY(c.hasIntWeb);
    // Compared as text, so a failure shows a readable difference.
    QCOMPARE(QString::fromUtf8(written(c.rooms, c.intWeb)), QString::fromUtf8(golden));
}

void TestReader::projectName_data()
{
    // Each row is a path and the project name taken from it.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    // The name is the file name up to its first dot; folders are ignored, even dotted ones.
    QTest::addRow("plain") << "/home/ana/casa.cfg" << "casa";
    QTest::addRow("several dots") << "/home/ana/casa.nueva.cfg" << "casa";
    QTest::addRow("no dot") << "/home/ana/casa" << "casa";
    // A leading dot leaves nothing before the first dot, so the name is empty.
    QTest::addRow("leading dot") << "/home/ana/.casa.cfg" << "";
    QTest::addRow("dotted folder") << "/home/ana.b/casa.cfg" << "casa";
    QTest::addRow("no folder") << "casa.cfg" << "casa";
}

void TestReader::projectName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(configreader::projectNameFromOpenPath(path), name);
}

// Runs the tests under a QCoreApplication without GUI; the moc include supplies the Q_OBJECT code
// for TestReader.
QTEST_GUILESS_MAIN(TestReader)
#include "tst_reader.moc"
