// The text preview: its listing (golden files), its run formats, the
// preview's file name and the atomic save. The window's slot that saves it
// (generateLogPreview) is tested with the export, in window/tst_export.cpp.
#include "io/textpreview.h"
#include "model/catalogue.h"
#include "model/project.h"
#include "support/samplehouse.h"
#include "support/formatsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>


using namespace catalogue;

namespace {

QString number(int n)
{
    return QString::number(n);
}

// Writes through the triple's member pointers, so callers pass main, middle and sub in display
// order even for triples that dev_type declares main, sub, middle.
void setTriple(dev_type &d, TripleId id, const QString &main, const QString &middle, const QString &sub)
{
    d.*addressTriples[id].main = main;
    d.*addressTriples[id].middle = middle;
    d.*addressTriples[id].sub = sub;
}

// A sample device of the type with every part of all eight triples filled,
// so the listing shows exactly which lines the type writes.
dev_type fullDevice(DevType type, int seed)
{
    dev_type d = sampleDevice(type, seed);
    for (int id = 0; id < TripleCount; ++id) {
        const AddressTriple &t = addressTriples[id];
        QString dev_type::*const parts[] = { t.main, t.middle, t.sub };
        for (int p = 0; p < 3; ++p) {
            // Only empty parts are filled, so values that sampleDevice set stay. Main gets 1 + id,
            // middle seed % 8 and sub 10 * (id + 1) + 2. For D8bit (id 2) with seed 9 that is 3, 1
            // and 32, within the group limits.
            if ((d.*parts[p]).isEmpty())
                d.*parts[p] = number(p == 0 ? 1 + id : p == 1 ? seed % 8 : 10 * (id + 1) + p);
        }
    }
    return d;
}

room_type roomOf(const QString &name, const QString &colour, const QString &image,
                 const QList<dev_type> &devices)
{
    room_type room;
    room.name = name;
    room.color = colour;
    room.image = image;
    room.pin = QStringLiteral("1234");
    room.isSecure = QStringLiteral("1");
    room.devices = devices;
    // Both counters equal the list length, so the room's counters agree with the devices it holds.
    room.numDev = room.devNameCounter = int(devices.size());
    return room;
}

// One room per family with a full device of each of its types, and a room
// without devices. Type names are taken when called, so under the English
// translation the devices carry English type names.
QList<room_type> allTypesHouse()
{
    return familyHouse(fullDevice);
}

// A bare device: only the name, type and family are set, and every triple is empty. The names are
// read at call time, so they follow whichever translator is installed.
dev_type device(DevType type, const char *name)
{
    dev_type d;
    d.name = QString::fromUtf8(name);
    d.type = typeName(type);
    d.family = familyName(types[type].family);
    return d;
}

// The rules that hang on single fields: incomplete triples, the central
// functions' single value, the generic pairs gated on camp5, types outside
// the tables, parts holding markers; and numbering that restarts per room.
QList<room_type> edgeCaseHouse()
{
    QList<dev_type> edges;

    dev_type light = device(Light, "Luz sin subgrupo");
    // The sub part is empty here, while the next triple is complete.
    setTriple(light, D1bit, "1", "2", "");
    setTriple(light, Dres1bit, "1", "2", "4");
    edges << light;

    edges << device(FcExit, "");  // nothing filled: the bare single-value label

    dev_type sim = device(FcSim, "Simulación noche");
    setTriple(sim, D1bit, "3", "0", "9");
    // For the central functions only the main part of Dres1bit is filled: 1 for the simulator and
    // 12 for the scene.
    sim.dres1bitMSB = "1";
    edges << sim;

    dev_type scene = device(KnxScene, "Escena lectura");
    setTriple(scene, D1bit, "3", "1", "1");
    scene.dres1bitMSB = "12";
    edges << scene;

    dev_type blinds = device(FcBlind, "Bajar todas");
    // In this device only the first triple lacks its middle part.
    setTriple(blinds, D1bit, "3", "", "2");
    setTriple(blinds, Dres1bit, "0", "1", "1");
    setTriple(blinds, D8bit, "3", "1", "3");
    edges << blinds;

    dev_type thermostat = device(ContCelsius, "Termostato");
    setTriple(thermostat, D1bit, "4", "0", "1");
    setTriple(thermostat, Dres1bit, "4", "0", "2");
    setTriple(thermostat, D8bit, "1", "0", "3");
    edges << thermostat;

    dev_type noSecondValue = device(GenOneByte, "Ventilador sin segundo valor");
    // camp5MSB stays empty while the text and value parts after it are filled, so the value after
    // the first text is missing.
    setTriple(noSecondValue, D1bit, "5", "0", "1");
    noSecondValue.camp5LSB = "10";
    noSecondValue.camp51 = "Lento";
    noSecondValue.camp6LSB = "Medio";
    noSecondValue.camp61 = "30";
    noSecondValue.camp6MSB = "Rápido";
    edges << noSecondValue;

    dev_type noSecondText = device(GenOneByte, "Ventilador sin segundo texto");
    setTriple(noSecondText, D1bit, "5", "0", "2");
    // Every value and text through camp7 is set except camp7MSB, and camp8LSB adds one more text.
    noSecondText.camp5LSB = "10";
    noSecondText.camp51 = "Lento";
    noSecondText.camp5MSB = "20";
    noSecondText.camp61 = "30";
    noSecondText.camp6MSB = "Rápido";
    noSecondText.camp7LSB = "40";
    noSecondText.camp71 = "Turbo";
    noSecondText.camp7MSB = "";  // pair 5 loses its value, keeps its text
    noSecondText.camp8LSB = "Máximo";
    edges << noSecondText;

    // A full device whose type name the catalogue does not know.
    dev_type foreign = fullDevice(Light, 5);
    foreign.name = QStringLiteral("Termómetro antiguo");
    foreign.type = QStringLiteral("Termómetro");
    edges << foreign;

    // No type at all, and Dres1bit lacks its middle part.
    dev_type untyped = device(Light, "Sin tipo");
    untyped.type.clear();
    setTriple(untyped, D1bit, "7", "0", "1");
    setTriple(untyped, Dres1bit, "7", "", "2");
    setTriple(untyped, D8bit, "7", "0", "3");
    edges << untyped;

    // The sample device's first three triples are overwritten with complete values.
    dev_type tkm = sampleDevice(Tkm, 3);
    setTriple(tkm, D1bit, "6", "0", "1");
    setTriple(tkm, Dres1bit, "6", "0", "2");
    setTriple(tkm, D8bit, "6", "0", "3");
    edges << tkm;

    edges << fullDevice(Mobotix, 4) << fullDevice(TvIrt, 6);

    // The name and the parts hold %1-style markers, as do the second room's name and the edge-case
    // web page. This puts argument markers through the listing.
    dev_type markers = device(Light, "%2 lámpara %1");
    setTriple(markers, D1bit, "%1", "%3", "%2");
    setTriple(markers, Dres1bit, "%3%2", "1", "%1");
    edges << markers;

    dev_type rgb = fullDevice(Rgb, 9);
    // One text part of a full RGB device is emptied.
    rgb.camp71.clear();
    edges << rgb;

    // A second room with its own devices, so the numbering is checked to restart at 1.
    QList<dev_type> corridor{ fullDevice(Light, 1), fullDevice(Dimmer, 2) };
    // The third room has no devices and no image.
    return { roomOf(QString::fromUtf8("Casos límite"), "Green", "Study", edges),
             roomOf("%1 planta", "Blue", "Stairs", corridor),
             roomOf("Trastero", "Gray", "", {}) };
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Returns true only when the file opens and every byte is written; a short write counts as a
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}


using testsupport::compareWithGolden;
using testsupport::entriesOf;
using testsupport::FailingDevice;
using testsupport::previewOf;
using testsupport::readFile;
using testsupport::textOf;

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void goldenFiles_data();
    void goldenFiles();
    void englishLabels();
    void runFormats();
    void countersNeverReadPastTheLists_data();
    void countersNeverReadPastTheLists();
    void previewFileName_data();
    void previewFileName();
    void previewFileNameInEnglish();
    void savesBesideTheConfiguration();
    void failedSaveLeavesNoPartialFile_data();
    void failedSaveLeavesNoPartialFile();
    void failingDevice_data();
    void failingDevice();
};

