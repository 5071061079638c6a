/*
 * Gives the window's import and export commands bodies that change nothing: the export button ends
 * in createPlistFile, which returns "0" without asking for a file, and addDevices returns an empty
 * list.
 */
#include "morvane.h"

#include "model/project.h"

void Morvane::on_makefileButton_clicked()
{
    createPlistFile();
}

QString Morvane::createPlistFile()
{
    return QStringLiteral("0");
}

void Morvane::writePlistDependingonType(QXmlStreamWriter &, dev_type)
{
}

void Morvane::encryptPlist(QString)
{
}

void Morvane::decryptPlist()
{
}

void Morvane::generateLogPreview(QString)
{
}

void Morvane::on_modifyhouseButton_clicked()
{
}

void Morvane::openFile()
{
}

QList<dev_type> Morvane::addDevices(QXmlStreamReader &)
{
    return {};
}
