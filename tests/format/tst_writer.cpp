/*
 * Tests the configuration writer by writing houses of rooms and devices to an in-memory buffer or
 * to real files, then reading the plist back with a small stream parser and comparing its
 * key/string pairs. The helpers in the anonymous namespace build rooms, run the writer
 * (writeHouse), parse its output (parse and readDict) and derive each exported key's expected
 * value from per-type source tables (expectedValue). The TestWriter slots cover per-type key order
 * and fills, address and value ranges, character filtering, counters that disagree with the lists,
 * golden files, independence from the UI language, and failed saves that must leave the old file
 * intact. Many slots rely on sampleDevice and sampleHouse filling exactly the fields a type
 * writes, which sampleDevicesFillWhatTheyWrite checks.
 */
#include "io/configwriter.h"
#include "model/catalogue.h"
#include "model/devicefields.h"
#include "support/samplehouse.h"
#include "support/formatsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>


using namespace catalogue;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// One room dict as read back: devices holds one pair list per entry of its deviceList array, and
// pairs holds the room's own key/string pairs in file order.
struct ParsedRoom
{
    QList<Pairs> devices;
    Pairs pairs;
};

// The whole document as read back: every room dict, the final dict whose first key is int_web kept
// as the trailer, and the reader's error with its line, empty when reading succeeded.
struct ParsedFile
{
    QList<ParsedRoom> rooms;
    Pairs trailer;
    QString error;
};

// Reads a dict's key/string pairs; a nested array (the device list) goes
// into `devices`.
Pairs readDict(QXmlStreamReader &r, QList<Pairs> *devices)
{
    Pairs pairs;
    // key holds the last <key> seen, so each following <string> pairs with it; a <string> before
    // any key pairs with an empty key.
    QString key;
    while (r.readNextStartElement()) {
        if (r.name() == u"key") {
            key = r.readElementText();
        } else if (r.name() == u"string") {
            pairs.append({ key, r.readElementText() });
        } else if (r.name() == u"array" && devices && key == u"deviceList") {
            while (r.readNextStartElement()) {
                if (r.name() != u"dict")
                    r.raiseError(QStringLiteral("device list holds <%1>").arg(r.name()));
                devices->append(readDict(r, nullptr));
            }
        } else {
            // Any other element, such as <integer> or <true/>, sets an error; readNextStartElement
            // then returns false, so this loop and every enclosing loop stop and parse reports the
            // error.
            r.raiseError(QStringLiteral("unexpected <%1> after key %2").arg(r.name(), key));
        }
    }
    return pairs;
}

// Expects <plist> and then one <array> of dicts. Each dict becomes a room unless its first key is
// int_web, in which case it replaces the trailer, so a later trailer overwrites an earlier one.
ParsedFile parse(const QByteArray &bytes)
{
    ParsedFile file;
    QXmlStreamReader r(bytes);
    if (r.readNextStartElement() && r.name() == u"plist" && r.readNextStartElement()
        && r.name() == u"array") {
        while (r.readNextStartElement()) {
            ParsedRoom room;
            const Pairs pairs = readDict(r, &room.devices);
            const bool trailer = !pairs.isEmpty() && pairs.first().first == u"int_web";
            if (trailer) {
                file.trailer = pairs;
            } else {
                room.pairs = pairs;
                file.rooms.append(room);
            }
        }
    } else if (!r.hasError()) {
        // A wrong frame that the reader itself accepts, such as a <dict> root, still yields an
        // error, so a bad file never parses as empty and error-free.
        r.raiseError(QStringLiteral("no plist/array frame"));
    }
    if (r.hasError())
        file.error = QStringLiteral("%1 at line %2").arg(r.errorString()).arg(r.lineNumber());
    return file;
}

// Writes rooms to a byte array through the real writer. roomCount defaults to rooms.size(), and
// countersNeverReadPastTheLists passes a count that disagrees with it. file and line default to
// the caller's position through the compiler builtins, so a writer failure is reported at the
// calling test line. qFail does not return early here, so the caller still gets whatever bytes
// were written.
QByteArray writeHouse(const QList<room_type> &rooms, const QString &intWeb = QStringLiteral("Morvane"),
                      std::optional<int> roomCount = std::nullopt, const char *file = __builtin_FILE(),
                      int line = __builtin_LINE())
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!configwriter::writeToDevice(buffer, rooms, roomCount.value_or(rooms.size()), intWeb, &error))
        QTest::qFail(qPrintable(QStringLiteral("the writer failed: %1").arg(error)), file, line);
    return bytes;
}

// One room with every room field set and both counters equal to the device count, so differences
// in output come only from what a test changes afterwards.
room_type roomOf(const QList<dev_type> &devices)
{
    room_type room;
    room.name = QStringLiteral("Salón");
    room.color = QStringLiteral("Blue");
    room.image = QStringLiteral("Living Room");
    room.pin = QStringLiteral("1234");
    room.isSecure = QStringLiteral("1");
    room.devices = devices;
    room.numDev = room.devNameCounter = devices.size();
    return room;
}

// The pairs after "name" and "type" of a device written in a whole document.
Pairs typePairsOf(const dev_type &device)
{
    const ParsedFile file = parse(writeHouse({ roomOf({ device }) }));
    // A read error, or any shape other than one room holding one device, gives an empty list; the
    // caller's lookups then yield "<missing key>" texts and fail the comparison instead of
    // indexing out of range.
    if (!file.error.isEmpty() || file.rooms.size() != 1 || file.rooms[0].devices.size() != 1) {
        qWarning("unreadable document: %s", qPrintable(file.error));
        return {};
    }
    // mid(2) drops name and type, which every device writes first, as typePairs expects.
    return file.rooms[0].devices[0].mid(2);
}

// Returns the first value for key. A missing key gives a "<missing key>" text, so a failed
// QCOMPARE shows which key was absent.
QString valueOf(const Pairs &pairs, const QString &key)
{
    for (const auto &p : pairs) {
        if (p.first == key)
            return p.second;
    }
    return QStringLiteral("<missing %1>").arg(key);
}

// Every string member of dev_type but mm by its name ("d8bitLSB", ...).
QHash<QString, QString dev_type::*> &plainFields()
{
    // Built once from testsupport::namedMembers and shared by every call. Keying by member name
    // lets failure messages name a field through key().
    static QHash<QString, QString dev_type::*> fields = [] {
        QHash<QString, QString dev_type::*> h;
        for (const testsupport::NamedMember &m : testsupport::namedMembers())
            h.insert(m.name, m.member);
        return h;
    }();
    return fields;
}

// Returns the index of the address triple whose tripleName equals name, or -1 when name is no
// triple name, so that expectedValue falls back to a plain field.
int tripleByName(const QString &name)
{
    for (int t = 0; t < TripleCount; ++t) {
        if (name == QLatin1String(tripleName(TripleId(t))))
            return t;
    }
    return -1;
}

