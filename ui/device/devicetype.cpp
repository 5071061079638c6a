#include "ui/morvane.h"

// A choice in the family or type combo rebuilds the panel for the new type.

void Morvane::on_dtypefamilyEdit_activated(QString)
{
}

void Morvane::on_dtypeEdit_activated(QString)
{
}
