// Room commands: "&Añadir", "&Eliminar", "&Duplicar".
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using testsupport::makeRoom;
using testsupport::oneLine;
using testsupport::outline;

// Each test function, and each data row of a data-driven one, gets a fresh window from init
// holding the four-room fixture with nothing selected, and cleanup closes that window afterwards.
class TestRoomCommands : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roomNames_data();
    void roomNames();
    void newRoom();
    void deleteRooms_data();
    void deleteRooms();
    void deleteLastRooms_data();
    void deleteLastRooms();
    void deleteWithNothingSelected();
    void duplicate_data();
    void duplicate();

private:
    // Sends one left click to the push button with the given object name, so each command runs
    // through its button as a user would trigger it.
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QPushButton *button(const char *name) const { return testsupport::findWidget<QPushButton>(window, name); }
    // Text of the label named infoHintLabel; deleteLastRooms uses it to check the hint shown once
    // the project has no rooms left.
    QString hint() const { return testsupport::findWidget<QLabel>(window, "infoHintLabel")->text(); }
    // Tree selection as path strings, "r" for a room and "r/d" for a device of room r, the same
    // form the data tables use.
    QStringList selectedPaths() const { return testsupport::selectedPaths(tree); }

};

// A fresh list on every call, so deleteLastRooms can load just a prefix with mid. The four rooms
// hold 2, 1, 0 and 1 devices, so the fixture has 4 devices in all.
static QList<room_type> fixtureRooms()
{
    return { makeRoom("Salón", { "Techo", "Lámpara" }), makeRoom("Cocina", { "Campana" }), makeRoom("Garaje"),
             makeRoom("Baño", { "Espejo" }) };
}
// Expected outline of fixtureRooms: one "name: devices" string per room. Rows that delete nothing
// reuse it as the expected result.
static const QStringList fixture = { "Salón: Techo, Lámpara", "Cocina: Campana", "Garaje:", "Baño: Espejo" };

void TestRoomCommands::init()
{
    QVERIFY(openWindow());
    testsupport::loadHouse(window, fixtureRooms());
    // Nothing selected, so the first selectItems call in a test alone decides what is selected and
    // current.
    tree->clearSelection();
    // Confirms the load before any test relies on the fixture's order.
    QCOMPARE(outline(house), fixture);
}

void TestRoomCommands::cleanup()
{
    closeWindow();
}

void TestRoomCommands::roomNames_data()
{
    // Steps: "add", or "delete" followed by the rows to select.
    QTest::addColumn<bool>("startEmpty");
    // An entry of "delete 0 1 2" selects rooms 0, 1 and 2 and then clicks the delete button.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("names");
    QTest::addRow("three on an empty project")
        << true << QStringList{ "add", "add", "add" }
        << QStringList{ "Habitación 1", "Habitación 2", "Habitación 3" };
    // Three adds take numbers 1 to 3. Deleting all three leaves the counter at 3, so the next add
    // is named Habitación 4.
    QTest::addRow("deleting all does not reuse numbers")
        << true << QStringList{ "add", "add", "add", "delete 0 1 2", "add" } << QStringList{ "Habitación 4" };
    // Deleting room 1 leaves Habitación 1 and 3. The next add is named 4 although only two rooms
    // remain, because the number comes from the name counter.
    QTest::addRow("after the counter, not the room count")
        << true << QStringList{ "add", "add", "add", "delete 1", "add" }
        << QStringList{ "Habitación 1", "Habitación 3", "Habitación 4" };
    // A loaded file of four rooms puts the counter at 4, so the first add is named Habitación 5.
    QTest::addRow("after a file of four rooms")
        << false << QStringList{ "add" } << QStringList{ "Salón", "Cocina", "Garaje", "Baño", "Habitación 5" };
}

void TestRoomCommands::roomNames()
{
    QFETCH(bool, startEmpty);
    QFETCH(QStringList, steps);
    // Empties the project through the window's own slots, called by name, before any step runs.
    if (startEmpty) {
        testsupport::callSlot(window, "deleteAll");
        testsupport::callSlot(window, "refresh_numDev");
    }
    for (const QString &step : std::as_const(steps)) {
        if (step == QLatin1String("add")) {
            click("addroomButton");
            // The new room is the only selected item, in the room editor.
            QCOMPARE(selectedPaths(), QStringList{ QString::number(numRooms - 1) });
        } else {
            // "delete 0 1 2".split(' ').mid(1) drops the word and leaves {"0", "1", "2"}.
            testsupport::selectItems(tree, step.split(' ').mid(1));
            click("delroomButton");
        }
        // An empty mismatch string means the window still agrees with the model after this step.
        QCOMPARE(testsupport::windowMismatch(window), QString());
    }
    QStringList names;
    for (const room_type &room : std::as_const(house))
        names << room.name;
    QTEST(names, "names");
}

