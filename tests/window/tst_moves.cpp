// "&Subir" and "&Bajar": rooms and devices change places in model and tree.
#include "model/project.h"
#include "support/samplehouse.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using testsupport::outline;

// TestMoves presses the up and down buttons on a three-room house and checks the model, the saved
// copy, the tree selection, the expansion state and keyboard focus after each move.
class TestMoves : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void moves_data();
    void moves();
    void movedItemStaysInView();
    void keyboardStaysWithTheMovedItem_data();
    void keyboardStaysWithTheMovedItem();

private:
    QPushButton *button(const QString &name) const { return testsupport::findWidget<QPushButton>(window, name); }

};

// Outline form, one string per room: the room name, a colon, then its device names. R3 has no
// devices.
static const QStringList fixture = { "R1: A, B, C", "R2: D", "R3:" };

void TestMoves::init()
{
    QVERIFY(openWindow());
    // Devices whose every field differs, so a record that does not travel
    // whole shows.
    QList<room_type> rooms = sampleHouse(3, 0);
    const QList<QStringList> names = { { "A", "B", "C" }, { "D" }, {} };
    for (int r = 0; r < 3; ++r) {
        rooms[r].name = QStringLiteral("R%1").arg(r + 1);
        for (const QString &name : names.at(r)) {
            // The type and the second argument both grow with position and name. A in R1 gets (0,
            // 65), B gets (7, 66), C gets (14, 67) and D in R2 gets (1, 78), so no two devices
            // share values.
            dev_type device = sampleDevice(catalogue::DevType(rooms[r].devices.size() * 7 + r), r * 10 + name.at(0).unicode());
            device.name = name;
            rooms[r].devices << device;
        }
        // Both counters match the number of devices actually added.
        rooms[r].numDev = rooms[r].devNameCounter = int(rooms[r].devices.size());
    }
    testsupport::loadHouse(window, rooms);
    tree->expandAll();
    // Every room is open except R2, so a move that reset expansion would show in the last check of
    // moves.
    tree->topLevelItem(1)->setExpanded(false);
    // Tests start with nothing selected.
    tree->clearSelection();
    QCOMPARE(outline(house), fixture);
}

void TestMoves::cleanup()
{
    closeWindow();
}

void TestMoves::moves_data()
{
    QTest::addColumn<QString>("item");        // selected after its room, so "&Duplicar" is on
    QTest::addColumn<bool>("clicked");        // made current as a click does, or only selected
    QTest::addColumn<QStringList>("clicks");  // "up" or "down"
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("duplicate");

    struct Case { const char *name, *item; QStringList clicks, after; const char *selected; bool duplicate; };
    // Paths read room/device. "B down" takes 0/1 to 0/2, giving "A, C, B". "R3 up, then up again"
    // moves R3 from 2 to 1 and then to 0.
    const Case cases[] = {
        { "B down", "0/1", { "down" }, { "R1: A, C, B", "R2: D", "R3:" }, "0/2", false },
        { "C up twice", "0/2", { "up", "up" }, { "R1: C, A, B", "R2: D", "R3:" }, "0/0", false },
        { "R1 down", "0", { "down" }, { "R2: D", "R1: A, B, C", "R3:" }, "1", true },
        { "R3 up, then up again", "2", { "up", "up" }, { "R3:", "R1: A, B, C", "R2: D" }, "0", true },
        // The buttons are off there; the slots change nothing all the same.
        { "first device up", "0/0", { "up" }, fixture, "0/0", true },
        { "last device down", "0/2", { "down" }, fixture, "0/2", true },
        { "only device up", "1/0", { "up" }, fixture, "1/0", true },
        { "last room down", "2", { "down" }, fixture, "2", true },
    };
    // Each case runs twice, once with the item made current as a click does and once only selected
    // by code.
    for (const Case &c : cases) {
        for (bool clicked : { true, false }) {
            QTest::addRow("%s, %s", c.name, clicked ? "clicked" : "selected by code")
                << c.item << clicked << c.clicks << c.after << c.selected << c.duplicate;
        }
    }
}

