#include "morvane.h"

// "&Añadir", "&Eliminar" and "&Duplicar" of the options panel's room column.

void Morvane::on_addroomButton_clicked()
{
}

void Morvane::on_delroomButton_clicked()
{
}

void Morvane::on_replicateRoomButton_clicked()
{
}
