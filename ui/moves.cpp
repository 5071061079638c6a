#include "morvane.h"

#include "model/project.h"

#include <QPushButton>
#include <QTreeWidget>

// "&Subir" and "&Bajar": the selected room or device moves one place, in the
// model and the tree together.

void Morvane::on_upButton_clicked()
{
    moveCurrentItem(-1);
}

void Morvane::on_downButton_clicked()
{
    moveCurrentItem(+1);
}

void Morvane::moveCurrentItem(int step)
{
    if (!currentRoomValid())
        return;
    const int r = currentRoom;
    QTreeWidgetItem *roomItem = houseTree->topLevelItem(r);
    if (!roomItem)
        return;

    if (currentDevice >= 0) {
        const int d = currentDevice;
        QList<dev_type> &devices = house[r].devices;
        const int count = std::min<qsizetype>(devices.size(), roomItem->childCount());
        if (d >= count || d + step < 0 || d + step >= count)
            return;
        devices.move(d, d + step);
        QTreeWidgetItem *item = nullptr;
        {
            // Taking the selected item out empties the selection; the run of
            // the handler for that is held back. Of what it does, only
            // "&Duplicar" disabled outlasts the run for the moved device.
            TreeWalk hold(houseTree);
            item = roomItem->takeChild(d);
            roomItem->insertChild(d + step, item);
        }
        replicateRoomButton->setEnabled(false);
        showAsCurrent(item);
        return;
    }

    const int count = std::min<qsizetype>(house.size(), houseTree->topLevelItemCount());
    if (r >= count || r + step < 0 || r + step >= count)
        return;
    house.move(r, r + step);
    QTreeWidgetItem *item = nullptr;
    {
        // As for a device; the run for the moved room sets everything that
        // run would have changed, and refreshes the room editor for it.
        TreeWalk hold(houseTree);
        item = houseTree->takeTopLevelItem(r);
        houseTree->insertTopLevelItem(r + step, item);
    }
    showAsCurrent(item);
}
