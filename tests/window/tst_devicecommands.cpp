// Device commands: "Añadi&r" and "E&liminar".
#include "model/catalogue.h"
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using testsupport::makeRoom;
using testsupport::outline;

// Each test runs on a freshly opened window that holds the fixture house from init, and cleanup
// closes it. The window, tree, house and currentRoom used here are not declared in this class.
class TestDeviceCommands : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addDevice_data();
    void addDevice();
    void newDevice();
    void newDeviceInEnglish();
    void deleteDevices_data();
    void deleteDevices();

private:
    // Clicks the named button with the mouse, so the command runs through the button's click as a
    // user's would. button finds the button by object name inside the window.
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QPushButton *button(const char *name) const { return testsupport::findWidget<QPushButton>(window, name); }
    // Paths are "room" or "room/device" indices in the order the tree reports its selection. The
    // data tables below depend on that order.
    QStringList selectedPaths() const { return testsupport::selectedPaths(tree); }

};

// There is one string per room, as "Room: device, device". The name counters follow the device
// counts, so the next device added to Salón is "Dispositivo 3", to Cocina "Dispositivo 2", to
// Garaje "Dispositivo 1" and to Estudio "Dispositivo 5".
static const QStringList fixture = { "Salón: Techo, Lámpara", "Cocina: Campana", "Garaje:",
                                     "Estudio: Dispositivo 1, Dispositivo 2, Dispositivo 3, Dispositivo 4" };

void TestDeviceCommands::init()
{
    // A failed open ends init, and with it the test row, before loadHouse could reach a window
    // that is not there.
    QVERIFY(openWindow());
    // The name counters follow the device counts, as after an import.
    testsupport::loadHouse(window, { makeRoom("Salón", { "Techo", "Lámpara" }), makeRoom("Cocina", { "Campana" }),
                                     makeRoom("Garaje"),
                                     makeRoom("Estudio", { "Dispositivo 1", "Dispositivo 2", "Dispositivo 3",
                                                           "Dispositivo 4" }) });
    // Clearing the selection lets each row start from exactly the selection its data names. The
    // outline check then proves the load produced the fixture.
    tree->clearSelection();
    QCOMPARE(outline(house), fixture);
}

void TestDeviceCommands::cleanup()
{
    closeWindow();
}

// A selected device stands for its room, and a room reached twice gets two devices. "selected" is
// the new device of the room the tree reported last, and "expanded" lists the top-level rows open
// afterwards. For "two rooms" {0, 2}, Salón gets Dispositivo 3, Garaje gets Dispositivo 1, and 2/0
// ends selected; the reversed order selects 0/2.
void TestDeviceCommands::addDevice_data()
{
    QTest::addColumn<QStringList>("selection");  // in the order the tree reports it
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("expanded");

    const QString estudio = fixture.at(3);
    QTest::addRow("nothing selected") << QStringList{} << fixture << QStringList{} << QStringList{};
    QTest::addRow("a room without devices")
        << QStringList{ "2" } << QStringList{ fixture.at(0), fixture.at(1), "Garaje: Dispositivo 1", estudio }
        << QStringList{ "2/0" } << QStringList{ "2" };
    QTest::addRow("two rooms")
        << QStringList{ "0", "2" }
        << QStringList{ "Salón: Techo, Lámpara, Dispositivo 3", fixture.at(1), "Garaje: Dispositivo 1", estudio }
        << QStringList{ "2/0" } << QStringList{ "0", "2" };
    QTest::addRow("two rooms, the other order")
        << QStringList{ "2", "0" }
        << QStringList{ "Salón: Techo, Lámpara, Dispositivo 3", fixture.at(1), "Garaje: Dispositivo 1", estudio }
        << QStringList{ "0/2" } << QStringList{ "0", "2" };
    // Only the tree opens a closed room, to show the new current item in it.
    QTest::addRow("devices of two rooms: the command opens neither")
        << QStringList{ "3/2", "1/0" }
        << QStringList{ fixture.at(0), "Cocina: Campana, Dispositivo 2", fixture.at(2), estudio + ", Dispositivo 5" }
        << QStringList{ "1/1" } << QStringList{ "1" };
    // Room 1 is reached twice, once by itself and once through 1/0. Cocina therefore gets
    // Dispositivo 2 and Dispositivo 3, and the second of them, 1/2, ends selected.
    QTest::addRow("a room and one of its devices")
        << QStringList{ "1", "1/0" }
        << QStringList{ fixture.at(0), "Cocina: Campana, Dispositivo 2, Dispositivo 3", fixture.at(2), estudio }
        << QStringList{ "1/2" } << QStringList{ "1" };
}

