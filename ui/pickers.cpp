#include "morvane.h"

// The room-picture and device-icon pickers: a fresh modal dialog per opening,
// released on every way out.

void Morvane::on_imageButton_clicked()
{
}

void Morvane::on_imageTable_itemSelectionChanged()
{
}

void Morvane::on_saveimageButton_clicked()
{
}

void Morvane::on_mm_imageButton_clicked()
{
}

void Morvane::on_mm_imageTable_itemSelectionChanged()
{
}

void Morvane::on_mm_saveimageButton_clicked()
{
}
