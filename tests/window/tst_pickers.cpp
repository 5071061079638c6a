// The room-picture and device-icon pickers: the dialogs, their tables, the
// ways out and what they store.
#include "model/catalogue.h"
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"
#include "ui/placement.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

using testsupport::findWidget;
using testsupport::makeRoom;
using testsupport::oneLine;

namespace {

// Picker describes one picker: its widget names, its table size, its fixed dialog size, its
// picture names in row-major cell order, and the resource path pattern for a picture.
struct Picker
{
    QString dialog, table, save, cancel;
    int rows, columns;
    QSize size;
    QStringList names;
    QString imagePath;  // %1: the name
};

Picker pickerFor(bool icons)
{
    // The icon picker has 2 × 4 = 8 cells and eight names, so every cell is filled.
    if (icons) {
        return { "mm_imageDialog", "mm_imageTable", "mm_saveimageButton", "mm_cancelimageButton", 2, 4,
                 QSize(295, 187),
                 { "appletv", "dvd", "video", "ipod", "musica", "tv", "projector", "musica2" },
                 ":/new/resources/Fonts/%1.png" };
    }
    // The room picker has 6 × 7 = 42 cells and 41 names. Cell k sits at (k / 7, k % 7), so Kitchen
    // is at (0,6), Living Room at (1,0), Altaveu at (5,5), and (5,6) is empty.
    return { "imageDialog", "imageTable", "saveimageButton", "cancelimageButton", 6, 7, QSize(495, 455),
             { "Bathroom", "Dining Room", "Double Bedroom", "Exit", "Scenes", "Garden", "Kitchen",
               "Living Room", "Parking", "Study", "Weather", "Single Bedroom", "Piscina", "Stairs",
               "Ps3", "Vestidor", "Generic", "Pastadents", "Claus", "iMac", "Llapissos",
               "Osito", "Neteja", "Poker", "Biberon", "Chupete", "Cafe", "Paraigues",
               "Tumbona", "Billar", "Massapizza", "Biblio", "Pingpong", "Gym", "Bodega",
               "Temperatura", "Persianes", "Musica", "Llum", "Camara", "Altaveu" },
             ":/new/room_icons/Fonts/Room/%1.png" };
}

QImage imageOf(const QIcon &icon, const QSize &size)
{
    // Converting to one format lets images from different sources compare pixel by pixel.
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage resourceImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPoint cellCentre(QTableWidget *table, int row, int column)
{
    // visualRect gives viewport coordinates, which is what clicks on the viewport need.
    return table->visualRect(table->model()->index(row, column)).center();
}

void clickCell(QTableWidget *table, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    // Modifiers let a test Ctrl-click a selected cell to take it out of the selection.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cellCentre(table, row, column));
}

// A press and release come first, as from a real mouse: the view takes a
// double click only on the cell it saw pressed.
void doubleClickCell(QTableWidget *table, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    clickCell(table, row, column, modifiers);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, modifiers, cellCentre(table, row, column));
}

} // namespace

// TestPickers opens the room-picture picker and the device-icon picker on a fixed house and checks
// their look, the enable rule of the accept button, each way of closing, what gets stored, and
// that no dialog or table is left behind.
class TestPickers : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialogAndTable_data();
    void dialogAndTable();
    void enableRule_data();
    void enableRule();
    void waysOut_data();
    void waysOut();
    void emptyCellIsInert();
    void opensWithNoCellSelected_data();
    void opensWithNoCellSelected();
    void doubleClickThatClearsTheSelection();
    void staleSelection_data();
    void staleSelection();
    void nothingLeftAfterManyOpenings();

private:
    QDialog *open(bool icons);
    QDialog *liveDialog(const QString &name) const;
    // The dialogs and tables still alive anywhere, by name: a picker leaves
    // neither behind.
    QStringList livePickerParts() const;

};

void TestPickers::init()
{
    QVERIFY(openWindow());
    // Salón's picture and colour, and its first device's icon "appletv", are the values the tests
    // expect to stay when nothing is chosen.
    room_type living = makeRoom("Salón", { "Tele", "Lámpara" });
    living.image = QStringLiteral("Garden");
    living.color = QStringLiteral("Green");
    dev_type &tv = living.devices[0];
    tv.type = catalogue::typeName(catalogue::TvIrt);
    tv.family = catalogue::familyName(catalogue::MultimediaControls);
    tv.icon = QStringLiteral("appletv");
    testsupport::loadHouse(window, { living, makeRoom("Cocina") });
    // Tests start with no tree selection and no leftover panels.
    tree->clearSelection();
    testsupport::flushDeferredDeletes();
}