// "key=source" as the format tables give it: a triple name is an address,
// a field name the field as stored, 'text' a literal, "range" the
// temperature range word.
QString expectedValue(const QString &source, dev_type d)
{
    // A quoted literal such as 'axis' gives axis; the quotes are the first and last characters.
    if (source.startsWith(u'\''))
        return source.mid(1, source.size() - 2);
    // Only exactly "0" gives NO; "00", "x" or any other text gives YES, matching the rows of
    // rangeFlag.
    if (source == u"range")
        return d.d8bitMSB == u"0" ? QStringLiteral("NO") : QStringLiteral("YES");
    const int triple = tripleByName(source);
    if (triple >= 0) {
        const AddressTriple &t = addressTriples[triple];
        // A triple is written as main/middle/sub joined by '/'; main 1, middle 2 and sub 3 give
        // 1/2/3.
        return d.*t.main + u'/' + d.*t.middle + u'/' + d.*t.sub;
    }
    // Any other source is read as the name of a plain field.
    return testsupport::fieldNamed(d, source);
}

// Builds the source list of a television or multimedia device: a literal moduleTYPE, image taken
// from icon, then one key=mmN entry for each multimedia field that has a key for this kind, in
// table order. Fields with a null key are skipped, but the later ones keep their own index N.
QStringList multimediaSources(const char *module, bool television)
{
    QStringList sources{ QStringLiteral("moduleTYPE='%1'").arg(QLatin1String(module)),
                      QStringLiteral("image=icon") };
    for (int index = 0; index < devicefields::MultimediaFieldCount; ++index) {
        const devicefields::MultimediaField &f = devicefields::multimediaFields[index];
        if (const char *key = television ? f.televisionKey : f.multimediaKey)
            sources << QStringLiteral("%1=mm%2").arg(QLatin1String(key)).arg(index);
    }
    return sources;
}

QStringList repeated(const QString &value, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << value;
    return list;
}

// The text the writer is expected to put in place of an empty or out-of-range address, as the rows
// of typePairs and addressUsability show.
const QString noAddress = QStringLiteral("40/40/400");

// The house behind the writer-all-types golden file and behind the failure tests that depend on
// its written size.
QList<room_type> allTypesHouse()
{
    return familyHouse();
}

// One room with every room field empty holding every type with every field empty.
QList<room_type> allTypesEmptyHouse()
{
    QList<dev_type> devices;
    // One empty device per DevType value in enum order, so the golden file lists the types in that
    // order.
    for (int t = 0; t < TypeCount; ++t)
        devices << emptySampleDevice(DevType(t));
    room_type room;
    room.devices = devices;
    room.numDev = room.devNameCounter = devices.size();
    return { room };
}

using testsupport::compareWithGolden;
using testsupport::entriesOf;
using testsupport::FailingDevice;
using testsupport::readFile;

} // namespace

// Data-driven QTest class: QTest calls each slot ending in _data to fill a table, then runs the
// matching slot once per row of that table.
class TestWriter : public QObject
{
    Q_OBJECT

private slots:
    void typePairs_data();
    void typePairs();
    void addressUsability_data();
    void addressUsability();
    void genericOneByte_data();
    void genericOneByte();
    void sceneNumber_data();
    void sceneNumber();
    void rangeFlag_data();
    void rangeFlag();
    void networkFills_data();
    void networkFills();
    void normaliseDevice_data();
    void normaliseDevice();
    void roomAndTrailer_data();
    void roomAndTrailer();
    void countersNeverReadPastTheLists_data();
    void countersNeverReadPastTheLists();
    void forbiddenCharactersAreDropped_data();
    void forbiddenCharactersAreDropped();
    void projectName_data();
    void projectName();
    void goldenFiles_data();
    void goldenFiles();
    void englishGivesTheSameFile();
    void failingDevice_data();
    void failingDevice();
    void saveReplacesTheOldFile();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void fullDiskSaysSo_data();
    void fullDiskSaysSo();
    void sampleDevicesFillWhatTheyWrite_data();
    void sampleDevicesFillWhatTheyWrite();
    void sampleHouseShape();
};

void TestWriter::typePairs_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("exportKey");
    QTest::addColumn<QStringList>("sources");       // key=source, in file order
    QTest::addColumn<QStringList>("emptyValues");   // what an empty device writes

    const QString na = noAddress;
    // Rows are named after the catalogue key, so a failure names the type. emptyValues must match
    // sources one to one, which typePairs checks first.
    auto row = [](DevType t, const char *key, const QStringList &sources, const QStringList &empty) {
        QTest::addRow("%s", types[t].key) << int(t) << QString::fromLatin1(key) << sources << empty;
    };
    row(Light, "light", { "switch=d1bit", "status_light=dres1bit" }, { na, na });
    row(Dimmer, "dimmer", { "switch=d1bit", "position=dres1bit", "status_dimmer=d8bit" }, { na, na, na });
    row(Blind, "blind", { "stop=d1bit", "direction=dres1bit" }, { na, na });
    row(RegBlind, "reg_blind",
        { "stop=d1bit", "direction=dres1bit", "status_blind=d8bit", "position=dres8bit" },
        { na, na, na, na });
    row(VisuCelsius, "visu_celsius", { "status_celsius=d1bit" }, { na });
    row(VisuWind, "visu_wind", { "status_wind=d1bit" }, { na });
    row(VisuLight, "visu_light", { "status_light=d1bit" }, { na });
    row(VisuRain, "visu_rain", { "status_rain=d1bit" }, { na });
    row(VisuTwilight, "visu_twilight", { "status_twilight=d1bit" }, { na });
    row(BoolControl, "bool_control", { "switch=d1bit", "status_switch=dres1bit" }, { na, na });
    // An empty general value stays empty instead of getting the address placeholder.
    row(FcExit, "fc_exit", { "general_off=d1bit", "general_val=dres1bitMSB" }, { na, "" });
    row(FcBlind, "fc_blind", { "general_off=d1bit", "general_val=dres1bitMSB" }, { na, "" });
    row(FcSim, "fc_sim", { "general_sim=d1bit", "general_val=dres1bitMSB" }, { na, "" });
    // An empty scene number is written as 0.
    row(KnxScene, "knx_scene", { "scene_dir=d1bit", "scene_num=dres1bitMSB" }, { na, "0" });
    row(Clima, "clima_control", { "mode_dir=d1bit", "block_dir=dres1bit", "status_dir=d8bit" },
        { na, na, na });
    // Empty rgb images get their own presets, 0/0/255 on the left and 255/0/0 on the right, not
    // the placeholder.
    row(Rgb, "rgb",
        { "r_position=d1bit", "g_position=dres1bit", "b_position=d8bit", "r_status=dres8bit",
          "g_status=camp5", "b_status=camp6", "left_image=camp7", "right_image=camp8" },
        { na, na, na, na, na, na, "0/0/255", "255/0/0" });
    row(GradBlind, "grad_blind", { "open_dir=d1bit", "close_dir=dres1bit" }, { na, na });
    row(ContCelsius, "cont_celsius",
        { "status_celsius=d1bit", "act_celsius=dres1bit", "range_extended=range" }, { na, na, "NO" });
    // Empty generic values are written as 1000, while the texts between them stay empty.
    row(GenOneByte, "gen_onebyte",
        { "generic_adr=d1bit", "first_value=camp5LSB", "first_text=camp51", "second_value=camp5MSB",
          "second_text=camp6LSB", "third_value=camp61", "third_text=camp6MSB",
          "fourth_value=camp7LSB", "fourth_text=camp71", "fifth_value=camp7MSB",
          "fifth_text=camp8LSB" },
        { na, "1000", "", "1000", "", "1000", "", "1000", "", "1000", "" });
    row(ClimaOneBit, "clima_control_onebit",
        { "confort_dir=d1bit", "standby_dir=dres1bit", "night_dir=d8bit", "extremes_dir=dres8bit",
          "block_dir=camp5", "status_dir=camp6" },
        repeated(na, 6));
    row(ContCelsiusJung, "cont_celsius_jung",
        { "act_celsius=d1bit", "status_celsius=dres1bit", "setpoint_celsius=d8bit" }, { na, na, na });
    // Empty commands are written as this marker. Because typePairs compares list sizes, 44 and 26
    // must equal the number of multimedia fields that have a television key and a multimedia key.
    const QString unset = QStringLiteral("$$$$$$");
    row(TvIrt, "television", multimediaSources("IRTrans", true),
        QStringList{ "IRTrans", "" } + repeated(unset, 44));
    row(TvGc, "television", multimediaSources("Global Cache", true),
        QStringList{ "Global Cache", "" } + repeated(unset, 44));
    row(MmIrt, "multimedia", multimediaSources("IRTrans", false),
        QStringList{ "IRTrans", "" } + repeated(unset, 26));
    row(MmGc, "multimedia", multimediaSources("Global Cache", false),
        QStringList{ "Global Cache", "" } + repeated(unset, 26));
    row(TechAlarm, "technical_alarm", { "status_alarm=d1bit" }, { na });
    row(Tkm, "tkm", { "destinationIP=camp71", "destinationPORT=camp8MSB" }, { "192.168.1.201", "80" });
    const QStringList network{ "destinationIP=camp71", "externalPORT=camp8MSB", "username=camp81",
                               "password=camp8LSB" };
    // Empty account fields of intercoms and cameras are written as the product word; the subtype
    // is a fixed literal.
    const QStringList product = repeated(QStringLiteral("morvane"), 4);
    row(MobotixKnx, "generic_intercom", QStringList{ "subtype='mobotix-knx'" } + network + QStringList{ "open_door=d1bit" },
        QStringList{ "mobotix-knx" } + product + QStringList{ na });
    row(AxisKnx, "generic_intercom", QStringList{ "subtype='axis-knx'" } + network + QStringList{ "open_door=d1bit" },
        QStringList{ "axis-knx" } + product + QStringList{ na });
    row(Mobotix, "ip_camera", QStringList{ "subtype='mobotix'" } + network, QStringList{ "mobotix" } + product);
    row(Axis, "ip_camera", QStringList{ "subtype='axis'" } + network, QStringList{ "axis" } + product);
    // A type outside the catalogue: empty "type", nothing after it.
    QTest::addRow("unknown type") << -1 << QString() << QStringList() << QStringList();
}