void TestDeviceCommands::addDevice()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, after);
    testsupport::selectItems(tree, selection);
    // Confirms that selectItems produced the order the row names, since the last reported item
    // decides where the selection goes.
    QCOMPARE(selectedPaths(), selection);
    click("adddevButton");

    QCOMPARE(outline(house), after);
    // The same outline must come back through testsupport::savedHouse, so the command reaches what
    // is saved and not only the model.
    QCOMPARE(outline(testsupport::savedHouse().rooms), after);
    QTEST(selectedPaths(), "selected");
    QStringList expanded;
    // Collects the indices of the expanded top-level rooms as strings, so they compare directly
    // with the "expanded" column.
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        if (tree->topLevelItem(r)->isExpanded())
            expanded << QString::number(r);
    }
    QTEST(expanded, "expanded");
    // An empty string from testsupport::windowMismatch is the expected result after the command.
    QCOMPARE(testsupport::windowMismatch(window), QString());
}

// Garaje, row 2, has no devices, so its first device takes counter 1. The fixture holds 2 + 1 + 0
// + 4 = 7 devices, so the count label reads 8 after the addition.
void TestDeviceCommands::newDevice()
{
    testsupport::selectItems(tree, { "2" });
    click("adddevButton");
    dev_type expected;
    expected.name = QStringLiteral("Dispositivo 1");
    expected.type = QStringLiteral("Luz simple");
    expected.family = QStringLiteral("Luces");
    expected.icon = QStringLiteral("appletv");
    expected.mm[2] = QStringLiteral("1");
    QCOMPARE(house.at(2).devices.size(), 1);
    // expected starts default-constructed, so every field not set above must hold its default as
    // far as dev_type's operator== compares.
    QVERIFY(house.at(2).devices.at(0) == expected);
    QCOMPARE(house.at(2).numDev, 1);
    // Both counters move together from 0 to 1.
    QCOMPARE(house.at(2).devNameCounter, 1);
    QCOMPARE(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), QStringLiteral("8 dispositivos"));
}

void TestDeviceCommands::newDeviceInEnglish()
{
    // The guard removes and deletes the translator even when a check below ends the test early, so
    // the following tests run untranslated.
    QTranslator *english = testsupport::installEnglish();
    QVERIFY(english);
    auto restore = qScopeGuard([english] {
        QCoreApplication::removeTranslator(english);
        delete english;
    });
    // A room is added first, so the device lands in the fifth room, index 4, with English default
    // names.
    click("addroomButton");
    click("adddevButton");
    const room_type &room = house.last();
    QCOMPARE(room.name, QStringLiteral("Room 5"));
    QCOMPARE(room.devices.value(0).name, QStringLiteral("Device 1"));
    // The type is checked against the catalogue's own names rather than a literal, and the check
    // after the family proves it is not the Spanish name.
    QCOMPARE(room.devices.value(0).type, catalogue::typeName(catalogue::Light));
    QCOMPARE(room.devices.value(0).family, catalogue::familyName(catalogue::Lights));
    QVERIFY(room.devices.value(0).type != QLatin1String("Luz simple"));
    // The writer knows the translated type: the file says "light".
    QCOMPARE(catalogue::selectPlistDevType(room.devices.value(0).type), QStringLiteral("light"));
    // The fifth saved room holds the same translated type.
    QCOMPARE(testsupport::savedHouse().rooms.value(4).devices.value(0).type, catalogue::typeName(catalogue::Light));
}

