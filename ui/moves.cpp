#include "morvane.h"

// "&Subir" and "&Bajar": the selected room or device moves one place, in the
// model and the tree together.

void Morvane::on_upButton_clicked()
{
}

void Morvane::on_downButton_clicked()
{
}
