#include "morvane.h"

#include "model/project.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// "&Añadir", "&Eliminar" and "&Duplicar" of the options panel's room column,
// and the helpers that all tree commands share.

Morvane::QuietTree::QuietTree(QTreeWidget *tree)
    : tree(tree)
    , signalsWereBlocked(tree->blockSignals(true))
    , updatesWereEnabled(tree->updatesEnabled())
{
    tree->setUpdatesEnabled(false);
}

Morvane::QuietTree::~QuietTree()
{
    tree->setUpdatesEnabled(updatesWereEnabled);
    tree->blockSignals(signalsWereBlocked);
}

void Morvane::showAsCurrent(QTreeWidgetItem *item)
{
    {
        QuietTree quiet(houseTree);
        houseTree->setCurrentItem(item);
    }
    on_houseTree_itemSelectionChanged();
}

QHash<const QTreeWidgetItem *, int> Morvane::roomIndexOfItems() const
{
    QHash<const QTreeWidgetItem *, int> rooms;
    const int count = std::min<qsizetype>(houseTree->topLevelItemCount(), house.size());
    rooms.reserve(count);
    for (int r = 0; r < count; ++r)
        rooms.insert(houseTree->topLevelItem(r), r);
    return rooms;
}

void Morvane::on_addroomButton_clicked()
{
    room_type room;
    room.name = tr("Habitación ") + QString::number(roomNameCounter + 1);
    room.color = QStringLiteral("Red");
    room.image = QStringLiteral("Bathroom");
    room.numDev = 0;
    room.devNameCounter = 0;
    // At the end of the list, where the tree puts its item too, whatever
    // numRooms says.
    house.append(room);
    ++numRooms;
    ++roomNameCounter;
    showAsCurrent(new QTreeWidgetItem(houseTree, QStringList(room.name)));
}

// Deletes the selected rooms, in the order the tree reports them, until the
// house is empty. What it keeps: the selection handler runs once for the
// selection left when the rooms are gone (as the last of the runs that
// taking each one out would cause), then once more for the item made
// current, an item of the last room; an emptied house shows its own hint.
// Those runs leave "&Copiar" as every earlier run would have: the run for
// the new current item sets it, and an emptied house leaves it disabled, as
// a selection holding rooms did.
void Morvane::on_delroomButton_clicked()
{
    const QList<QTreeWidgetItem *> selected = houseTree->selectedItems();
    if (selected.isEmpty()) {
        refresh_numDev();
        return;
    }

    bool removedAny = false;
    bool houseEmptied = false;
    QList<QTreeWidgetItem *> takenOut;

    deletingRooms = 1;
    {
        QuietTree quiet(houseTree);
        // A current item that leaves the tree would make the view move the
        // current index and scroll to it on every removal.
        houseTree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        for (QTreeWidgetItem *item : selected) {
            if (item->parent())
                continue;  // a device: this command deletes no device on its own
            const int i = houseTree->indexOfTopLevelItem(item);
            if (i < 0)
                continue;
            if (i < house.size())
                house.removeAt(i);
            takenOut << houseTree->takeTopLevelItem(i);
            removedAny = true;
            if (--numRooms == 0) {
                houseEmptied = true;
                break;
            }
        }
    }
    // Later entries of the list may have been device items of these rooms:
    // they go only now.
    qDeleteAll(takenOut);

    if (removedAny)
        on_houseTree_itemSelectionChanged();  // still under deletingRooms
    deletingRooms = 0;

    if (houseEmptied) {
        // An empty house shows the hint for an empty house, not the one
        // built while the last room was still there.
        retireShownPanel();
        cleanInfo();
        detailLayout->addWidget(infoGroupBox);
        panelMode = InformationPanel;
    } else {
        // Whatever was deleted, an item of the last room becomes current,
        // and the handler runs for it even when it already was the only
        // selected item.
        const int last = std::min(numRooms, houseTree->topLevelItemCount()) - 1;
        if (QTreeWidgetItem *roomItem = houseTree->topLevelItem(last)) {
            const int devices = roomItem->childCount();
            showAsCurrent(devices > 0 ? roomItem->child(devices - 1) : roomItem);
        }
    }
    refresh_numDev();
}

void Morvane::on_replicateRoomButton_clicked()
{
    if (!currentRoomValid())
        return;
    // A copy first: the source is an element of the list that grows.
    const room_type copy = house.at(currentRoom);
    house.append(copy);
    ++numRooms;
    auto *roomItem = new QTreeWidgetItem(houseTree, QStringList(copy.name));
    showAsCurrent(roomItem);

    // One item per record: the tree follows the list, whatever numDev says.
    QList<QTreeWidgetItem *> deviceItems;
    deviceItems.reserve(copy.devices.size());
    for (const dev_type &device : copy.devices)
        deviceItems << new QTreeWidgetItem(QStringList(device.name));
    roomItem->addChildren(deviceItems);
    refresh_numDev();
}