void TestRoomCommands::newRoom()
{
    click("addroomButton");
    const room_type &room = house.last();
    QCOMPARE(room.name, QStringLiteral("Habitación 5"));
    QCOMPARE(room.color, QStringLiteral("Red"));
    QCOMPARE(room.image, QStringLiteral("Bathroom"));
    QVERIFY(room.pin.isEmpty());
    // Built with no flag; the room editor that shows it stores "0".
    QCOMPARE(room.isSecure, QStringLiteral("0"));
    QCOMPARE(room.numDev, 0);
    QCOMPARE(room.devNameCounter, 0);
    QVERIFY(room.devices.isEmpty());
    // The fixture's four rooms plus the new one. The counter also moves from 4 to 5.
    QCOMPARE(numRooms, 5);
    QCOMPARE(roomNameCounter, 5);
    QCOMPARE(testsupport::windowMismatch(window), QString());
    // The new room is last and current, so it can move up but not down.
    QVERIFY(!button("downButton")->isEnabled());
    QVERIFY(button("upButton")->isEnabled());
}

void TestRoomCommands::deleteRooms_data()
{
    QTest::addColumn<QStringList>("selection");  // in the order the tree reports it
    QTest::addColumn<QStringList>("left");
    // Path of the tree's current item after the delete.
    QTest::addColumn<QString>("current");
    // Whether the duplicate button is enabled afterwards.
    QTest::addColumn<bool>("duplicate");

    // Rooms 0 and 2 go, leaving Cocina at 0 and Baño at 1. The current item becomes Baño's device,
    // now at "1/0".
    QTest::addRow("two rooms")
        << QStringList{ "0", "2" } << QStringList{ "Cocina: Campana", "Baño: Espejo" } << "1/0" << false;
    QTest::addRow("two rooms, the other order")
        << QStringList{ "2", "0" } << QStringList{ "Cocina: Campana", "Baño: Espejo" } << "1/0" << false;
    // Only the selected room goes, even with one of its own devices selected. The device selected
    // in another room stays, and Baño's device, now "2/0", becomes current.
    QTest::addRow("a room with one of its devices, and a device elsewhere")
        << QStringList{ "0", "0/1", "1/0" } << QStringList{ "Cocina: Campana", "Garaje:", "Baño: Espejo" } << "2/0"
        << false;
    QTest::addRow("a device of the room listed before the room")
        << QStringList{ "0/0", "0" } << QStringList{ "Cocina: Campana", "Garaje:", "Baño: Espejo" } << "2/0" << false;
    // Deleting room 3 makes room 2 (Garaje) current. Garaje has no device to take the place, and
    // the duplicate button is enabled.
    QTest::addRow("the last room: the room before it has no devices")
        << QStringList{ "3" } << QStringList{ "Salón: Techo, Lámpara", "Cocina: Campana", "Garaje:" } << "2" << true;
    // The device that becomes current is already the only selected item once
    // the room has gone: the tree reports no change, the detail area must
    // follow all the same.
    QTest::addRow("the new current item was left selected alone")
        << QStringList{ "0", "3/0" } << QStringList{ "Cocina: Campana", "Garaje:", "Baño: Espejo" } << "2/0" << false;
    // With no room selected nothing is removed, and the current item moves to "3/0".
    QTest::addRow("devices only: nothing goes, the selection moves")
        << QStringList{ "0/0", "1/0" } << fixture << "3/0" << false;
    QTest::addRow("only the item that becomes current")
        << QStringList{ "3/0" } << fixture << "3/0" << false;
}

void TestRoomCommands::deleteRooms()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, left);

    testsupport::selectItems(tree, selection);
    // Confirms the tree reports the selection in the listed order, since that order is what these
    // rows test.
    QCOMPARE(selectedPaths(), selection);
    click("delroomButton");

    QCOMPARE(outline(house), left);
    // The delete also writes the project, so the saved rooms must match the model.
    QCOMPARE(outline(testsupport::savedHouse().rooms), left);
    QTEST(testsupport::pathOf(tree->currentItem()), "current");
    // After the delete the current item is the only one selected.
    QCOMPARE(selectedPaths(), QStringList{ testsupport::pathOf(tree->currentItem()) });
    QTEST(button("replicateRoomButton")->isEnabled(), "duplicate");
    QCOMPARE(testsupport::windowMismatch(window), QString());
    // Deleting never lowers the name counter; it stays at the fixture's 4.
    QCOMPARE(roomNameCounter, 4);
}

void TestRoomCommands::deleteLastRooms_data()
{
    // How many rooms, from the front of the fixture, are loaded.
    QTest::addColumn<int>("rooms");  // of the fixture, kept from the start
    QTest::addColumn<QStringList>("selection");
    QTest::addRow("the only room, its editor up") << 1 << QStringList{ "0" };
    QTest::addRow("the only room with its devices, the information panel up")
        << 1 << QStringList{ "0/0", "0", "0/1" };
    QTest::addRow("every room") << 4 << QStringList{ "3", "1", "0", "2" };
}

