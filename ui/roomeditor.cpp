#include "morvane.h"

#include "editwidgets.h"
#include "model/project.h"
#include "resources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The room editor: the panel of the detail area while one room is selected.
// The selection handler builds, refreshes and retires it.

namespace {

// The seven room colours in the combo's order: the key is what the room
// holds and the file stores, the label is shown translated.
struct RoomColour
{
    const char *key;
    const char *label;
};

constexpr RoomColour roomColours[] = {
    { "Red", QT_TRANSLATE_NOOP("Morvane", "Rojo") },
    { "Orange", QT_TRANSLATE_NOOP("Morvane", "Naranja") },
    { "Yellow", QT_TRANSLATE_NOOP("Morvane", "Amarillo") },
    { "Green", QT_TRANSLATE_NOOP("Morvane", "Verde") },
    { "Blue", QT_TRANSLATE_NOOP("Morvane", "Azul") },
    { "Pink", QT_TRANSLATE_NOOP("Morvane", "Rosa") },
    { "Gray", QT_TRANSLATE_NOOP("Morvane", "Gris") },
};

// A key read from a file can be any text; only the seven keys may reach a
// style sheet.
bool isRoomColourKey(const QString &key)
{
    for (const RoomColour &colour : roomColours) {
        if (key == QLatin1String(colour.key))
            return true;
    }
    return false;
}

} // namespace

void Morvane::createRoomEditLayout()
{
    detailHeaderLabel->setText(tr("Detalles de la habitación"));
    roomFormLayout = new QFormLayout;
    roomFormLayout->setObjectName(QStringLiteral("roomFormLayout"));

    rnameEdit = editwidgets::newTextEdit();
    rnameEdit->setObjectName(QStringLiteral("rnameEdit"));
    connect(rnameEdit, &QLineEdit::textEdited, this, &Morvane::on_rnameEdit_textEdited);
    rnameEdit->setEnabled(false);
    rnameEdit->setMaximumSize(250, 25);

    // No mask and no length limit: the handler decides what a PIN is.
    pinEdit = editwidgets::newTextEdit();
    pinEdit->setObjectName(QStringLiteral("pinEdit"));
    pinEdit->setEnabled(false);
    pinEdit->setMaximumSize(50, 25);
    connect(pinEdit, &QLineEdit::textEdited, this, &Morvane::on_pinEdit_textEdited);

    secureCheck = new QCheckBox;
    secureCheck->setObjectName(QStringLiteral("secureCheck"));
    secureCheck->setEnabled(false);
    connect(secureCheck, &QCheckBox::stateChanged, this, &Morvane::on_secureCheck_stateChanged);

    rcolorEdit = new editwidgets::ChoiceComboBox;
    rcolorEdit->setObjectName(QStringLiteral("rcolorEdit"));
    connect(rcolorEdit, &QComboBox::textActivated, this, &Morvane::on_rcolorEdit_activated);
    rcolorEdit->setIconSize(QSize(40, 40));
    rcolorEdit->setStyleSheet(QStringLiteral("* {color: black;}"));
    for (const RoomColour &colour : roomColours) {
        rcolorEdit->addItem(QIcon(resources::namedPicture(QLatin1String(colour.key))),
                            tr(colour.label), QString::fromLatin1(colour.key));
    }
    rcolorEdit->setEnabled(false);
    rcolorEdit->setMinimumSize(225, 50);
    rcolorEdit->setMaximumSize(250, 50);
    rcolorEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    imageButton = new QPushButton(tr("Seleccione una imagen..."));
    imageButton->setObjectName(QStringLiteral("imageButton"));
    connect(imageButton, &QPushButton::clicked, this, &Morvane::on_imageButton_clicked);
    imageButton->setFixedSize(165, 27);
    imageButton->setEnabled(false);

    // Enabled from the start; the caller gives it its look before it is painted.
    previewButton = new QPushButton;
    previewButton->setObjectName(QStringLiteral("previewButton"));
    connect(previewButton, &QPushButton::clicked, this, &Morvane::on_previewButton_clicked);
    previewButton->setMinimumSize(112, 112);
    previewButton->setMaximumSize(130, 112);
    previewButton->setIconSize(QSize(96, 96));

    // addRow(text, field) makes each field its label's buddy, so the
    // mnemonics reach the fields.
    roomFormLayout->addRow(tr("&Nombre:"), rnameEdit);
    roomFormLayout->addRow(tr("&Color:"), rcolorEdit);
    roomFormLayout->addRow(tr("&Imagen:"), imageButton);
    roomFormLayout->addRow(tr("&PIN:"), pinEdit);
    roomFormLayout->addRow(tr("&Seguridad:"), secureCheck);
    roomFormLayout->setVerticalSpacing(25);
    roomFormLayout->setHorizontalSpacing(25);
    roomFormLayout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    auto *previewLabel = new QLabel(tr(" Vista previa:"));
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    auto *previewLayout = new QVBoxLayout;
    previewLayout->addWidget(previewLabel, 0, Qt::AlignCenter);
    previewLayout->addWidget(previewButton, 0, Qt::AlignCenter);
    previewLayout->setSpacing(5);
    previewLayout->setContentsMargins(20, 20, 0, 0);

    roomEditorLayout = new QHBoxLayout;
    roomEditorLayout->setObjectName(QStringLiteral("roomEditorLayout"));
    roomEditorLayout->addLayout(roomFormLayout);
    roomEditorLayout->setStretchFactor(roomFormLayout, 25);
    roomEditorLayout->addStretch(8);
    roomEditorLayout->addLayout(previewLayout);
    roomEditorLayout->addStretch(10);
    roomEditorLayout->setAlignment(previewLayout, Qt::AlignTop | Qt::AlignHCenter);
    roomEditorLayout->setContentsMargins(15, 15, 15, 15);

    roomEditor = new QGroupBox;
    roomEditor->setObjectName(QStringLiteral("roomEditor"));
    roomEditor->setLayout(roomEditorLayout);
    roomEditor->setMinimumWidth(540);
    roomEditor->setMaximumWidth(850);
    roomEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    roomEditor->setAlignment(Qt::AlignLeft);
    roomEditor->setStyleSheet(resources::detailPanelStyleSheet());
}

