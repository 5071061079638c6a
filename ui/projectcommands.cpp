/*
 * Runs the main window's project commands: starting a new house after a warning, renaming the
 * project through a small dialog whose text becomes the tree's header, confirming the window's
 * close, and opening the download page from the settings. Starting a new house clears the model,
 * the counters and the tree, then opens the rename dialog, so a house started here always passes
 * through naming. The rename dialog is built fresh on each opening. Its edit and Aceptar button
 * are kept in members that the edit and save slots read while it is open.
 */
#include "morvane.h"

#include "editwidgets.h"
#include "model/project.h"
#include "model/settings.h"
#include "seams.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QUrl>

void Morvane::on_mainmenuButton_clicked()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(tr("Si sigue los datos de la configuración actual se borrarán."));
    box.setInformativeText(tr("Que desea hacer?"));
    QPushButton *newButton = box.addButton(tr("Nuevo"), QMessageBox::AcceptRole);
    box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(newButton);
    // Anything but Nuevo, including Escape or closing the box, leaves the project untouched.
    if (showMessageBox(box) != newButton)
        return;
    deleteAll();
    refresh_numDev();
    on_treeHeader_clicked();
}

void Morvane::deleteAll()
{
    // Resetting roomNameCounter makes the next added room start again at Habitación 1, since
    // adding a room names it after counter + 1.
    numRooms = 0;
    roomNameCounter = 0;
    currentRoom = -1;
    currentDevice = -1;
    house = QList<room_type>();
    // Only the fields of the panel on show are cleared, and each only when its pointer is set.
    if (panelMode == RoomEditorPanel && rnameEdit) {
        rnameEdit->clear();
    } else if (panelMode == DeviceEditorPanel) {
        for (QLineEdit *edit : { dnameEdit, d1bitMSBEdit, d1bit1Edit, d1bitLSBEdit, d8bitMSBEdit,
                                 d8bit1Edit, d8bitLSBEdit, dres1bitMSBEdit, dres1bit1Edit,
                                 dres1bitLSBEdit, dres8bitMSBEdit, dres8bit1Edit, dres8bitLSBEdit }) {
            if (edit)
                edit->clear();
        }
    }
    houseTree->clear();
    houseTree->setHeaderLabels(QStringList(tr("Sin título")));
}

void Morvane::on_treeHeader_clicked()
{
    auto *dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("projectNameDialog"));
    auto *form = new QFormLayout;
    form->setVerticalSpacing(15);
    form->setHorizontalSpacing(15);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    // The edit starts with the tree's current header, so accepting without typing keeps the name.
    // Each opening replaces the member with a new edit.
    projectNameEdit = editwidgets::newTextEdit(houseTree->headerItem()->data(0, Qt::DisplayRole).toString());
    projectNameEdit->setObjectName(QStringLiteral("projectNameEdit"));
    projectNameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(projectNameEdit, &QLineEdit::textEdited, this, &Morvane::on_projectNameEdit_textEdited);
    form->addRow(tr("Nombre del proyecto:"), projectNameEdit);

    saveNameButton = new QPushButton(tr("Aceptar"));
    saveNameButton->setObjectName(QStringLiteral("saveNameButton"));
    saveNameButton->setEnabled(true);
    // Close first, then take the name: the dialog is released only once
    // control is back in the event loop.
    connect(saveNameButton, &QPushButton::clicked, dialog, &QDialog::close);
    connect(saveNameButton, &QPushButton::clicked, this, &Morvane::on_saveNameButton_clicked);
    auto *cancelButton = new QPushButton(tr("Cancelar"));
    cancelButton->setObjectName(QStringLiteral("cancelNameButton"));
    connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addItem(new QSpacerItem(50, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(saveNameButton, 0, Qt::AlignRight);
    buttons->addWidget(cancelButton, 0, Qt::AlignRight);
    form->addRow(buttons);
    dialog->setLayout(form);

    dialog->setWindowTitle(tr("Editar nombre del proyecto"));
    dialog->setFixedSize(375, 80);
    prepareDialog(dialog);
    // Closing by either button or by Escape ends in finished, which schedules the dialog, with its
    // edit and buttons, for deletion.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    placeDialog(dialog);
    dialog->show();
    dialog->activateWindow();
}

// An emptied edit disables Aceptar, so the button cannot save an empty project name; any typed
// character enables it again.
void Morvane::on_projectNameEdit_textEdited(QString text)
{
    if (saveNameButton)
        saveNameButton->setEnabled(!text.isEmpty());
}

void Morvane::on_saveNameButton_clicked()
{
    if (projectNameEdit)
        houseTree->setHeaderLabels(QStringList(projectNameEdit->text()));
}

void Morvane::closeEvent(QCloseEvent *event)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(tr("Si sigue los cambios no guardados se perderán."));
    box.setInformativeText(tr("Que desea hacer?"));
    QPushButton *quitButton = box.addButton(tr("Salir"), QMessageBox::AcceptRole);
    QPushButton *cancelButton = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    // Cancelar is the default, so Enter keeps the window open; only Salir accepts the close event.
    box.setDefaultButton(cancelButton);
    if (showMessageBox(box) == quitButton)
        event->accept();
    else
        event->ignore();
}

void Morvane::on_infoButton_clicked()
{
    // The address comes from the settings only, and only a web address is
    // handed to the desktop. A page that cannot open says so: without a
    // browser, the desktop would only tell the terminal.
    const QString address = settings::downloadPage();
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool webAddress = url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    // A web address that the desktop refuses falls through to the same warning as a non-web one,
    // with the missing-browser reason.
    if (webAddress && seams::openUrl(url))
        return;
    showWarning(tr("No se ha podido abrir la página «%1».").arg(address),
                webAddress ? tr("El escritorio no tiene un navegador que la abra.")
                           : tr("No es una dirección web (http o https)."));
}

// Slots that no control reaches.

void Morvane::on_resetButton_clicked()
{
}

void Morvane::on_newhouseButton_clicked()
{
}

void Morvane::createMainMenu()
{
}

void Morvane::cleanMainMenu()
{
}

void Morvane::cleanInterface()
{
}

void Morvane::roomIconsPreview()
{
}