void TestPickers::cleanup()
{
    closeWindow();
}

// Opens the room picker on room 0 through its button, or the icon picker on
// the television of room 0 (its button belongs to the device panel).
QDialog *TestPickers::open(bool icons)
{
    if (icons) {
        // The device is made current and deferred deletions flushed, so the device panel is in
        // place before its slot runs.
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        testsupport::flushDeferredDeletes();
        testsupport::callSlot(window, "on_mm_imageButton_clicked");
    } else {
        tree->setCurrentItem(tree->topLevelItem(0));
        // Posted events are delivered first, so the room panel is built before the button is
        // looked up and clicked.
        QCoreApplication::sendPostedEvents();
        testsupport::flushDeferredDeletes();
        QTest::mouseClick(findWidget<QPushButton>(window, "imageButton"), Qt::LeftButton);
    }
    // Null when no visible top-level widget has the picker's name.
    return liveDialog(pickerFor(icons).dialog);
}

QDialog *TestPickers::liveDialog(const QString &name) const
{
    // Deferred deletions are flushed first, so a dialog closed and queued for deletion is no
    // longer among the widgets listed.
    testsupport::flushDeferredDeletes();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<QDialog *>(w);
    }
    return nullptr;
}

QStringList TestPickers::livePickerParts() const
{
    testsupport::flushDeferredDeletes();
    QStringList names;
    // All widgets are searched, not only top-level ones, so a table left inside another widget is
    // counted too.
    for (QWidget *w : QApplication::allWidgets()) {
        if (qobject_cast<QDialog *>(w) || qobject_cast<QTableWidget *>(w))
            names << testsupport::nameOf(w);
    }
    return names;
}

void TestPickers::dialogAndTable_data()
{
    QTest::addColumn<bool>("icons");
    QTest::addRow("room pictures") << false;
    QTest::addRow("device icons") << true;
}

