// "&Exportar" through the window: dialog, project name, saved bytes, failures;
// and the text preview's slot, which no control starts.
#include "io/configwriter.h"
#include "model/project.h"
#include "support/samplehouse.h"
#include "support/testsupport.h"
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>


using testsupport::FileDialogAnswers;
using testsupport::makeRoom;
using testsupport::MessageBoxAnswers;
using testsupport::oneLine;

namespace {

// The text preview is written by io/; these check the slot around it.
QList<room_type> previewHouse()
{
    return sampleHouse(3, 4);
}

using testsupport::entriesOf;
using testsupport::previewOf;
using testsupport::readFile;
using testsupport::textOf;

QList<QTextDocument *> documentsOf(Morvane *window)
{
    return window->findChildren<QTextDocument *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestExport : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cancelled();
    void savesTheHouse();
    void emptyIntegratorPage();
    void unwritableTarget();
    void markupInTheNameIsShownAsWritten();
    void failureMidWriteKeepsOldFile();
    void fullDiskIsNamed_data();
    void fullDiskIsNamed();
    void dialogStartFolder_data();
    void dialogStartFolder();
    void realSaveDialogGivesTheExtension();
    void slotWritesAndReplacesTheDocument();
    void slotWithUnopenableFileChangesNothing();

private:
    QString exportNow();
    QByteArray expectedBytes(const QString &page, const char *file = __builtin_FILE(),
                             int line = __builtin_LINE()) const;
    static QByteArray contents(const QString &path);

    QTemporaryDir dir;
};

void TestExport::init()
{
    openWindow(Showing::Hidden);
    // Rooms are loaded through the helper rather than pushed into house directly. The device name
    // "Lámpara & <foco>" carries an ampersand and angle brackets, so savesTheHouse can check that
    // they are escaped in the saved file.
    testsupport::loadHouse(window, { makeRoom("Salón", { "Techo", "Lámpara & <foco>" }), makeRoom("Garaje") });
    // The tree's header text serves as the project name: cancelled expects the save dialog to be
    // offered exactly this text as its starting name.
    tree->setHeaderLabels({ "Casa Pérez" });
}

void TestExport::cleanup()
{
    closeWindow();
}

// Calls the createPlistFile slot by name, synchronously through DirectConnection, and hands back
// its QString. The tests expect "0" when the dialog is cancelled, "NO_FILE" when writing fails,
// and the chosen path on success.
QString TestExport::exportNow()
{
    QString result;
    QMetaObject::invokeMethod(window, "createPlistFile", Qt::DirectConnection, Q_RETURN_ARG(QString, result));
    return result;
}

// Builds the reference bytes by running the writer on an in-memory buffer with the current house,
// numRooms and the given page. The file and line defaults capture the caller's position, so a
// failure is reported at the test line that asked for the bytes.
QByteArray TestExport::expectedBytes(const QString &page, const char *file, int line) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // On a writer error the failure is recorded at the caller's location, and whatever the buffer
    // holds is still returned.
    if (!configwriter::writeToDevice(buffer, house, numRooms, page, &error))
        QTest::qFail(qPrintable(QStringLiteral("the expected file could not be written: %1").arg(error)), file, line);
    return buffer.data();
}

// An unreadable or missing file gives an empty array, so comparisons fail cleanly instead of
// stopping the test.
QByteArray TestExport::contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestExport::cancelled()
{
    FileDialogAnswers files;
    // An empty name is the answer a cancelled dialog gives; the list is consumed one answer per
    // dialog request.
    files.saveNames = { QString() };
    MessageBoxAnswers boxes;
    // Snapshot of the house, so the test can prove that cancelling leaves the model untouched.
    const QList<room_type> before = house;
    QCOMPARE(exportNow(), QStringLiteral("0"));
    QCOMPARE(files.saveRequests.size(), 1);
    QCOMPARE(files.saveRequests.first().caption, QStringLiteral("Guardar Configuración"));
    QCOMPARE(files.saveRequests.first().dir, QStringLiteral("Casa Pérez"));
    QCOMPARE(files.saveRequests.first().filter, QStringLiteral("Config files (*.cfg)"));
    // No name was chosen, so the project name must not change.
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Casa Pérez"));
    QVERIFY(house == before);
    // Cancelling is silent: no message box may appear.
    QCOMPARE(oneLine(boxes.texts()), QString());
}

