/*
 * Gives each room, device, picker and field handler named here a body that does nothing, so a call
 * returns at once and leaves the house list, the tree, the counters and the panels as they were.
 * Every parameter (the edited text, the check state, the device pointer) is unnamed and never
 * read, so no value passed in, empty or not, changes the outcome. None of these functions calls
 * another, so they share no state and need no order of calls.
 */
#include "morvane.h"

// Handlers of the room and device commands, the room editor, the device
// editor, the pickers and the moves. They are connected where their
// widgets are built.

void Morvane::on_addroomButton_clicked()
{
}

// The body is empty: a click here removes no room from the house list and takes no item out of the
// tree, whatever is selected.
void Morvane::on_delroomButton_clicked()
{
}

void Morvane::on_adddevButton_clicked()
{
}

void Morvane::on_deldevButton_clicked()
{
}

// Neither this nor the two copy commands below build a preview or copy a device; each body is
// empty.
void Morvane::on_previewButton_clicked()
{
}

void Morvane::on_copyButton_clicked()
{
}

void Morvane::on_copytoRoomButton_clicked()
{
}

// Reads no selection, so a change in the room list reaches no panel or button.
void Morvane::on_roomList_itemSelectionChanged()
{
}

// Enables and disables no field for any device type; the enable and disable helpers that follow
// are empty too, so the order they are called in has no effect.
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

// These move nothing: the tree and the house list keep their order and the focus stays where it
// was.
void Morvane::on_upButton_clicked()
{
}

void Morvane::on_downButton_clicked()
{
}

void Morvane::on_imageTable_itemSelectionChanged()
{
}

void Morvane::on_imageButton_clicked()
{
}

void Morvane::on_saveimageButton_clicked()
{
}

void Morvane::on_mm_imageTable_itemSelectionChanged()
{
}

void Morvane::on_mm_imageButton_clicked()
{
}

void Morvane::on_mm_saveimageButton_clicked()
{
}

void Morvane::on_replicateRoomButton_clicked()
{
}

// The new text, colour or picture name is dropped, and the room keeps its values.
void Morvane::on_rnameEdit_textEdited(QString)
{
}

void Morvane::on_rcolorEdit_activated(QString)
{
}

void Morvane::on_rimageEdit_activated(QString)
{
}

void Morvane::on_dnameEdit_textEdited(QString)
{
}

void Morvane::on_dtypeEdit_activated(QString)
{
}

void Morvane::on_dtypefamilyEdit_activated(QString)
{
}

void Morvane::on_multimedia_iconEdit_activated(QString)
{
}

void Morvane::on_pinEdit_textEdited(QString)
{
}

// The edits for the bit fields, from MSB to LSB, pass their text nowhere: no device field is
// parsed or checked, so an empty or out-of-range entry has no effect.
void Morvane::on_d1bitMSBEdit_textEdited(QString)
{
}

void Morvane::on_d1bit1Edit_textEdited(QString)
{
}

void Morvane::on_d1bitLSBEdit_textEdited(QString)
{
}

void Morvane::on_d8bitMSBEdit_textEdited(QString)
{
}

void Morvane::on_d8bit1Edit_textEdited(QString)
{
}

void Morvane::on_d8bitLSBEdit_textEdited(QString)
{
}

void Morvane::on_dres1bitMSBEdit_textEdited(QString)
{
}

void Morvane::on_dres1bit1Edit_textEdited(QString)
{
}

void Morvane::on_dres1bitLSBEdit_textEdited(QString)
{
}

void Morvane::on_dres8bitMSBEdit_textEdited(QString)
{
}

void Morvane::on_dres8bit1Edit_textEdited(QString)
{
}

void Morvane::on_dres8bitLSBEdit_textEdited(QString)
{
}

void Morvane::on_camp5MSBEdit_textEdited(QString)
{
}

void Morvane::on_camp51Edit_textEdited(QString)
{
}

void Morvane::on_camp5LSBEdit_textEdited(QString)
{
}

void Morvane::on_camp6MSBEdit_textEdited(QString)
{
}

void Morvane::on_camp61Edit_textEdited(QString)
{
}

void Morvane::on_camp6LSBEdit_textEdited(QString)
{
}

