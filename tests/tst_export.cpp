// "&Exportar" through the window: dialog, project name, saved bytes, failures.
#include "io/configwriter.h"
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using testsupport::FileDialogAnswers;
using testsupport::makeRoom;
using testsupport::MessageBoxAnswers;

// Each test drives the window's export with the test helpers standing in for the user:
// FileDialogAnswers supplies the chosen file name and MessageBoxAnswers records any box. The test
// then checks the returned text, the tree header, the model and the bytes on disk.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cancelled();
    void savesTheHouse();
    void emptyIntegratorPage();
    void unwritableTarget();
    void failureMidWriteKeepsOldFile();

private:
    QString exportNow();
    QByteArray expectedBytes(const QString &page) const;
    static QByteArray contents(const QString &path);

    Morvane *window = nullptr;
    QTreeWidget *tree = nullptr;
    // A member, so it is made once for the test object and shared by every test function; its
    // files last until the object goes.
    QTemporaryDir dir;
};

void TestExport::init()
{
    window = testsupport::newWindow();
    tree = testsupport::findWidget<QTreeWidget>(window, "houseTree");
    // The device name holds &, < and >, so savesTheHouse can check that the writer escapes them.
    testsupport::loadHouse(window, { makeRoom("Salón", { "Techo", "Lámpara & <foco>" }), makeRoom("Garaje") });
    // The header text is what the save dialog is offered as its starting name, as cancelled
    // checks.
    tree->setHeaderLabels({ "Casa Pérez" });
}

void TestExport::cleanup()
{
    delete window;
    window = nullptr;
}

QString TestExport::exportNow()
{
    QString result;
    // A direct connection runs createPlistFile in this frame, so its QString result is filled in
    // before invokeMethod returns.
    QMetaObject::invokeMethod(window, "createPlistFile", Qt::DirectConnection, Q_RETURN_ARG(QString, result));
    return result;
}

QByteArray TestExport::expectedBytes(const QString &page) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // Writes the current house and the given page into memory with the same writer, giving the
    // exact bytes an export must leave on disk; the error text is not looked at.
    configwriter::writeToDevice(buffer, house, numRooms, page, &error);
    return buffer.data();
}

QByteArray TestExport::contents(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array, so the comparison fails instead of the
    // test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestExport::cancelled()
{
    FileDialogAnswers files;
    // A null name is a cancelled dialog; the window then answers "0" and leaves header, model and
    // boxes as they were.
    files.saveNames = { QString() };
    MessageBoxAnswers boxes;
    const QList<room_type> before = house;
    QCOMPARE(exportNow(), QStringLiteral("0"));
    QCOMPARE(files.saveRequests.size(), 1);
    QCOMPARE(files.saveRequests.first().caption, QStringLiteral("Guardar Configuración"));
    QCOMPARE(files.saveRequests.first().dir, QStringLiteral("Casa Pérez"));
    QCOMPARE(files.saveRequests.first().filter, QStringLiteral("Config files (*.cfg)"));
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Casa Pérez"));
    QVERIFY(house == before);
    QVERIFY(boxes.shown.isEmpty());
}

void TestExport::savesTheHouse()
{
    const QString path = dir.filePath(QStringLiteral("proyecto.cfg"));
    FileDialogAnswers files;
    files.saveNames = { path };
    MessageBoxAnswers boxes;
    const QList<room_type> before = house;
    QTest::mouseClick(testsupport::findWidget<QPushButton>(window, "makefileButton"), Qt::LeftButton);
    // The header takes the base name of the chosen file: "proyecto.cfg" gives "proyecto".
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("proyecto"));
    // "Morvane" is the integrator page the window starts with, as tst_frame checks.
    QCOMPARE(contents(path), expectedBytes(QStringLiteral("Morvane")));
    QVERIFY(contents(path).contains("<string>Lámpara &amp; &lt;foco&gt;</string>"));
    QVERIFY(house == before);
    QVERIFY(boxes.shown.isEmpty());

    // The answer list is filled again for the second dialog, and a second export to the same path
    // must return that path, so an existing target is overwritten.
    files.saveNames = { path };
    QCOMPARE(exportNow(), path);
}

void TestExport::emptyIntegratorPage()
{
    auto *edit = testsupport::findWidget<QLineEdit>(window, "intwebEdit");
    edit->clear();
    // Clearing the edit also clears intWeb, because the window follows the edit's text.
    QCOMPARE(intWeb, QString());
    const QString path = dir.filePath(QStringLiteral("sin-web.cfg"));
    FileDialogAnswers files;
    files.saveNames = { path };
    QCOMPARE(exportNow(), path);
    QVERIFY(contents(path).contains("<key>int_web</key>\n            <string>morvane</string>"));
    // The export writes "morvane" for an empty page and stores it in intWeb, but the edit stays
    // empty.
    QCOMPARE(intWeb, QStringLiteral("morvane"));
    QCOMPARE(edit->text(), QString());
}

void TestExport::unwritableTarget()
{
    // A folder that cannot exist: its parent is a plain file.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    // A plain file named "blocker", so any path beneath it cannot be created.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(QStringLiteral("blocker/proyecto.cfg"));
    FileDialogAnswers files;
    files.saveNames = { path };
    MessageBoxAnswers boxes;
    QCOMPARE(exportNow(), QStringLiteral("NO_FILE"));
    // The header already follows the chosen name even though the write then fails.
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("proyecto"));
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.first().text.contains(path));
    QVERIFY(!boxes.shown.first().informativeText.isEmpty());
    QCOMPARE(boxes.shown.first().icon, int(QMessageBox::Warning));
}

void TestExport::failureMidWriteKeepsOldFile()
{
    // Its own folder, so the final listing sees only this test's files and not those left in dir
    // by other test functions.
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
    // numRooms must follow house, since the writer is handed both.
    numRooms = int(house.size());

    FileDialogAnswers files;
    files.saveNames = { path };
    MessageBoxAnswers boxes;
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so it can be put back to the saved value afterwards.
    small.rlim_cur = 512;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignored, the
    // write fails with an error instead.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const QString result = exportNow();
    // The limit and the handler are restored before any QCOMPARE, since a failing check returns
    // from the function and would otherwise leave them set.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(result, QStringLiteral("NO_FILE"));
    QCOMPARE(contents(path), old);
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.first().text.contains(path));
    // No temporary file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{ "existente.cfg" });
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