void TestWriter::typePairs()
{
    QFETCH(int, type);
    QFETCH(QString, exportKey);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, emptyValues);
    QCOMPARE(emptyValues.size(), sources.size());

    // A negative type builds a light and replaces its type text, so the writer meets a type
    // outside the catalogue; filled and empty are then the same device.
    dev_type filled, empty;
    if (type >= 0) {
        filled = sampleDevice(DevType(type), 23);
        empty = emptySampleDevice(DevType(type));
    } else {
        filled = sampleDevice(Light, 23);
        filled.type = QStringLiteral("Bombilla");
        empty = filled;
    }
    // name and type come first in every device, and the remaining pairs follow sources in order,
    // so a swapped key order fails the comparison.
    Pairs expectedFilled{ { "name", filled.name }, { "type", exportKey } };
    Pairs expectedEmpty{ { "name", empty.name }, { "type", exportKey } };
    for (int i = 0; i < sources.size(); ++i) {
        const QString key = sources[i].section(u'=', 0, 0);
        expectedFilled.append({ key, expectedValue(sources[i].section(u'=', 1), filled) });
        expectedEmpty.append({ key, emptyValues[i] });
    }

    // Both devices go into one room, so the order of the two written dicts is checked as well.
    const ParsedFile file = parse(writeHouse({ roomOf({ filled, empty }) }));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QCOMPARE(file.rooms.size(), 1);
    QCOMPARE(file.rooms[0].devices.size(), 2);
    QCOMPARE(file.rooms[0].devices[0], expectedFilled);
    QCOMPARE(file.rooms[0].devices[1], expectedEmpty);
}

void TestWriter::addressUsability_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("triple");
    QTest::addColumn<QString>("address");   // main/middle/sub as typed
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, DevType t, const char *key, TripleId triple, const char *typed,
                  const char *expected) {
        QTest::addRow("%s", name) << int(t) << QString::fromLatin1(key) << int(triple)
                                  << QString::fromUtf8(typed) << QString::fromUtf8(expected);
    };
    // These rows set the limits: main and middle up to 16 and sub up to 255 (16/16/255 passes,
    // 17/0/0 does not), and an empty part fails. Text that is not a number, or overflows 32 bits,
    // counts as 0 and passes unchanged.
    row("16 passes", Dimmer, "status_dimmer", D8bit, "16/16/255", "16/16/255");
    row("main 17", Light, "switch", D1bit, "17/0/0", "40/40/400");
    row("middle 17", Dimmer, "status_dimmer", D8bit, "0/17/0", "40/40/400");
    row("sub 256", Light, "status_light", Dres1bit, "0/0/256", "40/40/400");
    row("empty main", Light, "switch", D1bit, "/1/1", "40/40/400");
    row("empty middle", Light, "switch", D1bit, "1//3", "40/40/400");
    row("empty sub", RegBlind, "position", Dres8bit, "1/2/", "40/40/400");
    row("letters count as 0", Light, "switch", D1bit, "abc/1/2", "abc/1/2");
    row("beyond 32 bits counts as 0", Light, "switch", D1bit, "2147483648/1/99999999999",
        "2147483648/1/99999999999");
    row("below 32 bits counts as 0", Light, "switch", D1bit, "-2147483649/1/1", "-2147483649/1/1");
    row("negative passes", Light, "switch", D1bit, "-5/0/0", "-5/0/0");
    row("percent markers stay as typed", Light, "switch", D1bit, "%2/%1/%3", "%2/%1/%3");
    row("fourth triple keeps main/middle/sub order", RegBlind, "position", Dres8bit, "3/7/90", "3/7/90");
    // The triples in camp5 and camp6 keep the same limits as the address triples.
    row("camp5 limit 16", ClimaOneBit, "block_dir", Camp5, "0/17/0", "40/40/400");
    row("camp6 sub 256", Rgb, "b_status", Camp6, "1/1/256", "40/40/400");
    // The rgb image triples in camp7 and camp8 allow up to 255 in every part and fall back to
    // their presets instead of the placeholder; a valid 0/0/0 stays.
    row("camp7 255 passes", Rgb, "left_image", Camp7, "255/255/255", "255/255/255");
    row("camp7 middle 17 passes", Rgb, "left_image", Camp7, "200/17/5", "200/17/5");
    row("camp7 main 256", Rgb, "left_image", Camp7, "256/0/0", "0/0/255");
    row("camp7 sub 300", Rgb, "left_image", Camp7, "10/20/300", "0/0/255");
    row("camp7 empty part", Rgb, "left_image", Camp7, "10//30", "0/0/255");
    row("camp7 black stays", Rgb, "left_image", Camp7, "0/0/0", "0/0/0");
    row("camp8 255 passes", Rgb, "right_image", Camp8, "255/255/255", "255/255/255");
    row("camp8 middle 256", Rgb, "right_image", Camp8, "0/256/0", "255/0/0");
    row("camp8 set stays", Rgb, "right_image", Camp8, "10/20/30", "10/20/30");
}

