// "I&mportar" through the window: confirmation, open dialog, all-or-nothing
// replacement of the project, and the views after a read.
#include "io/configreader.h"
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::FileDialogAnswers;
using testsupport::makeRoom;
using testsupport::MessageBoxAnswers;
using testsupport::oneLine;

// TestImport drives the import button of a hidden window that holds a known two-room project. Each
// test either expects that project to survive whole, checked by expectProjectUnchanged, or expects
// it to be replaced by a file's rooms. The tests share the window state (house, numRooms, tree,
// intWeb and the like) and the temporary folder dir, so init has to run before any helper.
class TestImport : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void confirmationDeclined_data();
    void confirmationDeclined();
    void openDialogCancelled();
    void importsWriterFile();
    void headerFromFileName_data();
    void headerFromFileName();
    void damagedFileLeavesProject_data();
    void damagedFileLeavesProject();
    void unreadableFileLeavesProject();
    void namesAreShownAsWritten_data();
    void namesAreShownAsWritten();
    void notARegularFileIsRefusedAtOnce_data();
    void notARegularFileIsRefusedAtOnce();
    void noConfigurationLeavesProject_data();
    void noConfigurationLeavesProject();
    void everyRoomShownOnceInTurn();
    void walkLeavesRoomsAsShowingEachDoes();

private:
    // The click goes through the real button, so the confirmation box and the open dialog are
    // answered by whichever MessageBoxAnswers and FileDialogAnswers objects are alive at that
    // moment.
    void clickImport() { QTest::mouseClick(testsupport::findWidget<QPushButton>(window, "modifyhouseButton"), Qt::LeftButton); }
    // The file and line default to the caller's place through the compiler builtins, so a write
    // failure is reported at the test's call rather than inside this helper.
    QString writeTemp(const QString &name, const QByteArray &bytes, const char *file = __builtin_FILE(),
                      int line = __builtin_LINE());
    // Confirms the import of the given file; returns the boxes shown.
    QList<testsupport::ShownBox> importFile(const QString &path);
    // Imports a file of these room dictionaries, then the trailer; the
    // boxes shown, with the panels left behind released.
    QList<testsupport::ShownBox> importRooms(const QString &name, const QString &roomDictionaries);
    // Checks every place the import could touch: the rooms, both counters, the tree header, the
    // web address in the model and in its field, the device count label, and the agreement of
    // model and tree.
    void expectProjectUnchanged();

    // Looked up in init and compared alongside intWeb, so a stale field and a stale model value
    // both show up.
    QLineEdit *intwebEdit = nullptr;
    // Constructed once for the test object and shared by every test and row. A file name used
    // again is overwritten, because QFile opens WriteOnly with truncation.
    QTemporaryDir dir;
    // A copy of the rooms taken at the end of init, which is the reference for
    // expectProjectUnchanged.
    QList<room_type> before;
};

using testsupport::fixture;

void TestImport::init()
{
    openWindow(Showing::Hidden);
    intwebEdit = testsupport::findWidget<QLineEdit>(window, "intwebEdit");
    // Salón holds the single device Techo and Garaje holds none, which is why the label reads "1
    // dispositivo" until an import succeeds.
    testsupport::loadHouse(window, { makeRoom("Salón", { "Techo" }), makeRoom("Garaje") });
    // The header and web address are set after loadHouse, so they are values the import must
    // either replace or leave alone.
    tree->setHeaderLabels({ "Casa Pérez" });
    intwebEdit->setText(QStringLiteral("www.antes.es"));
    // Taken last, so the copy holds exactly the loaded rooms.
    before = house;
}

void TestImport::cleanup()
{
    closeWindow();
}

QString TestImport::writeTemp(const QString &name, const QByteArray &bytes, const char *file, int line)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        QTest::qFail(qPrintable(QStringLiteral("cannot write %1").arg(path)), file, line);
    return path;
}

QList<testsupport::ShownBox> TestImport::importFile(const QString &path)
{
    // Every box shown while this object lives is recorded, so a refused import returns two boxes:
    // the confirmation answered "Importar" and then the warning.
    MessageBoxAnswers boxes({ "Importar" });
    FileDialogAnswers files;
    // The path given here is what the open dialog returns for the one request the click makes.
    files.openNames = { path };
    clickImport();
    // Both answer objects die at the return, so their answers cover this single click only.
    return boxes.shown;
}

