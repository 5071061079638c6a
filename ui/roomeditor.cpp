#include "morvane.h"

#include "model/project.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

// The room editor: the panel of the detail area while one room is selected.
// The selection handler builds, refreshes and retires it.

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

void Morvane::refreshRoomEditFields()
{
}

void Morvane::on_rnameEdit_textEdited(QString)
{
}

void Morvane::on_rcolorEdit_activated(QString)
{
}

void Morvane::on_pinEdit_textEdited(QString)
{
}

void Morvane::on_secureCheck_stateChanged(int)
{
}

void Morvane::on_previewButton_clicked()
{
}

// Pictures are chosen through the picker only: no widget reaches these two.
void Morvane::on_rimageEdit_activated(QString)
{
}

void Morvane::resetWhenNoRoomSelection()
{
}