// Each row pairs a golden file with a house and an integrator web page: an empty house, one device
// of every type, and the edge cases.
void TestPreview::goldenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<room_type>>("rooms");
    QTest::addColumn<QString>("intWeb");
    QTest::addRow("empty house") << "preview-empty-house.txt" << QList<room_type>() << "";
    QTest::addRow("all types") << "preview-all-types.txt" << allTypesHouse()
                               << "http://www.instaladora-ejemplo.es";
    QTest::addRow("edge cases") << "preview-edge-cases.txt" << edgeCaseHouse() << "www.ejemplo.es/%1";
}

void TestPreview::goldenFiles()
{
    QFETCH(QString, file);
    QFETCH(QList<room_type>, rooms);
    QFETCH(QString, intWeb);
    const QByteArray bytes = previewOf(rooms, intWeb);
    // UTF-8 without BOM, LF only.
    QVERIFY(bytes.startsWith("Vista previa de la configuraci\xc3\xb3n\n\n"));
    QVERIFY(!bytes.contains('\r'));
    compareWithGolden(bytes, file);
}

void TestPreview::englishLabels()
{
    QTranslator *english = testsupport::installEnglish();
    QVERIFY(english);
    // The checks come after the translator is removed, so a failing check cannot leave English
    // installed for later slots.
    const bool renamed = typeName(Light) != QLatin1String("Luz simple");
    const QByteArray bytes = previewOf(allTypesHouse(), QStringLiteral("http://www.instaladora-ejemplo.es"));
    QCoreApplication::removeTranslator(english);
    delete english;

    QVERIFY2(renamed, "the English translation should rename the types");
    compareWithGolden(bytes, QStringLiteral("preview-all-types-en.txt"));
}