// "duplicate" says whether replicateRoomButton is enabled after the deletion. An empty "nextAdded"
// skips the follow-up addition.
void TestDeviceCommands::deleteDevices_data()
{
    QTest::addColumn<QStringList>("selection");  // in the order the tree reports it
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<QString>("nextAdded");  // by "Añadi&r" on the item then current

    // Deleting never lowers a room's counter. Estudio keeps 4, so the next device is Dispositivo 5
    // even though only three devices remain.
    QTest::addRow("the second of four")
        << QStringList{ "3/1" }
        << QStringList{ fixture.at(0), fixture.at(1), fixture.at(2), "Estudio: Dispositivo 1, Dispositivo 3, Dispositivo 4" }
        << QStringList{ "3/2" } << false << "Dispositivo 5";
    // Cocina empties but keeps counter 1, so its next addition is Dispositivo 2.
    QTest::addRow("the only device of a room: the room becomes current")
        << QStringList{ "1/0" } << QStringList{ fixture.at(0), "Cocina:", fixture.at(2), fixture.at(3) }
        << QStringList{ "1" } << true << "Dispositivo 2";
    QTest::addRow("two of one room, the later first")
        << QStringList{ "3/3", "3/0" }
        << QStringList{ fixture.at(0), fixture.at(1), fixture.at(2), "Estudio: Dispositivo 2, Dispositivo 3" }
        << QStringList{ "3/1" } << false << "Dispositivo 5";
    // Salón's counter of 2 gives Dispositivo 3 next. The selection lands on 0/0, which now holds
    // Lámpara.
    QTest::addRow("devices of two rooms: the last one's room decides")
        << QStringList{ "3/0", "0/0" }
        << QStringList{ "Salón: Lámpara", fixture.at(1), fixture.at(2),
                        "Estudio: Dispositivo 2, Dispositivo 3, Dispositivo 4" }
        << QStringList{ "0/0" } << false << "Dispositivo 3";
    // The last of the runs during the deletion sees the room alone selected.
    QTest::addRow("a room among them stays")
        << QStringList{ "1", "0/0" } << QStringList{ "Salón: Lámpara", fixture.at(1), fixture.at(2), fixture.at(3) }
        << QStringList{ "0/0" } << true << "Dispositivo 3";
    // With only rooms selected, the command deletes nothing and leaves the selection as it was.
    QTest::addRow("rooms only: nothing goes, the selection stays")
        << QStringList{ "0", "1" } << fixture << QStringList{ "0", "1" } << false << QString();
    QTest::addRow("nothing selected") << QStringList{} << fixture << QStringList{} << false << QString();
}

void TestDeviceCommands::deleteDevices()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, after);
    QFETCH(QString, nextAdded);
    testsupport::selectItems(tree, selection);
    QCOMPARE(selectedPaths(), selection);
    click("deldevButton");

    QCOMPARE(outline(house), after);
    QCOMPARE(outline(testsupport::savedHouse().rooms), after);
    QTEST(selectedPaths(), "selected");
    QTEST(button("replicateRoomButton")->isEnabled(), "duplicate");
    QCOMPARE(testsupport::windowMismatch(window), QString());

    if (!nextAdded.isEmpty()) {
        // The current room is read before the click, because that is where the follow-up addition
        // must land and where its last device must carry the expected name.
        const int room = currentRoom;
        click("adddevButton");
        QCOMPARE(house.at(room).devices.constLast().name, nextAdded);
        QCOMPARE(testsupport::windowMismatch(window), QString());
    }
}

QTEST_MAIN(TestDeviceCommands)
#include "tst_devicecommands.moc"
