#include "morvane.h"

#include "model/catalogue.h"
#include "model/devicefields.h"
#include "model/project.h"

#include <QItemSelectionModel>
#include <QSet>
#include <QTreeWidget>

// "Añadi&r" and "E&liminar" of the options panel's device column.

void Morvane::on_adddevButton_clicked()
{
    const QList<QTreeWidgetItem *> selected = houseTree->selectedItems();
    const QHash<const QTreeWidgetItem *, int> rooms = roomIndexOfItems();
    QTreeWidgetItem *lastTarget = nullptr;
    for (QTreeWidgetItem *item : selected) {
        // A selected room receives the device; a selected device's room does.
        const bool isRoom = !item->parent();
        QTreeWidgetItem *target = isRoom ? item : item->parent();
        const int r = rooms.value(target, -1);
        if (r < 0)
            continue;
        room_type &room = house[r];
        dev_type device;
        device.name = tr("Dispositivo ") + QString::number(room.devNameCounter + 1);
        device.type = catalogue::typeName(catalogue::Light);
        device.family = catalogue::familyName(catalogue::Lights);
        device.icon = QLatin1String(devicefields::defaultIcon);
        device.mm[devicefields::GatewayPublicPort] = QStringLiteral("1");
        // At the end of the list, where the tree puts its item too.
        room.devices.append(device);
        ++room.devNameCounter;
        new QTreeWidgetItem(target, QStringList(device.name));
        ++room.numDev;
        if (isRoom)
            target->setExpanded(true);
        lastTarget = target;
    }
    if (lastTarget)
        showAsCurrent(lastTarget->child(lastTarget->childCount() - 1));
    refresh_numDev();
}

// Deletes the selected devices; selected rooms stay, and stay selected.
// What it keeps: the selection handler runs once for the selection left when
// the devices are gone (the selected rooms alone, as the last of the runs
// that taking each device out would cause), then once more for the item made
// current, the last room's last device or the room itself. Which devices go
// does not depend on the order of the walk, so each room loses its selected
// devices at once, and the selection is cleared first so that Qt does not
// rework it on every removal.
void Morvane::on_deldevButton_clicked()
{
    const QList<QTreeWidgetItem *> selected = houseTree->selectedItems();
    const QHash<const QTreeWidgetItem *, int> rooms = roomIndexOfItems();
    // The selected devices by room, rooms in the order they are first met.
    struct Hit
    {
        QTreeWidgetItem *room;
        QList<QTreeWidgetItem *> devices;
    };
    QList<Hit> hits;
    QHash<const QTreeWidgetItem *, qsizetype> hitOf;
    QList<QTreeWidgetItem *> selectedRooms;
    QTreeWidgetItem *lastRoom = nullptr;
    for (QTreeWidgetItem *item : selected) {
        QTreeWidgetItem *roomItem = item->parent();
        if (!roomItem) {
            selectedRooms << item;  // rooms are left alone
            continue;
        }
        if (!rooms.contains(roomItem))
            continue;
        auto hit = hitOf.constFind(roomItem);
        if (hit == hitOf.cend()) {
            hit = hitOf.insert(roomItem, hits.size());
            hits.append(Hit{ roomItem, {} });
        }
        hits[*hit].devices << item;
        lastRoom = roomItem;
    }
    if (!lastRoom) {
        refresh_numDev();
        return;
    }

    {
        QuietTree quiet(houseTree);
        houseTree->selectionModel()->clear();
        for (const Hit &hit : std::as_const(hits)) {
            room_type &room = house[rooms.value(hit.room)];
            const int children = hit.room->childCount();
            // Tree items first, then the records at the same positions; an
            // item past the end of the list has no record.
            if (hit.devices.size() == children) {
                qDeleteAll(hit.room->takeChildren());
                const qsizetype records = std::min<qsizetype>(children, room.devices.size());
                room.devices.remove(0, records);
                room.numDev -= int(records);
                continue;
            }
            const QSet<QTreeWidgetItem *> doomed(hit.devices.cbegin(), hit.devices.cend());
            QList<int> gone;
            for (int j = 0; j < children; ++j) {
                if (doomed.contains(hit.room->child(j)))
                    gone << j;
            }
            for (qsizetype g = gone.size() - 1; g >= 0; --g)
                delete hit.room->takeChild(gone.at(g));
            QList<dev_type> kept;
            kept.reserve(room.devices.size());
            qsizetype next = 0;
            int removed = 0;
            for (int j = 0; j < room.devices.size(); ++j) {
                if (next < gone.size() && gone.at(next) == j) {
                    ++next;
                    ++removed;
                } else {
                    kept.append(std::move(room.devices[j]));
                }
            }
            room.devices = std::move(kept);
            room.numDev -= removed;
        }
    }

    // The selected rooms alone, as the last held-back run saw them.
    {
        QuietTree quiet(houseTree);
        for (QTreeWidgetItem *roomItem : std::as_const(selectedRooms))
            roomItem->setSelected(true);
    }
    on_houseTree_itemSelectionChanged();
    const int devices = lastRoom->childCount();
    showAsCurrent(devices > 0 ? lastRoom->child(devices - 1) : lastRoom);
    refresh_numDev();
}
