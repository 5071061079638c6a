#include "morvane.h"

#include "model/project.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

// The room and device panels. Their builders make the panel and set the
// detail header; the caller puts the panel into the detail area.

void Morvane::createRoomEditLayout()
{
    detailHeaderLabel->setText(tr("Detalles de la habitación"));
    roomEditor = new QGroupBox;
    roomEditor->setObjectName(QStringLiteral("roomEditor"));
    roomEditor->setMinimumWidth(540);
    roomEditor->setMaximumWidth(850);
    roomEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    roomEditor->setLayout(new QVBoxLayout);
}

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

void Morvane::refreshRoomEditFields()
{
}

void Morvane::refreshDeviceEditFields()
{
}

void Morvane::resetWhenNoRoomSelection()
{
}

void Morvane::resetWhenNoDevSelection()
{
}

void Morvane::devIconsPreview()
{
}
