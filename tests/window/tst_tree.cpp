// The house tree: selection handler, panel swaps, device count, rebuild.
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QtTest>

using testsupport::makeRoom;

// Each test runs against the house that init() loads: room 0 with two devices, room 1 with one
// device and room 2 with none. The slots ending in _data supply rows to the slot of the same name.
class TestTree : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void selectionHandler_data();
    void selectionHandler();
    void panelSwaps();
    void deviceCount_data();
    void deviceCount();
    void rebuildFromModel();
    void rebuildWithNoRooms();
    void rebuildTrustsNoCounter();
    void expandAndCollapse();
    void itemWithoutModelCounterpart();

private:
    QTreeWidgetItem *item(const QString &path) const;
    void select(const QStringList &paths) const;
    QList<QWidget *> livePanels() const;
    QPushButton *button(const char *name) const { return testsupport::findWidget<QPushButton>(window, name); }

};

// QtTest calls this before every test function, so each test starts from a fresh hidden window
// with the same three rooms and nothing selected.
void TestTree::init()
{
    openWindow(Showing::Hidden);
    testsupport::loadHouse(window, { makeRoom("Salón", { "Techo", "Lámpara" }),
                                     makeRoom("Cocina", { "Campana" }),
                                     makeRoom("Garaje") });
    // Loading leaves a selection, so it is cleared here; without this, the rows of
    // selectionHandler would not start from an empty "before" state.
    tree->clearSelection();
    testsupport::flushDeferredDeletes();
}

// Runs after every test function, including tests that closed and reopened the window themselves.
void TestTree::cleanup()
{
    closeWindow();
}

// "1" is room 1, "0/1" device 1 of room 0.
QTreeWidgetItem *TestTree::item(const QString &path) const
{
    // Only the first two segments are read, so "0/1/2" is treated as "0/1". The numbers index
    // top-level items and then their children.
    const QStringList parts = path.split('/');
    QTreeWidgetItem *it = tree->topLevelItem(parts.at(0).toInt());
    return parts.size() > 1 ? it->child(parts.at(1).toInt()) : it;
}

void TestTree::select(const QStringList &paths) const
{
    // All paths go into one QItemSelection, which ClearAndSelect applies in a single step,
    // replacing the whole selection. An empty list therefore clears the selection.
    QItemSelection selection;
    for (const QString &path : paths) {
        const QModelIndex index = tree->indexFromItem(item(path));
        selection.select(index, index);
    }
    tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

QList<QWidget *> TestTree::livePanels() const
{
    // Deferred deletes are run first so that a panel already scheduled for deletion is not counted
    // as live. The result lists the matches for each of the three object names, in that order.
    testsupport::flushDeferredDeletes();
    QList<QWidget *> panels;
    for (const char *name : { "infoGroupBox", "roomEditor", "deviceEditor" })
        panels += window->findChildren<QWidget *>(QLatin1String(name));
    return panels;
}

void TestTree::selectionHandler_data()
{
    // The room and device columns are the expected currentRoom and currentDevice, with -1 meaning
    // none. The four bool columns are the expected enabled states of the copy, duplicate, up and
    // down buttons.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");

    const QStringList none;
    // The "before" selection of two devices leaves Copiar enabled even after the selection is
    // cleared and the information panel returns.
    QTest::addRow("nothing after devices keeps Copiar")
        << QStringList{ "0/0", "1/0" } << none << "infoGroupBox" << -1 << -1 << true << false << false << false;
    QTest::addRow("devices of two rooms")
        << none << QStringList{ "0/1", "1/0" } << "infoGroupBox" << -1 << -1 << true << false << false << false;
    // A room mixed with a device gives the information panel with every button disabled, just as a
    // plain device-and-room selection does.
    QTest::addRow("first room with a device")
        << QStringList{ "0/0", "1/0" } << QStringList{ "0", "1/0" } << "infoGroupBox" << -1 << -1 << false << false << false << false;
    QTest::addRow("device then room")
        << none << QStringList{ "1/0", "2" } << "infoGroupBox" << -1 << -1 << false << false << false << false;
    // Room 0 has no room above it, so up is off; room 2 has none below it, so down is off. The
    // middle room has both neighbours.
    QTest::addRow("first room")
        << none << QStringList{ "0" } << "roomEditor" << 0 << -1 << false << true << false << true;
    QTest::addRow("middle room")
        << none << QStringList{ "1" } << "roomEditor" << 1 << -1 << false << true << true << true;
    QTest::addRow("last room")
        << none << QStringList{ "2" } << "roomEditor" << 2 << -1 << false << true << true << false;
    // Duplicar stays enabled from the earlier room selection. Device 1 is the last of room 0's two
    // devices, so up is on and down is off.
    QTest::addRow("device after a room keeps Duplicar")
        << QStringList{ "2" } << QStringList{ "0/1" } << "deviceEditor" << 0 << 1 << true << true << true << false;
    QTest::addRow("first device")
        << none << QStringList{ "0/0" } << "deviceEditor" << 0 << 0 << true << false << false << true;
    // Room 1 holds a single device, so it can move neither up nor down.
    QTest::addRow("only device of its room")
        << none << QStringList{ "1/0" } << "deviceEditor" << 1 << 0 << true << false << false << false;
}

void TestTree::selectionHandler()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, panel);

    // Two steps are applied, so each row can check state that carries over from one selection to
    // the next.
    select(before);
    select(after);

    QTEST(currentRoom, "room");
    QTEST(currentDevice, "device");
    QTEST(button("copyButton")->isEnabled(), "copy");
    QTEST(button("replicateRoomButton")->isEnabled(), "duplicate");
    QTEST(button("upButton")->isEnabled(), "up");
    QTEST(button("downButton")->isEnabled(), "down");
    const QList<QWidget *> panels = livePanels();
    QCOMPARE(panels.size(), 1);
    QCOMPARE(panels.first()->objectName(), panel);
    // The expected panelMode follows from the panel name: 0 for the device editor, 1 for the room
    // editor and 2 for the information panel.
    QCOMPARE(panelMode, panel == "deviceEditor" ? 0 : panel == "roomEditor" ? 1 : 2);
    // An empty string from modelAndTreeMismatch means the tree still matches the model after both
    // selections.
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
}