QList<testsupport::ShownBox> TestImport::importRooms(const QString &name, const QString &roomDictionaries)
{
    // The room dictionaries are followed by a trailing dictionary holding int_web, all inside
    // plist and array, which is the shape the reader accepts.
    const QString file = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">"
                                        "<array>%1<dict><key>int_web</key><string>w</string></dict></array></plist>\n")
                             .arg(roomDictionaries);
    // The text is written as UTF-8 to match the encoding the XML header declares.
    const QList<testsupport::ShownBox> shown = importFile(writeTemp(name, file.toUtf8()));
    testsupport::flushDeferredDeletes();
    return shown;
}

void TestImport::expectProjectUnchanged()
{
    QVERIFY(house == before);
    // Two rooms were loaded in init, and the name counter must still be two.
    QCOMPARE(numRooms, 2);
    QCOMPARE(roomNameCounter, 2);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Casa Pérez"));
    QCOMPARE(intWeb, QStringLiteral("www.antes.es"));
    QCOMPARE(intwebEdit->text(), QStringLiteral("www.antes.es"));
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), QStringLiteral("1 dispositivo"));
    // An empty string from the helper means model and tree agree.
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
}

void TestImport::confirmationDeclined_data()
{
    QTest::addColumn<QStringList>("answer");
    QTest::addRow("Cancelar") << QStringList{ "Cancelar" };
    // An empty answer list presses no button, so this row checks that closing the box without a
    // choice, as the row's name says by Escape, also declines.
    QTest::addRow("Escape") << QStringList{};
}

void TestImport::confirmationDeclined()
{
    QFETCH(QStringList, answer);
    MessageBoxAnswers boxes(answer);
    FileDialogAnswers files;
    clickImport();
    // Only the confirmation appears, and no warning follows.
    QCOMPARE(boxes.shown.size(), 1);
    const testsupport::ShownBox &box = boxes.shown.first();
    QCOMPARE(box.text, QStringLiteral("Los datos de la configuración actual se perderán."));
    QCOMPARE(box.informativeText, QStringLiteral("Que desea hacer?"));
    QCOMPARE(box.buttons, QStringList({ "Importar", "Cancelar" }));
    // "Importar" is pinned as the default button, so pressing Enter in the box goes ahead with the
    // import.
    QCOMPARE(box.defaultButton, QStringLiteral("Importar"));
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // An empty caption list means the open dialog was never asked for.
    QCOMPARE(oneLine(files.openCaptions()), QString());
    expectProjectUnchanged();
}

void TestImport::openDialogCancelled()
{
    MessageBoxAnswers boxes({ "Importar" });
    FileDialogAnswers files;
    // A null string is what the open dialog gives back when it is cancelled. The window must then
    // stop with the project as it was.
    files.openNames = { QString() };
    clickImport();
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(files.openRequests.size(), 1);
    QCOMPARE(files.openRequests.first().caption, QStringLiteral("Abrir .cfg"));
    // The starting folder "." and the filter on the following line are pinned along with the
    // caption.
    QCOMPARE(files.openRequests.first().dir, QStringLiteral("."));
    QCOMPARE(files.openRequests.first().filter, QStringLiteral("Config files (*.cfg)"));
    expectProjectUnchanged();
}

void TestImport::importsWriterFile()
{
    const QString path = QStringLiteral(MORVANE_TEST_DATA "/writer-all-types.cfg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // The expected rooms come from configreader itself, so the test checks that the window applies
    // what the reader returns rather than a hand-kept copy.
    const configreader::ReadOutcome expected = configreader::readConfiguration(file);
    QVERIFY(expected.ok);
    // A non-empty house keeps the comparison that follows from passing trivially on an empty
    // import.
    QVERIFY(!expected.configuration.rooms.isEmpty());

    // A single box, the confirmation, means no warning was raised.
    QCOMPARE(importFile(path).size(), 1);
    QVERIFY(house == expected.configuration.rooms);
    QCOMPARE(numRooms, int(expected.configuration.rooms.size()));
    // The name counter is set to the number of rooms read.
    QCOMPARE(roomNameCounter, numRooms);
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
    int devices = 0;
    // The label counts devices across every room, not only the one shown, so the expectation sums
    // them all.
    for (const room_type &room : std::as_const(house))
        devices += int(room.devices.size());
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), QStringLiteral("%1 dispositivos").arg(devices));
    QCOMPARE(intWeb, expected.configuration.intWeb);
    QCOMPARE(intwebEdit->text(), expected.configuration.intWeb);
    // The header is the file name without its suffix, so "writer-all-types.cfg" becomes
    // "writer-all-types".
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("writer-all-types"));
    // The last room ends up selected in the room panel.
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{ tree->topLevelItem(numRooms - 1) });
    QCOMPARE(currentRoom, numRooms - 1);
    QCOMPARE(panelMode, 1);
}

