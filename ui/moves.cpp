#include "morvane.h"

#include "model/project.h"

#include <QPushButton>
#include <QScopeGuard>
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
    // The move can disable the button that made it, at the top or the end
    // of the list. Qt would then hand the keyboard focus on to the next
    // button ("&Bajar", or "&Añadir"), where the next Space would move the
    // item back or add a room: the user goes on in the tree, on the moved
    // item.
    QPushButton *pressed = upButton->hasFocus() ? upButton : downButton->hasFocus() ? downButton : nullptr;
    const auto keepFocus = qScopeGuard([this, pressed] {
        if (pressed && !pressed->isEnabled())
            houseTree->setFocus(Qt::OtherFocusReason);
    });
    const int r = currentRoom;
    QTreeWidgetItem *roomItem = houseTree->topLevelItem(r);
    if (!roomItem)
        return;

    // The neighbour changes sides, not the moved item: the moved item stays
    // selected and current, so the view neither loses the selection nor lays
    // out every row of the tree again right away. The selection handler's
    // run for the emptied selection that taking the moved item out would
    // cause is then not needed; its lasting effects are made by hand.
    QTreeWidgetItem *item = nullptr;
    if (currentDevice >= 0) {
        const int d = currentDevice;
        QList<dev_type> &devices = house[r].devices;
        const int count = std::min<qsizetype>(devices.size(), roomItem->childCount());
        if (d >= count || d + step < 0 || d + step >= count)
            return;
        devices.move(d, d + step);
        item = roomItem->child(d);
        {
            QuietTree quiet(houseTree);
            roomItem->insertChild(d, roomItem->takeChild(d + step));
        }
        // That run would have disabled "&Duplicar", and the run for a device
        // leaves it as it is.
        replicateRoomButton->setEnabled(false);
    } else {
        const int count = std::min<qsizetype>(house.size(), houseTree->topLevelItemCount());
        if (r >= count || r + step < 0 || r + step >= count)
            return;
        house.move(r, r + step);
        item = roomItem;
        QuietTree quiet(houseTree);
        QTreeWidgetItem *neighbour = houseTree->topLevelItem(r + step);
        // An item taken out of the tree comes back closed.
        const bool open = neighbour->isExpanded();
        houseTree->insertTopLevelItem(r, houseTree->takeTopLevelItem(r + step));
        neighbour->setExpanded(open);
    }

    const QList<QTreeWidgetItem *> selected = houseTree->selectedItems();
    if (houseTree->currentItem() != item || selected.size() != 1 || selected.first() != item) {
        showAsCurrent(item);
        return;
    }
    on_houseTree_itemSelectionChanged();
    // The view scrolls to a new current item; the moved item has only moved.
    // Once, when control is back in the event loop, after however many moves.
    if (houseTree->hasAutoScroll())
        QMetaObject::invokeMethod(houseTree, [tree = houseTree] { tree->scrollTo(tree->currentIndex()); },
                                  Qt::QueuedConnection);
}