void TestWriter::addressUsability()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(int, triple);
    QFETCH(QString, address);
    QFETCH(QString, expected);

    // Only the chosen triple of a filled sample device is overwritten, so any change in the
    // checked key comes from that address.
    dev_type d = sampleDevice(DevType(type), 3);
    const AddressTriple &t = addressTriples[triple];
    // Every row holds exactly two slashes, and split keeps empty parts, so "1//3" still gives
    // three entries.
    const QStringList parts = address.split(u'/');
    d.*t.main = parts[0];
    d.*t.middle = parts[1];
    d.*t.sub = parts[2];
    QCOMPARE(valueOf(typePairsOf(d), key), expected);
}

void TestWriter::genericOneByte_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, const char *field, const char *key, const char *value,
                  const char *expected) {
        QTest::addRow("%s", name) << QString::fromLatin1(field) << QString::fromLatin1(key)
                                  << QString::fromLatin1(value) << QString::fromLatin1(expected);
    };
    // Values from 0 to 255 pass as typed; 256 and above, or empty, become 1000; a non-number such
    // as x1 passes. Texts are never changed.
    row("first 300", "camp5LSB", "first_value", "300", "1000");
    row("first 256", "camp5LSB", "first_value", "256", "1000");
    row("first 255", "camp5LSB", "first_value", "255", "255");
    row("first 200", "camp5LSB", "first_value", "200", "200");
    row("first letters", "camp5LSB", "first_value", "x1", "x1");
    row("first empty", "camp5LSB", "first_value", "", "1000");
    row("second 300", "camp5MSB", "second_value", "300", "1000");
    row("second 17", "camp5MSB", "second_value", "17", "17");
    row("third empty", "camp61", "third_value", "", "1000");
    row("third 999", "camp61", "third_value", "999", "1000");
    row("fourth 300", "camp7LSB", "fourth_value", "300", "1000");
    row("fourth empty", "camp7LSB", "fourth_value", "", "1000");
    row("fourth 0", "camp7LSB", "fourth_value", "0", "0");
    row("fifth 256", "camp7MSB", "fifth_value", "256", "1000");
    row("fifth empty", "camp7MSB", "fifth_value", "", "1000");
    row("text empty", "camp51", "first_text", "", "");
    row("text above 255", "camp6LSB", "second_text", "300", "300");
    row("text 1000", "camp6MSB", "third_text", "1000", "1000");
    row("fifth text empty", "camp8LSB", "fifth_text", "", "");
}

void TestWriter::genericOneByte()
{
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    dev_type d = sampleDevice(GenOneByte, 5);
    // fieldNamed returns a reference into d, so this assignment sets the field named in the row.
    testsupport::fieldNamed(d, field) = value;
    const Pairs pairs = typePairsOf(d);
    QCOMPARE(valueOf(pairs, key), expected);
    // The other values keep what they hold.
    const dev_type untouched = sampleDevice(GenOneByte, 5);
    // A fresh sample built with the same arguments gives the values the untouched fields should
    // still write.
    QCOMPARE(valueOf(pairs, QStringLiteral("generic_adr")), expectedValue(QStringLiteral("d1bit"), untouched));
    // The camp7MSB rows change fifth_value itself, so this check is skipped for them.
    if (field != u"camp7MSB")
        QCOMPARE(valueOf(pairs, QStringLiteral("fifth_value")), untouched.camp7MSB);
}

void TestWriter::sceneNumber_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("expected");
    // Empty becomes 0 and 256 or more clamps to 255, whereas a generic value would become 1000;
    // negative and non-numeric text pass unchanged.
    QTest::addRow("empty") << "" << "0";
    QTest::addRow("300") << "300" << "255";
    QTest::addRow("256") << "256" << "255";
    QTest::addRow("255") << "255" << "255";
    QTest::addRow("-5") << "-5" << "-5";
    QTest::addRow("letters") << "abc" << "abc";
}

void TestWriter::sceneNumber()
{
    QFETCH(QString, scene);
    QFETCH(QString, expected);
    dev_type d = sampleDevice(KnxScene, 9);
    d.dres1bitMSB = scene;
    QCOMPARE(valueOf(typePairsOf(d), QStringLiteral("scene_num")), expected);
}

void TestWriter::rangeFlag_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("expected");
    QTest::addRow("empty") << "" << "NO";
    QTest::addRow("0") << "0" << "NO";
    QTest::addRow("1") << "1" << "YES";
    QTest::addRow("other text") << "x" << "YES";
    QTest::addRow("00") << "00" << "YES";
}

void TestWriter::rangeFlag()
{
    QFETCH(QString, flag);
    QFETCH(QString, expected);
    // d8bitMSB holds the flag that range_extended is derived from.
    dev_type d = sampleDevice(ContCelsius, 4);
    d.d8bitMSB = flag;
    QCOMPARE(valueOf(typePairsOf(d), QStringLiteral("range_extended")), expected);
}

void TestWriter::networkFills_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("typed");     // camp71, camp8MSB, camp81, camp8LSB
    QTest::addColumn<QStringList>("expected");  // key=value

    // An empty TKM address or port gets its default. Empty intercom and camera fields get the
    // product word, and typed values, even the product word itself, pass unchanged.
    QTest::addRow("tkm address empty") << int(Tkm) << QStringList{ "", "8081", "", "" }
                                       << QStringList{ "destinationIP=192.168.1.201", "destinationPORT=8081" };
    QTest::addRow("tkm port empty") << int(Tkm) << QStringList{ "10.0.0.9", "", "", "" }
                                    << QStringList{ "destinationIP=10.0.0.9", "destinationPORT=80" };
    QTest::addRow("door phone user empty")
        << int(MobotixKnx) << QStringList{ "10.0.0.5", "81", "", "secreto" }
        << QStringList{ "destinationIP=10.0.0.5", "externalPORT=81", "username=morvane", "password=secreto" };
    QTest::addRow("camera password empty")
        << int(Axis) << QStringList{ "192.168.1.60", "81", "admin", "" }
        << QStringList{ "destinationIP=192.168.1.60", "externalPORT=81", "username=admin", "password=morvane" };
    QTest::addRow("camera address and port empty")
        << int(Mobotix) << QStringList{ "", "", "admin", "x" }
        << QStringList{ "destinationIP=morvane", "externalPORT=morvane", "username=admin", "password=x" };
    QTest::addRow("door phone typed as the product word")
        << int(AxisKnx) << QStringList{ "morvane", "1", "u", "p" }
        << QStringList{ "destinationIP=morvane", "externalPORT=1", "username=u", "password=p" };
}