void TestImport::headerFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("header");
    QTest::addRow("plain") << "casa.cfg" << "casa";
    // The header is the text before the first dot: "casa.nueva.cfg" gives "casa", not
    // "casa.nueva".
    QTest::addRow("two dots") << "casa.nueva.cfg" << "casa";
    QTest::addRow("no dot") << "casa" << "casa";
    // With the dot first, the text before it is empty, so ".casa.cfg" gives an empty header.
    QTest::addRow("leading dot") << ".casa.cfg" << "";
}

void TestImport::headerFromFileName()
{
    QFETCH(QString, fileName);
    // Every row writes the same empty-house content, so only the file name changes what the header
    // shows.
    importFile(writeTemp(fileName, fixture("writer-empty-house.cfg")));
    QTEST(tree->headerItem()->text(0), "header");
    // The empty house confirms the import went through, so the header was taken from the file.
    QVERIFY(house.isEmpty());
}

void TestImport::damagedFileLeavesProject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each named fixture is a malformed file. fixture returns its bytes, which are then written
    // under another name.
    for (const char *name : { "reader-empty.cfg", "reader-not-xml.cfg", "reader-truncated-device.cfg",
                              "reader-truncated-room.cfg", "reader-invalid-utf8.cfg",
                              "reader-entity-bomb.cfg", "reader-mismatched-tags.cfg" })
        QTest::addRow("%s", name) << fixture(name);
    const QByteArray good = fixture("writer-all-types.cfg");
    // lastIndexOf finds the start of the final "</plist>" and left keeps everything before it. The
    // file is complete except for its closing tag, so a reader that stops after the last room is
    // caught.
    QTest::addRow("cut before the end tag") << good.left(good.lastIndexOf("</plist>"));
}

void TestImport::damagedFileLeavesProject()
{
    QFETCH(QByteArray, bytes);
    // The ñ in the name checks that a non-ASCII path survives into the warning text.
    const QString path = writeTemp(QStringLiteral("dañado.cfg"), bytes);
    const QList<testsupport::ShownBox> shown = importFile(path);
    expectProjectUnchanged();
    // The confirmation comes first, then the warning at index 1.
    QCOMPARE(shown.size(), 2);
    const testsupport::ShownBox &warning = shown.at(1);
    QCOMPARE(warning.icon, int(QMessageBox::Warning));
    QVERIFY2(warning.text.contains(path), qPrintable(warning.text));
    // The informative text has to point at a line of the file, which the word "línea" stands for
    // here.
    QVERIFY2(warning.informativeText.contains(QStringLiteral("línea")), qPrintable(warning.informativeText));
}

void TestImport::unreadableFileLeavesProject()
{
    // This path is never written, so opening it fails.
    const QString path = dir.filePath(QStringLiteral("no-existe.cfg"));
    const QList<testsupport::ShownBox> shown = importFile(path);
    expectProjectUnchanged();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.at(1).text.contains(path));
}

// A file or folder name that looks like markup is shown as written: neither
// drawn (a bold "roto.cfg") nor swallowed (".../x.cfg", another file's name).
void TestImport::namesAreShownAsWritten_data()
{
    QTest::addColumn<QString>("folder");  // under the test's folder; empty for none
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");     // a damaged file, or none at all
    QTest::addColumn<QString>("warning");  // %1: the path
    const QString damaged = QStringLiteral("El archivo %1 está dañado y no se ha importado.");
    QTest::addRow("bold file name") << "" << "<b>roto.cfg" << true << damaged;
    // Joined, the folder and file read "<b>x</b>.cfg". The tag forms only across the separator, so
    // a box that took the path as markup would draw a bold x and drop the tags.
    QTest::addRow("tag across folder and file") << "<b>x<" << "b>.cfg" << true << damaged;
    // This row writes no file, so the other warning, the one for a file that cannot be opened, is
    // expected.
    QTest::addRow("missing file") << "" << "<i>falta</i>.cfg" << false << "No se ha podido abrir %1.";
}

void TestImport::namesAreShownAsWritten()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QString, warning);
    if (!folder.isEmpty())
        QVERIFY(QDir(dir.path()).mkdir(folder));
    // The folder, when there is one, is joined to the name with a slash under dir.
    const QString relative = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
    // Existing rows get a truncated-room file so that the import fails with the damaged warning.
    // Missing rows only build the path.
    const QString path = exists ? writeTemp(relative, fixture("reader-truncated-room.cfg")) : dir.filePath(relative);
    const QList<testsupport::ShownBox> shown = importFile(path);
    expectProjectUnchanged();
    QCOMPARE(shown.size(), 2);
    const testsupport::ShownBox &box = shown.at(1);
    // What the box shows must equal the plain sentence holding the path, so any tag taken as
    // markup or swallowed changes the comparison.
    QCOMPARE(box.displayed, QStringList({ warning.arg(path), box.informativeText }));
}

