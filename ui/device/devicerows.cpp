#include "ui/morvane.h"

// The rows each device type shows below the name, family and type rows.

void Morvane::controlDependingonType()
{
}

void Morvane::enableFirstEditLine()
{
}

void Morvane::enableSecondEditLine()
{
}

void Morvane::enableThirdEditLine()
{
}

void Morvane::enableFourthEditLine()
{
}

void Morvane::enableFifthEditLine()
{
}

void Morvane::disableFirstEditLine()
{
}

void Morvane::disableSecondEditLine()
{
}

void Morvane::disableThirdEditLine()
{
}

void Morvane::disableFourthEditLine()
{
}

// Connected to nothing, called by nothing.
void Morvane::resetWhenNoDevSelection()
{
}
