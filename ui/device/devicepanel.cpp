#include "ui/morvane.h"

#include "model/project.h"

#include <QLabel>
#include <QScrollArea>

// The device panel, built anew for every selection of a device and every
// family or type choice; the refresh fills it afterwards.

void Morvane::createDeviceEditLayout()
{
    detailHeaderLabel->setText(tr("Detalles del dispositivo"));
    deviceEditor = new QScrollArea;
    deviceEditor->setObjectName(QStringLiteral("deviceEditor"));
    deviceEditor->setMinimumWidth(540);
    deviceEditor->setMaximumWidth(850);
    deviceEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    deviceEditor->setWidgetResizable(true);
    deviceEditor->setWidget(new QWidget);
}

void Morvane::fillTypeCombo(const QString &)
{
}

// Connected to nothing, called by nothing.
void Morvane::devIconsPreview()
{
}