void TestPickers::dialogAndTable()
{
    QFETCH(bool, icons);
    const Picker picker = pickerFor(icons);
    QDialog *dialog = open(icons);
    QVERIFY2(dialog, "no picker shown");
    // The dialog must be the active modal widget, so the main window cannot be used while it is
    // open.
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Seleccionar imagen"));
    // Minimum and maximum sizes are equal, so the dialog's size is fixed.
    QCOMPARE(dialog->minimumSize(), picker.size);
    QCOMPARE(dialog->maximumSize(), picker.size);
    QVERIFY(dialog->isModal());
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowTitleHint));
    // With no system menu and no close, minimise or maximise buttons, only the dialog's own
    // buttons or Escape can close it.
    for (Qt::WindowType hint : { Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                 Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint })
        QVERIFY(!flags.testFlag(hint));
    QCOMPARE(imageOf(dialog->windowIcon(), QSize(64, 64)),
             resourceImage(":/new/resources/Fonts/logo2.png").scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QCOMPARE(dialog->styleSheet(), QStringLiteral("QDialog {background-image: url(:/new/resources/Fonts/texture.png);}"));
    const QWidget *central = window->centralWidget();
    // The position must be what placement::dialogPosition gives for the central widget's global
    // origin and frame size.
    QCOMPARE(dialog->pos(), placement::dialogPosition(central->mapToGlobal(QPoint(0, 0)),
                                                      central->frameGeometry().size(), picker.size));

    auto *table = findWidget<QTableWidget>(dialog, picker.table);
    QCOMPARE(table->rowCount(), picker.rows);
    QCOMPARE(table->columnCount(), picker.columns);
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(table->horizontalHeader()->isHidden() && table->verticalHeader()->isHidden());
    QCOMPARE(table->styleSheet(), QStringLiteral("QTableView {background-image: url(:/new/resources/Fonts/texture.png);}"));
    QCOMPARE(table->iconSize(), QSize(60, 60));
    QVERIFY(!table->showGrid());
    QCOMPARE(table->frameStyle(), int(QFrame::Panel | QFrame::Sunken));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(table->selectedItems().isEmpty());

    for (int k = 0; k < picker.rows * picker.columns; ++k) {
        // Cells are numbered row-major, so k = 7 with seven columns is row 1, column 0.
        const int row = k / picker.columns, column = k % picker.columns;
        QCOMPARE(table->rowHeight(row), 67);
        QCOMPARE(table->columnWidth(column), 67);
        const QTableWidgetItem *item = table->item(row, column);
        QVERIFY2(item, qPrintable(QStringLiteral("no item in cell %1").arg(k)));
        if (k < picker.names.size()) {
            const QString path = picker.imagePath.arg(picker.names.at(k));
            QCOMPARE(item->text(), picker.names.at(k));
            // Each resource is checked to be 96 × 96 first, so the icon comparison at that size is
            // made at native size.
            QCOMPARE(resourceImage(path).size(), QSize(96, 96));
            QCOMPARE(imageOf(item->icon(), QSize(96, 96)), resourceImage(path));
            QVERIFY(item->flags() & Qt::ItemIsEnabled);
        } else {
            QVERIFY(item->text().isEmpty());
            QCOMPARE(item->flags(), Qt::NoItemFlags);
            // An empty cell has no flags at all and shows a fully transparent icon.
            QCOMPARE(imageOf(item->icon(), QSize(32, 32)), resourceImage(":/new/resources/Fonts/fully_transparent.png"));
        }
    }

    auto *save = findWidget<QPushButton>(dialog, picker.save);
    auto *cancel = findWidget<QPushButton>(dialog, picker.cancel);
    QCOMPARE(save->text(), QStringLiteral("Aceptar"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancelar"));
    QVERIFY(!save->isEnabled());
    QVERIFY(cancel->isEnabled());
    // The table above, the two buttons at its right under it.
    QVERIFY(table->geometry().bottom() < save->geometry().top());
    QVERIFY(save->geometry().right() < cancel->geometry().left());
    QVERIFY(cancel->geometry().right() >= table->geometry().right() - 10);
    // Cancelar closes the picker so no dialog outlives the test.
    QTest::mouseClick(cancel, Qt::LeftButton);
}

void TestPickers::enableRule_data()
{
    QTest::addColumn<bool>("icons");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Kitchen is at (0,6), Altaveu, the last filled cell, at (5,5), and dvd at (0,1).
    QTest::addRow("Kitchen") << false << 0 << 6;
    QTest::addRow("Altaveu, last picture") << false << 5 << 5;
    QTest::addRow("dvd") << true << 0 << 1;
}

void TestPickers::enableRule()
{
    QFETCH(bool, icons);
    QFETCH(int, row);
    QFETCH(int, column);
    const Picker picker = pickerFor(icons);
    QDialog *dialog = open(icons);
    QVERIFY(dialog);
    auto *table = findWidget<QTableWidget>(dialog, picker.table);
    auto *save = findWidget<QPushButton>(dialog, picker.save);
    clickCell(table, row, column);
    QVERIFY(save->isEnabled());
    // Clearing the selection by code must also disable Aceptar, not only a click.
    table->clearSelection();
    QVERIFY(!save->isEnabled());
    clickCell(table, row, column);
    QVERIFY(save->isEnabled());
    // A click on the selected cell with Ctrl takes the selection away.
    clickCell(table, row, column, Qt::ControlModifier);
    QVERIFY(!save->isEnabled());
    // Deselecting leaves the picker open.
    QVERIFY(liveDialog(picker.dialog));
    QTest::keyClick(table, Qt::Key_Escape);
}

void TestPickers::waysOut_data()
{
    QTest::addColumn<bool>("icons");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("stored");  // null: nothing stored

    // Kitchen is at (0,6) and Living Room at (1,0) among the rooms. projector is at (1,2) and
    // musica2 at (1,3) among the icons.
    QTest::addRow("room, Aceptar") << false << "Aceptar" << 0 << 6 << "Kitchen";
    QTest::addRow("room, double click") << false << "double click" << 1 << 0 << "Living Room";
    QTest::addRow("room, Cancelar") << false << "Cancelar" << 0 << 6 << QString();
    QTest::addRow("room, Escape") << false << "Escape" << 1 << 0 << QString();
    QTest::addRow("icon, Aceptar") << true << "Aceptar" << 1 << 2 << "projector";
    QTest::addRow("icon, double click") << true << "double click" << 1 << 3 << "musica2";
    QTest::addRow("icon, Cancelar") << true << "Cancelar" << 1 << 2 << QString();
    QTest::addRow("icon, Escape") << true << "Escape" << 0 << 3 << QString();
}

void TestPickers::waysOut()
{
    QFETCH(bool, icons);
    QFETCH(QString, way);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, stored);
    const Picker picker = pickerFor(icons);
    // These are the values init gave the room and the device.
    const QString before = icons ? QStringLiteral("appletv") : QStringLiteral("Garden");
    QDialog *dialog = open(icons);
    QVERIFY(dialog);
    auto *table = findWidget<QTableWidget>(dialog, picker.table);

    if (way == QLatin1String("double click")) {
        doubleClickCell(table, row, column);
    } else {
        clickCell(table, row, column);
        if (way == QLatin1String("Escape"))
            QTest::keyClick(table, Qt::Key_Escape);
        else
            QTest::mouseClick(findWidget<QPushButton>(dialog, way == QLatin1String("Aceptar") ? picker.save : picker.cancel),
                              Qt::LeftButton);
    }

    QVERIFY2(!liveDialog(picker.dialog), "the picker is still open");
    // An empty joined list means no dialog or table outlives the picker.
    QCOMPARE(oneLine(livePickerParts()), QString());
    // A null stored value means the value from before must remain.
    const QString expected = stored.isNull() ? before : stored;
    const QList<testsupport::SavedHouse::Room> saved = testsupport::savedHouse().written;
    // Both rooms are written, so the second one can be checked as untouched.
    QCOMPARE(saved.size(), 2);
    if (icons) {
        // The chosen icon lands on the device in the model and as its "image" in the saved copy.
        QCOMPARE(house.at(0).devices.at(0).icon, expected);
        QCOMPARE(saved.at(0).devices.value(0).value("image"), expected);
        // The icon row belongs to the device panel; once it has one, it shows the choice.
        if (auto *label = window->findChild<QLabel *>("mmIconLabel"); label && !stored.isNull()) {
            const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown, resourceImage(picker.imagePath.arg(stored))
                                .scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        // Picking an icon must leave the room's own picture alone.
        QCOMPARE(saved.at(0).values.value("image"), QStringLiteral("Garden"));
    } else {
        QCOMPARE(house.at(0).image, expected);
        QCOMPARE(saved.at(0).values.value("image"), expected);
        auto *preview = findWidget<QPushButton>(window, "previewButton");
        // The preview shows the picture of whichever value is now in force.
        QCOMPARE(imageOf(preview->icon(), QSize(96, 96)), resourceImage(picker.imagePath.arg(expected)));
        // The colour half stays; the tree keeps the room's name.
        QVERIFY(preview->styleSheet().contains("GreenBIG.png"));
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Salón"));
        // Picking a room picture must leave the device's icon alone.
        QCOMPARE(saved.at(0).devices.at(0).value("image"), QStringLiteral("appletv"));
    }
    // The second room's picture is unchanged by any choice.
    QCOMPARE(saved.at(1).values.value("image"), QStringLiteral("Bathroom"));
}

void TestPickers::emptyCellIsInert()
{
    // The QPointer becomes null if the dialog is deleted, so the comparison with the live dialog
    // would catch that.
    const QPointer<QDialog> dialog = open(false);
    QVERIFY(dialog);
    auto *table = findWidget<QTableWidget>(dialog, "imageTable");
    // (5,6) is the only empty cell of the room table.
    clickCell(table, 5, 6);
    QVERIFY(table->selectedItems().isEmpty());
    QVERIFY(!findWidget<QPushButton>(dialog, "saveimageButton")->isEnabled());
    // A double click on the empty cell must neither close the picker nor store anything.
    doubleClickCell(table, 5, 6);
    QDialog *shown = liveDialog("imageDialog");
    QVERIFY2(shown && shown == dialog, "the picker closed");
    QCOMPARE(house.at(0).image, QStringLiteral("Garden"));
    QTest::mouseClick(findWidget<QPushButton>(dialog, "cancelimageButton"), Qt::LeftButton);
    QCOMPARE(oneLine(livePickerParts()), QString());
}

void TestPickers::opensWithNoCellSelected_data()
{
    QTest::addColumn<bool>("icons");
    QTest::addRow("room pictures") << false;
    QTest::addRow("device icons") << true;
}

void TestPickers::opensWithNoCellSelected()
{
    QFETCH(bool, icons);
    const Picker picker = pickerFor(icons);
    // Whatever the room or device holds, and whatever the last opening chose.
    for (int opening = 0; opening < 2; ++opening) {
        QDialog *dialog = open(icons);
        QVERIFY(dialog);
        auto *table = findWidget<QTableWidget>(dialog, picker.table);
        QVERIFY(table->selectedItems().isEmpty());
        QVERIFY(!findWidget<QPushButton>(dialog, picker.save)->isEnabled());
        doubleClickCell(table, 0, 2);
        QVERIFY(!liveDialog(picker.dialog));
    }
    // The cell at (0,2) holds "Double Bedroom" among rooms and "video" among icons.
    QCOMPARE(icons ? house.at(0).devices.at(0).icon : house.at(0).image, picker.names.at(2));
}

void TestPickers::doubleClickThatClearsTheSelection()
{
    QDialog *dialog = open(false);
    QVERIFY(dialog);
    auto *table = findWidget<QTableWidget>(dialog, "imageTable");
    clickCell(table, 0, 6);
    // Ctrl on the selected cell deselects it, then the double click lands.
    doubleClickCell(table, 0, 6, Qt::ControlModifier);
    // The picker closes, but with the selection gone it stores nothing, so the picture stays
    // Garden.
    QVERIFY(!liveDialog("imageDialog"));
    QCOMPARE(house.at(0).image, QStringLiteral("Garden"));
}

void TestPickers::staleSelection_data()
{
    QTest::addColumn<bool>("icons");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("device");
    QTest::addRow("room picture, no room") << false << -1 << -1;
    // With two rooms, room 2 is one past the last index. In the next rows, device 2 and room 5 are
    // past the end in the same way.
    QTest::addRow("room picture, room past the end") << false << 2 << -1;
    QTest::addRow("icon, no device") << true << 0 << -1;
    QTest::addRow("icon, device past the end") << true << 0 << 2;
    QTest::addRow("icon, room past the end") << true << 5 << 0;
}

void TestPickers::staleSelection()
{
    QFETCH(bool, icons);
    QFETCH(int, room);
    QFETCH(int, device);
    const Picker picker = pickerFor(icons);
    // With no picker ever opened, the store slots have nothing to store.
    QVERIFY(testsupport::callSlot(window, icons ? "on_mm_saveimageButton_clicked" : "on_saveimageButton_clicked"));
    QVERIFY(testsupport::callSlot(window, icons ? "on_mm_imageTable_itemSelectionChanged" : "on_imageTable_itemSelectionChanged"));
    const QList<room_type> before = house;
    QDialog *dialog = open(icons);
    QVERIFY(dialog);
    clickCell(findWidget<QTableWidget>(dialog, picker.table), 0, 1);
    // After a cell is chosen, the current room and device are pointed at nothing or past the end,
    // so Aceptar must close the picker and change no room.
    currentRoom = room;
    currentDevice = device;
    QTest::mouseClick(findWidget<QPushButton>(dialog, picker.save), Qt::LeftButton);
    QVERIFY(!liveDialog(picker.dialog));
    QVERIFY(house == before);
}

void TestPickers::nothingLeftAfterManyOpenings()
{
    const QStringList ways = { "Aceptar", "Cancelar", "Escape", "double click" };
    for (int round = 0; round < 24; ++round) {
        // Rounds alternate between the two pickers, and the way out changes every second round.
        // Rounds 0–1 use Aceptar, 2–3 Cancelar, 4–5 Escape and 6–7 double click, so over 24 rounds
        // each picker meets each way three times.
        const bool icons = round % 2;
        const Picker picker = pickerFor(icons);
        QDialog *dialog = open(icons);
        QVERIFY(dialog);
        auto *table = findWidget<QTableWidget>(dialog, picker.table);
        const QString way = ways.at((round / 2) % ways.size());
        if (way == QLatin1String("double click")) {
            // The column varies as the round modulo the table's width, so different cells of row 1
            // are used.
            doubleClickCell(table, 1, round % picker.columns);
        } else {
            clickCell(table, 1, round % picker.columns);
            if (way == QLatin1String("Escape"))
                QTest::keyClick(table, Qt::Key_Escape);
            else
                QTest::mouseClick(findWidget<QPushButton>(dialog, way == QLatin1String("Aceptar") ? picker.save : picker.cancel),
                                  Qt::LeftButton);
        }
        // After every round, nothing from either picker may remain.
        QCOMPARE(oneLine(livePickerParts()), QString());
    }
    // The members refer to nothing once their dialog is gone.
    const QList<room_type> before = house;
    for (const char *slot : { "on_saveimageButton_clicked", "on_imageTable_itemSelectionChanged",
                              "on_mm_saveimageButton_clicked", "on_mm_imageTable_itemSelectionChanged" })
        QVERIFY(testsupport::callSlot(window, slot));
    // The four slots called after every dialog is gone must leave the house unchanged.
    QVERIFY(house == before);
}

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