void TestTree::panelSwaps()
{
    auto *header = testsupport::findWidget<QLabel>(window, "detailHeaderLabel");

    select({ "0" });
    QWidget *roomPanel = livePanels().value(0);
    QCOMPARE(roomPanel->objectName(), QStringLiteral("roomEditor"));
    QCOMPARE(header->text(), QStringLiteral("Detalles de la habitación"));

    // Another room only refreshes the room panel.
    select({ "1" });
    // Comparing against the same pointer shows that the room editor was reused, not rebuilt.
    QCOMPARE(livePanels(), QList<QWidget *>{ roomPanel });

    select({ "0/0" });
    QWidget *devicePanel = livePanels().value(0);
    QCOMPARE(livePanels().size(), 1);
    QCOMPARE(devicePanel->objectName(), QStringLiteral("deviceEditor"));
    QCOMPARE(header->text(), QStringLiteral("Detalles del dispositivo"));

    // Every device selection builds a new panel; the old one is gone.
    QPointer<QWidget> oldDevicePanel = devicePanel;
    select({ "0/1" });
    QCOMPARE(livePanels().size(), 1);
    QVERIFY(oldDevicePanel.isNull());

    // With nothing selected, exactly one panel remains: the information panel with its generic
    // header and hint.
    tree->clearSelection();
    QCOMPARE(livePanels().size(), 1);
    QCOMPARE(livePanels().first()->objectName(), QStringLiteral("infoGroupBox"));
    QCOMPARE(header->text(), QStringLiteral("Detalles"));
    QCOMPARE(testsupport::findWidget<QLabel>(window, "infoHintLabel")->text(),
             QStringLiteral("Seleccione una habitación o dispositivo para ver sus características"));

    // The information panel already up stays as it is.
    QWidget *info = livePanels().first();
    // A selection of several devices keeps the information panel that is already showing, so the
    // list holds the same widget.
    select({ "0/0", "0/1" });
    QCOMPARE(livePanels(), QList<QWidget *>{ info });
}

