// "&Copiar": the copy-devices dialog and the copies it makes.
#include "model/project.h"
#include "support/samplehouse.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

using testsupport::findWidget;
using testsupport::liveDialogNames;
using testsupport::liveDialogs;
using testsupport::makeRoom;
using testsupport::oneLine;
using testsupport::outline;

// openDialog takes the caller's __builtin_FILE and __builtin_LINE as default arguments, so a
// failure inside it is reported at the calling line.
class TestCopyDialog : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialog();
    void cancel();
    void copy_data();
    void copy();
    void copyIsAWholeRecordOfItsOwn();
    void noDialogOutlivesItsClosing();

private:
    QDialog *openDialog(const char *file = __builtin_FILE(), int line = __builtin_LINE()) const;
    void chooseRows(QDialog *dialog, const QList<int> &rows) const;
    QStringList selectedPaths() const { return testsupport::selectedPaths(tree); }

};

// Rows 1 and 3 are both named "Cocina", room 2 starts empty, and room 0 ends with the sample
// device "Tele".
static const QStringList fixture = { "Salón: Techo, Lámpara, Tele", "Cocina: Campana", "Garaje:", "Cocina:" };

void TestCopyDialog::init()
{
    QVERIFY(openWindow());
    room_type salon = makeRoom("Salón", { "Techo", "Lámpara" });
    dev_type tv = sampleDevice(catalogue::TvGc, 3);
    tv.name = QStringLiteral("Tele");
    salon.devices << tv;
    // Both counters are set by hand to 3 because the third device was appended directly to the
    // list, not through a command.
    salon.numDev = salon.devNameCounter = 3;
    // Two rooms of one name: the row, not the name, is the target.
    testsupport::loadHouse(window, { salon, makeRoom("Cocina", { "Campana" }), makeRoom("Garaje"), makeRoom("Cocina") });
    tree->expandAll();
    tree->clearSelection();
    QCOMPARE(outline(house), fixture);
}

void TestCopyDialog::cleanup()
{
    closeWindow();
}

QDialog *TestCopyDialog::openDialog(const char *file, int line) const
{
    auto *copyButton = findWidget<QPushButton>(window, "copyButton", file, line);
    // When the button is disabled, the slot is called directly, so cases with no device selected
    // still open the dialog.
    if (copyButton->isEnabled())
        QTest::mouseClick(copyButton, Qt::LeftButton);
    else
        testsupport::callSlot(window, testsupport::SlotName("on_copyButton_clicked", file, line));
    for (QDialog *dialog : liveDialogs()) {
        if (dialog->objectName() == QLatin1String("copyDialog") && dialog->isVisible())
            return dialog;
    }
    // qFail reports at the caller's location, and the null result makes the caller's QVERIFY stop
    // the test.
    QTest::qFail("no copy dialog shown", file, line);
    return nullptr;
}

void TestCopyDialog::chooseRows(QDialog *dialog, const QList<int> &rows) const
{
    auto *list = findWidget<QListWidget>(dialog, "roomList");
    // Rows are added to the list's current selection; the row index, not the room name, decides
    // the target.
    for (int row : rows)
        list->item(row)->setSelected(true);
}

