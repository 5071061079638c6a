#include "morvane.h"

#include "model/project.h"
#include "resources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

void Morvane::createTreeInterface()
{
    houseTree = new QTreeWidget;
    houseTree->setMinimumSize(277, 100);
    houseTree->setMaximumSize(277, 2500);
    houseTree->setBaseSize(275, 2500);
    houseTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    houseTree->setFrameShape(QFrame::Box);
    houseTree->setFrameShadow(QFrame::Plain);
    houseTree->setHeaderHidden(false);
    houseTree->setHeaderLabels(QStringList(tr("Sin título")));
    houseTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every row is one line of text in one font. Saying so spares the view
    // from measuring thousands of rows again after each change of the tree.
    houseTree->setUniformRowHeights(true);
    connect(houseTree->header(), &QHeaderView::sectionDoubleClicked, this,
            &Morvane::on_treeHeader_clicked);
    houseTree->setStyleSheet(QStringLiteral(
        "QTreeWidget {border-radius: 0px; border-right: 1px solid rgb(100,100,100); "
        "background-image: %1; background-repeat: no-repeat; "
        "background-position: bottom left; background-attachment: fixed; color: black; "
        "background-color: rgb(226,231,235);} QTreeWidget:focus {}")
                                 .arg(resources::url(QStringLiteral("logo_tree10.png"))));
    connect(houseTree, &QTreeWidget::itemSelectionChanged, this,
            &Morvane::on_houseTree_itemSelectionChanged);
    houseTree->header()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {color: black; text-align: center; padding-left: 22px; "
        "border: 0px solid rgba(100,100,100,125); background-color: rgb(196,201,205); height: 25px;}"));

    auto commandButton = [](const QString &text) {
        auto *button = new QPushButton(text);
        button->setMinimumSize(130, 25);
        return button;
    };
    addroomButton = commandButton(tr("&Añadir"));
    delroomButton = commandButton(tr("&Eliminar"));
    adddevButton = commandButton(tr("Añadi&r"));
    deldevButton = commandButton(tr("E&liminar"));
    copyButton = commandButton(tr("&Copiar"));
    copyButton->setEnabled(false);
    replicateRoomButton = commandButton(tr("&Duplicar"));
    replicateRoomButton->setEnabled(false);
    connect(addroomButton, &QPushButton::clicked, this, &Morvane::on_addroomButton_clicked);
    connect(delroomButton, &QPushButton::clicked, this, &Morvane::on_delroomButton_clicked);
    connect(adddevButton, &QPushButton::clicked, this, &Morvane::on_adddevButton_clicked);
    connect(deldevButton, &QPushButton::clicked, this, &Morvane::on_deldevButton_clicked);
    connect(copyButton, &QPushButton::clicked, this, &Morvane::on_copyButton_clicked);
    connect(replicateRoomButton, &QPushButton::clicked, this,
            &Morvane::on_replicateRoomButton_clicked);

    roomButtonsLayout = new QVBoxLayout;
    roomButtonsLayout->addWidget(addroomButton);
    roomButtonsLayout->addWidget(delroomButton);
    roomButtonsLayout->addWidget(replicateRoomButton);
    roomButtonsLayout->setContentsMargins(20, 0, 20, 0);
    deviceButtonsLayout = new QVBoxLayout;
    deviceButtonsLayout->addWidget(adddevButton);
    deviceButtonsLayout->addWidget(deldevButton);
    deviceButtonsLayout->addWidget(copyButton);
    deviceButtonsLayout->setContentsMargins(20, 0, 20, 0);

    deviceCountLabel = new QLabel;
    deviceCountLabel->setStyleSheet(QStringLiteral("QLabel {color: black; background-color: transparent;}"));
    deviceCountLabel->setFixedSize(90, 20);
    deviceCountLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    deviceCountLabel->setText(tr("0 dispositivos"));
    deviceCountLayout = new QHBoxLayout;
    deviceCountLayout->setContentsMargins(13, 0, 0, 0);
    deviceCountLayout->addWidget(deviceCountLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);

    treeLayout = new QVBoxLayout;
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->setSpacing(5);
    treeLayout->addWidget(houseTree, 0, Qt::AlignLeft);
}

void Morvane::refresh_numDev()
{
    qsizetype total = 0;
    for (const room_type &room : std::as_const(house))
        total += room.devices.size();
    deviceCountLabel->setText(total == 1 ? tr("%1 dispositivo").arg(total)
                                         : tr("%1 dispositivos").arg(total));
}