void Morvane::refreshRoomEditFields()
{
    if (!currentRoomValid() || !roomEditor)
        return;
    const room_type room = house.at(currentRoom);
    rnameEdit->setText(room.name);
    // Exact and case-sensitive: an unknown key leaves the combo without a colour.
    rcolorEdit->setCurrentIndex(
        rcolorEdit->findData(room.color, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    pinEdit->setText(room.pin);
    refreshSecureCheck();
}

void Morvane::refreshSecureCheck()
{
    if (!currentRoomValid() || !secureCheck)
        return;
    // A change of state runs the check box's handler too, which stores "1"
    // for a room shown checked after an unchecked one.
    const QString &flag = house.at(currentRoom).isSecure;
    if (flag == QLatin1String("0") || flag.isEmpty()) {
        secureCheck->setChecked(false);
        house[currentRoom].isSecure = QStringLiteral("0");
    } else {
        secureCheck->setChecked(true);
    }
}

void Morvane::showRoomPreview()
{
    if (!currentRoomValid())
        return;
    const room_type &room = house.at(currentRoom);
    applyPreviewColour(room.color);
    applyPreviewPicture(room.image);
}

void Morvane::applyPreviewColour(const QString &key)
{
    if (!previewButton)
        return;
    // Any other text shows no background, like a key without an image, and
    // never becomes part of the style sheet.
    const QString image = isRoomColourKey(key)
        ? resources::url(key + QLatin1String("BIG.png"))
        : QStringLiteral("none");
    previewButton->setStyleSheet(QStringLiteral("border: transparent; background-image: %1; "
                                                "background-repeat: no-repeat; background-position: center center")
                                     .arg(image));
}

void Morvane::applyPreviewPicture(const QString &name)
{
    if (!previewButton)
        return;
    QIcon icon;
    icon.addFile(resources::roomPicture(name), QSize(96, 96));
    previewButton->setIcon(icon);
}

void Morvane::on_rnameEdit_textEdited(QString text)
{
    if (!currentRoomValid())
        return;
    house[currentRoom].name = text;
    if (QTreeWidgetItem *item = houseTree->topLevelItem(currentRoom))
        item->setText(0, text);
}

void Morvane::on_rcolorEdit_activated(QString text)
{
    if (!currentRoomValid() || !rcolorEdit)
        return;
    // The first item with that label wins.
    const int index = rcolorEdit->findData(text, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    const QString key = rcolorEdit->itemData(index, Qt::UserRole).toString();
    house[currentRoom].color = key;
    applyPreviewColour(key);
}

void Morvane::on_pinEdit_textEdited(QString text)
{
    if (!currentRoomValid())
        return;
    // Whatever QString::toInt takes within four characters is a PIN, signs,
    // blanks and leading zeros included, as typed.
    bool isNumber = false;
    text.toInt(&isNumber, 10);
    if ((isNumber && text.size() <= 4) || text.isEmpty()) {
        house[currentRoom].pin = text;
    } else if (pinEdit) {
        pinEdit->setText(house.at(currentRoom).pin);
    }
}

void Morvane::on_secureCheck_stateChanged(int state)
{
    if (!currentRoomValid())
        return;
    house[currentRoom].isSecure = state == 0 ? QStringLiteral("0") : QStringLiteral("1");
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
    if (!roomEditor)
        return;
    rnameEdit->clear();
    pinEdit->clear();
    secureCheck->clearFocus();
    for (QWidget *w : std::initializer_list<QWidget *>{ pinEdit, secureCheck, rcolorEdit, imageButton,
                                                        rnameEdit, previewButton })
        w->setEnabled(false);
}