void TestWriter::networkFills()
{
    QFETCH(int, type);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    // The four typed columns go in order to camp71, camp8MSB, camp81 and camp8LSB, which the
    // network sources write as address, port, user and password.
    dev_type d = sampleDevice(DevType(type), 6);
    d.camp71 = typed[0];
    d.camp8MSB = typed[1];
    d.camp81 = typed[2];
    d.camp8LSB = typed[3];
    const Pairs pairs = typePairsOf(d);
    // Only the listed keys are checked; the TKM rows list two because TKM writes no account.
    for (const QString &e : expected)
        QCOMPARE(valueOf(pairs, e.section(u'=', 0, 0)), e.section(u'=', 1));
}

void TestWriter::normaliseDevice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeText");       // used when type < 0
    QTest::addColumn<QStringList>("typed");      // field=value set before
    QTest::addColumn<QStringList>("expected");   // field=value after

    // Only the listed fields are checked. The flag alone becomes 0, the unused parts of its triple
    // stay empty, and address fields get the placeholder parts.
    QTest::addRow("temperature flag only")
        << int(ContCelsius) << QString() << QStringList()
        << QStringList{ "d8bitMSB=0", "d8bit1=", "d8bitLSB=", "d1bitMSB=40", "dres8bitLSB=400" };
    // Clamping the scene number to 255 touches only dres1bitMSB; the rest of its triple stays
    // empty instead of getting placeholder parts.
    QTest::addRow("scene keeps the rest of its triple")
        << int(KnxScene) << QString() << QStringList{ "dres1bitMSB=300" }
        << QStringList{ "dres1bitMSB=255", "dres1bit1=", "dres1bitLSB=" };
    QTest::addRow("general function keeps an empty value")
        << int(FcExit) << QString() << QStringList()
        << QStringList{ "dres1bitMSB=", "dres1bit1=", "dres1bitLSB=" };
    // For a light the whole dres1bit triple gets the placeholder parts and the typed 1 is
    // overwritten, while camp7MSB and camp8LSB stay empty.
    QTest::addRow("a light gets the second placeholder")
        << int(Light) << QString() << QStringList{ "dres1bitMSB=1" }
        << QStringList{ "dres1bitMSB=40", "dres1bit1=40", "dres1bitLSB=400", "camp7MSB=", "camp8LSB=" };
    // The typed text 17 in camp51 stays, and every empty value slot becomes 1000.
    QTest::addRow("generic texts stay, values get 1000")
        << int(GenOneByte) << QString() << QStringList{ "camp51=17" }
        << QStringList{ "camp5LSB=1000", "camp51=17", "camp5MSB=1000", "camp6LSB=", "camp61=1000",
                        "camp6MSB=", "camp7LSB=1000", "camp71=", "camp7MSB=1000", "camp8LSB=" };
    QTest::addRow("tkm has no account")
        << int(Tkm) << QString() << QStringList()
        << QStringList{ "camp71=192.168.1.201", "camp8MSB=80", "camp81=", "camp8LSB=", "camp7MSB=" };
    // An out-of-range part resets the whole image triple to its preset, so 10/20/300 becomes
    // 0/0/255, and the empty camp8 triple becomes 255/0/0.
    QTest::addRow("rgb presets")
        << int(Rgb) << QString() << QStringList{ "camp7MSB=10", "camp71=20", "camp7LSB=300" }
        << QStringList{ "camp7MSB=0", "camp71=0", "camp7LSB=255", "camp8MSB=255", "camp81=0", "camp8LSB=0" };
    // Even a type text outside the catalogue gets placeholder parts in its address fields, while
    // camp7MSB and camp71 stay empty.
    QTest::addRow("unknown type still gets address placeholders")
        << -1 << QStringLiteral("Bombilla") << QStringList()
        << QStringList{ "d1bitLSB=400", "camp6MSB=40", "camp7MSB=", "camp71=", "dres1bitMSB=40" };
}

void TestWriter::normaliseDevice()
{
    QFETCH(int, type);
    QFETCH(QString, typeText);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    dev_type d;
    // typeName gives the type text the writer looks up; a negative type uses the row's own text
    // instead.
    d.type = type >= 0 ? typeName(DevType(type)) : typeText;
    for (const QString &t : typed)
        testsupport::fieldNamed(d, t.section(u'=', 0, 0)) = t.section(u'=', 1);
    // normaliseDevice changes d in place; the loop below reads its fields afterwards.
    configwriter::normaliseDevice(d);
    for (const QString &e : expected) {
        const QString field = e.section(u'=', 0, 0);
        QVERIFY2(testsupport::fieldNamed(d, field) == e.section(u'=', 1),
                 qPrintable(QStringLiteral("%1 is \"%2\"").arg(field, testsupport::fieldNamed(d, field))));
    }
}

void TestWriter::roomAndTrailer_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("isSecure");
    QTest::addColumn<QString>("intWeb");
    QTest::addColumn<QString>("writtenPin");
    QTest::addColumn<QString>("writtenSecure");
    QTest::addColumn<QString>("writtenWeb");
    // An empty pin becomes 7391, an empty isSecure becomes 0 and an empty web page becomes the
    // product word; set values pass unchanged.
    QTest::addRow("all empty") << "" << "" << "" << "7391" << "0" << "morvane";
    QTest::addRow("all set") << "0042" << "1" << "Morvane" << "0042" << "1" << "Morvane";
    // The writer must escape the markup characters in the web address so that the parsed value
    // comes back exactly as typed.
    QTest::addRow("markup in the page") << "9" << "0" << "http://a.es/?x=1&y=<2>"
                                        << "9" << "0" << "http://a.es/?x=1&y=<2>";
}

void TestWriter::roomAndTrailer()
{
    QFETCH(QString, pin);
    QFETCH(QString, isSecure);
    QFETCH(QString, intWeb);
    QFETCH(QString, writtenPin);
    QFETCH(QString, writtenSecure);
    QFETCH(QString, writtenWeb);
    room_type room = roomOf({ sampleDevice(Light, 1) });
    room.pin = pin;
    room.isSecure = isSecure;
    const ParsedFile file = parse(writeHouse({ room }, intWeb));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QCOMPARE(file.rooms.size(), 1);
    // Room pairs come in this fixed order; the device list is not among them because readDict puts
    // it into devices.
    const Pairs expectedRoom{ { "color", room.color }, { "image", room.image }, { "name", room.name },
                              { "pin", writtenPin }, { "isSecure", writtenSecure } };
    QCOMPARE(file.rooms[0].pairs, expectedRoom);
    // The trailer holds only int_web and the fixed config_version 2.1.1.
    const Pairs expectedTrailer{ { "int_web", writtenWeb }, { "config_version", "2.1.1" } };
    QCOMPARE(file.trailer, expectedTrailer);
}

