#include "morvane.h"

// "&Copiar": the dialog that copies the selected devices into chosen rooms.

void Morvane::on_copyButton_clicked()
{
}

void Morvane::on_roomList_itemSelectionChanged()
{
}

void Morvane::on_copytoRoomButton_clicked()
{
}
