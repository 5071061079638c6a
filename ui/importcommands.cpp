#include "morvane.h"

#include "io/configreader.h"
#include "model/project.h"
#include "seams.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

// "I&mportar": the confirmation, the open dialog and the view here, the file
// format in io/.

void Morvane::on_modifyhouseButton_clicked()
{
    QMessageBox box;
    box.setText(tr("Los datos de la configuración actual se perderán."));
    box.setInformativeText(tr("Que desea hacer?"));
    QPushButton *importButton = box.addButton(tr("Importar"), QMessageBox::AcceptRole);
    box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(importButton);
    box.setIcon(QMessageBox::Warning);
    if (showMessageBox(box) == importButton)
        openFile();
}

void Morvane::openFile()
{
    const QString fileName = seams::askOpenFileName(this, tr("Abrir .cfg"), QStringLiteral("."),
                                                    tr("Config files (*.cfg)"));
    if (fileName.isEmpty())
        return;

    QFile file(fileName);
    // Read as bytes: the XML reader decodes and handles line ends itself.
    QString reason;
    switch (configreader::openRegularFile(file, &reason)) {
    case configreader::OpenResult::Opened:
        break;
    case configreader::OpenResult::NotARegularFile:
        reason = tr("No es un archivo regular (es una tubería, un dispositivo o una carpeta).");
        Q_FALLTHROUGH();
    case configreader::OpenResult::Failed:
        showWarning(tr("No se ha podido abrir %1.").arg(fileName), reason);
        return;
    }
    // The whole file is read before anything of the current project changes:
    // a damaged file, or one that is no configuration, leaves the project as
    // it was.
    const configreader::ReadOutcome outcome = configreader::readConfiguration(file);
    file.close();
    if (outcome.notConfiguration) {
        showWarning(tr("El archivo %1 no es un archivo de configuración y no se ha importado.").arg(fileName),
                    tr("Su elemento raíz es «%1», no «plist».").arg(outcome.rootElement));
        return;
    }
    if (!outcome.ok) {
        showWarning(tr("El archivo %1 está dañado y no se ha importado.").arg(fileName),
                    tr("%1 (línea %2, columna %3)")
                        .arg(outcome.errorString, QString::number(outcome.line),
                             QString::number(outcome.column)));
        return;
    }

    deleteAll();
    const configreader::Configuration &read = outcome.configuration;
    for (const room_type &room : read.rooms) {
        house.insert(numRooms, room);
        ++numRooms;
    }
    if (read.hasIntWeb)
        intWeb = read.intWeb;
    if (read.intWebKeySeen)
        intwebEdit->setText(intWeb);
    roomNameCounter = numRooms;
    refreshRoomTree();
    refresh_numDev();
    houseTree->setHeaderLabels(QStringList(configreader::projectNameFromOpenPath(fileName)));
}

QList<dev_type> Morvane::addDevices(QXmlStreamReader &reader)
{
    return configreader::readDeviceList(reader);
}

