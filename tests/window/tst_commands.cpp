// Project commands: "&Nuevo", the project-name dialog, the close prompt, "&Info";
// and every tree command against counters out of step with the lists.
#include "io/configwriter.h"
#include "model/project.h"
#include "model/settings.h"
#include "support/testsupport.h"
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

using testsupport::makeRoom;
using testsupport::MessageBoxAnswers;
using testsupport::oneLine;

// Each test function gets a window freshly opened by init and closed by cleanup, so rows of the
// data-driven tests below never see one another's house, counters or dialogs.
class TestCommands : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newCancelled();
    void newConfirmedWithDevicePanel();
    void newThenCancelNameDialog();
    void renameFromHeader();
    void deleteAllKeepsInformationPanel();
    void closePrompt_data();
    void closePrompt();
    void infoOpensDownloadPage_data();
    void infoOpensDownloadPage();
    void defaultPasswordSetting();
    void outOfStepCounters_data();
    void outOfStepCounters();
    void keyboardGoesToTheTreeWhenItsPanelGoes_data();
    void keyboardGoesToTheTreeWhenItsPanelGoes();

private:
    QDialog *nameDialog() const;
    QPoint centralCentre() const;
    QPushButton *button(const char *name) const { return testsupport::findWidget<QPushButton>(window, name); }

};

void TestCommands::initTestCase()
{
    // QtTest calls this once per run, before the first init, so every settings read and write in
    // the tests below goes to the store it sets up.
    testsupport::useTemporarySettings();
}

void TestCommands::init()
{
    // A QVERIFY failing here fails the current test function before its body runs.
    QVERIFY(openWindow());
    // Room 0 holds two devices (paths "0/0" and "0/1") and room 1 none; the paths and outlines
    // used throughout this file depend on that order.
    testsupport::loadHouse(window, { makeRoom("Salón", { "Techo", "Lámpara" }), makeRoom("Cocina") });
    // The header text is the project name: the name dialog reads it back, and New and deleteAll
    // are checked to reset it.
    tree->setHeaderLabels({ "Casa Pérez" });
    // intWeb is set so the tests can check that New and deleteAll leave it as it was.
    intWeb = QStringLiteral("www.integrador.es");
}

void TestCommands::cleanup()
{
    closeWindow();
}

QDialog *TestCommands::nameDialog() const
{
    // Pending deleteLater calls are run first, so a dialog that has already been closed is no
    // longer listed among the top-level widgets; if none matches, the result is null.
    testsupport::flushDeferredDeletes();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("projectNameDialog"))
            return static_cast<QDialog *>(w);
    }
    return nullptr;
}

QPoint TestCommands::centralCentre() const
{
    const QWidget *central = window->centralWidget();
    // Dialog and box positions are compared against this point. QRect::center of a w x h rect lies
    // ((w-1)/2, (h-1)/2) from its corner.
    return QRect(central->mapToGlobal(QPoint(0, 0)), central->frameGeometry().size()).center();
}

void TestCommands::newCancelled()
{
    // A copy taken by value, compared after the command to show that nothing changed.
    const QList<room_type> before = house;
    // The box is answered with the queued button text, and every box shown is recorded in
    // answers.shown.
    MessageBoxAnswers answers({ "Cancelar" });
    QTest::mouseClick(button("mainmenuButton"), Qt::LeftButton);

    QCOMPARE(answers.shown.size(), 1);
    const testsupport::ShownBox &box = answers.shown.first();
    QCOMPARE(box.text, QStringLiteral("Si sigue los datos de la configuración actual se borrarán."));
    QCOMPARE(box.informativeText, QStringLiteral("Que desea hacer?"));
    QCOMPARE(box.buttons, QStringList({ "Nuevo", "Cancelar" }));
    QCOMPARE(box.defaultButton, QStringLiteral("Nuevo"));
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    // A never-shown box is 640 x 480: its corner lands 169 left of and 79 above the centre.
    QCOMPARE(box.size, QSize(640, 480));
    QCOMPARE(box.position, centralCentre() - QPoint(169, 79));

    // After the prompt is cancelled, the list, the header, the tree and the set of live dialogs
    // are all as before.
    QVERIFY(house == before);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Casa Pérez"));
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
    QCOMPARE(oneLine(testsupport::liveDialogNames()), QString());
}