void TestPreview::runFormats()
{
    dev_type light = device(Light, "Techo");
    setTriple(light, D1bit, "1", "0", "1");
    // The arguments are the rooms, the number of rooms to list and the integrator web page.
    const auto document = textpreview::buildDocument({ roomOf("Salón", "Red", "Bathroom", { light }) }, 1, "web");
    // The document has no QObject parent, so its returned owner alone deletes it.
    QVERIFY(!document->parent());

    enum Run { Title, RoomName, Label, Value, DeviceLine };
    // Each entry is one run of a single char format, so a label and its value are separate runs.
    // For example, "\t\t-   Tipo:   " is followed by "Luz simple".
    const QList<QPair<QString, Run>> expected = {
        { QString::fromUtf8("Vista previa de la configuración"), Title },
        { QString::fromUtf8("Salón"), RoomName },
        { "  ( ", Value },
        { "Color:", Label },
        { " Red  y  ", Value },
        { "Imagen:", Label },
        { " Bathroom )", Value },
        { "Lista de dispositivos", Label },
        { "\t1.-   Techo", DeviceLine },
        { "\t\t-   Tipo:   ", Label },
        { "Luz simple", Value },
        { "\t\t-   On / Off 1bit:   ", Label },
        { "1  /  0  /  1", Value },
        { QString::fromUtf8("Página Web del Integrador:\t web"), Title },
        { QString::fromUtf8("Versión del programa de configuración:\t2.1.1"), Title },
    };

    QList<QPair<QString, QTextCharFormat>> runs;
    // The runs are collected block by block; each fragment is a maximal stretch of text with one
    // char format.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.append({ it.fragment().text(), it.fragment().charFormat() });
    }
    QCOMPARE(runs.size(), expected.size());
    for (int i = 0; i < runs.size(); ++i) {
        const QString &text = runs[i].first;
        const QTextCharFormat &f = runs[i].second;
        QCOMPARE(text, expected[i].first);
        QCOMPARE(f.fontFamilies().toStringList(), QStringList{ "Calibri" });
        switch (expected[i].second) {
        case Title:
            QCOMPARE(f.fontWeight(), int(QFont::Bold));
            QCOMPARE(f.fontPointSize(), 18.0);
            // Title runs leave italic and underline unset instead of setting them to false.
            QVERIFY2(!f.hasProperty(QTextFormat::FontItalic), qPrintable(text));
            QVERIFY2(!f.hasProperty(QTextFormat::TextUnderlineStyle), qPrintable(text));
            break;
        case RoomName:
            QCOMPARE(f.fontWeight(), int(QFont::Thin));
            QVERIFY(f.fontItalic());
            QCOMPARE(f.fontPointSize(), 12.0);
            QCOMPARE(f.underlineStyle(), QTextCharFormat::SingleUnderline);
            break;
        case Label:
        case Value:
        case DeviceLine:
            // Body runs set italic and underline explicitly. Bold is used only on labels, italic
            // only on the numbered device line, and no body run is underlined.
            QCOMPARE(f.fontWeight(), int(expected[i].second == Label ? QFont::Bold : QFont::Thin));
            QVERIFY2(f.hasProperty(QTextFormat::FontItalic), qPrintable(text));
            QCOMPARE(f.fontItalic(), expected[i].second == DeviceLine);
            QCOMPARE(f.fontPointSize(), 11.0);
            QVERIFY2(f.hasProperty(QTextFormat::TextUnderlineStyle), qPrintable(text));
            QCOMPARE(f.underlineStyle(), QTextCharFormat::NoUnderline);
            break;
        }
    }
    // The block after the title is justified.
    QCOMPARE(document->begin().next().next().blockFormat().alignment(), Qt::AlignJustify);
}

