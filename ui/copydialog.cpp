#include "morvane.h"

#include "model/project.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// "&Copiar": the dialog that copies the selected devices into chosen rooms.

void Morvane::on_copyButton_clicked()
{
    copyDialog = new QDialog;
    copyDialog->setObjectName(QStringLiteral("copyDialog"));
    copyDialogLayout = new QVBoxLayout;
    copyDialogLayout->setObjectName(QStringLiteral("copyDialogLayout"));

    auto *label = new QLabel(tr("Seleccione la habitación destino:"));
    label->setObjectName(QStringLiteral("copyDialogLabel"));

    roomList = new QListWidget;
    roomList->setObjectName(QStringLiteral("roomList"));
    roomList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(roomList, &QListWidget::itemSelectionChanged, this,
            &Morvane::on_roomList_itemSelectionChanged);

    copytoRoomButton = new QPushButton(tr("Aceptar"));
    copytoRoomButton->setObjectName(QStringLiteral("copytoRoomButton"));
    connect(copytoRoomButton, &QPushButton::clicked, this, &Morvane::on_copytoRoomButton_clicked);
    copytoRoomButton->setEnabled(false);

    auto *cancelButton = new QPushButton(tr("Cancelar"));
    cancelButton->setObjectName(QStringLiteral("cancelCopyButton"));
    connect(cancelButton, &QPushButton::clicked, copyDialog.data(), &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(50, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(copytoRoomButton, 0, Qt::AlignRight);
    buttons->addWidget(cancelButton, 0, Qt::AlignRight);
    buttons->setSpacing(10);

    copyDialogLayout->addWidget(label);
    copyDialogLayout->addWidget(roomList);
    copyDialogLayout->addLayout(buttons);
    copyDialog->setLayout(copyDialogLayout);

    // Row i is room i: the list is never sorted.
    const int rooms = std::min<qsizetype>(numRooms, house.size());
    for (int r = 0; r < rooms; ++r)
        roomList->addItem(house.at(r).name);

    prepareDialog(copyDialog);
    copyDialog->setWindowTitle(tr("Copiar dispositivos"));
    // Cuts the new window's provisional size down to 300 x 450 before it is
    // placed.
    copyDialog->setMaximumSize(300, 450);
    // Released once closed, by "Aceptar", "Cancelar" or the keyboard; the
    // deletion waits for the click that closes it.
    connect(copyDialog.data(), &QDialog::finished, copyDialog.data(), &QObject::deleteLater);
    placeDialog(copyDialog);
    copyDialog->show();
    copyDialog->activateWindow();
}

void Morvane::on_roomList_itemSelectionChanged()
{
    if (roomList && copytoRoomButton)
        copytoRoomButton->setEnabled(!roomList->selectedItems().isEmpty());
}

void Morvane::on_copytoRoomButton_clicked()
{
    QList<int> targets;
    if (roomList) {
        const QList<QListWidgetItem *> chosen = roomList->selectedItems();
        for (QListWidgetItem *item : chosen)
            targets << roomList->row(item);
    }

    // The sources do not move while copies are appended, so each is found
    // once, through its parent item. Rooms among them copy nothing.
    struct Source
    {
        int room;
        int device;
    };
    QList<Source> sources;
    const QHash<const QTreeWidgetItem *, int> rooms = roomIndexOfItems();
    const QList<QTreeWidgetItem *> selected = houseTree->selectedItems();
    for (QTreeWidgetItem *item : selected) {
        QTreeWidgetItem *roomItem = item->parent();
        const int k = roomItem ? rooms.value(roomItem, -1) : -1;
        if (k < 0)
            continue;
        const int m = roomItem->indexOfChild(item);
        if (m >= 0 && m < house.at(k).devices.size())
            sources << Source{ k, m };
    }

    for (int t : std::as_const(targets)) {
        QTreeWidgetItem *targetItem = houseTree->topLevelItem(t);
        if (!targetItem || t >= house.size() || sources.isEmpty())
            continue;
        room_type &target = house[t];
        // One allocation per target room, not one per growth step.
        target.devices.reserve(target.devices.size() + sources.size());
        QList<QTreeWidgetItem *> copies;
        copies.reserve(sources.size());
        for (const Source &source : std::as_const(sources)) {
            // A full copy of the record, made in place; the source may be in
            // this very list (QList copes).
            target.devices.append(house.at(source.room).devices.at(source.device));
            copies << new QTreeWidgetItem(QStringList(target.devices.constLast().name));
            ++target.numDev;
        }
        targetItem->addChildren(copies);
        targetItem->setExpanded(true);
    }

    if (copyDialog) {
        copyDialog->close();
        // Also when it was never shown (and so never finishes).
        copyDialog->deleteLater();
    }
    refresh_numDev();
}