void TestCommands::newConfirmedWithDevicePanel()
{
    // Selecting room 0's second device leaves panelMode at 0; confirming New must move it to 2.
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    QCOMPARE(panelMode, 0);
    MessageBoxAnswers answers({ "Nuevo" });
    QTest::mouseClick(button("mainmenuButton"), Qt::LeftButton);

    // Confirming clears the list and resets every counter. The two current indices go to -1, not
    // to 0, because with no rooms there is no valid index.
    QVERIFY(house.isEmpty());
    QCOMPARE(numRooms, 0);
    QCOMPARE(roomNameCounter, 0);
    QCOMPARE(currentRoom, -1);
    QCOMPARE(currentDevice, -1);
    QCOMPARE(panelMode, 2);
    QCOMPARE(tree->topLevelItemCount(), 0);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Sin título"));
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), QStringLiteral("0 dispositivos"));
    QCOMPARE(testsupport::findWidget<QLabel>(window, "infoHintLabel")->text(),
             QStringLiteral("Pulse el botón Añadir para agregar habitacions y dispositivos"));
    // New keeps intWeb.
    QCOMPARE(intWeb, QStringLiteral("www.integrador.es"));

    // The name dialog opens by itself after New, modal, with its field filled from the new header
    // text.
    QDialog *dialog = nameDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Editar nombre del proyecto"));
    QCOMPARE(dialog->size(), QSize(375, 80));
    // The dialog's centre is the central widget's centre: for 375 x 80, (374/2, 79/2) = (187, 39).
    QCOMPARE(dialog->pos(), centralCentre() - QPoint(187, 39));
    QCOMPARE(testsupport::findWidget<QLineEdit>(dialog, "projectNameEdit")->text(), QStringLiteral("Sin título"));
}

void TestCommands::newThenCancelNameDialog()
{
    MessageBoxAnswers answers({ "Nuevo" });
    QTest::mouseClick(button("mainmenuButton"), Qt::LeftButton);
    QDialog *dialog = nameDialog();
    QVERIFY(dialog);
    // A QPointer turns null once its object is destroyed, so a null guard shows that Cancel
    // destroyed the dialog and did not just hide it.
    QPointer<QDialog> guard = dialog;
    QTest::mouseClick(testsupport::findWidget<QPushButton>(dialog, "cancelNameButton"), Qt::LeftButton);
    QCOMPARE(oneLine(testsupport::liveDialogNames()), QString());
    QVERIFY(guard.isNull());
    QVERIFY(house.isEmpty());
    // Cancelling the name dialog does not undo New: the house stays empty and the default title
    // remains.
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Sin título"));
}

void TestCommands::renameFromHeader()
{
    const QList<room_type> before = house;
    QHeaderView *header = tree->header();
    // A point 10 px into section 0, halfway down the header. The press and release before the
    // double click follow the event order of a real double click.
    const QPoint middle(header->sectionPosition(0) + 10, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, middle);

    QDialog *dialog = nameDialog();
    QVERIFY(dialog);
    auto *edit = testsupport::findWidget<QLineEdit>(dialog, "projectNameEdit");
    auto *accept = testsupport::findWidget<QPushButton>(dialog, "saveNameButton");
    QCOMPARE(edit->text(), QStringLiteral("Casa Pérez"));
    QVERIFY(accept->isEnabled());

    // Clearing the field disables the save button, and typing re-enables it, so an empty name can
    // never be accepted.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!accept->isEnabled());
    QTest::keyClicks(edit, QStringLiteral("Casa"));
    QVERIFY(accept->isEnabled());
    QTest::mouseClick(accept, Qt::LeftButton);

    // The rename changes only the header; the house and the tree's mirror of it are left as they
    // were.
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Casa"));
    QCOMPARE(oneLine(testsupport::liveDialogNames()), QString());
    QVERIFY(house == before);
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
}

void TestCommands::deleteAllKeepsInformationPanel()
{
    // With no selection, and with deferred deletes flushed, the panel is in mode 2 before
    // deleteAll runs.
    tree->clearSelection();
    testsupport::flushDeferredDeletes();
    QCOMPARE(panelMode, 2);
    testsupport::callSlot(window, "deleteAll");
    // Nothing was selected: the panel and its old hint stay.
    QCOMPARE(testsupport::findWidget<QLabel>(window, "infoHintLabel")->text(),
             QStringLiteral("Seleccione una habitación o dispositivo para ver sus características"));
    // deleteAll still clears the house and resets the title, while intWeb keeps its value.
    QVERIFY(house.isEmpty());
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Sin título"));
    QCOMPARE(intWeb, QStringLiteral("www.integrador.es"));
}

void TestCommands::closePrompt_data()
{
    // A row with an empty answer list queues no button and expects the window to stay open, just
    // as Cancelar does.
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addRow("Salir") << QStringList{ "Salir" } << true;
    QTest::addRow("Cancelar") << QStringList{ "Cancelar" } << false;
    QTest::addRow("Escape") << QStringList{} << false;
}