void Morvane::on_camp7MSBEdit_textEdited(QString)
{
}

void Morvane::on_camp71Edit_textEdited(QString)
{
}

void Morvane::on_camp7LSBEdit_textEdited(QString)
{
}

void Morvane::on_camp8MSBEdit_textEdited(QString)
{
}

void Morvane::on_camp81Edit_textEdited(QString)
{
}

void Morvane::on_camp8LSBEdit_textEdited(QString)
{
}

// The 44 multimedia fields, numbered 0 to 43, each ignore their text in the same way.
void Morvane::on_mm_0Edit_textEdited(QString)
{
}

void Morvane::on_mm_1Edit_textEdited(QString)
{
}

void Morvane::on_mm_2Edit_textEdited(QString)
{
}

void Morvane::on_mm_3Edit_textEdited(QString)
{
}

void Morvane::on_mm_4Edit_textEdited(QString)
{
}

void Morvane::on_mm_5Edit_textEdited(QString)
{
}

void Morvane::on_mm_6Edit_textEdited(QString)
{
}

void Morvane::on_mm_7Edit_textEdited(QString)
{
}

void Morvane::on_mm_8Edit_textEdited(QString)
{
}

void Morvane::on_mm_9Edit_textEdited(QString)
{
}

void Morvane::on_mm_10Edit_textEdited(QString)
{
}

void Morvane::on_mm_11Edit_textEdited(QString)
{
}

void Morvane::on_mm_12Edit_textEdited(QString)
{
}

void Morvane::on_mm_13Edit_textEdited(QString)
{
}

void Morvane::on_mm_14Edit_textEdited(QString)
{
}

void Morvane::on_mm_15Edit_textEdited(QString)
{
}

void Morvane::on_mm_16Edit_textEdited(QString)
{
}

void Morvane::on_mm_17Edit_textEdited(QString)
{
}

void Morvane::on_mm_18Edit_textEdited(QString)
{
}

void Morvane::on_mm_19Edit_textEdited(QString)
{
}

void Morvane::on_mm_20Edit_textEdited(QString)
{
}

void Morvane::on_mm_21Edit_textEdited(QString)
{
}

void Morvane::on_mm_22Edit_textEdited(QString)
{
}

void Morvane::on_mm_23Edit_textEdited(QString)
{
}

void Morvane::on_mm_24Edit_textEdited(QString)
{
}

void Morvane::on_mm_25Edit_textEdited(QString)
{
}

void Morvane::on_mm_26Edit_textEdited(QString)
{
}

void Morvane::on_mm_27Edit_textEdited(QString)
{
}

void Morvane::on_mm_28Edit_textEdited(QString)
{
}

void Morvane::on_mm_29Edit_textEdited(QString)
{
}

void Morvane::on_mm_30Edit_textEdited(QString)
{
}

void Morvane::on_mm_31Edit_textEdited(QString)
{
}

void Morvane::on_mm_32Edit_textEdited(QString)
{
}

void Morvane::on_mm_33Edit_textEdited(QString)
{
}

void Morvane::on_mm_34Edit_textEdited(QString)
{
}

void Morvane::on_mm_35Edit_textEdited(QString)
{
}

void Morvane::on_mm_36Edit_textEdited(QString)
{
}

void Morvane::on_mm_37Edit_textEdited(QString)
{
}

void Morvane::on_mm_38Edit_textEdited(QString)
{
}

void Morvane::on_mm_39Edit_textEdited(QString)
{
}

void Morvane::on_mm_40Edit_textEdited(QString)
{
}

void Morvane::on_mm_41Edit_textEdited(QString)
{
}

void Morvane::on_mm_42Edit_textEdited(QString)
{
}

void Morvane::on_mm_43Edit_textEdited(QString)
{
}

// The check state is never read; toggling these boxes changes no device.
void Morvane::on_onoffCheck_stateChanged(int)
{
}

void Morvane::on_tempRangeCheck_stateChanged(int)
{
}

void Morvane::on_secureCheck_stateChanged(int)
{
}

// The device pointer is never dereferenced, so a null pointer and a valid one behave the same.
void Morvane::inicialitzaMultim(dev_type *)
{
}