// The open dialog lists anything named *.cfg. Only a regular file is read:
// a named pipe would hold the open until some program wrote into it, and the
// window would freeze; a device or a folder holds no configuration.
void TestImport::notARegularFileIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("named pipe") << "pipe";
    QTest::addRow("folder") << "folder";
    QTest::addRow("device") << "device";
}

void TestImport::notARegularFileIsRefusedAtOnce()
{
    QFETCH(QString, kind);
    // Pipe and folder rows create their entry under dir. A device cannot be made here, so the
    // device row points at /dev/zero instead.
    QString path = dir.filePath(kind + QStringLiteral(".cfg"));
    if (kind == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    else
        path = QStringLiteral("/dev/zero");

    // Should the import wait in the pipe's open, a writer comes after three
    // seconds and lets it go on: the test then fails on the time, never hangs.
    std::mutex mutex;
    // Set and checked under the mutex, so the writer thread sees the import's end without a data
    // race.
    std::condition_variable done;
    bool finished = false;
    // The lambda captures by reference, so the thread must be joined before these locals go out of
    // scope. The join after the import does that.
    std::thread writer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // wait_for with a predicate returns true as soon as finished is set. In that case, or for
        // any row other than the pipe, the thread does nothing.
        if (done.wait_for(lock, std::chrono::seconds(3), [&] { return finished; }) || kind != u"pipe")
            return;
        // An O_NONBLOCK write open of a FIFO succeeds only while a reader has it open. It
        // therefore frees a blocked import and fails harmlessly otherwise, which is why fd is
        // checked before closing.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    QElapsedTimer timer;
    timer.start();
    const QList<testsupport::ShownBox> shown = importFile(path);
    // The time is taken before the writer is released, so the time the writer adds is not counted.
    const qint64 elapsed = timer.elapsed();
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    done.notify_one();
    writer.join();

    // The 1000 ms limit is far below the writer's three seconds, so an import that blocked in the
    // pipe's open fails here instead of passing late.
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("the import took %1 ms").arg(elapsed)));
    expectProjectUnchanged();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).icon, int(QMessageBox::Warning));
    QCOMPARE(shown.at(1).text, QStringLiteral("No se ha podido abrir %1.").arg(path));
    QCOMPARE(shown.at(1).informativeText,
             QStringLiteral("No es un archivo regular (es una tubería, un dispositivo o una carpeta)."));
}

// A well-formed document that is no configuration (a web page picked by
// mistake) would import as an empty house; it is refused and the house stays.
void TestImport::noConfigurationLeavesProject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("root");
    // This row is well-formed XML whose root element is html.
    QTest::addRow("web page") << QByteArray("<?xml version=\"1.0\"?>\n<html><head><title>Casa</title></head>"
                                            "<body><p>Hola</p></body></html>\n")
                              << "html";
    // This row has a room-like array but no plist root and no XML declaration, so the reported
    // root is "array".
    QTest::addRow("other document") << QByteArray("<array><dict><key>name</key><string>A</string></dict></array>")
                                    << "array";
}

void TestImport::noConfigurationLeavesProject()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, root);
    // Both rows reuse the same name, and each write truncates the previous file.
    const QString path = writeTemp(QStringLiteral("pagina.cfg"), bytes);
    const QList<testsupport::ShownBox> shown = importFile(path);
    expectProjectUnchanged();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).icon, int(QMessageBox::Warning));
    QCOMPARE(shown.at(1).text,
             QStringLiteral("El archivo %1 no es un archivo de configuración y no se ha importado.").arg(path));
    // The informative text names the root that was found and the one that was expected.
    QCOMPARE(shown.at(1).informativeText, QStringLiteral("Su elemento raíz es «%1», no «plist».").arg(root));
}

