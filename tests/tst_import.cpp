// "I&mportar" through the window: confirmation, open dialog, all-or-nothing
// replacement of the project, and the views after a read.
#include "io/configreader.h"
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using testsupport::FileDialogAnswers;
using testsupport::makeRoom;
using testsupport::MessageBoxAnswers;

// Each test clicks the import button with queued answers, then checks either the imported project
// or that nothing of the old one changed.
class TestImport : public QObject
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

private:
    void clickImport() { QTest::mouseClick(testsupport::findWidget<QPushButton>(window, "modifyhouseButton"), Qt::LeftButton); }
    // A failed write records a failure naming the path and still returns it, so the calling test
    // goes on.
    QString writeTemp(const QString &name, const QByteArray &bytes);
    // Confirms the import of the given file; returns the boxes shown.
    QList<testsupport::ShownBox> importFile(const QString &path);
    void expectProjectUnchanged();

    Morvane *window = nullptr;
    QTreeWidget *tree = nullptr;
    QLineEdit *intwebEdit = nullptr;
    QTemporaryDir dir;
    // A copy of the house as init leaves it, which expectProjectUnchanged compares with.
    QList<room_type> before;
};

using testsupport::fixture;

void TestImport::init()
{
    window = testsupport::newWindow();
    tree = testsupport::findWidget<QTreeWidget>(window, "houseTree");
    intwebEdit = testsupport::findWidget<QLineEdit>(window, "intwebEdit");
    // Two rooms and one device: expectProjectUnchanged expects roomNameCounter 2 and the singular
    // "1 dispositivo".
    testsupport::loadHouse(window, { makeRoom("Salón", { "Techo" }), makeRoom("Garaje") });
    tree->setHeaderLabels({ "Casa Pérez" });
    intwebEdit->setText(QStringLiteral("www.antes.es"));
    before = house;
}

void TestImport::cleanup()
{
    delete window;
    window = nullptr;
}

QString TestImport::writeTemp(const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable(QStringLiteral("cannot write %1").arg(path)), __FILE__, __LINE__);
    return path;
}

QList<testsupport::ShownBox> TestImport::importFile(const QString &path)
{
    // "Importar" accepts the confirmation box; if no box takes it, the failure points at this line
    // when the answers object goes.
    MessageBoxAnswers boxes({ "Importar" });
    FileDialogAnswers files;
    files.openNames = { path };
    clickImport();
    // Copied out before the answer objects are destroyed and the real dialogs come back.
    return boxes.shown;
}

void TestImport::expectProjectUnchanged()
{
    QVERIFY(house == before);
    QCOMPARE(numRooms, 2);
    QCOMPARE(roomNameCounter, 2);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Casa Pérez"));
    QCOMPARE(intWeb, QStringLiteral("www.antes.es"));
    QCOMPARE(intwebEdit->text(), QStringLiteral("www.antes.es"));
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), QStringLiteral("1 dispositivo"));
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
}

void TestImport::confirmationDeclined_data()
{
    QTest::addColumn<QStringList>("answer");
    QTest::addRow("Cancelar") << QStringList{ "Cancelar" };
    // An empty queue closes the box without a button, as Escape does.
    QTest::addRow("Escape") << QStringList{};
}

void TestImport::confirmationDeclined()
{
    QFETCH(QStringList, answer);
    MessageBoxAnswers boxes(answer);
    FileDialogAnswers files;
    clickImport();
    QCOMPARE(boxes.shown.size(), 1);
    const testsupport::ShownBox &box = boxes.shown.first();
    QCOMPARE(box.text, QStringLiteral("Los datos de la configuración actual se perderán."));
    QCOMPARE(box.informativeText, QStringLiteral("Que desea hacer?"));
    QCOMPARE(box.buttons, QStringList({ "Importar", "Cancelar" }));
    QCOMPARE(box.defaultButton, QStringLiteral("Importar"));
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // Declining stops the import before any file is asked for.
    QVERIFY(files.openRequests.isEmpty());
    expectProjectUnchanged();
}