void Morvane::refreshRoomTree()
{
    // The counters bound the walk, never past the lists themselves.
    const int rooms = std::min<qsizetype>(numRooms, house.size());
    if (rooms <= 0)
        return;
    const int first = houseTree->topLevelItemCount();
    QList<QTreeWidgetItem *> items;
    items.reserve(rooms);
    for (int r = 0; r < rooms; ++r) {
        const room_type &room = house.at(r);
        auto *roomItem = new QTreeWidgetItem(QStringList(room.name));
        const int devices = std::min<qsizetype>(room.numDev, room.devices.size());
        for (int j = 0; j < devices; ++j)
            new QTreeWidgetItem(roomItem, QStringList(room.devices.at(j).name));
        items << roomItem;
    }
    {
        QuietTree quiet(houseTree);
        houseTree->addTopLevelItems(items);
    }

    // Each room is shown in turn, as if its item were made current as it
    // came: the room panel is refreshed for it, which may rewrite its
    // security flag. Made current one by one, every item would have the
    // tree lay out and announce all the rows before it: all but the last
    // room are shown in passing, and the last is made current and shown in
    // full. (Items that come after rooms of the tree have no room to show.)
    for (int r = 0; r + 1 < rooms && first + r < house.size(); ++r)
        showRoom(first + r, RoomShowing::InPassing);
    showAsCurrent(items.last());
}

void Morvane::on_expandButton_clicked()
{
    // Opens every room, as expanding the whole tree would; devices have no
    // children, and Qt would otherwise keep every device as expanded, which
    // every later insertion or removal of a row then has to walk.
    houseTree->expandToDepth(0);
}

void Morvane::on_collapseButton_clicked()
{
    houseTree->collapseAll();
}

void Morvane::setMoveButtons(int index, int count)
{
    upButton->setEnabled(index > 0);
    downButton->setEnabled(index < count - 1);
}

void Morvane::showInformationForNoSingleItem(int selectedCount)
{
    currentDevice = -1;
    currentRoom = -1;
    if (panelMode == DeviceEditorPanel || panelMode == RoomEditorPanel) {
        retireShownPanel();
        cleanInfo();
        detailLayout->addWidget(infoGroupBox);
    }
    if (selectedCount > 1) {
        const QList<QTreeWidgetItem *> selected = houseTree->selectedItems();
        for (QTreeWidgetItem *item : selected) {
            onlyDevicesSelected = 1;
            if (houseTree->indexOfTopLevelItem(item) >= 0) {
                onlyDevicesSelected = 0;
                copyButton->setEnabled(false);
                break;
            }
        }
        if (onlyDevicesSelected == 1)
            copyButton->setEnabled(true);
    }
    upButton->setEnabled(false);
    downButton->setEnabled(false);
    replicateRoomButton->setEnabled(false);
    panelMode = InformationPanel;
}

void Morvane::showRoom(int roomIndex, RoomShowing showing)
{
    currentRoom = roomIndex;
    replicateRoomButton->setEnabled(true);
    currentDevice = -1;
    copyButton->setEnabled(false);
    if (panelMode == DeviceEditorPanel || panelMode == InformationPanel) {
        retireShownPanel();
        createRoomEditLayout();
        detailLayout->addWidget(roomEditor);
    }
    panelMode = RoomEditorPanel;
    for (QWidget *w : std::initializer_list<QWidget *>{ rcolorEdit, imageButton, rnameEdit,
                                                        pinEdit, secureCheck, previewButton }) {
        if (w)
            w->setEnabled(true);
    }
    if (showing == RoomShowing::InPassing) {
        // Of the room panel's refresh only the security box lasts: its state
        // carries over to the next room, and its handler may rewrite the flag.
        refreshSecureCheck();
        return;
    }
    refreshRoomEditFields();
    showRoomPreview();
    setMoveButtons(currentRoom, numRooms);
}

void Morvane::on_houseTree_itemSelectionChanged()
{
    onlyDevicesSelected = 0;
    const QList<QTreeWidgetItem *> selected = houseTree->selectedItems();
    if (selected.size() != 1 || deletingRooms == 1) {
        showInformationForNoSingleItem(selected.size());
        return;
    }

    QTreeWidgetItem *item = selected.first();
    const int roomIndex = houseTree->indexOfTopLevelItem(item);
    if (roomIndex >= 0) {
        if (roomIndex >= house.size()) {
            // Tree and model out of step: show nothing of a room that is not there.
            showInformationForNoSingleItem(0);
            return;
        }
        showRoom(roomIndex, RoomShowing::InFull);
        return;
    }

    QTreeWidgetItem *parentItem = item->parent();
    const int r = parentItem ? houseTree->indexOfTopLevelItem(parentItem) : -1;
    const int j = parentItem ? parentItem->indexOfChild(item) : -1;
    if (r < 0 || r >= house.size() || j < 0 || j >= house.at(r).devices.size()) {
        showInformationForNoSingleItem(0);
        return;
    }
    currentRoom = r;
    currentDevice = j;
    copyButton->setEnabled(true);
    retireShownPanel();
    createDeviceEditLayout();
    detailLayout->addWidget(deviceEditor);
    panelMode = DeviceEditorPanel;
    for (QWidget *w : std::initializer_list<QWidget *>{ dtypeEdit, dtypefamilyEdit, dnameEdit }) {
        if (w)
            w->setEnabled(true);
    }
    setMoveButtons(currentDevice, house.at(currentRoom).numDev);
    refreshDeviceEditFields();
}