// The tree is rebuilt as if each room were shown in turn: showing a room
// rewrites its security flag as the room panel's check box gives it, which
// depends on the room shown before ("si" after an unticked room becomes
// "1"; "YES" and "2" after a ticked one stay as read). The last room ends
// current, selected and shown.
void TestImport::everyRoomShownOnceInTurn()
{
    // Tracing the expected result: "si" saves as "1", "0" stays "0", the blank flag after the
    // unticked room saves as "0", and "1", "YES" and "2" are kept as read.
    const QStringList flags = { "si", "0", "", "1", "YES", "2" };
    QString rooms;
    for (int r = 0; r < flags.size(); ++r) {
        // Each room holds a single light named after its index, so room r is "Habitación r".
        rooms += QStringLiteral("<dict><key>deviceList</key><array><dict><key>name</key><string>Luz %1</string>"
                                "<key>type</key><string>light</string></dict></array>"
                                "<key>name</key><string>Habitación %1</string>"
                                "<key>isSecure</key><string>%2</string></dict>")
                     .arg(r)
                     .arg(flags.at(r));
    }
    // A single box means the file was accepted.
    QCOMPARE(importRooms(QStringLiteral("banderas.cfg"), rooms).size(), 1);

    QStringList saved;
    // The flags are taken from what savedHouse reports as saved, not from the model alone.
    for (const room_type &room : testsupport::savedHouse().rooms)
        saved << room.isSecure;
    QCOMPARE(saved, QStringList({ "1", "0", "0", "1", "YES", "2" }));
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{ tree->topLevelItem(flags.size() - 1) });
    QCOMPARE(tree->currentItem(), tree->topLevelItem(flags.size() - 1));
    QCOMPARE(currentRoom, int(flags.size()) - 1);
    QCOMPARE(panelMode, 1);
    // The last room is the one at index 5, so its name field shows "Habitación 5".
    QCOMPARE(testsupport::findWidget<QLineEdit>(window, "rnameEdit")->text(), QStringLiteral("Habitación 5"));
    // The last flag, "2", leaves the box ticked.
    QVERIFY(testsupport::findWidget<QCheckBox>(window, "secureCheck")->isChecked());
    QCOMPARE(testsupport::windowMismatch(window), QString());
}

// Whatever showing a room writes into it, the import's walk writes the
// same: rooms with odd values in every field save after the import exactly
// as after each of them was then shown in full, one after the other.
void TestImport::walkLeavesRoomsAsShowingEachDoes()
{
    struct OddRoom { const char *name, *color, *image, *pin, *isSecure; };
    // Every field varies from room to room: markup and an ampersand in names, a lower-case and an
    // empty colour, unknown image names, and pins with letters, a leading space and leading zeros.
    const OddRoom odd[] = {
        { "<b>Salón</b>", "Purple", "Castillo", "12ab", "si" },
        { "Cocina & <i>", "Red", "Kitchen", "", "2" },
        { "Garaje", "", "", "0042", "0" },
        { "Ático", "Blue", "NoExiste", "9x", "2" },
        { "Baño", "red", "Bathroom", " 5", "si" },
    };
    QString rooms;
    for (const OddRoom &room : odd) {
        rooms += QStringLiteral("<dict><key>deviceList</key><array><dict><key>name</key><string>Luz</string>"
                                "<key>type</key><string>light</string></dict></array>"
                                "<key>name</key><string>%1</string><key>color</key><string>%2</string>"
                                "<key>image</key><string>%3</string><key>pin</key><string>%4</string>"
                                "<key>isSecure</key><string>%5</string></dict>")
                     .arg(QString::fromUtf8(room.name).toHtmlEscaped(), QLatin1String(room.color),
                          QLatin1String(room.image), QLatin1String(room.pin), QLatin1String(room.isSecure));
    }
    QCOMPARE(importRooms(QStringLiteral("raras.cfg"), rooms).size(), 1);
    // All five rooms were read.
    QCOMPARE(house.size(), qsizetype(std::size(odd)));
    QCOMPARE(house.at(0).name, QStringLiteral("<b>Salón</b>"));
    // Snapshot of what was saved right after the import, before any room is shown by hand.
    const QList<testsupport::SavedHouse::Room> imported = testsupport::savedHouse().written;

    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        // Each room is made current in order, as a user stepping through the tree would, and
        // deferred deletions are flushed so the old panel is gone before the next step.
        tree->setCurrentItem(tree->topLevelItem(r));
        testsupport::flushDeferredDeletes();
        QCOMPARE(currentRoom, r);
    }
    const QList<testsupport::SavedHouse::Room> shown = testsupport::savedHouse().written;
    // Both snapshots have to hold the same rooms, with identical field values and devices for
    // each.
    QCOMPARE(shown.size(), imported.size());
    for (int r = 0; r < shown.size(); ++r) {
        QCOMPARE(shown.at(r).values, imported.at(r).values);
        QCOMPARE(shown.at(r).devices, imported.at(r).devices);
    }
}

QTEST_MAIN(TestImport)
#include "tst_import.moc"
