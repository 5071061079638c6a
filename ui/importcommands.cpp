#include "morvane.h"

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