void TestTree::deviceCount_data()
{
    // claimedNumDev is written into the room's numDev field. The last row sets it to 7 while the
    // list holds one device, and the label still reads "1 dispositivo", so the text comes from the
    // device list and not from numDev.
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("claimedNumDev");
    QTest::addColumn<QString>("text");
    QTest::addRow("none") << QStringList() << 0 << "0 dispositivos";
    // One device gives the singular form; zero and two devices give the plural.
    QTest::addRow("one") << QStringList{ "a" } << 1 << "1 dispositivo";
    QTest::addRow("two") << QStringList{ "a", "b" } << 2 << "2 dispositivos";
    QTest::addRow("counter out of step") << QStringList{ "a" } << 7 << "1 dispositivo";
}

void TestTree::deviceCount()
{
    QFETCH(QStringList, devices);
    QFETCH(int, claimedNumDev);
    // The window is reopened so that the house can be replaced directly, without init's three
    // rooms.
    closeWindow();
    openWindow(Showing::Hidden);
    room_type room = makeRoom("Salón", devices);
    room.numDev = claimedNumDev;
    // The empty second room adds no devices, so the expected text depends on the first room alone.
    house = { room, makeRoom("Vacía") };
    numRooms = 2;
    // The slot is invoked by name, with no selection, so only the label refresh runs.
    testsupport::callSlot(window, "refresh_numDev");
    QTEST(testsupport::findWidget<QLabel>(window, "deviceCountLabel")->text(), "text");
}

void TestTree::rebuildFromModel()
{
    // init() rebuilt the tree from three rooms: the last one ended selected.
    closeWindow();
    openWindow(Showing::Hidden);
    // Loading two rooms selects the last one (index 1). Up is therefore on and down off, room 0
    // stays collapsed, and exactly one panel is live.
    testsupport::loadHouse(window, { makeRoom("Salón", { "Techo", "Lámpara" }), makeRoom("Garaje") });
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{ tree->topLevelItem(1) });
    QCOMPARE(currentRoom, 1);
    QCOMPARE(panelMode, 1);
    QVERIFY(button("upButton")->isEnabled());
    QVERIFY(!button("downButton")->isEnabled());
    QVERIFY(!tree->topLevelItem(0)->isExpanded());
    QCOMPARE(livePanels().size(), 1);

    closeWindow();
    openWindow(Showing::Hidden);
    // With a single room there is no neighbour, so up and down are both disabled.
    testsupport::loadHouse(window, { makeRoom("Único", { "Techo" }) });
    QVERIFY(!button("upButton")->isEnabled());
    QVERIFY(!button("downButton")->isEnabled());
}

void TestTree::rebuildWithNoRooms()
{
    closeWindow();
    openWindow(Showing::Hidden);
    // An empty house yields no items, the information panel (mode 2) and no current room.
    testsupport::loadHouse(window, {});
    QCOMPARE(tree->topLevelItemCount(), 0);
    QCOMPARE(panelMode, 2);
    QCOMPARE(currentRoom, -1);
}

void TestTree::rebuildTrustsNoCounter()
{
    closeWindow();
    openWindow(Showing::Hidden);
    // numDev is set to 4 and numRooms to 3 while the list holds one room with one device. The
    // rebuilt tree has one item with one child, so it follows the sizes of the lists.
    room_type room = makeRoom("Salón", { "Techo" });
    room.numDev = 4;
    house = { room };
    numRooms = 3;
    testsupport::callSlot(window, "refreshRoomTree");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
}

void TestTree::expandAndCollapse()
{
    QTest::mouseClick(button("expandButton"), Qt::LeftButton);
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
        QVERIFY(tree->topLevelItem(r)->isExpanded() || tree->topLevelItem(r)->childCount() == 0);
    // Room 0 has devices, so this check proves the expand button really acted and the loop did not
    // pass on the childCount clause alone.
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    QTest::mouseClick(button("collapseButton"), Qt::LeftButton);
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
        QVERIFY(!tree->topLevelItem(r)->isExpanded());
}

void TestTree::itemWithoutModelCounterpart()
{
    // Tree and model out of step must not index the model with a bad position.
    auto *stray = new QTreeWidgetItem(tree->topLevelItem(2), QStringList("fantasma"));
    // Making the stray item current must leave no room or device chosen and show the information
    // panel.
    tree->setCurrentItem(stray);
    QCOMPARE(currentRoom, -1);
    QCOMPARE(currentDevice, -1);
    QCOMPARE(panelMode, 2);
}

// Creates the application object and runs every private slot in declaration order, with init and
// cleanup around each test.
QTEST_MAIN(TestTree)
#include "tst_tree.moc"