void TestRoomCommands::deleteLastRooms()
{
    QFETCH(int, rooms);
    QFETCH(QStringList, selection);
    testsupport::callSlot(window, "deleteAll");
    // Replaces the fixture with its first `rooms` rooms. The selection then covers every room that
    // is left.
    testsupport::loadHouse(window, fixtureRooms().mid(0, rooms));
    testsupport::selectItems(tree, selection);
    click("delroomButton");

    QVERIFY(house.isEmpty());
    QCOMPARE(numRooms, 0);
    QCOMPARE(tree->topLevelItemCount(), 0);
    // With no rooms left, both current indices fall back to -1.
    QCOMPARE(currentRoom, -1);
    QCOMPARE(currentDevice, -1);
    QCOMPARE(testsupport::windowMismatch(window), QString());
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), QStringLiteral("0 dispositivos"));
    QCOMPARE(hint(), QStringLiteral("Pulse el botón Añadir para agregar habitacions y dispositivos"));
    QVERIFY(!button("copyButton")->isEnabled());
    // oneLine of an empty outline is the empty string, so the saved project has no rooms either.
    QCOMPARE(oneLine(outline(testsupport::savedHouse().rooms)), QString());
}

void TestRoomCommands::deleteWithNothingSelected()
{
    // A device gone behind the label's back: the command only recounts.
    house[0].devices.removeLast();
    house[0].numDev = 1;
    // Model and tree both lose Lámpara, but the count label still counts the fixture's 4 devices.
    // Nothing is selected when the button is clicked.
    delete tree->topLevelItem(0)->takeChild(1);
    click("delroomButton");
    QCOMPARE(outline(house), QStringList({ "Salón: Techo", "Cocina: Campana", "Garaje:", "Baño: Espejo" }));
    // The fixture's 4 devices minus the removed one.
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), QStringLiteral("3 dispositivos"));
    QCOMPARE(testsupport::windowMismatch(window), QString());
}

void TestRoomCommands::duplicate_data()
{
    // Each path is selected alone in turn, so the last one decides currentRoom, the room that is
    // copied.
    QTest::addColumn<QStringList>("selection");  // one after the other
    QTest::addColumn<QString>("copied");
    QTest::addRow("a room") << QStringList{ "0" } << "Salón: Techo, Lámpara";
    QTest::addRow("a device after its room") << QStringList{ "1", "1/0" } << "Cocina: Campana";
    // Selecting room 0 and then Baño's device makes Baño the source, so the copy is Baño.
    QTest::addRow("a device after another room") << QStringList{ "0", "3/0" } << "Baño: Espejo";
    QTest::addRow("a room without devices") << QStringList{ "2" } << "Garaje:";
}

void TestRoomCommands::duplicate()
{
    QFETCH(QStringList, selection);
    QFETCH(QString, copied);
    // Each path is selected alone, replacing the previous selection.
    for (const QString &path : std::as_const(selection))
        testsupport::selectItems(tree, { path });
    QVERIFY(button("replicateRoomButton")->isEnabled());
    // The source gets non-default field values before copying, so the equality check below shows
    // the copy takes them rather than a new room's defaults.
    const int source = currentRoom;
    house[source].pin = QStringLiteral("1234");
    house[source].isSecure = QStringLiteral("1");
    house[source].color = QStringLiteral("Blue");
    house[source].devNameCounter = 7;
    const int devicesBefore = int(house.at(source).devices.size());
    click("replicateRoomButton");

    QCOMPARE(outline(house), fixture + QStringList{ copied });
    QCOMPARE(outline(testsupport::savedHouse().rooms), fixture + QStringList{ copied });
    QCOMPARE(numRooms, 5);
    // A copy keeps its source's name and uses no new number, so the counter stays at 4.
    QCOMPARE(roomNameCounter, 4);
    QVERIFY(house.last() == house.at(source));
    // The copy is appended at index 4 and becomes current; being last, it cannot move down.
    QCOMPARE(testsupport::pathOf(tree->currentItem()), QStringLiteral("4"));
    QCOMPARE(testsupport::windowMismatch(window), QString());
    QVERIFY(!button("downButton")->isEnabled());
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(),
             QStringLiteral("%1 dispositivos").arg(4 + devicesBefore));

    // The copy's records are its own.
    if (devicesBefore > 0) {
        // Only checked when the source has devices. Renaming the copy's first device must leave
        // the source's device name unchanged.
        const QString sourceName = house.at(source).devices.at(0).name;
        house.last().devices[0].name = QStringLiteral("Otro");
        QCOMPARE(house.at(source).devices.at(0).name, sourceName);
    }
}

QTEST_MAIN(TestRoomCommands)
#include "tst_roomcommands.moc"