void TestCommands::closePrompt()
{
    QFETCH(QStringList, answer);
    QFETCH(bool, closes);
    const QList<room_type> before = house;
    MessageBoxAnswers answers(answer);
    // QWidget::close returns true only when the close event is accepted, so both its result and
    // the window's visibility follow the prompt's answer.
    QCOMPARE(window->close(), closes);
    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(answers.shown.size(), 1);
    QCOMPARE(answers.shown.first().text, QStringLiteral("Si sigue los cambios no guardados se perderán."));
    QCOMPARE(answers.shown.first().buttons, QStringList({ "Salir", "Cancelar" }));
    QCOMPARE(answers.shown.first().defaultButton, QStringLiteral("Cancelar"));
    QVERIFY(house == before);
}

// Only a web address reaches the desktop. One that cannot open, because it
// is none or because the desktop has no browser, says so and names it; a
// page that opens says nothing.
void TestCommands::infoOpensDownloadPage_data()
{
    QTest::addColumn<QString>("setting");  // null: the built-in default
    QTest::addColumn<bool>("browser");     // the desktop opens what it is handed
    QTest::addColumn<QString>("opened");   // null: nothing handed to the desktop
    QTest::addColumn<QString>("reason");   // null: no warning
    const QString noWebAddress = QStringLiteral("No es una dirección web (http o https).");
    QTest::addRow("default") << QString() << true << "https://www.example.com/downloads" << QString();
    QTest::addRow("http setting") << "http://intranet.local/downloads" << true
                                  << "http://intranet.local/downloads" << QString();
    QTest::addRow("no browser") << QString() << false << "https://www.example.com/downloads"
                                << "El escritorio no tiene un navegador que la abra.";
    QTest::addRow("local file") << "file:///etc/passwd" << true << QString() << noWebAddress;
    QTest::addRow("script") << "javascript:alert(1)" << true << QString() << noWebAddress;
    QTest::addRow("no host") << "https:///downloads" << true << QString() << noWebAddress;
    QTest::addRow("empty") << "" << true << QString() << noWebAddress;
    QTest::addRow("markup") << "<b>intranet</b>" << true << QString() << noWebAddress;
}

void TestCommands::infoOpensDownloadPage()
{
    QFETCH(QString, setting);
    QFETCH(bool, browser);
    QFETCH(QString, opened);
    QFETCH(QString, reason);
    // A null setting stores the built-in default. The "empty" row passes "", which is not null, so
    // an empty address is stored and must be rejected.
    const QString address = setting.isNull() ? settings::defaultDownloadPage() : setting;
    settings::setDownloadPage(address);
    QStringList urls;
    // Every URL handed to the desktop is recorded, and the row's browser flag is returned as the
    // opener's result.
    seams::setUrlOpener([&urls, browser](const QUrl &url) {
        urls << url.toString();
        return browser;
    });
    // The guard runs on every exit, including the early return below and a failed QCOMPARE (which
    // returns from the function), so the next row starts with the default opener and page.
    auto restore = qScopeGuard([] {
        seams::setUrlOpener({});
        settings::setDownloadPage(settings::defaultDownloadPage());
    });
    MessageBoxAnswers boxes;
    QTest::mouseClick(button("infoButton"), Qt::LeftButton);
    // The expected list is empty when the row's opened column is null.
    QCOMPARE(urls, opened.isNull() ? QStringList() : QStringList{ opened });
    if (reason.isNull()) {
        QCOMPARE(oneLine(boxes.texts()), QString());
        return;
    }
    QCOMPARE(boxes.shown.size(), 1);
    const testsupport::ShownBox &warning = boxes.shown.first();
    QCOMPARE(warning.icon, int(QMessageBox::Warning));
    // The warning has two lines: the address exactly as stored (even when empty), then the row's
    // reason.
    QCOMPARE(warning.displayed, QStringList({ QStringLiteral("No se ha podido abrir la página «%1».").arg(address),
                                              reason }));
    QCOMPARE(warning.buttons, QStringList{ "Aceptar" });
}

void TestCommands::defaultPasswordSetting()
{
    QCOMPARE(settings::defaultPassword(), QStringLiteral("5826"));
    // A different value is written and read back, then the original is written again so later
    // tests see it.
    settings::setDefaultPassword(QStringLiteral("0420"));
    QCOMPARE(settings::defaultPassword(), QStringLiteral("0420"));
    settings::setDefaultPassword(QStringLiteral("5826"));
}