void TestPreview::countersNeverReadPastTheLists_data()
{
    const QList<room_type> rooms = edgeCaseHouse();
    QTest::addColumn<int>("roomCount");
    QTest::addColumn<int>("extraDevices");
    QTest::addColumn<int>("listedRooms");
    // listedRooms is how many rooms the text must show. Counts above the list are cut to its
    // length, a negative count lists nothing, and a smaller count lists that many.
    QTest::addRow("more rooms than the house") << int(rooms.size()) + 5 << 0 << int(rooms.size());
    QTest::addRow("more devices than the rooms") << int(rooms.size()) << 3 << int(rooms.size());
    QTest::addRow("negative room count") << -1 << 0 << 0;
    QTest::addRow("fewer rooms") << 1 << 0 << 1;
}

void TestPreview::countersNeverReadPastTheLists()
{
    QFETCH(int, roomCount);
    QFETCH(int, extraDevices);
    QFETCH(int, listedRooms);
    QList<room_type> rooms = edgeCaseHouse();
    for (room_type &room : rooms)
        room.numDev += extraDevices;
    const auto document = textpreview::buildDocument(rooms, roomCount, "web");
    // mid(0, listedRooms) keeps the first rooms. With roomCount 1 only "Casos límite" is expected.
    QCOMPARE(textOf(*document), previewOf(edgeCaseHouse().mid(0, listedRooms), "web"));
}

void TestPreview::previewFileName_data()
{
    QTest::addColumn<QString>("configPath");
    QTest::addColumn<QString>("previewPath");
    // In every row the folders keep their dots and only the last path component is rewritten. For
    // example, "casa.old.cfg" becomes "casa.old" plus the suffix, and an empty path gives the
    // suffix alone.
    QTest::addRow("plain") << "C:/casas/salon.cfg" << "C:/casas/salon_vista_previa.txt";
    QTest::addRow("file name only") << "salon.cfg" << "salon_vista_previa.txt";
    QTest::addRow("folder with a dot, no extension") << "C:/casas.old/salon" << "C:/casas.old/salon_vista_previa.txt";
    QTest::addRow("folders with dots") << "/obras/v1.2/casa.nueva/salon.cfg"
                                       << "/obras/v1.2/casa.nueva/salon_vista_previa.txt";
    QTest::addRow("no dot at all") << "/home/ana/salon" << "/home/ana/salon_vista_previa.txt";
    QTest::addRow("two dots") << "/a/casa.old.cfg" << "/a/casa.old_vista_previa.txt";
    QTest::addRow("extension twice") << "/a/casa.cfg.cfg" << "/a/casa_vista_previa.txt";
    QTest::addRow("extension inside the name") << "/a/x.cfgx.cfg" << "/a/xx_vista_previa.txt";
    QTest::addRow("case-sensitive") << "/a/casa.cfg.CFG" << "/a/casa.cfg_vista_previa.txt";
    QTest::addRow("ends in a dot") << "/a/casa." << "/a/casa_vista_previa.txt";
    QTest::addRow("ends in a dot, loses every dot") << "/a.b/v1.2.3." << "/a.b/v123_vista_previa.txt";
    QTest::addRow("only an extension") << "/a.b/.cfg" << "/a.b/_vista_previa.txt";
    QTest::addRow("empty") << "" << "_vista_previa.txt";
}

