#include "morvane.h"

#include "device/iconpreview.h"
#include "model/devicefields.h"
#include "model/project.h"
#include "resources.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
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

// "Aceptar" is live while a picture is selected.
void followSelection(const QTableWidget *table, QPushButton *save)
{
    if (table && save)
        save->setEnabled(!table->selectedItems().isEmpty());
}

// Puts the selected picture's name into `target`; false, and nothing stored,
// when the picker is gone, nothing is selected or there is no target.
bool storeSelection(const QTableWidget *table, QString *target)
{
    if (!table || !target)
        return false;
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    if (selected.isEmpty())
        return false;
    *target = selected.first()->text();
    return true;
}

} // namespace

// What tells the two pickers apart.
struct PickerKind
{
    // The pictures offered, row by row in a table of this size; a cell past
    // the names stays blank.
    int rows = 0;
    int columns = 0;
    const char *const *names = nullptr;
    int nameCount = 0;
    QString (*pathOf)(const QString &name) = nullptr;
    QSize dialogSize;
    // The object names: "imageDialog", "imageTable", "saveimageButton" and
    // "cancelimageButton", each after this prefix.
    const char *namePrefix = "";
    // The window's members for the table and its "Aceptar", and the slots
    // that follow the table's selection and store the choice.
    QPointer<QTableWidget> PickerWidgets::*table = nullptr;
    QPointer<QPushButton> PickerWidgets::*save = nullptr;
    void (Morvane::*selectionChanged)() = nullptr;
    void (Morvane::*store)() = nullptr;
};

const PickerKind Morvane::roomPicker = {
    6, 7, roomPictures, int(std::size(roomPictures)), resources::roomPicture, QSize(495, 455), "",
    &PickerWidgets::imageTable, &PickerWidgets::saveimageButton,
    &Morvane::on_imageTable_itemSelectionChanged, &Morvane::on_saveimageButton_clicked,
};

const PickerKind Morvane::iconPicker = {
    2, 4, devicefields::multimediaIcons, int(std::size(devicefields::multimediaIcons)), resources::namedPicture,
    QSize(295, 187), "mm_",
    &PickerWidgets::mm_imageTable, &PickerWidgets::mm_saveimageButton,
    &Morvane::on_mm_imageTable_itemSelectionChanged, &Morvane::on_mm_saveimageButton_clicked,
};

void Morvane::openPicker(const PickerKind &kind)
{
    const auto objectName = [&kind](const char *name) { return QLatin1String(kind.namePrefix) + QLatin1String(name); };
    auto *dialog = new QDialog;
    dialog->setObjectName(objectName("imageDialog"));
    dialog->setStyleSheet(QStringLiteral("QDialog {background-image: %1;}").arg(resources::url(resources::texture)));
    auto *layout = new QVBoxLayout;

    auto *table = new QTableWidget(kind.rows, kind.columns);
    table->setObjectName(objectName("imageTable"));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Store first, then close: a double click on a cell is an "Aceptar".
    connect(table, &QTableWidget::itemSelectionChanged, this, kind.selectionChanged);
    connect(table, &QTableWidget::doubleClicked, this, kind.store);
    connect(table, &QTableWidget::doubleClicked, dialog, &QDialog::close);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setStyleSheet(QStringLiteral("QTableView {background-image: %1;}").arg(resources::url(resources::texture)));
    for (int row = 0; row < kind.rows; ++row)
        table->setRowHeight(row, 67);
    for (int column = 0; column < kind.columns; ++column)
        table->setColumnWidth(column, 67);

    auto *save = new QPushButton(tr("Aceptar"));
    save->setObjectName(objectName("saveimageButton"));
    connect(save, &QPushButton::clicked, this, kind.store);
    connect(save, &QPushButton::clicked, dialog, &QDialog::close);
    save->setEnabled(false);
    auto *cancel = new QPushButton(tr("Cancelar"));
    cancel->setObjectName(objectName("cancelimageButton"));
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
            item = new QTableWidgetItem(QIcon(kind.pathOf(name)), name);
        } else {
            item = new QTableWidgetItem(QIcon(resources::picture(resources::transparent)), QString());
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
    openPicker(roomPicker);
}

void Morvane::on_imageTable_itemSelectionChanged()
{
    followSelection(imageTable, saveimageButton);
}

void Morvane::on_saveimageButton_clicked()
{
    QString *picture = currentRoomValid() ? &house[currentRoom].image : nullptr;
    if (storeSelection(imageTable, picture))
        applyPreviewPicture(*picture);
}

void Morvane::on_mm_imageButton_clicked()
{
    openPicker(iconPicker);
}

void Morvane::on_mm_imageTable_itemSelectionChanged()
{
    followSelection(mm_imageTable, mm_saveimageButton);
}

void Morvane::on_mm_saveimageButton_clicked()
{
    dev_type *device = shownDevice();
    // The device panel may not show an icon row.
    if (storeSelection(mm_imageTable, device ? &device->icon : nullptr) && mmIconLabel)
        mmIconLabel->setPixmap(iconpreview::picture(device->icon));
}