void TestCopyDialog::dialog()
{
    testsupport::selectItems(tree, { "0/0", "1/0" });
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Copiar dispositivos"));
    QVERIFY(dialog->isModal());
    QVERIFY(dialog->windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(dialog->windowFlags() & Qt::WindowTitleHint);
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QVERIFY(!dialog->windowIcon().isNull());
    // Placed while the maximum size had cut it to 300 x 450; shown, it keeps
    // that corner and takes its natural size.
    QCOMPARE(dialog->maximumSize(), QSize(300, 450));
    const QWidget *central = window->centralWidget();
    const QPoint centre = QRect(central->mapToGlobal(QPoint(0, 0)), central->frameGeometry().size()).center();
    // 149 and 224 are (299/2, 449/2): the centre of a 300 x 450 rect placed at the central
    // widget's centre.
    QCOMPARE(dialog->pos(), centre - QPoint(149, 224));
    QVERIFY(dialog->width() <= 300 && dialog->height() <= 450);

    QVERIFY(dialog->layout());
    QCOMPARE(dialog->layout(), dialog->findChild<QVBoxLayout *>(QStringLiteral("copyDialogLayout")));
    QCOMPARE(findWidget<QLabel>(dialog, "copyDialogLabel")->text(), QStringLiteral("Seleccione la habitación destino:"));
    auto *list = findWidget<QListWidget>(dialog, "roomList");
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    QCOMPARE(rows, QStringList({ "Salón", "Cocina", "Garaje", "Cocina" }));
    QVERIFY(list->selectedItems().isEmpty());

    auto *accept = findWidget<QPushButton>(dialog, "copytoRoomButton");
    QCOMPARE(accept->text(), QStringLiteral("Aceptar"));
    QCOMPARE(findWidget<QPushButton>(dialog, "cancelCopyButton")->text(), QStringLiteral("Cancelar"));
    // Aceptar is enabled exactly while at least one room row is selected, which is checked by
    // selecting, swapping and clearing rows.
    QVERIFY(!accept->isEnabled());
    list->item(1)->setSelected(true);
    QVERIFY(accept->isEnabled());
    list->item(3)->setSelected(true);
    list->item(1)->setSelected(false);
    QVERIFY(accept->isEnabled());
    list->clearSelection();
    QVERIFY(!accept->isEnabled());
}

void TestCopyDialog::cancel()
{
    testsupport::selectItems(tree, { "0/0", "1/0" });
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    chooseRows(dialog, { 2, 3 });
    QTest::mouseClick(findWidget<QPushButton>(dialog, "cancelCopyButton"), Qt::LeftButton);
    QCOMPARE(oneLine(liveDialogNames()), QString());
    QCOMPARE(outline(house), fixture);
    // Cancelling keeps the tree selection that was in place when the dialog opened.
    QCOMPARE(selectedPaths(), QStringList({ "0/0", "1/0" }));
    QCOMPARE(testsupport::windowMismatch(window), QString());
}

void TestCopyDialog::copy_data()
{
    QTest::addColumn<QStringList>("sources");  // the tree selection when "Aceptar" is clicked
    QTest::addColumn<QList<int>>("targets");
    QTest::addColumn<QStringList>("after");

    // Each of rooms 2 and 3 gets the three devices appended after its own, in the order shown.
    QTest::addRow("three devices into two rooms, in tree order")
        << QStringList{ "1/0", "0/0", "0/1" } << QList<int>{ 2, 3 }
        << QStringList{ fixture.at(0), fixture.at(1), "Garaje: Campana, Techo, Lámpara", "Cocina: Campana, Techo, Lámpara" };
    // Copying into the source's own room appends a duplicate at the end.
    QTest::addRow("into the source's own room")
        << QStringList{ "0/1" } << QList<int>{ 0 }
        << QStringList{ "Salón: Techo, Lámpara, Tele, Lámpara", fixture.at(1), fixture.at(2), fixture.at(3) };
    QTest::addRow("the row decides between rooms of one name")
        << QStringList{ "0/2" } << QList<int>{ 3 } << QStringList{ fixture.at(0), fixture.at(1), fixture.at(2), "Cocina: Tele" };
    // A name that is already present is not changed when copied; both "Campana" entries remain.
    QTest::addRow("a name already there is kept")
        << QStringList{ "1/0", "0/1" } << QList<int>{ 1 }
        << QStringList{ fixture.at(0), "Cocina: Campana, Campana, Lámpara", fixture.at(2), fixture.at(3) };
    QTest::addRow("rooms in the tree selection copy nothing")
        << QStringList{ "1", "0/0" } << QList<int>{ 2 } << QStringList{ fixture.at(0), fixture.at(1), "Garaje: Techo", fixture.at(3) };
    // With no device selected, the house is unchanged even though rooms are chosen.
    QTest::addRow("no device in the tree selection") << QStringList{ "2" } << QList<int>{ 0, 2 } << fixture;
    QTest::addRow("nothing selected in the tree") << QStringList{} << QList<int>{ 2 } << fixture;
}

void TestCopyDialog::copy()
{
    QFETCH(QStringList, sources);
    QFETCH(QList<int>, targets);
    QFETCH(QStringList, after);
    // "&Copiar" needs devices selected; the selection can change before
    // "Aceptar" only from outside the modal dialog.
    testsupport::selectItems(tree, { "0/0" });
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    // The selection changes after the dialog opens, so the copy acts on the tree selection at the
    // moment Aceptar is clicked.
    testsupport::selectItems(tree, sources);
    // The current indices and every room's devNameCounter are recorded to show that the copy
    // changes none of them.
    const int room = currentRoom, device = currentDevice;
    QList<int> counters;
    for (const room_type &r : std::as_const(house))
        counters << r.devNameCounter;
    chooseRows(dialog, targets);
    QTest::mouseClick(findWidget<QPushButton>(dialog, "copytoRoomButton"), Qt::LeftButton);

    QCOMPARE(oneLine(liveDialogNames()), QString());
    QCOMPARE(outline(house), after);
    // The saved file must hold the same outline as the list.
    QCOMPARE(outline(testsupport::savedHouse().rooms), after);
    QCOMPARE(selectedPaths(), sources);
    QCOMPARE(currentRoom, room);
    QCOMPARE(currentDevice, device);
    QList<int> countersAfter;
    for (const room_type &r : std::as_const(house))
        countersAfter << r.devNameCounter;
    QCOMPARE(countersAfter, counters);
    // Every target room whose outline changed must be expanded in the tree.
    for (int t : std::as_const(targets)) {
        if (outline(house).at(t) != fixture.at(t))
            QVERIFY(tree->topLevelItem(t)->isExpanded());
    }
    QCOMPARE(testsupport::windowMismatch(window), QString());
}

void TestCopyDialog::copyIsAWholeRecordOfItsOwn()
{
    testsupport::selectItems(tree, { "0/2" });
    QDialog *dialog = openDialog();
    QVERIFY(dialog);
    chooseRows(dialog, { 2 });
    QTest::mouseClick(findWidget<QPushButton>(dialog, "copytoRoomButton"), Qt::LeftButton);

    // The source is read after the copy and compared with dev_type's ==, field by field.
    const dev_type source = house.at(0).devices.at(2);
    QVERIFY(house.at(2).devices.value(0) == source);
    // The file holds every value the source holds.
    const QList<room_type> saved = testsupport::savedHouse().rooms;
    QVERIFY(saved.value(2).devices.value(0) == saved.value(0).devices.value(2));

    // The source is edited and then deleted, yet the copy still equals the earlier snapshot, so it
    // shares no data with the source.
    house[0].devices[2].mm[7] = QStringLiteral("cambiado");
    house[0].devices[2].camp71 = QStringLiteral("10.0.0.9");
    QVERIFY(house.at(2).devices.value(0) == source);
    testsupport::selectItems(tree, { "0/2" });
    testsupport::callSlot(window, "on_deldevButton_clicked");
    QVERIFY(house.at(2).devices.value(0) == source);

    // The copy leaves the room's counter alone.
    testsupport::selectItems(tree, { "2" });
    QTest::mouseClick(findWidget<QPushButton>(window, "adddevButton"), Qt::LeftButton);
    QCOMPARE(house.at(2).devices.constLast().name, QStringLiteral("Dispositivo 1"));
}

void TestCopyDialog::noDialogOutlivesItsClosing()
{
    testsupport::selectItems(tree, { "0/0" });
    // The loop runs 30 rounds, cycling through Cancelar, Escape and Aceptar. Only rounds with i %
    // 3 == 2 (2, 5, …, 29, ten in all) copy Techo into room 2, which is why room 2 ends with 10
    // devices.
    for (int i = 0; i < 30; ++i) {
        QDialog *dialog = openDialog();
        QVERIFY(dialog);
        switch (i % 3) {
        case 0:
            QTest::mouseClick(findWidget<QPushButton>(dialog, "cancelCopyButton"), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case 2:
            chooseRows(dialog, { 2 });
            QTest::mouseClick(findWidget<QPushButton>(dialog, "copytoRoomButton"), Qt::LeftButton);
            break;
        }
        // After each way of closing, no copy dialog is left alive.
        QCOMPARE(oneLine(liveDialogNames()), QString());
    }
    QCOMPARE(house.at(2).devices.size(), 10);
    QCOMPARE(testsupport::windowMismatch(window), QString());
}

QTEST_MAIN(TestCopyDialog)
#include "tst_copydialog.moc"
