#include "morvane.h"

#include "io/configwriter.h"
#include "io/placeholders.h"
#include "io/textpreview.h"
#include "model/project.h"
#include "seams.h"

#include <QTextDocument>
#include <QTreeWidget>

// "&Exportar": the save dialog and the view here, the file format in io/.

void Morvane::on_makefileButton_clicked()
{
    createPlistFile();
}

QString Morvane::createPlistFile()
{
    const QString proposed = houseTree->headerItem()->text(0);
    const QString fileName = seams::askSaveFileName(this, tr("Guardar Configuración"), proposed,
                                                    tr("Config files (*.cfg)"));
    if (fileName.isEmpty())
        return QStringLiteral("0");

    houseTree->setHeaderLabels(QStringList(configwriter::projectNameFromSavePath(fileName)));

    const QString page = intWeb.isEmpty() ? placeholders::text(placeholders::product) : intWeb;
    QString error;
    if (!configwriter::saveConfiguration(fileName, house, numRooms, page, &error)) {
        showWarning(tr("No se ha podido guardar la configuración en %1.").arg(fileName), error);
        return QStringLiteral("NO_FILE");
    }
    // The page written stands in the project from now on, as the file says.
    intWeb = page;
    return fileName;
}

void Morvane::writePlistDependingonType(QXmlStreamWriter &writer, dev_type device)
{
    configwriter::writeDevicePairs(writer, std::move(device));
}

void Morvane::encryptPlist(QString)
{
    // Nothing is enciphered; this no longer opens (and so no longer empties)
    // the file it is given.
}

void Morvane::decryptPlist()
{
}

void Morvane::generateLogPreview(QString fileName)
{
    // No control starts the preview and it reports nothing; a preview file
    // that cannot even be opened leaves everything as it was.
    const QString page = intWeb.isEmpty() ? placeholders::text(placeholders::product) : intWeb;
    std::unique_ptr<QTextDocument> document;
    textpreview::savePreview(fileName, house, numRooms, page, &document);
    if (!document)
        return;
    intWeb = page;
    // The window owns the last preview, so it goes with the window; the one
    // it replaces is released now.
    delete previewDocument;
    previewDocument = document.release();
    previewDocument->setParent(this);
}
