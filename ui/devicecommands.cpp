#include "morvane.h"

// "Añadi&r" and "E&liminar" of the options panel's device column.

void Morvane::on_adddevButton_clicked()
{
}

void Morvane::on_deldevButton_clicked()
{
}
