#pragma once

#include "model/devicefields.h"
#include "ui/morvane.h"

// The device panel's members by field and by number, for the loops that
// build, connect, fill and check the panel. Edits come in FieldId order.
namespace panelmembers {

using Edit = QLineEdit *DeviceEditorWidgets::*;
inline constexpr Edit edits[devicefields::Icon] = {
    &DeviceEditorWidgets::d1bitMSBEdit, &DeviceEditorWidgets::d1bit1Edit, &DeviceEditorWidgets::d1bitLSBEdit,
    &DeviceEditorWidgets::dres1bitMSBEdit, &DeviceEditorWidgets::dres1bit1Edit, &DeviceEditorWidgets::dres1bitLSBEdit,
    &DeviceEditorWidgets::d8bitMSBEdit, &DeviceEditorWidgets::d8bit1Edit, &DeviceEditorWidgets::d8bitLSBEdit,
    &DeviceEditorWidgets::dres8bitMSBEdit, &DeviceEditorWidgets::dres8bit1Edit, &DeviceEditorWidgets::dres8bitLSBEdit,
    &DeviceEditorWidgets::camp5MSBEdit, &DeviceEditorWidgets::camp51Edit, &DeviceEditorWidgets::camp5LSBEdit,
    &DeviceEditorWidgets::camp6MSBEdit, &DeviceEditorWidgets::camp61Edit, &DeviceEditorWidgets::camp6LSBEdit,
    &DeviceEditorWidgets::camp7MSBEdit, &DeviceEditorWidgets::camp71Edit, &DeviceEditorWidgets::camp7LSBEdit,
    &DeviceEditorWidgets::camp8MSBEdit, &DeviceEditorWidgets::camp81Edit, &DeviceEditorWidgets::camp8LSBEdit,
    &DeviceEditorWidgets::mm_0Edit, &DeviceEditorWidgets::mm_1Edit, &DeviceEditorWidgets::mm_2Edit,
    &DeviceEditorWidgets::mm_3Edit, &DeviceEditorWidgets::mm_4Edit, &DeviceEditorWidgets::mm_5Edit,
    &DeviceEditorWidgets::mm_6Edit, &DeviceEditorWidgets::mm_7Edit, &DeviceEditorWidgets::mm_8Edit,
    &DeviceEditorWidgets::mm_9Edit, &DeviceEditorWidgets::mm_10Edit, &DeviceEditorWidgets::mm_11Edit,
    &DeviceEditorWidgets::mm_12Edit, &DeviceEditorWidgets::mm_13Edit, &DeviceEditorWidgets::mm_14Edit,
    &DeviceEditorWidgets::mm_15Edit, &DeviceEditorWidgets::mm_16Edit, &DeviceEditorWidgets::mm_17Edit,
    &DeviceEditorWidgets::mm_18Edit, &DeviceEditorWidgets::mm_19Edit, &DeviceEditorWidgets::mm_20Edit,
    &DeviceEditorWidgets::mm_21Edit, &DeviceEditorWidgets::mm_22Edit, &DeviceEditorWidgets::mm_23Edit,
    &DeviceEditorWidgets::mm_24Edit, &DeviceEditorWidgets::mm_25Edit, &DeviceEditorWidgets::mm_26Edit,
    &DeviceEditorWidgets::mm_27Edit, &DeviceEditorWidgets::mm_28Edit, &DeviceEditorWidgets::mm_29Edit,
    &DeviceEditorWidgets::mm_30Edit, &DeviceEditorWidgets::mm_31Edit, &DeviceEditorWidgets::mm_32Edit,
    &DeviceEditorWidgets::mm_33Edit, &DeviceEditorWidgets::mm_34Edit, &DeviceEditorWidgets::mm_35Edit,
    &DeviceEditorWidgets::mm_36Edit, &DeviceEditorWidgets::mm_37Edit, &DeviceEditorWidgets::mm_38Edit,
    &DeviceEditorWidgets::mm_39Edit, &DeviceEditorWidgets::mm_40Edit, &DeviceEditorWidgets::mm_41Edit,
    &DeviceEditorWidgets::mm_42Edit, &DeviceEditorWidgets::mm_43Edit,
};

inline constexpr QHBoxLayout *DeviceEditorWidgets::*tripleLayouts[TripleCount] = {
    &DeviceEditorWidgets::d1bitLayout, &DeviceEditorWidgets::dres1bitLayout, &DeviceEditorWidgets::d8bitLayout, &DeviceEditorWidgets::dres8bitLayout, &DeviceEditorWidgets::camp5Layout, &DeviceEditorWidgets::camp6Layout, &DeviceEditorWidgets::camp7Layout, &DeviceEditorWidgets::camp8Layout,
};

// row1Label .. row11Label at index 1 .. 11.
inline constexpr int RowLabelCount = 11;
inline constexpr QLabel *DeviceEditorWidgets::*rowLabels[RowLabelCount + 1] = {
    nullptr,
    &DeviceEditorWidgets::row1Label,
    &DeviceEditorWidgets::row2Label,
    &DeviceEditorWidgets::row3Label,
    &DeviceEditorWidgets::row4Label,
    &DeviceEditorWidgets::row5Label,
    &DeviceEditorWidgets::row6Label,
    &DeviceEditorWidgets::row7Label,
    &DeviceEditorWidgets::row8Label,
    &DeviceEditorWidgets::row9Label,
    &DeviceEditorWidgets::row10Label,
    &DeviceEditorWidgets::row11Label,
};

} // namespace panelmembers
