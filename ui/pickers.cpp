#include "morvane.h"

#include "model/devicefields.h"
#include "model/project.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

// The room-picture and device-icon pickers: a fresh modal dialog per opening,
// released on every way out.

namespace {

// The room pictures in the picker's order, row by row; the names are what
// rooms hold and files store.
constexpr const char *roomPictures[] = {
    "Bathroom", "Dining Room", "Double Bedroom", "Exit", "Scenes", "Garden", "Kitchen",
    "Living Room", "Parking", "Study", "Weather", "Single Bedroom", "Piscina", "Stairs",
    "Ps3", "Vestidor", "Generic", "Pastadents", "Claus", "iMac", "Llapissos",
    "Osito", "Neteja", "Poker", "Biberon", "Chupete", "Cafe", "Paraigues",
    "Tumbona", "Billar", "Massapizza", "Biblio", "Pingpong", "Gym", "Bodega",
    "Temperatura", "Persianes", "Musica", "Llum", "Camara", "Altaveu",
};

} // namespace

// What tells the two pickers apart.
struct PickerKind
{
    int rows;
    int columns;
    const char *const *names;
    int nameCount;
    const char *imagePath;  // %1: the name
    QSize dialogSize;
    const char *dialogName;
    const char *tableName;
    const char *saveName;
    const char *cancelName;
    QPointer<QTableWidget> PickerWidgets::*table;
    QPointer<QPushButton> PickerWidgets::*save;
    void (Morvane::*selectionChanged)();
    void (Morvane::*store)();
};

void Morvane::openPicker(const PickerKind &kind)
{
    auto *dialog = new QDialog;
    dialog->setObjectName(QLatin1String(kind.dialogName));
    dialog->setStyleSheet(QStringLiteral("QDialog {background-image: url(:/new/resources/Fonts/texture.png);}"));
    auto *layout = new QVBoxLayout;

    auto *table = new QTableWidget(kind.rows, kind.columns);
    table->setObjectName(QLatin1String(kind.tableName));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Store first, then close: a double click on a cell is an "Aceptar".
    connect(table, &QTableWidget::itemSelectionChanged, this, kind.selectionChanged);
    connect(table, &QTableWidget::doubleClicked, this, kind.store);
    connect(table, &QTableWidget::doubleClicked, dialog, &QDialog::close);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setStyleSheet(QStringLiteral("QTableView {background-image: url(:/new/resources/Fonts/texture.png);}"));
    for (int row = 0; row < kind.rows; ++row)
        table->setRowHeight(row, 67);
    for (int column = 0; column < kind.columns; ++column)
        table->setColumnWidth(column, 67);

    auto *save = new QPushButton(tr("Aceptar"));
    save->setObjectName(QLatin1String(kind.saveName));
    connect(save, &QPushButton::clicked, this, kind.store);
    connect(save, &QPushButton::clicked, dialog, &QDialog::close);
    save->setEnabled(false);
    auto *cancel = new QPushButton(tr("Cancelar"));
    cancel->setObjectName(QLatin1String(kind.cancelName));
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(50, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(save, 0, Qt::AlignRight);
    buttons->addWidget(cancel, 0, Qt::AlignRight);
    buttons->setSpacing(10);
    layout->addWidget(table);
    layout->addLayout(buttons);
    dialog->setLayout(layout);

    // One item per cell; a cell past the names is blank and inert.
    for (int k = 0; k < kind.rows * kind.columns; ++k) {
        QTableWidgetItem *item;
        if (k < kind.nameCount) {
            const QString name = QString::fromLatin1(kind.names[k]);
            item = new QTableWidgetItem(QIcon(QString::fromLatin1(kind.imagePath).arg(name)), name);
        } else {
            item = new QTableWidgetItem(QIcon(QStringLiteral(":/new/resources/Fonts/fully_transparent.png")),
                                        QString());
            item->setFlags(Qt::NoItemFlags);
        }
        table->setItem(k / kind.columns, k % kind.columns, item);
    }
    table->setIconSize(QSize(60, 60));
    table->setShowGrid(false);
    table->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    this->*kind.table = table;
    this->*kind.save = save;

    dialog->setWindowTitle(tr("Seleccionar imagen"));
    dialog->setFixedSize(kind.dialogSize);
    prepareDialog(dialog);
    // Every way out (Aceptar, a double click, Cancelar, Escape) ends in finished.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    placeDialog(dialog);
    dialog->show();
    dialog->activateWindow();
}

void Morvane::on_imageButton_clicked()
{
    openPicker({ 6, 7, roomPictures, int(std::size(roomPictures)), ":/new/room_icons/Fonts/Room/%1.png",
                 QSize(495, 455), "imageDialog", "imageTable", "saveimageButton", "cancelimageButton",
                 &PickerWidgets::imageTable, &PickerWidgets::saveimageButton,
                 &Morvane::on_imageTable_itemSelectionChanged, &Morvane::on_saveimageButton_clicked });
}

void Morvane::on_imageTable_itemSelectionChanged()
{
    if (imageTable && saveimageButton)
        saveimageButton->setEnabled(!imageTable->selectedItems().isEmpty());
}

void Morvane::on_saveimageButton_clicked()
{
    if (!imageTable || !currentRoomValid())
        return;
    const QList<QTableWidgetItem *> selected = imageTable->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text();
    house[currentRoom].image = name;
    applyPreviewPicture(name);
}

void Morvane::on_mm_imageButton_clicked()
{
    openPicker({ 2, 4, devicefields::multimediaIcons, int(std::size(devicefields::multimediaIcons)),
                 ":/new/resources/Fonts/%1.png", QSize(295, 187), "mm_imageDialog", "mm_imageTable",
                 "mm_saveimageButton", "mm_cancelimageButton", &PickerWidgets::mm_imageTable,
                 &PickerWidgets::mm_saveimageButton, &Morvane::on_mm_imageTable_itemSelectionChanged,
                 &Morvane::on_mm_saveimageButton_clicked });
}

void Morvane::on_mm_imageTable_itemSelectionChanged()
{
    if (mm_imageTable && mm_saveimageButton)
        mm_saveimageButton->setEnabled(!mm_imageTable->selectedItems().isEmpty());
}

void Morvane::on_mm_saveimageButton_clicked()
{
    if (!mm_imageTable || !currentDeviceValid())
        return;
    const QList<QTableWidgetItem *> selected = mm_imageTable->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text();
    house[currentRoom].devices[currentDevice].icon = name;
    // The device panel may not show an icon row.
    if (mmIconLabel) {
        mmIconLabel->setPixmap(QPixmap(QStringLiteral(":/new/resources/Fonts/%1.png").arg(name))
                                   .scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}