void TestCommands::outOfStepCounters_data()
{
    // There are 6 faults x 8 slots = 48 rows. A selected path "1" means room 1, and "0/1" means
    // room 0's device 1.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("unchanged");

    struct Fault { const char *name, *selected, *counter; int value; };
    // The fixture has 2 rooms, and room 0 has 2 devices. numRooms 5 and 1 lie above and below 2,
    // numDev 9 and 0 lie above and below 2, and currentRoom 7 and currentDevice 5 point past their
    // lists.
    const Fault faults[] = {
        { "numRooms past the list", "1", "numRooms", 5 },
        { "numRooms short of the list", "1", "numRooms", 1 },
        { "numDev past the list", "0/1", "numDev", 9 },
        { "numDev short of the list", "0/1", "numDev", 0 },
        { "currentRoom past the list", "1", "currentRoom", 7 },
        { "currentDevice past the list", "0/1", "currentDevice", 5 },
    };
    const char *commandSlots[] = { "on_addroomButton_clicked", "on_delroomButton_clicked", "on_replicateRoomButton_clicked",
                            "on_adddevButton_clicked", "on_deldevButton_clicked", "on_upButton_clicked",
                            "on_downButton_clicked", "on_copytoRoomButton_clicked" };
    for (const Fault &fault : faults) {
        for (const char *slot : commandSlots) {
            const QByteArray name(slot);
            // What indexes the house with the current indices does nothing
            // when they are out of range.
            const bool unchanged = (QByteArray(fault.counter) == "currentRoom"
                                    && (name.contains("up") || name.contains("down") || name.contains("replicate")))
                || (QByteArray(fault.counter) == "currentDevice" && (name.contains("up") || name.contains("down")));
            QTest::addRow("%s, %s", fault.name, slot)
                << QString::fromLatin1(slot) << fault.selected << fault.counter << fault.value << unchanged;
        }
    }
}

void TestCommands::outOfStepCounters()
{
    QFETCH(QString, slot);
    QFETCH(QString, selected);
    QFETCH(QString, counter);
    QFETCH(int, value);
    QFETCH(bool, unchanged);
    // The selection is made while the counters still match the lists, and the counter is
    // overwritten only afterwards, so the slot runs with exactly one value out of step.
    testsupport::selectItems(tree, { selected });
    QDialog *copyDialog = nullptr;
    // The copy-to-room slot acts on an open copy dialog, so that dialog is opened through the copy
    // slot first and every room row in it is selected.
    if (slot == QLatin1String("on_copytoRoomButton_clicked")) {
        testsupport::callSlot(window, "on_copyButton_clicked");
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("copyDialog") && w->isVisible())
                copyDialog = static_cast<QDialog *>(w);
        }
        QVERIFY(copyDialog);
        testsupport::findWidget<QListWidget>(copyDialog, "roomList")->selectAll();
    }
    if (counter == QLatin1String("numRooms"))
        numRooms = value;
    else if (counter == QLatin1String("numDev"))
        house[0].numDev = value;
    else if (counter == QLatin1String("currentRoom"))
        currentRoom = value;
    else
        currentDevice = value;
    // The snapshot is taken after the overwrite; for numDev, which is a field of room 0, the
    // snapshot already holds the changed value.
    const QList<room_type> before = house;

    testsupport::callSlot(window, slot.toLatin1().constData());

    // The tree still mirrors the lists, whatever the counters said.
    QStringList treeOutline;
    // Each room becomes "Name: dev, dev", or "Name:" when it has no devices, matching the form
    // outline(house) produces.
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        QStringList devices;
        for (int j = 0; j < tree->topLevelItem(r)->childCount(); ++j)
            devices << tree->topLevelItem(r)->child(j)->text(0);
        treeOutline << tree->topLevelItem(r)->text(0) + ':' + (devices.isEmpty() ? QString() : ' ' + devices.join(", "));
    }
    QCOMPARE(treeOutline, testsupport::outline(house));
    if (unchanged)
        QVERIFY(house == before);
    // Dialogs deleted later by the slot are destroyed here, so none outlives its row.
    testsupport::flushDeferredDeletes();
}

// moc generates this class's meta-object because it is declared in this .cpp, which is why the
// generated .moc file is included here.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"

