/*
 * Passes every edit and check box of the device panel to the device record it shows. The one-line
 * slots only name the field they stand for. onDeviceNameEdited, onFieldEdited and onFlagChanged do
 * the work, and each first asks editedDevice for the device behind the current selection; when
 * there is none, the edit is dropped. Field texts are stored in the member that the device's type
 * maps the edit to. They are then checked against that type's limit, and the edit is marked when
 * the text is out of range.
 */
#include "ui/morvane.h"

#include "fieldmarking.h"
#include "model/catalogue.h"
#include "model/devicefields.h"
#include "model/fieldlimits.h"
#include "model/project.h"
#include "typerows.h"

#include <QLineEdit>
#include <QTreeWidget>

// One slot per edit of the device panel, each handing its edit to the shared
// handler; the edit names the field it stands for.

void Morvane::on_dnameEdit_textEdited(QString text)
{
    // The name is the only edit that also changes the tree, so it has its own handler.
    onDeviceNameEdited(text);
}

void Morvane::on_d1bitMSBEdit_textEdited(QString text)
{
    // Address edits pass their own FieldId; which stored member receives the text is decided later
    // by the device's type.
    onFieldEdited(devicefields::D1bitMSB, text);
}

void Morvane::on_d1bit1Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::D1bit1, text);
}

void Morvane::on_d1bitLSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::D1bitLSB, text);
}

void Morvane::on_dres1bitMSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Dres1bitMSB, text);
}

void Morvane::on_dres1bit1Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::Dres1bit1, text);
}

void Morvane::on_dres1bitLSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Dres1bitLSB, text);
}

void Morvane::on_d8bitMSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::D8bitMSB, text);
}

void Morvane::on_d8bit1Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::D8bit1, text);
}

void Morvane::on_d8bitLSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::D8bitLSB, text);
}

void Morvane::on_dres8bitMSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Dres8bitMSB, text);
}

void Morvane::on_dres8bit1Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::Dres8bit1, text);
}

void Morvane::on_dres8bitLSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Dres8bitLSB, text);
}

void Morvane::on_camp5MSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp5MSB, text);
}

void Morvane::on_camp51Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp51, text);
}

void Morvane::on_camp5LSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp5LSB, text);
}

void Morvane::on_camp6MSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp6MSB, text);
}

void Morvane::on_camp61Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp61, text);
}

void Morvane::on_camp6LSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp6LSB, text);
}

void Morvane::on_camp7MSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp7MSB, text);
}

void Morvane::on_camp71Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp71, text);
}

void Morvane::on_camp7LSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp7LSB, text);
}

void Morvane::on_camp8MSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp8MSB, text);
}

void Morvane::on_camp81Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp81, text);
}

void Morvane::on_camp8LSBEdit_textEdited(QString text)
{
    onFieldEdited(devicefields::Camp8LSB, text);
}

void Morvane::on_mm_0Edit_textEdited(QString text)
{
    // Multimedia edits pass their position: the edit named mm_N stands for multimediaField(N),
    // from 0 up to 43.
    onFieldEdited(devicefields::multimediaField(0), text);
}

void Morvane::on_mm_1Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(1), text);
}

void Morvane::on_mm_2Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(2), text);
}

void Morvane::on_mm_3Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(3), text);
}

void Morvane::on_mm_4Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(4), text);
}

void Morvane::on_mm_5Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(5), text);
}

void Morvane::on_mm_6Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(6), text);
}

void Morvane::on_mm_7Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(7), text);
}

void Morvane::on_mm_8Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(8), text);
}

void Morvane::on_mm_9Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(9), text);
}

void Morvane::on_mm_10Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(10), text);
}

void Morvane::on_mm_11Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(11), text);
}

void Morvane::on_mm_12Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(12), text);
}

void Morvane::on_mm_13Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(13), text);
}

void Morvane::on_mm_14Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(14), text);
}

void Morvane::on_mm_15Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(15), text);
}

void Morvane::on_mm_16Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(16), text);
}

void Morvane::on_mm_17Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(17), text);
}

void Morvane::on_mm_18Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(18), text);
}

void Morvane::on_mm_19Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(19), text);
}

void Morvane::on_mm_20Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(20), text);
}

void Morvane::on_mm_21Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(21), text);
}

void Morvane::on_mm_22Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(22), text);
}

void Morvane::on_mm_23Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(23), text);
}

void Morvane::on_mm_24Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(24), text);
}

void Morvane::on_mm_25Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(25), text);
}