void TestPreview::previewFileName()
{
    QFETCH(QString, configPath);
    QFETCH(QString, previewPath);
    QCOMPARE(textpreview::previewFileName(configPath), previewPath);
}

void TestPreview::previewFileNameInEnglish()
{
    QTranslator *english = testsupport::installEnglish();
    QVERIFY(english);
    // The suffix comes from the translation, so under English it reads "_preview".
    const QString name = textpreview::previewFileName("C:/casas.old/salon.cfg");
    QCoreApplication::removeTranslator(english);
    delete english;
    QCOMPARE(name, QStringLiteral("C:/casas.old/salon_preview.txt"));
}

void TestPreview::savesBesideTheConfiguration()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("casas.old");
    QVERIFY(QDir().mkpath(folder));
    const QString config = folder + "/salon.cfg";
    const QString preview = folder + "/salon_vista_previa.txt";
    // An earlier, longer preview is replaced whole.
    QVERIFY(writeFile(preview, QByteArray(1000 * 1000, 'x')));

    std::unique_ptr<QTextDocument> built;
    QString error;
    const QList<room_type> rooms = edgeCaseHouse();
    // savePreview hands back the document it built through built and reports a failure through
    // error.
    QVERIFY2(textpreview::savePreview(config, rooms, int(rooms.size()), "web", &built, &error),
             qPrintable(error));
    QVERIFY(built);
    QCOMPARE(readFile(preview), previewOf(rooms, "web"));
    QCOMPARE(readFile(preview), textOf(*built));
    // Only the preview remains in the folder: no temporary file is left beside it, and the
    // configuration file itself is never created.
    QCOMPARE(entriesOf(folder), QStringList{ "salon_vista_previa.txt" });

    // The document alone, through the same atomic save.
    const auto empty = textpreview::buildDocument({}, 0, "");
    QVERIFY2(textpreview::saveDocument(preview, *empty, &error), qPrintable(error));
    // The earlier, larger listing is replaced by the empty house's listing alone.
    QCOMPARE(readFile(preview), previewOf({}, ""));
    QCOMPARE(entriesOf(folder), QStringList{ "salon_vista_previa.txt" });
}

void TestPreview::failedSaveLeavesNoPartialFile_data()
{
    QTest::addColumn<QString>("failure");
    // opens says whether the preview file can be opened, and so whether a document gets built
    // before the save fails.
    QTest::addColumn<bool>("opens");
    QTest::addRow("missing folder") << "missing folder" << false;
    QTest::addRow("parent is a file") << "parent is a file" << false;
    QTest::addRow("preview name is a folder") << "preview name is a folder" << false;
    QTest::addRow("read-only folder") << "read-only folder" << false;
#ifdef Q_OS_UNIX
    // A write that fails halfway, also for the superuser: a preview that
    // fits the file's write buffer, and one written past it.
    QTest::addRow("file size limit") << "file size limit" << true;
    QTest::addRow("file size limit, large house") << "file size limit, large house" << true;
#endif
}