void TestExport::savesTheHouse()
{
    const QString path = dir.filePath(QStringLiteral("proyecto.cfg"));
    FileDialogAnswers files;
    files.saveNames = { path };
    MessageBoxAnswers boxes;
    const QList<room_type> before = house;
    // Clicks the real button, so the button's connection is covered as well as the slot behind it.
    QTest::mouseClick(testsupport::findWidget<QPushButton>(window, "makefileButton"), Qt::LeftButton);
    // The project name becomes the chosen file's base name: "proyecto.cfg" gives "proyecto".
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("proyecto"));
    // The page is the integrator page the window starts with, so the saved file must match the
    // writer byte for byte.
    QCOMPARE(contents(path), expectedBytes(QStringLiteral("Morvane")));
    // The device name from init() must appear escaped: & as &amp;, < as &lt;, > as &gt;.
    QVERIFY(contents(path).contains("<string>Lámpara &amp; &lt;foco&gt;</string>"));
    QVERIFY(house == before);
    QCOMPARE(oneLine(boxes.texts()), QString());

    // The earlier answer was used up by the click, so a new one is queued before saving again over
    // the file that now exists.
    files.saveNames = { path };
    QCOMPARE(exportNow(), path);
}

void TestExport::emptyIntegratorPage()
{
    auto *edit = testsupport::findWidget<QLineEdit>(window, "intwebEdit");
    // Clearing the edit must also clear intWeb, which the next line checks before exporting.
    edit->clear();
    QCOMPARE(intWeb, QString());
    const QString path = dir.filePath(QStringLiteral("sin-web.cfg"));
    FileDialogAnswers files;
    files.saveNames = { path };
    QCOMPARE(exportNow(), path);
    // With an empty page, the export writes the fallback page under the int_web key.
    QVERIFY(contents(path).contains("<key>int_web</key>\n            <string>morvane</string>"));
    // The fallback is also stored back into intWeb, while the edit itself stays empty.
    QCOMPARE(intWeb, QStringLiteral("morvane"));
    QCOMPARE(edit->text(), QString());
}

void TestExport::unwritableTarget()
{
    // A folder that cannot exist: its parent is a plain file.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    // A plain file named "blocker" makes any path beneath it impossible to create.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(QStringLiteral("blocker/proyecto.cfg"));
    FileDialogAnswers files;
    files.saveNames = { path };
    MessageBoxAnswers boxes;
    QCOMPARE(exportNow(), QStringLiteral("NO_FILE"));
    // The project name is already taken from the chosen path, even though the write then fails.
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("proyecto"));
    // Exactly one warning is shown. It names the path in its main text and gives the reason in its
    // informative text.
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.first().text.contains(path));
    QVERIFY(!boxes.shown.first().informativeText.isEmpty());
    QCOMPARE(boxes.shown.first().icon, int(QMessageBox::Warning));
}

// The file name is shown as written, not drawn in italics.
void TestExport::markupInTheNameIsShownAsWritten()
{
    // The folder "<i>falta" does not exist, so the save fails and the warning has to show a name
    // that contains markup.
    const QString path = dir.filePath(QStringLiteral("<i>falta/<i>grande.cfg"));
    FileDialogAnswers files;
    files.saveNames = { path };
    MessageBoxAnswers boxes;
    QCOMPARE(exportNow(), QStringLiteral("NO_FILE"));
    QCOMPARE(boxes.shown.size(), 1);
    const testsupport::ShownBox &box = boxes.shown.first();
    // displayed holds what the box actually renders. It must equal the plain sentence with the
    // path exactly as written, so the tags are shown and not interpreted.
    QCOMPARE(box.displayed, QStringList({ QStringLiteral("No se ha podido guardar la configuración en %1.").arg(path),
                                          box.informativeText }));
}

void TestExport::failureMidWriteKeepsOldFile()
{
    // A private folder, so the final listing sees only this test's files.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("existente.cfg"));
    const QByteArray old = "old configuration\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Give the house enough to write, then let the disk "fill up" after 512 bytes.
    for (int r = 0; r < 20; ++r)
        house << makeRoom(QStringLiteral("Habitación %1").arg(r), { "a", "b", "c" });
    // numRooms is kept in step with house, because the writer is given both.
    numRooms = int(house.size());

    FileDialogAnswers files;
    files.saveNames = { path };
    MessageBoxAnswers boxes;
    QString result;
    // The limit applies only while the lambda runs. If the helper reports failure, the test fails
    // rather than running without a limit.
    QVERIFY(testsupport::withFileSizeLimit(512, [&] { result = exportNow(); }));

    QCOMPARE(result, QStringLiteral("NO_FILE"));
    // The old file must still hold its old bytes after the write breaks off partway.
    QCOMPARE(contents(path), old);
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.first().text.contains(path));
    // No temporary file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{ "existente.cfg" });
}