void TestImport::openDialogCancelled()
{
    MessageBoxAnswers boxes({ "Importar" });
    FileDialogAnswers files;
    files.openNames = { QString() };
    clickImport();
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(files.openRequests.size(), 1);
    QCOMPARE(files.openRequests.first().caption, QStringLiteral("Abrir .cfg"));
    QCOMPARE(files.openRequests.first().dir, QStringLiteral("."));
    QCOMPARE(files.openRequests.first().filter, QStringLiteral("Config files (*.cfg)"));
    expectProjectUnchanged();
}

void TestImport::importsWriterFile()
{
    const QString path = QStringLiteral(MORVANE_TEST_DATA "/writer-all-types.cfg");
    QFile file(path);
    // The same file is read straight through the reader to get what the window should end up
    // holding.
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const configreader::ReadOutcome expected = configreader::readConfiguration(file);
    QVERIFY(expected.ok);
    QVERIFY(!expected.configuration.rooms.isEmpty());

    // Only the confirmation box is shown; a read error would add a second one.
    QCOMPARE(importFile(path).size(), 1);
    QVERIFY(house == expected.configuration.rooms);
    QCOMPARE(numRooms, int(expected.configuration.rooms.size()));
    // The counter follows the number of rooms read.
    QCOMPARE(roomNameCounter, numRooms);
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
    int devices = 0;
    for (const room_type &room : std::as_const(house))
        devices += int(room.devices.size());
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), QStringLiteral("%1 dispositivos").arg(devices));
    QCOMPARE(intWeb, expected.configuration.intWeb);
    QCOMPARE(intwebEdit->text(), expected.configuration.intWeb);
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
    // The header is the file name up to its first dot: "casa.nueva.cfg" gives "casa", and
    // ".casa.cfg" gives an empty header.
    QTest::addRow("two dots") << "casa.nueva.cfg" << "casa";
    QTest::addRow("no dot") << "casa" << "casa";
    QTest::addRow("leading dot") << ".casa.cfg" << "";
}

void TestImport::headerFromFileName()
{
    QFETCH(QString, fileName);
    importFile(writeTemp(fileName, fixture("writer-empty-house.cfg")));
    // QTEST compares with the "header" column of the current row.
    QTEST(tree->headerItem()->text(0), "header");
    QVERIFY(house.isEmpty());
}

void TestImport::damagedFileLeavesProject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const char *name : { "reader-empty.cfg", "reader-not-xml.cfg", "reader-truncated-device.cfg",
                              "reader-truncated-room.cfg", "reader-invalid-utf8.cfg",
                              "reader-entity-bomb.cfg", "reader-mismatched-tags.cfg" })
        QTest::addRow("%s", name) << fixture(name);
    const QByteArray good = fixture("writer-all-types.cfg");
    // A valid file with everything from the last "</plist>" onward removed.
    QTest::addRow("cut before the end tag") << good.left(good.lastIndexOf("</plist>"));
}

void TestImport::damagedFileLeavesProject()
{
    QFETCH(QByteArray, bytes);
    // The name contains "ñ", so the warning must show a non-ASCII path.
    const QString path = writeTemp(QStringLiteral("dañado.cfg"), bytes);
    const QList<testsupport::ShownBox> shown = importFile(path);
    expectProjectUnchanged();
    // The confirmation comes first, then the warning about the read.
    QCOMPARE(shown.size(), 2);
    const testsupport::ShownBox &warning = shown.at(1);
    QCOMPARE(warning.icon, int(QMessageBox::Warning));
    QVERIFY2(warning.text.contains(path), qPrintable(warning.text));
    // The informative text must mention "línea".
    QVERIFY2(warning.informativeText.contains(QStringLiteral("línea")), qPrintable(warning.informativeText));
}

void TestImport::unreadableFileLeavesProject()
{
    // This path is never created, so the dialog answers with a file that cannot be opened.
    const QString path = dir.filePath(QStringLiteral("no-existe.cfg"));
    const QList<testsupport::ShownBox> shown = importFile(path);
    expectProjectUnchanged();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.at(1).text.contains(path));
}

QTEST_MAIN(TestImport)
#include "tst_import.moc"