void TestWriter::countersNeverReadPastTheLists_data()
{
    QTest::addColumn<int>("roomCount");
    QTest::addColumn<QList<int>>("numDev");
    QTest::addColumn<QList<int>>("listSizes");
    QTest::addColumn<QList<int>>("written");   // devices per written room

    // Rooms written are the lesser of roomCount and the list size, and devices per room the lesser
    // of numDev and the list size; negative counts write none. For example, numDev 7 over a list
    // of 2 writes 2.
    QTest::addRow("counters agree") << 2 << QList<int>{ 2, 0 } << QList<int>{ 2, 0 } << QList<int>{ 2, 0 };
    QTest::addRow("more rooms counted") << 5 << QList<int>{ 1, 1 } << QList<int>{ 1, 1 } << QList<int>{ 1, 1 };
    QTest::addRow("fewer rooms counted") << 1 << QList<int>{ 1, 1 } << QList<int>{ 1, 1 } << QList<int>{ 1 };
    QTest::addRow("negative room count") << -1 << QList<int>{ 1 } << QList<int>{ 1 } << QList<int>{};
    QTest::addRow("more devices counted") << 2 << QList<int>{ 7, 3 } << QList<int>{ 2, 0 } << QList<int>{ 2, 0 };
    QTest::addRow("fewer devices counted") << 1 << QList<int>{ 1 } << QList<int>{ 3 } << QList<int>{ 1 };
    QTest::addRow("negative device count") << 1 << QList<int>{ -3 } << QList<int>{ 2 } << QList<int>{ 0 };
}

void TestWriter::countersNeverReadPastTheLists()
{
    QFETCH(int, roomCount);
    QFETCH(QList<int>, numDev);
    QFETCH(QList<int>, listSizes);
    QFETCH(QList<int>, written);
    QList<room_type> rooms;
    for (int r = 0; r < listSizes.size(); ++r) {
        QList<dev_type> devices;
        for (int j = 0; j < listSizes[r]; ++j)
            devices << sampleDevice(DevType((r + j) % TypeCount), j);
        room_type room = roomOf(devices);
        // Only numDev is overridden; devNameCounter keeps the list size set by roomOf.
        room.numDev = numDev[r];
        rooms << room;
    }
    const ParsedFile file = parse(writeHouse(rooms, QStringLiteral("Morvane"), roomCount));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QList<int> counts;
    for (const ParsedRoom &room : file.rooms)
        counts << room.devices.size();
    QCOMPARE(counts, written);
    // The trailer is still written when counters cut the room list short, as in the negative-count
    // row.
    QCOMPARE(valueOf(file.trailer, QStringLiteral("config_version")), QStringLiteral("2.1.1"));
}

void TestWriter::forbiddenCharactersAreDropped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // Builds a QString directly from UTF-16 units, so lone surrogates and noncharacters reach
    // xmlSafe as they are.
    auto s = [](std::initializer_list<char16_t> units) {
        return QString(reinterpret_cast<const QChar *>(units.begin()), qsizetype(units.size()));
    };
    // These rows expect C0 controls other than tab, U+FFFE, U+FFFF and unpaired surrogates to be
    // dropped; tab, a valid surrogate pair, private-use characters and U+FFFD are kept.
    QTest::addRow("C0 control") << s({ u'a', 0x01, u'b' }) << "ab";
    QTest::addRow("NUL") << s({ u'a', 0x00, u'b' }) << "ab";
    QTest::addRow("vertical tab and form feed") << s({ 0x0B, u'a', 0x0C }) << "a";
    QTest::addRow("U+FFFE and U+FFFF") << s({ u'a', 0xFFFE, 0xFFFF, u'b' }) << "ab";
    QTest::addRow("lone high surrogate") << s({ u'a', 0xD83D, u'b' }) << "ab";
    QTest::addRow("lone high surrogate at the end") << s({ u'a', 0xD83D }) << "a";
    QTest::addRow("lone low surrogate") << s({ 0xDE00, u'a' }) << "a";
    QTest::addRow("surrogate pair kept") << s({ u'a', 0xD83D, 0xDE00 }) << s({ u'a', 0xD83D, 0xDE00 });
    QTest::addRow("tab kept") << "a\tb" << "a\tb";
    QTest::addRow("private use and U+FFFD kept") << s({ 0xE000, 0xFFFD }) << s({ 0xE000, 0xFFFD });
}

void TestWriter::forbiddenCharactersAreDropped()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // xmlSafe is checked on its own first, then the same text is placed in three parts of a real
    // document.
    QCOMPARE(configwriter::xmlSafe(typed), written);

    // Through the whole document: a device name, a generic text, a room
    // name; the writer reports no error and the file reads back.
    dev_type d = sampleDevice(GenOneByte, 2);
    d.name = typed;
    // For a generic one-byte device camp71 is written as fourth_text, following the typePairs
    // table.
    d.camp71 = typed;
    room_type room = roomOf({ d });
    room.name = typed;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // writeToDevice is called directly so that a writer failure ends this row at once through
    // QVERIFY.
    QVERIFY(configwriter::writeToDevice(buffer, { room }, 1, QStringLiteral("Morvane"), &error));
    const ParsedFile file = parse(bytes);
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QCOMPARE(valueOf(file.rooms[0].devices[0], QStringLiteral("name")), written);
    QCOMPARE(valueOf(file.rooms[0].devices[0], QStringLiteral("fourth_text")), written);
    QCOMPARE(valueOf(file.rooms[0].pairs, QStringLiteral("name")), written);
}

void TestWriter::projectName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // Only the last path component counts: every trailing .cfg is removed (proyecto.cfg.cfg gives
    // proyecto), while other dots stay (casa.nueva.cfg gives casa.nueva).
    QTest::addRow("extension") << "C:/casa/proyecto.cfg" << "proyecto";
    QTest::addRow("doubled extension") << "C:/casa/proyecto.cfg.cfg" << "proyecto";
    QTest::addRow("no extension") << "C:/casa/proyecto" << "proyecto";
    QTest::addRow("dotted folder") << "C:/mi.casa/proyecto" << "proyecto";
    QTest::addRow("dotted folder and extension") << "/home/ana/mi.casa/proyecto.cfg" << "proyecto";
    QTest::addRow("inner dot kept") << "/tmp/casa.nueva.cfg" << "casa.nueva";
    QTest::addRow("no folder") << "proyecto.cfg" << "proyecto";
}

void TestWriter::projectName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(configwriter::projectNameFromSavePath(path), name);
}

void TestWriter::goldenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<room_type>>("rooms");
    QTest::addColumn<QString>("intWeb");
    // The empty house still writes the frame and the trailer; the empty intWeb of the last row
    // puts the web fill into its golden file.
    QTest::addRow("empty house") << "writer-empty-house.cfg" << QList<room_type>() << "Morvane";
    QTest::addRow("all types") << "writer-all-types.cfg" << allTypesHouse()
                               << "http://www.instaladora-ejemplo.es";
    QTest::addRow("all types empty") << "writer-all-types-empty.cfg" << allTypesEmptyHouse() << "";
}