void Morvane::on_mm_26Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(26), text);
}

void Morvane::on_mm_27Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(27), text);
}

void Morvane::on_mm_28Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(28), text);
}

void Morvane::on_mm_29Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(29), text);
}

void Morvane::on_mm_30Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(30), text);
}

void Morvane::on_mm_31Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(31), text);
}

void Morvane::on_mm_32Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(32), text);
}

void Morvane::on_mm_33Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(33), text);
}

void Morvane::on_mm_34Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(34), text);
}

void Morvane::on_mm_35Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(35), text);
}

void Morvane::on_mm_36Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(36), text);
}

void Morvane::on_mm_37Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(37), text);
}

void Morvane::on_mm_38Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(38), text);
}

void Morvane::on_mm_39Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(39), text);
}

void Morvane::on_mm_40Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(40), text);
}

void Morvane::on_mm_41Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(41), text);
}

void Morvane::on_mm_42Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(42), text);
}

void Morvane::on_mm_43Edit_textEdited(QString text)
{
    onFieldEdited(devicefields::multimediaField(43), text);
}

void Morvane::on_onoffCheck_stateChanged(int state)
{
    // The member written is the one the row table gives for the OnOffCheck content, not one named
    // here.
    onFlagChanged(devicefields::memberOf(typerows::flagField(typerows::Content::OnOffCheck)), state);
}

void Morvane::on_tempRangeCheck_stateChanged(int state)
{
    // Same path as the on/off check box, through the TempRangeCheck row.
    onFlagChanged(devicefields::memberOf(typerows::flagField(typerows::Content::TempRangeCheck)), state);
}

// The panel has no such combo: the icon is chosen through the picker.
void Morvane::on_multimedia_iconEdit_activated(QString)
{
}

// The shared handlers behind the slots above. Each acts only while the
// selection names a device of the model.

dev_type *Morvane::editedDevice(QTreeWidgetItem **item) const
{
    // A device counts only when the model has it and the tree also has an item at the same room
    // and device positions; the name edit needs that item.
    dev_type *device = shownDevice();
    QTreeWidgetItem *room = device ? houseTree->topLevelItem(currentRoom) : nullptr;
    QTreeWidgetItem *deviceItem = room ? room->child(currentDevice) : nullptr;
    // The item and the returned device are either both null or both set, because deviceItem is
    // only looked up once a device has been found.
    if (item)
        *item = deviceItem;
    return deviceItem ? device : nullptr;
}

void Morvane::onDeviceNameEdited(const QString &text)
{
    QTreeWidgetItem *item = nullptr;
    dev_type *device = editedDevice(&item);
    if (!device)
        return;
    // Written to the model and to the tree item alike, so the tree label follows each keystroke.
    device->name = text;
    item->setData(0, Qt::DisplayRole, text);
}

void Morvane::onFieldEdited(devicefields::FieldId edit, const QString &text)
{
    dev_type *device = editedDevice();
    // panelEdit gives null for ids outside the fields before Icon, so such an id stops here as
    // well.
    QLineEdit *widget = panelEdit(edit);
    if (!device || !widget)
        return;
    // The same edit can feed different members for different types; storedField picks the member
    // for this device's types, and limitFor picks its limit.
    const catalogue::TypeMask types = catalogue::typesNamed(device->type);
    QString &field = devicefields::fields[typerows::storedField(edit, types)].of(*device);
    const int limit = fieldlimits::limitFor(edit, types);
    // Free-text fields are stored as typed, with no check and no marking.
    if (limit == fieldlimits::FreeText) {
        field = text;
        return;
    }
    // A refused keystroke brings the stored text back; an accepted one leaves
    // the edit as the user has it, cursor and all.
    if (!fieldlimits::accepted(text)) {
        widget->setText(field);
        return;
    }
    field = text;
    // An accepted text is stored even when it is out of range; the range only decides the edit's
    // marking style.
    const QString style = fieldmarking::markingStyle(fieldlimits::outOfRange(text, limit));
    // setStyleSheet re-polishes the widget each time it is called, so an unchanged style is not
    // set again on every keystroke.
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

// field points to a QString member of dev_type, so one handler serves both check boxes.
void Morvane::onFlagChanged(QString dev_type::*field, int state)
{
    dev_type *device = editedDevice();
    if (!device)
        return;
    // Any nonzero state, a partial check included, stores "1"; only an unchecked box stores "0".
    device->*field = state != 0 ? QStringLiteral("1") : QStringLiteral("0");
}