void TestPreview::failedSaveLeavesNoPartialFile()
{
    QFETCH(QString, failure);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("obra");
    QVERIFY(QDir().mkpath(folder));
    const QString oldPreview = folder + "/casa_vista_previa.txt";
    const QByteArray oldBytes = previewOf({}, "antiguo");
    QVERIFY(writeFile(oldPreview, oldBytes));
    QStringList entries{ "casa_vista_previa.txt" };

    QString config = folder + "/casa.cfg";
    if (failure == u"missing folder") {
        config = folder + "/nueva/casa.cfg";
    } else if (failure == u"parent is a file") {
        config = oldPreview + "/casa.cfg";
    } else if (failure == u"preview name is a folder") {
        config = folder + "/otra.cfg";
        QVERIFY(QDir().mkpath(folder + "/otra_vista_previa.txt"));
        entries = QStringList{ "casa_vista_previa.txt", "otra_vista_previa.txt" };
    } else if (failure == u"read-only folder") {
        // The owner may read and list the folder but not write in it, so no file can be created
        // there.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // Permission bits do not bind the superuser.
        QFile probe(folder + "/probe");
        // If the probe can still be created, write permission is restored before skipping so that
        // the temporary folder can be removed.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permission bits are not enforced for this user");
        }
    }

    const QList<room_type> rooms = failure.endsWith(u"large house") ? sampleHouse(10, 50) : allTypesHouse();
    std::unique_ptr<QTextDocument> built;
    QString error;
    bool saved = false;
    const auto save = [&] {
        saved = textpreview::savePreview(config, rooms, int(rooms.size()), "web", &built, &error);
    };
    if (failure.startsWith(u"file size limit")) {
        // The text must be larger than the 4096-byte limit, or the write would succeed and the row
        // would prove nothing.
        QVERIFY(previewOf(rooms, "web").size() > 4096);
        QVERIFY(testsupport::withFileSizeLimit(4096, save));
    } else {
        save();
    }
    // Write permission is restored before any check, so the temporary folder can still be removed
    // if a check fails and returns.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!saved);
    // The message must be set and differ from a fresh QBuffer's default error string, so that it
    // names this failure.
    QVERIFY2(!error.isEmpty() && error != QBuffer().errorString(), qPrintable(error));
    // Nothing is built for a file that cannot be opened.
    QCOMPARE(bool(built), opens);
    QCOMPARE(readFile(oldPreview), oldBytes);
    // The old preview keeps its bytes, and no new or temporary file appears in the folder or
    // beside it, such as a "nueva" folder.
    QCOMPARE(entriesOf(folder), entries);
    QCOMPARE(entriesOf(dir.path()), QStringList{ "obra" });
}

void TestPreview::failingDevice_data()
{
    // size is the byte length of the full listing. For 2001 bytes the limits would be 0, 1000,
    // 2000 and 2001, and only the last one succeeds.
    const qint64 size = previewOf(edgeCaseHouse(), "web").size();
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("succeeds");
    // Without the text the limits below mean nothing: the failure stands
    // and no row runs.
    if (QTest::currentTestFailed())
        QSKIP("no limits without the preview's text");
    QTest::addRow("nothing accepted") << qint64(0) << false;
    QTest::addRow("halfway") << size / 2 << false;
    QTest::addRow("all but the last byte") << size - 1 << false;
    QTest::addRow("exactly enough") << size << true;
}

void TestPreview::failingDevice()
{
    QFETCH(qint64, limit);
    QFETCH(bool, succeeds);
    const QList<room_type> rooms = edgeCaseHouse();
    const auto document = textpreview::buildDocument(rooms, int(rooms.size()), "web");
    FailingDevice device(limit);
    QString error;
    QCOMPARE(textpreview::writeDocument(device, *document, &error), succeeds);
    if (succeeds) {
        QCOMPARE(device.data, previewOf(rooms, "web"));
        QCOMPARE(error, QString());
    } else {
        // Every short write gives the same Spanish out-of-space message, whatever the limit.
        QCOMPARE(error, QStringLiteral("No queda espacio en el dispositivo"));
    }

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    // A buffer open only for reading refuses the write. Here the error pointer is left out, so
    // that argument is optional.
    QVERIFY(!textpreview::writeDocument(readOnly, *document));
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