void TestWriter::goldenFiles()
{
    QFETCH(QString, file);
    QFETCH(QList<room_type>, rooms);
    QFETCH(QString, intWeb);
    const QByteArray bytes = writeHouse(rooms, intWeb);
    // The physical form: no BOM, LF only, a final LF.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC "
                             "\"-//Apple//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n"));
    // These checks run before the golden comparison, so a wrong declaration or line ending is
    // reported as such instead of as a byte mismatch.
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith("</plist>\n"));
    // Compares the bytes with the stored golden file of this name.
    compareWithGolden(bytes, qPrintable(file));
}

void TestWriter::englishGivesTheSameFile()
{
    // Values that hit the fills: above-255 generic values, empty network fields.
    auto edgeHouse = [] {
        dev_type generic = sampleDevice(GenOneByte, 8);
        generic.camp7LSB = QStringLiteral("300");
        generic.camp7MSB = QStringLiteral("256");
        dev_type phone = sampleDevice(AxisKnx, 8);
        phone.camp81.clear();
        phone.d1bitMSB.clear();
        dev_type camera = sampleDevice(Mobotix, 8);
        camera.camp71.clear();
        dev_type tkm = emptySampleDevice(Tkm);
        dev_type scene = emptySampleDevice(KnxScene);
        dev_type temperature = emptySampleDevice(ContCelsius);
        return QList<room_type>{ roomOf({ generic, phone, camera, tkm, scene, temperature }) };
    };
    // Written before the translator is installed, so type names use their untranslated texts.
    const QByteArray spanish = writeHouse(edgeHouse());

    QTranslator *english = testsupport::installEnglish();
    QVERIFY(english);
    // Proves the translator is active: both type names must differ from their untranslated texts.
    const bool renamed = typeName(Tkm) != QLatin1String("Videoportero TKM")
        && typeName(GenOneByte) != QString::fromUtf8("Control genérico 1byte");
    const QByteArray inEnglish = writeHouse(edgeHouse());
    const QByteArray allTypes = writeHouse(allTypesHouse(), QStringLiteral("http://www.instaladora-ejemplo.es"));
    const QByteArray allEmpty = writeHouse(allTypesEmptyHouse(), QString());
    // The translator is removed before any check, so a failing check cannot leave it installed for
    // later slots.
    QCoreApplication::removeTranslator(english);
    delete english;

    QVERIFY2(renamed, "the English translation should rename the types");
    // The file must not depend on the UI language: keys and fills stay the same whatever the type
    // names display.
    QCOMPARE(inEnglish, spanish);
    compareWithGolden(allTypes, "writer-all-types.cfg");
    compareWithGolden(allEmpty, "writer-all-types-empty.cfg");
}

void TestWriter::failingDevice_data()
{
    // The full size of the all-types house, used to place the limits. It is computed before the
    // columns, so a writer failure here is seen by currentTestFailed.
    const qint64 size = writeHouse(allTypesHouse()).size();
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("succeeds");
    // Without the file the limits below mean nothing: the failure stands
    // and no row runs.
    if (QTest::currentTestFailed())
        QSKIP("no limits without the written file");
    // Every limit up to one byte short must fail, and exactly the document's size must succeed.
    QTest::addRow("nothing accepted") << qint64(0) << false;
    QTest::addRow("inside the declaration") << qint64(10) << false;
    QTest::addRow("halfway") << size / 2 << false;
    QTest::addRow("all but the final line feed") << size - 1 << false;
    QTest::addRow("exactly enough") << size << true;
}

void TestWriter::failingDevice()
{
    QFETCH(qint64, limit);
    QFETCH(bool, succeeds);
    FailingDevice device(limit);
    QString error;
    // The success row compares the result with writeHouse, which passes the list size as the
    // count, so this count must write the same rooms.
    QCOMPARE(configwriter::writeToDevice(device, allTypesHouse(), FamilyCount + 1,
                                         QStringLiteral("Morvane"), &error),
             succeeds);
    if (succeeds) {
        QCOMPARE(device.data, writeHouse(allTypesHouse()));
        QCOMPARE(error, QString());
    } else {
        // Any short write is expected to be reported as this fixed text, whatever the limit.
        QCOMPARE(error, QStringLiteral("No queda espacio en el dispositivo"));
    }
}

void TestWriter::saveReplacesTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("casa.cfg"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20 * 1000 * 1000, 'x'));  // longer than the new file
    }
    QString error;
    // The old file is far longer than the new document, so a save that wrote over it in place
    // without truncating would leave old bytes at the end.
    QVERIFY2(configwriter::saveConfiguration(path, allTypesHouse(), FamilyCount + 1,
                                             QStringLiteral("Morvane"), &error),
             qPrintable(error));
    QCOMPARE(readFile(path), writeHouse(allTypesHouse()));
    // No temporary or backup file may remain beside the saved one.
    QCOMPARE(entriesOf(dir.path()), QStringList{ "casa.cfg" });
}

void TestWriter::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    // Each row names a way the save must fail; failedSaveKeepsTheOldFile sets it up by comparing
    // this exact text.
    QTest::addRow("read-only folder") << "read-only folder";
    QTest::addRow("read-only file") << "read-only file";
    QTest::addRow("parent is a file") << "parent is a file";
    QTest::addRow("target is a folder") << "target is a folder";
#ifdef Q_OS_UNIX
    // A write that fails halfway, also for the superuser; a small house fails
    // only in the last flush of the file's buffer.
    QTest::addRow("file size limit") << "file size limit";
    QTest::addRow("file size limit, small house") << "file size limit, small house";
    // One value longer than the limit: the file takes what fits in silence.
    QTest::addRow("file size limit, one long value") << "file size limit, one long value";
#endif
}

void TestWriter::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("obra"));
    QVERIFY(QDir().mkpath(folder));
    const QString oldPath = folder + QStringLiteral("/casa.cfg");
    // The old document differs from the new one (empty types, another web page), so any overwrite
    // shows in the byte comparison.
    const QByteArray oldBytes = writeHouse(allTypesEmptyHouse(), QStringLiteral("antiguo"));
    {
        QFile old(oldPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldBytes);
    }

    QString target = oldPath;
    if (failure == u"read-only folder" || failure == u"read-only file") {
        const bool wholeFolder = failure == u"read-only folder";
        // Gives read and execute but no write bit: a read-only folder blocks creating files in it,
        // and a read-only file blocks opening it for writing.
        QFile::setPermissions(wholeFolder ? folder : oldPath,
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther);
        // Permission bits do not bind the superuser.
        QFile probe(wholeFolder ? folder + QStringLiteral("/probe") : oldPath);
        // If a write still opens, permission bits do not bind this user; the folder is made
        // writable again so the temporary folder can be removed, and the row is skipped.
        if (probe.open(QIODevice::Append)) {
            probe.close();
            if (wholeFolder)
                probe.remove();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permission bits are not enforced for this user");
        }
    } else if (failure == u"parent is a file") {
        // A path whose parent is the old file cannot be created.
        target = oldPath + QStringLiteral("/nueva.cfg");
    } else if (failure == u"target is a folder") {
        // Saving to the folder's own path must fail without touching its contents.
        target = folder;
    }

    QString error;
    bool saved = false;
    const auto save = [&](const QList<room_type> &rooms) {
        // The room count equals the list size, so only the set-up failure decides the outcome.
        saved = configwriter::saveConfiguration(target, rooms, int(rooms.size()), QStringLiteral("Morvane"), &error);
    };
    if (failure.startsWith(u"file size limit")) {
        QList<room_type> rooms = allTypesHouse();
        if (failure.endsWith(u"small house")) {
            rooms = sampleHouse(1, 12);
        } else if (failure.endsWith(u"one long value")) {
            rooms = { roomOf({}) };
            rooms.first().name = QString(100000, u'n');
        }
        // The document must exceed the 4096-byte limit, or the limit would never be reached.
        QVERIFY(writeHouse(rooms).size() > 4096);
        QVERIFY(testsupport::withFileSizeLimit(4096, [&] { save(rooms); }));
    } else {
        save(allTypesHouse());
    }
    // Permissions are restored before any check, so even a failing row lets the temporary folder
    // be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(oldPath, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!saved);
    // A default QBuffer's errorString is the generic unknown-error text, so the writer must report
    // something more specific.
    QVERIFY2(!error.isEmpty() && error != QBuffer().errorString(), qPrintable(error));
    QCOMPARE(readFile(oldPath), oldBytes);
    // Neither the target folder nor its parent may keep a partly written or temporary file.
    QCOMPARE(entriesOf(folder), QStringList{ "casa.cfg" });
    QCOMPARE(entriesOf(dir.path()), QStringList{ "obra" });
}