void TestExport::fullDiskIsNamed_data()
{
    // Two ways of outgrowing a 40 KiB disk: one room with a 100000-character name, or 40 rooms
    // with 20-character names.
    QTest::addColumn<int>("rooms");
    QTest::addColumn<int>("nameLength");
    QTest::addRow("one long room name") << 1 << 100000;
    QTest::addRow("many devices") << 40 << 20;
}

// However the disk runs out of room, the warning says that it is full.
void TestExport::fullDiskIsNamed()
{
    QFETCH(int, rooms);
    QFETCH(int, nameLength);
    // A 40 KiB volume. Where it cannot be mounted the test is skipped and the reason is given.
    const testsupport::SmallDisk disk(40 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.filePath(QStringLiteral("casa.cfg"));
    // The old file is a real configuration written with a different page, so it differs from the
    // new output and takes up part of the small disk.
    const QByteArray old = expectedBytes(QStringLiteral("antiguo"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The old file must fit completely. Otherwise the later check of its contents would mean
        // nothing.
        QCOMPARE(file.write(old), qint64(old.size()));
    }
    house.clear();
    for (int r = 0; r < rooms; ++r)
        house << makeRoom(QString(nameLength, QChar(u'a' + r % 26)), { "Techo", "Aplique", "Lámpara", "Foco" });
    numRooms = int(house.size());
    // Guarantees the new output is larger than the whole disk, so the write has to run out of
    // space.
    QVERIFY(expectedBytes(QStringLiteral("Morvane")).size() > 40 * 1024);

    FileDialogAnswers files;
    files.saveNames = { path };
    MessageBoxAnswers boxes;
    QCOMPARE(exportNow(), QStringLiteral("NO_FILE"));
    // Exactly one message, whose main text names the path.
    QCOMPARE(oneLine(boxes.texts()),
             oneLine({ QStringLiteral("No se ha podido guardar la configuración en %1.").arg(path) }));
    // The reason must be the device-full text, in the same translation QIODevice uses.
    QCOMPARE(boxes.shown.first().informativeText, QCoreApplication::translate("QIODevice", "No space left on device"));
    QCOMPARE(boxes.shown.first().icon, int(QMessageBox::Warning));
    QCOMPARE(contents(path), old);
    // Nothing but the original file may remain on the small disk.
    QCOMPARE(entriesOf(disk.path()), QStringList{ "casa.cfg" });
}

void TestExport::slotWritesAndReplacesTheDocument()
{
    testsupport::loadHouse(window, previewHouse());
    // Cleared so the test can see the slot fill in the fallback page.
    intWeb.clear();
    // A local folder that hides the member dir, so the final listing sees only this test's files.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder's name contains a dot. The expected preview replaces only the file's own ".cfg":
    // salon.cfg becomes salon_vista_previa.txt in the same folder.
    QVERIFY(QDir().mkpath(dir.filePath("casa.v2")));
    const QString config = dir.filePath("casa.v2/salon.cfg");
    const QString preview = dir.filePath("casa.v2/salon_vista_previa.txt");
    const QList<QTextDocument *> before = documentsOf(window);

    // No control starts this slot, so it is called by name with the configuration path.
    QVERIFY(QMetaObject::invokeMethod(window, "generateLogPreview", Qt::DirectConnection,
                                      Q_ARG(QString, config)));
    QCOMPARE(readFile(preview), previewOf(previewHouse(), "morvane"));
    QCOMPARE(intWeb, QStringLiteral("morvane"));
    QList<QTextDocument *> documents = documentsOf(window);
    QCOMPARE(documents.size(), before.size() + 1);
    // A guarded pointer, so the deletion of this document can be observed later as a null pointer.
    QPointer<QTextDocument> first = documents.last();
    QCOMPARE(textOf(*first), readFile(preview));

    // A second run replaces the file and the document, and releases the first.
    house.removeLast();
    numRooms = int(house.size());
    intWeb = QStringLiteral("www.ejemplo.es");
    QVERIFY(QMetaObject::invokeMethod(window, "generateLogPreview", Qt::DirectConnection,
                                      Q_ARG(QString, config)));
    QCOMPARE(readFile(preview), previewOf(house, "www.ejemplo.es"));
    // The first document has been deleted, not merely replaced in a list.
    QVERIFY(first.isNull());
    documents = documentsOf(window);
    QCOMPARE(documents.size(), before.size() + 1);
    QCOMPARE(textOf(*documents.last()), readFile(preview));
    QCOMPARE(intWeb, QStringLiteral("www.ejemplo.es"));
    // Only the preview is written; the configuration path itself is never created.
    QCOMPARE(entriesOf(dir.filePath("casa.v2")), QStringList{ "salon_vista_previa.txt" });
}

void TestExport::slotWithUnopenableFileChangesNothing()
{
    testsupport::loadHouse(window, previewHouse());
    intWeb.clear();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<QTextDocument *> before = documentsOf(window);

    QVERIFY(QMetaObject::invokeMethod(window, "generateLogPreview", Qt::DirectConnection,
                                      Q_ARG(QString, dir.filePath("falta/salon.cfg"))));
    // The fallback page is not filled in when opening fails.
    QVERIFY(intWeb.isEmpty());
    QCOMPARE(documentsOf(window), before);
    // No file or folder is created.
    QCOMPARE(oneLine(entriesOf(dir.path())), QString());
}

void TestExport::dialogStartFolder_data()
{
    // Each row gives the proposed name, the folder used last (empty if none) and the expected
    // start path. A relative name is joined to the last folder, or to the documents folder when
    // there is none; "." gives that folder itself; an absolute path is kept as it is.
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("start");
    QTest::addRow("a name goes to the documents") << "Sin título" << "" << "/home/ana/Documentos/Sin título";
    QTest::addRow("then to the folder used last") << "casa" << "/obras/2026" << "/obras/2026/casa";
    QTest::addRow("the working folder is not used") << "." << "" << "/home/ana/Documentos";
    QTest::addRow("an absolute path stays") << "/tmp/casa.cfg" << "/obras" << "/tmp/casa.cfg";
}

void TestExport::dialogStartFolder()
{
    QFETCH(QString, proposed);
    QFETCH(QString, last);
    QFETCH(QString, start);
    // The third argument is the documents folder that relative names fall back to.
    QCOMPARE(seams::startPath(proposed, last, QStringLiteral("/home/ana/Documentos")), start);
}

// The real save dialog, answered as a user would: a name typed without an
// extension is saved as a configuration file, and the next dialog opens in
// the same folder.
void TestExport::realSaveDialogGivesTheExtension()
{
    // The default suffix is taken from the filter's pattern: "(*.cfg)" gives "cfg".
    QCOMPARE(seams::defaultSuffixOf(QStringLiteral("Config files (*.cfg)")), QStringLiteral("cfg"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString startedIn;
    // Queues a zero-delay timer that fires once the modal dialog's event loop is running. It then
    // records the folder the dialog opened in, types the name over the proposed one and presses
    // Return.
    const auto answer = [&startedIn](const QString &name) {
        QTimer::singleShot(0, [&startedIn, name] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // When no modal file dialog is active, it returns without answering.
            if (!dialog)
                return;
            startedIn = dialog->directory().absolutePath();
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };
    answer(QStringLiteral("obra"));
    // The first request proposes "casa" inside the temporary folder, so the dialog starts there.
    // The typed "obra" gains the ".cfg" suffix.
    const QString first = seams::askSaveFileName(window, QStringLiteral("Guardar"), folder.filePath(QStringLiteral("casa")),
                                                 QStringLiteral("Config files (*.cfg)"));
    QCOMPARE(first, folder.filePath(QStringLiteral("obra.cfg")));
    answer(QStringLiteral("otra"));
    // The second request proposes a bare "casa", so the start folder has to come from the folder
    // used last.
    const QString second = seams::askSaveFileName(window, QStringLiteral("Guardar"), QStringLiteral("casa"),
                                                  QStringLiteral("Config files (*.cfg)"));
    QCOMPARE(startedIn, QDir(folder.path()).absolutePath());
    QCOMPARE(second, folder.filePath(QStringLiteral("otra.cfg")));
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