// A command given by its mnemonic from a field of the panel takes that panel
// away. The keyboard goes on in the tree, on its current item, never on a
// top-bar button that a following Space would press ("&Nuevo" offers to
// clear the house). The import's panel goes while its dialog is still up.
// A window just opened holds the keyboard in the tree too.
void TestCommands::keyboardGoesToTheTreeWhenItsPanelGoes_data()
{
    QTest::addColumn<QString>("item");   // selected first
    QTest::addColumn<QString>("field");  // holds the keyboard when the key is pressed
    QTest::addColumn<int>("key");        // with Alt
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("current");
    // This local list, not the house member, is the starting outline that the expected outlines
    // are built from.
    const QStringList house = { "Salón: Techo, Lámpara", "Cocina:" };
    // Each row's key is the Alt mnemonic whose effect shows in its after column, and current is
    // the path the tree's current item must have afterwards.
    QTest::addRow("move down") << "0/0" << "dnameEdit" << int(Qt::Key_B)
                               << QStringList{ "Salón: Lámpara, Techo", "Cocina:" } << "0/1";
    QTest::addRow("move up") << "0/1" << "d1bitMSBEdit" << int(Qt::Key_S)
                             << QStringList{ "Salón: Lámpara, Techo", "Cocina:" } << "0/0";
    QTest::addRow("delete a device") << "0/0" << "dnameEdit" << int(Qt::Key_L)
                                     << QStringList{ "Salón: Lámpara", "Cocina:" } << "0/0";
    QTest::addRow("add a device from the room") << "1" << "rnameEdit" << int(Qt::Key_R)
                                                << QStringList{ house.at(0), "Cocina: Dispositivo 1" } << "1/0";
    // The room added from a device selection goes to the end, and it becomes the current item at
    // path "2".
    QTest::addRow("add a room from a device") << "0/1" << "d1bit1Edit" << int(Qt::Key_A)
                                              << (house + QStringList{ "Habitación 3:" }) << "2";
    // The import replaces the house with the file's one room, so the current item becomes "0".
    QTest::addRow("import") << "0/0" << "dnameEdit" << int(Qt::Key_M)
                            << QStringList{ "Garaje: Puerta" } << "0";
    // Nothing chosen yet, the keyboard where the window put it.
    QTest::addRow("import at start") << "" << "" << int(Qt::Key_M) << QStringList{ "Garaje: Puerta" } << "0";
}

void TestCommands::keyboardGoesToTheTreeWhenItsPanelGoes()
{
    QFETCH(QString, item);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QStringList, after);
    QFETCH(QString, current);
    // The import reads a house of its own, chosen in a dialog that is up
    // while the panel goes: the window then is not the active one.
    QTemporaryDir dir;
    room_type garage = makeRoom("Garaje", { "Puerta" });
    const QString file = dir.filePath("garaje.cfg");
    QString error;
    // QVERIFY2 prints the error text the writer filled in if the save fails.
    QVERIFY2(configwriter::saveConfiguration(file, { garage }, 1, "www.integrador.es", &error), qPrintable(error));
    QDialog fileDialog;
    // Before returning the path, the asker shows this dialog and makes it the active window, so
    // the import goes on while the main window is inactive.
    seams::setOpenFileNameAsker([&](QWidget *, const QString &, const QString &, const QString &) {
        fileDialog.show();
        QApplication::setActiveWindow(&fileDialog);
        return file;
    });
    auto restore = qScopeGuard([] { seams::setOpenFileNameAsker({}); });

    // Mnemonics act only in the active window, so the test waits for activation before any key is
    // sent.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // With no field (the "import at start" row), the key goes to the window itself, leaving the
    // focus wherever opening the window put it.
    QWidget *edit = window;
    if (!field.isEmpty()) {
        tree->setCurrentItem(testsupport::itemAt(tree, item));
        edit = testsupport::findWidget<QLineEdit>(window, field);
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit);
    }
    {
        // Only the import is given an answer ("Importar"). The block ends the recording before the
        // Space check below, which needs a record of its own.
        MessageBoxAnswers answers(key == Qt::Key_M ? QStringList{ "Importar" } : QStringList());
        QTest::keyClick(edit, Qt::Key(key), Qt::AltModifier);
        // The mnemonic presses its button by an animated click.
        QTRY_COMPARE(testsupport::outline(house), after);
    }
    // The file dialog, if it was shown, is hidden and the window made active again, so the focus
    // check below looks at this window.
    if (fileDialog.isVisible()) {
        fileDialog.hide();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    testsupport::flushDeferredDeletes();
    QCOMPARE(QApplication::focusWidget(), tree);
    QCOMPARE(testsupport::pathOf(tree->currentItem()), current);
    QCOMPARE(testsupport::windowMismatch(window), QString());

    MessageBoxAnswers boxes;
    // Space goes to whatever holds the focus. If that were a top-bar button, it would be pressed
    // and a box or change would appear; the test requires neither.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(oneLine(boxes.texts()), QString());
    QCOMPARE(testsupport::outline(house), after);
}