void TestMoves::moves()
{
    QFETCH(QString, item);
    QFETCH(bool, clicked);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, after);
    // The room is selected first, as the item column requires. A clicked row then makes the item
    // current, while a coded row only selects it.
    testsupport::selectItems(tree, { item.section('/', 0, 0) });
    if (clicked)
        tree->setCurrentItem(testsupport::itemAt(tree, item));
    else
        testsupport::selectItems(tree, { item });
    // Expansion is stored by room name, because rooms change index during the moves.
    QHash<QString, bool> open;
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
        open.insert(tree->topLevelItem(r)->text(0), tree->topLevelItem(r)->isExpanded());
    // Every device record is collected so the moved devices can be found again whole.
    QList<dev_type> records;
    for (const room_type &room : std::as_const(house))
        records += room.devices;
    const QString count = testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text();

    for (const QString &direction : std::as_const(clicks)) {
        // The button's object name is the direction plus "Button", as in "upButton".
        QPushButton *move = button(direction + QLatin1String("Button"));
        // A disabled button cannot be clicked, so its slot is called directly. The slot must then
        // refuse the move by itself.
        if (move->isEnabled())
            QTest::mouseClick(move, Qt::LeftButton);
        else
            testsupport::callSlot(window, direction == QLatin1String("up") ? "on_upButton_clicked" : "on_downButton_clicked");
        // Window consistency is checked after every single step, not only at the end.
        QCOMPARE(testsupport::windowMismatch(window), QString());
    }

    QCOMPARE(outline(house), after);
    // The saved copy must follow the same order as the model.
    QCOMPARE(outline(testsupport::savedHouse().rooms), after);
    QTEST(testsupport::pathOf(tree->selectedItems().value(0)), "selected");
    QCOMPARE(tree->selectedItems().size(), 1);
    QTEST(button("replicateRoomButton")->isEnabled(), "duplicate");
    // Moves change order only, so the device count label must not change.
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), count);
    // Every record is where its name is, with all its values.
    for (const room_type &room : std::as_const(house)) {
        for (const dev_type &device : room.devices)
            QVERIFY2(records.contains(device), qPrintable(device.name));
    }
    QCOMPARE(numRooms, 3);
    QCOMPARE(roomNameCounter, 3);
    // A move makes the moved item current, as a click would have.
    if (clicked || after != fixture)
        QCOMPARE(testsupport::pathOf(tree->currentItem()), testsupport::pathOf(tree->selectedItems().value(0)));
    // Rooms stay open or closed as they were.
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
        QCOMPARE(tree->topLevelItem(r)->isExpanded(), open.value(tree->topLevelItem(r)->text(0)));
}

void TestMoves::movedItemStaysInView()
{
    QList<room_type> rooms;
    for (int r = 0; r < 80; ++r)
        rooms << testsupport::makeRoom(QStringLiteral("Habitación %1").arg(r + 1));
    // The house is emptied first, so only the 80 new rooms are in the tree.
    testsupport::callSlot(window, "deleteAll");
    testsupport::loadHouse(window, rooms);
    tree->setCurrentItem(tree->topLevelItem(0));
    QCoreApplication::processEvents();
    // Sixty moves down take the first room from index 0 to index 60.
    for (int i = 0; i < 60; ++i)
        QTest::mouseClick(button("downButton"), Qt::LeftButton);
    // Pending events are processed so the view has scrolled before the rectangle is checked.
    QCoreApplication::processEvents();
    QTreeWidgetItem *moved = tree->topLevelItem(60);
    QCOMPARE(moved->text(0), QStringLiteral("Habitación 1"));
    QCOMPARE(tree->currentItem(), moved);
    // The moved row must lie wholly inside the viewport, so the tree must have scrolled along with
    // it.
    QVERIFY(tree->viewport()->rect().contains(tree->visualItemRect(moved)));
    QCOMPARE(testsupport::windowMismatch(window), QString());
}

// Pressed from the keyboard until the item reaches the end of its list, the
// button disables itself; the keyboard then stays with the moved item in the
// tree, and a further Space neither moves it back nor adds a room.
void TestMoves::keyboardStaysWithTheMovedItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("focus");  // where the keyboard is after the first press
    // At index 0 the up button disables itself, so focus moves to the tree.
    QTest::addRow("device to the top") << "0/1" << "upButton" << QStringList{ "R1: B, A, C", "R2: D", "R3:" } << "houseTree";
    QTest::addRow("room to the end") << "1" << "downButton" << QStringList{ "R1: A, B, C", "R3:", "R2: D" } << "houseTree";
    // R3 moves from index 2 to 1, where up is still possible, so the button keeps the focus.
    QTest::addRow("room in the middle") << "2" << "upButton" << QStringList{ "R1: A, B, C", "R3:", "R2: D" } << "upButton";
}

void TestMoves::keyboardStaysWithTheMovedItem()
{
    QFETCH(QString, item);
    QFETCH(QString, buttonName);
    QFETCH(QStringList, after);
    QFETCH(QString, focus);
    // Focus is only given to widgets in an active window, so the window is activated and waited
    // for first.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    tree->setCurrentItem(testsupport::itemAt(tree, item));
    QPushButton *pressed = button(buttonName);
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Space);
    QCOMPARE(outline(house), after);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    if (focus == u"houseTree") {
        // Space in the tree must neither press the button again nor add a room, so the outline
        // stays as it is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(outline(house), after);
    }
    QCOMPARE(testsupport::windowMismatch(window), QString());
}

QTEST_MAIN(TestMoves)
#include "tst_moves.moc"
