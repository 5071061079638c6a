/*
 * Forwards the three type lookups of Morvane, unchanged, to the catalogue functions of the same
 * names.
 */
#include "morvane.h"

#include "model/catalogue.h"

QString Morvane::selectDevType(QString key)
{
    return catalogue::selectDevType(key);
}

QString Morvane::selectPlistDevType(QString display)
{
    return catalogue::selectPlistDevType(display);
}

QString Morvane::selectFamilyDevType(QString display)
{
    return catalogue::selectFamilyDevType(display);
}