void TestWriter::fullDiskSaysSo_data()
{
    QTest::addColumn<QList<room_type>>("rooms");
    // One write far larger than the room left, which the disk takes in part.
    room_type longName = roomOf({ sampleDevice(Light, 1) });
    longName.name = QString(100000, u'n');
    QTest::addRow("one long value") << QList<room_type>{ longName };
    // Many small pieces, of which one no longer fits.
    QTest::addRow("many devices") << sampleHouse(8, 25);
}

void TestWriter::fullDiskSaysSo()
{
    QFETCH(QList<room_type>, rooms);
    // A 40 KiB filesystem; where it cannot be mounted the row is skipped with the helper's reason.
    const testsupport::SmallDisk disk(40 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.filePath(QStringLiteral("casa.cfg"));
    const QByteArray oldBytes = writeHouse(allTypesEmptyHouse(), QStringLiteral("antiguo"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldBytes), qint64(oldBytes.size()));
    }
    // The new document must exceed the disk's size, so the save cannot complete.
    QVERIFY(writeHouse(rooms).size() > 40 * 1024);

    QString error;
    QVERIFY(!configwriter::saveConfiguration(path, rooms, int(rooms.size()), QStringLiteral("Morvane"), &error));
    // The error must be the QIODevice text for a full disk in the current translation, not a
    // generic write failure.
    QCOMPARE(error, QCoreApplication::translate("QIODevice", "No space left on device"));
    QCOMPARE(readFile(path), oldBytes);
    QCOMPARE(entriesOf(disk.path()), QStringList{ "casa.cfg" });
}

void TestWriter::sampleDevicesFillWhatTheyWrite_data()
{
    QTest::addColumn<int>("type");
    for (int t = 0; t < TypeCount; ++t)
        QTest::addRow("%s", types[t].key) << t;
}

// The reader's round trip relies on these houses: a sample device fills
// exactly the fields its type writes, and each of them reaches the file.
void TestWriter::sampleDevicesFillWhatTheyWrite()
{
    QFETCH(int, type);
    const DevType t = DevType(type);
    const dev_type sample = sampleDevice(t, 17);
    // writtenFields lists the plain members and the mm indexes that this type writes.
    const WrittenFields written = writtenFields(t);

    QStringList filled, listed;
    for (auto it = plainFields().cbegin(); it != plainFields().cend(); ++it) {
        // family is skipped here and checked on its own below, so the comparison also requires
        // that no type lists family as written.
        if (!(sample.*it.value()).isEmpty() && it.key() != u"family")
            filled << it.key();
        if (written.fields.contains(it.value()))
            listed << it.key();
    }
    for (int i = 0; i < 45; ++i) {
        // mm slots count as mmN alongside the plain fields, so one sorted comparison covers both.
        if (!sample.mm[i].isEmpty())
            filled << QStringLiteral("mm%1").arg(i);
        if (written.mm.contains(i))
            listed << QStringLiteral("mm%1").arg(i);
    }
    filled.sort();
    listed.sort();
    QCOMPARE(filled, listed);
    QCOMPARE(sample.family, familyName(types[t].family));

    // Not a placeholder anywhere: the pairs equal those of a copy the writer
    // did not need to normalise.
    dev_type normalised = sample;
    configwriter::normaliseDevice(normalised);
    for (QString dev_type::*field : written.fields)
        QCOMPARE(normalised.*field, sample.*field);

    const Pairs base = typePairsOf(sample);
    for (QString dev_type::*field : written.fields) {
        if (field == &dev_type::name || field == &dev_type::type)
            continue;
        dev_type changed = sample;
        // Another value the writer keeps: a number becomes 1 (or 0), a text gains a letter.
        QString &value = changed.*field;
        bool isNumber = false;
        const int n = value.toInt(&isNumber);
        // A number becomes 1, or 0 if it was already 1, so an address part stays in range (sub 255
        // becomes 1); a text gains z.
        value = isNumber ? QString::number(n == 1 ? 0 : 1) : value + u'z';
        // Changing each written field must change the output, which shows the field reaches the
        // file and is not replaced by a fill.
        QVERIFY2(typePairsOf(changed) != base,
                 qPrintable(QStringLiteral("field %1 does not reach the file")
                                .arg(plainFields().key(field))));
    }
    for (int i : written.mm) {
        dev_type changed = sample;
        // Appending 9 makes the command differ from the sample's value, so the output must change.
        changed.mm[i] += u'9';
        QVERIFY2(typePairsOf(changed) != base, qPrintable(QStringLiteral("mm%1 does not reach the file").arg(i)));
    }
}

void TestWriter::sampleHouseShape()
{
    // Expects 3 rooms of 40 devices each, with every room field set, a pin other than the 7391
    // fill, every type used and 120 distinct device names.
    const QList<room_type> house = sampleHouse(3, 40);
    QCOMPARE(house.size(), 3);
    quint32 seen = 0;
    QSet<QString> names;
    for (const room_type &room : house) {
        QCOMPARE(room.devices.size(), 40);
        QCOMPARE(room.numDev, 40);
        QCOMPARE(room.devNameCounter, 40);
        QVERIFY(!room.name.isEmpty() && !room.color.isEmpty() && !room.image.isEmpty());
        QVERIFY(!room.pin.isEmpty() && room.pin != u"7391");
        QVERIFY(room.isSecure == u"0" || room.isSecure == u"1");
        for (const dev_type &d : room.devices) {
            // typesNamed maps a type text to a bit mask; OR-ing the masks over the house must give
            // one bit per type, which the comparison below checks.
            seen |= typesNamed(d.type);
            names.insert(d.name);
        }
    }
    QCOMPARE(seen, (TypeMask(1) << TypeCount) - 1);
    QCOMPARE(names.size(), 120);
}

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code for this
// class.
QTEST_GUILESS_MAIN(TestWriter)
#include "tst_writer.moc"
